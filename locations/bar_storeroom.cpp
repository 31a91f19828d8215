#include "locations/bar_storeroom.h"

Tbarh2 *barh2;
