#include "locations/agency_yard.h"

#include "state/game_state.h"

Tagen *agen;

void Tagen::FormCreate()
{
    EscapeProgress = 0;
}
