/*
 * Copies the footer picture at each showing, steps a dialogue's stage counter in place and joins
 * the player's name into a line.
 */
#include "dialogues/dialogue_screen.h"

#include "app/title_screen.h"
#include "dialogues/nun_dialogue.h"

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
