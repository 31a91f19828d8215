#include "locations/explosion.h"

