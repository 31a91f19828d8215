#include "dialogues/bill_dialogue.h"

#include "state/game_state.h"

TForm12 *Form12;

void TForm12::FormCreate()
{
    TradedWithBill = 0;
}
