#include "reports/Save.h"
#include "screens/popups/Notice.h"
