#include "dialogues/scared_man_dialogue.h"

#include "dialogues/scared_man_lines.h"
#include "locations/agency_yard.h"
#include "state/game_state.h"
#include "windows/inventory.h"

// In the first opening only the goodbye is offered: the other two captions are empty.
void TForm16::WriteOpening()
{
    using namespace ScaredManLines;
    Label3->SetCaption(FirstNpc);
    Label1->SetCaption(QString());
    Label2->SetCaption(QString());
    Label4->SetCaption(ThanksGoodbye);
    if (VicExposed == 1) {
        Label3->SetCaption(SecondNpc);
        Label1->SetCaption(AskForHelp);
        Label2->SetCaption(RuinedMyLife);
    }
}

void TForm16::Label1Click()
{
    using namespace ScaredManLines;
    Label3->SetCaption(PlaysAStranger);
}

void TForm16::Label2Click()
{
    using namespace ScaredManLines;
    Label3->SetCaption(TakeWiresAndTape);
    inv->SpeedButton8->SetCaption(QStringLiteral("Провода"));
    HasWires = 1;
    inv->SpeedButton13->SetCaption(QStringLiteral("Изолента"));
    HasTape = 1;
}

// The countdown starts on every goodbye; once Vic is exposed it is stopped
// again at once, so it never ticks.
void TForm16::Label4Click()
{
    agen->ProgressBar1->SetVisible(true);
    agen->Timer1->SetEnabled(true);
    agen->Label1->SetVisible(true);
    inv->SpeedButton5->SetCaption(QStringLiteral("Ключ2"));
    Hide();
    if (VicExposed == 1) {
        agen->ProgressBar1->SetVisible(false);
        agen->Timer1->SetEnabled(false);
        agen->Label1->SetVisible(false);
    }
}

void TForm16::SpeedButton1Click()
{
    Label3->SetCaption(QStringLiteral("Не время для обмена!"));
}
