/*
 * Steps a conversation through the values of TanyaStage. The opening picks its captions by stage,
 * the option handlers pick their answers by the same stage, and the goodbye passes it to CapStage
 * for the next visit. Money and JourneyStage can replace single captions on top of that.
 */
#include "dialogues/tanya_dialogue.h"

#include "dialogues/tanya_lines.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

// Only the first visit writes the closing caption; later ones keep it.
void TForm7::WriteOpening()
{
    using namespace TanyaLines;
    if (TanyaStage == 0) {
        Label3->SetCaption(Stage0Npc);
        Label1->SetCaption(WithPlayerName(Stage0AskCoinsLead, Stage0AskCoinsTail));
        Label2->SetCaption(Stage0AskWhatSheDoes);
        Label4->SetCaption(Goodbye);
    }
    if (TanyaStage == 1) {
        Label3->SetCaption(WithPlayerName(Stage1NpcLead, Stage1NpcTail));
        Label1->SetCaption(Stage1AllWell);
        Label2->SetCaption(Stage1AskDinner);
    }
    if (TanyaStage == 2) {
        Label3->SetCaption(Stage2Npc);
        Label1->SetCaption(Stage2Boring);
        Label2->SetCaption(AskOtherSettlements);
    }
    if (TanyaStage == 3) {
        Label3->SetCaption(Stage3Npc);
        Label1->SetCaption(Stage3BegForMoney);
        Label2->SetCaption(AskOtherSettlements);
    }
    // This check and the next must follow the stage blocks, since they overwrite captions those
    // blocks have just set.
    if (Money >= 50)
        Label1->SetCaption(QStringLiteral("Вот пришел, отдать тебе долг!"));
    if (JourneyStage == 1)
        Label2->SetCaption(AskAboutTheNun);
}

void TForm7::Label1Click()
{
    using namespace TanyaLines;
    if (TanyaStage == 0)
        Label3->SetCaption(Stage0CantHelp);
    if (TanyaStage == 1)
        Label3->SetCaption(Stage1EverybodyHasDifficulties);
    if (TanyaStage == 2)
        Label3->SetCaption(Stage2NotHospitable);
    if (TanyaStage == 3) {
        Label3->SetCaption(HereAreFifty);
        // The new sum is worked out before Money changes: with 20 coins the label shows 70, then
        // Money becomes 70. Swapping the two lines would show 120.
        inv->XPLabel2->SetCaption(QString::number(Money + 50));
        Money = Money + 50;
        // Stops a repeated click from adding another 50; WriteOpening does not enable the label
        // again.
        Label1->SetEnabled(false);
        mess->meme->AddItem(QStringLiteral("У вас теперь 50 монет!"));
        mess->Show();
        LoanTaken = 1;
    }
}

void TForm7::Label2Click()
{
    using namespace TanyaLines;
    if (TanyaStage == 0)
        Label3->SetCaption(Stage0SheWorksHere);
    if (TanyaStage == 1)
        Label3->SetCaption(Stage1Speechless);
    if (TanyaStage > 2)
        Label3->SetCaption(AboutCivil);
    // Comes last so that the answer about the nun wins over any stage answer.
    if (JourneyStage == 1)
        Label3->SetCaption(DozedOff);
}

void TForm7::Label4Click()
{
    Hide();
    CapStage(TanyaStage, 3, 2);
}

void TForm7::SpeedButton1Click()
{
    using namespace TanyaLines;
    Label3->SetCaption(Trade);
}
