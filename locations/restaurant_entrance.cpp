#include "locations/restaurant_entrance.h"

Tcan *can;
