#include "locations/bar_back_room.h"

Tbarhb *barhb;
