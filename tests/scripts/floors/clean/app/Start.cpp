#include "core/Value.h"
#include "screens/popups/Notice.h"
