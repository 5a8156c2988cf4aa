#include "app/Start.h"
