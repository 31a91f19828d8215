#include "locations/restaurant_hall.h"

#include "state/game_state.h"

TForm2 *Form2;

void TForm2::FormCreate()
{
    Health = 45;
    DickStage = 0;
    DwarfStage = 0;
    TanyaStage = 0;
}
