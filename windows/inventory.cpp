#include "windows/inventory.h"

#include "state/game_state.h"

Tinv *inv;

void Tinv::FormCreate()
{
    HasCard = 0;
    HasWires = 0;
    HasBrooch = 0;
    HasKey = 0;
    HasKey2 = 0;
    Money = 0;
    Health = 45;
}
