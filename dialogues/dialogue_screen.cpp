#include "dialogues/dialogue_screen.h"

#include "app/title_screen.h"
#include "dialogues/nun_dialogue.h"

void DialogueScreen::bindControls()
{
    bind(Image1, "Image1");
    bind(Image2, "Image2");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label4, "Label4");
    bind(SpeedButton1, "SpeedButton1");
    bind(XPPanel1, "XPPanel1");
    bind(Label3, "Label3");
}

void DialogueScreen::FormShow()
{
    Image2->AssignPicture(Form8->Image2);
}

void CapStage(int32_t &stage, int32_t limit, int32_t value)
{
    stage = stage + 1;
    if (stage > limit)
        stage = value;
}

QString WithPlayerName(const QString &leadIn, const QString &tail)
{
    return leadIn + PlayerName() + tail;
}
