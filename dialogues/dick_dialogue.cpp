/*
 * Picks Dick's lines by DickStage, which goodbye moves on, so the first three visits open
 * differently. LoanTaken overrides part of the opening at any stage, and the medkit sale is
 * decided by Money, not by the stage.
 */
#include "dialogues/dick_dialogue.h"

#include "dialogues/dick_lines.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

void TForm4::WriteOpening()
{
    using namespace DickLines;
    if (DickStage == 0) {
        Label3->SetCaption(Stage0Npc);
        Label1->SetCaption(WithPlayerName(Stage0AskMedicineLead, Stage0AskMedicineTail));
        Label2->SetCaption(Stage0Wanderer);
        Label4->SetCaption(Goodbye);
    }
    if (DickStage == 1) {  // the closing caption stays as it was
        Label3->SetCaption(Stage1Npc);
        Label1->SetCaption(Stage1AskCredit);
        Label2->SetCaption(Stage1NoMoney);
    }
    if (DickStage == 2) {
        Label3->SetCaption(Stage2Npc);
        Label1->SetCaption(Stage2TriedTanya);
        Label2->SetCaption(Stage2BorrowFromDick);
        Label4->SetCaption(Goodbye);
    }
    // Must follow the stage blocks, whose captions it overwrites. FindWorkTail begins with a
    // comma, so the player's name opens the sentence.
    if (LoanTaken == 1) {
        Label1->SetCaption(HaveTheMoney);
        Label3->SetCaption(WithPlayerName(QString(), FindWorkTail));
    }
}

void TForm4::Label1Click()
{
    using namespace DickLines;
    if (DickStage == 0)
        Label3->SetCaption(Stage0ForAFee);
    if (DickStage == 1)
        Label3->SetCaption(Stage1Courier);
    if (DickStage == 2) {
        Label3->SetCaption(Stage2BeGentle);
        // Stage 3 makes Label2Click answer with Laughs; at goodbye CapStage steps it to 4, past
        // the limit of 2, and puts it back to 2.
        DickStage = 3;
    }
    // Comes last so that the sale replaces the stage's reply. With 31 coins it goes through and
    // leaves 1; with exactly 30 it does not.
    if (Money > 30) {
        Label3->SetCaption(QStringLiteral("Вот тебе аптечка за 30 монет!"));
        MedkitCharges = 3;
        Label1->SetEnabled(false);
        mess->meme->AddItem(QStringLiteral("Теперь есть аптечка!"));
        mess->Show();
        // Reads Money before the subtraction below: 50 coins show as 20, and swapping the two
        // lines would show -10.
        inv->XPLabel2->SetCaption(QString::number(Money - 30));
        Money = Money - 30;
        inv->SpeedButton2->SetCaption(QStringLiteral("Аптечка"));
        HasMedkit = 1;
    }
}

void TForm4::Label2Click()
{
    using namespace DickLines;
    if (DickStage == 0)
        Label3->SetCaption(Stage0BadMood);
    if (DickStage == 1)
        Label3->SetCaption(Stage1DontBeSad);
    if (DickStage > 2)
        Label3->SetCaption(Laughs);
}

void TForm4::Label4Click()
{
    Close();
    CapStage(DickStage, 2, 2);
}

void TForm4::SpeedButton1Click()
{
    using namespace DickLines;
    Label3->SetCaption(Trade);
}
