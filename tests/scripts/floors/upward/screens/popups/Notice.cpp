#include "reports/Save.h"
