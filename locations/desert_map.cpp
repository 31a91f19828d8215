#include "locations/desert_map.h"

Tpust *pust;
