#include "locations/bar_hall.h"

Tbarh *barh;
