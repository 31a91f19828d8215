#include "locations/agency_office.h"

#include "state/game_state.h"

Tageni *ageni;

void Tageni::FormCreate()
{
    JamesStage = 0;
}
