/*
 * Leads the talk with James through JamesStage, with text for stages 0 and 1. The first talk also
 * changes the wider game: one option sets JourneyStage and another reveals a place on the desert
 * map. Both effects are tied to stage 0, which ends at the first goodbye.
 */
#include "dialogues/james_dialogue.h"

#include "dialogues/james_lines.h"
#include "locations/desert_map.h"
#include "state/game_state.h"

void TForm21::WriteOpening()
{
    using namespace JamesLines;
    if (JamesStage == 0) {
        Label3->SetCaption(Stage0Npc);
        Label1->SetCaption(WithPlayerName(Stage0AgreeLead, Stage0AgreeTail));
        Label2->SetCaption(Stage0AskHow);
        Label4->SetCaption(Stage0MyFriends);
        Label5->SetCaption(Goodbye);
    }
    if (JamesStage == 1) {
        Label3->SetCaption(Stage1Npc);
        Label1->SetCaption(Stage1AskIfAttacked);
        Label2->SetCaption(Stage1OnMyWay);
        Label4->SetCaption(Stage1AskAboutDwarf);
        Label5->SetCaption(Goodbye);
    }
}

// At stage 0 he vouches for the player: the guard lets him pass from now on.
void TForm21::Label1Click()
{
    using namespace JamesLines;
    if (JamesStage == 0) {
        Label3->SetCaption(Stage0JunkPlace);
        // Assigned outright, not stepped, so choosing this option again in the same talk changes
        // nothing further.
        JourneyStage = 2;
    }
    if (JamesStage == 1)
        Label3->SetCaption(Stage1AboutBill);
}

void TForm21::Label2Click()
{
    using namespace JamesLines;
    if (JamesStage == 0)
        Label3->SetCaption(Stage0WinOverTheWaiter);
    if (JamesStage == 1)
        Label3->SetCaption(Stage1Hurry);
}

// At stage 0 he names Civil, and the place appears on the desert map.
void TForm21::Label4Click()
{
    using namespace JamesLines;
    if (JamesStage == 0) {
        Label3->SetCaption(Stage0DwarfFledToCivil);
        pust->SpeedButton4->SetVisible(true);
        pust->Label4->SetVisible(true);
    }
    if (JamesStage == 1)
        Label3->SetCaption(Stage1DwarfInCivil);
}

void TForm21::Label5Click()
{
    Hide();
    // With limit and reset value both 3, the stage runs 0, 1, 2, 3 and then stays at 3, so this
    // step never leads back to the stages that have text.
    CapStage(JamesStage, 3, 3);
}

void TForm21::SpeedButton1Click()
{
    using namespace JamesLines;
    Label3->SetCaption(Trade);
}
