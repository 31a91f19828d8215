#include "locations/civil_shop.h"

Tdfin *dfin;
