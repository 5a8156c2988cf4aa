#include "screens/Home.h"
