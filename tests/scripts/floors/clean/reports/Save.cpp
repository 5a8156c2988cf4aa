#include "screens/popups/Notice.h"
