#include "locations/explosion.h"

Tboom *boom;
