#include "dialogues/guard_dialogue.h"

#include "dialogues/guard_lines.h"
#include "dialogues/pass_phrase.h"
#include "kit/application.h"
#include "locations/agency_office.h"
#include "state/game_state.h"

// The five phrases are part of the screen as it is made. They are written in
// from the one place that holds them, so the guard offers exactly the phrase
// the nun lets slip.
void TForm19::layoutLoaded()
{
    Label1->SetCaption(PassPhrase::Decoy1);
    Label2->SetCaption(PassPhrase::Decoy2);
    Label4->SetCaption(PassPhrase::Right);
    Label6->SetCaption(PassPhrase::Decoy3);
    Label7->SetCaption(PassPhrase::Decoy4);
}

void TForm19::Label1Click()
{
    kit::Application::notice(GuardLines::Blow);
}

void TForm19::Label2Click()
{
    kit::Application::notice(GuardLines::Blow);
}

void TForm19::Label4Click()
{
    ageni->Show();
    Hide();
}

void TForm19::Label6Click()
{
    kit::Application::notice(GuardLines::Blow);
}

void TForm19::Label7Click()
{
    Label3->SetCaption(QStringLiteral("Не лги мне, еще одно лишнее слово и ты труп!!!"));
    if (HasCard == 1)
        Label3->SetCaption(QStringLiteral("Не надо ля-ля, это карточка Вика, бывшего агента!!!"));
}

void TForm19::SpeedButton1Click()
{
    Label3->SetCaption(QStringLiteral("Не пудри мне мозги!"));
}
