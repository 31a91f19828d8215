#include "locations/civil_square.h"

Tcivil *civil;
