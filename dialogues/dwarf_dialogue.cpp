/*
 * Answers by DwarfStage, which goodbye moves on. The opening and the replies test the same stage,
 * so the options on screen and their answers stay paired for stages 0 to 2. Once LoanTaken is 1
 * the dwarf's own line points to the bar instead, while the options keep their stage text.
 */
#include "dialogues/dwarf_dialogue.h"

#include "dialogues/dwarf_lines.h"
#include "state/game_state.h"

void TForm3::WriteOpening()
{
    using namespace DwarfLines;
    if (DwarfStage == 0) {
        Label3->SetCaption(Stage0Npc);
        Label1->SetCaption(WithPlayerName(Stage0AskMedicineLead, Stage0AskMedicineTail));
        Label2->SetCaption(Stage0AskDick);
        Label4->SetCaption(Goodbye);
    }
    if (DwarfStage == 1) {
        Label3->SetCaption(WithPlayerName(Stage1NpcLead, Stage1NpcTail));
        Label1->SetCaption(Stage1AskWhoHeIs);
        Label2->SetCaption(Stage1AskLoan);
        Label4->SetCaption(Goodbye);
    }
    if (DwarfStage == 2) {
        Label3->SetCaption(Stage2Npc);
        Label1->SetCaption(Stage2AskMap);
        Label2->SetCaption(Stage2AskGear);
        Label4->SetCaption(Goodbye);
    }
    if (LoanTaken == 1)
        Label3->SetCaption(GoToTheBar);
}

void TForm3::Label1Click()
{
    using namespace DwarfLines;
    if (DwarfStage == 0)
        Label3->SetCaption(Stage0AboutMedicine);
    if (DwarfStage == 1)
        Label3->SetCaption(Stage1AboutHimself);
    if (DwarfStage == 2)
        Label3->SetCaption(Stage2AboutTheMap);
}

void TForm3::Label2Click()
{
    using namespace DwarfLines;
    if (DwarfStage == 0)
        Label3->SetCaption(Stage0AboutDick);
    if (DwarfStage == 1)
        Label3->SetCaption(Stage1AboutTheLoan);
    if (DwarfStage == 2)
        Label3->SetCaption(Stage2AboutGear);
}

void TForm3::Label4Click()
{
    Close();
    // The stage runs 0, 1, 2, 3 and then back to 2, since 4 passes the limit. At stage 3 no stage
    // block in WriteOpening matches, so the option captions stay as they were.
    CapStage(DwarfStage, 3, 2);
}

void TForm3::SpeedButton1Click()
{
    using namespace DwarfLines;
    Label3->SetCaption(Trade);
}
