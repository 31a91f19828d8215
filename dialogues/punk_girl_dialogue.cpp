/*
 * Runs a conversation without consequences: the opening fills five captions, and the first three
 * options each replace the text in Label3. No game state is read or written, so options can be
 * repeated in any order.
 */
#include "dialogues/punk_girl_dialogue.h"

#include "dialogues/punk_girl_lines.h"

void TForm25::WriteOpening()
{
    using namespace PunkGirlLines;
    Label3->SetCaption(Npc);
    Label1->SetCaption(AskWhatNonsense);
    Label2->SetCaption(AskHowToGetIn);
    Label4->SetCaption(AskWhoSheIs);
    Label5->SetCaption(Goodbye);
}

void TForm25::Label1Click()
{
    using namespace PunkGirlLines;
    Label3->SetCaption(CantBearThePain);
}

void TForm25::Label2Click()
{
    using namespace PunkGirlLines;
    Label3->SetCaption(Ditty);
}

void TForm25::Label4Click()
{
    using namespace PunkGirlLines;
    Label3->SetCaption(MistressOfThisWorld);
}

void TForm25::Label5Click()
{
    Hide();
}
