/*
 * Plays a conversation in which Label3 holds the reply and the other labels hold the player's
 * options. An opening fills all four captions, then each option overwrites Label3. The replies
 * depend on VicExposed, not on which opening was written.
 */
#include "dialogues/nun_dialogue.h"

#include "dialogues/nun_lines.h"
#include "dialogues/pass_phrase.h"
#include "state/game_state.h"

void TForm8::WriteEntranceOpening()
{
    using namespace NunLines;
    SetAccessibleName(QStringLiteral("Монахиня"));
    Label3->SetCaption(EntranceNpc);
    Label1->SetCaption(WithPlayerName(AskWhyRudeLead, AskWhyRudeTail));
    Label2->SetCaption(AskWhySinner);
    Label4->SetCaption(Goodbye);
}

void TForm8::WriteOfficeOpening()
{
    using namespace NunLines;
    SetAccessibleName(QStringLiteral("Лара"));
    Label3->SetCaption(OfficeNpc);
    Label1->SetCaption(AskWhoYouAre);
    Label2->SetCaption(AskWhyNotToldAtOnce);
    Label4->SetCaption(Goodbye);
}

void TForm8::Label1Click()
{
    using namespace NunLines;
    Label3->SetCaption(TrustNobody);
    if (VicExposed == 1)
        Label3->SetCaption(AgentLara);
}

void TForm8::Label2Click()
{
    using namespace NunLines;
    // The phrase comes from PassPhrase::Right, so a changed code group shows up here too.
    Label3->SetCaption(UpsideDownLead + PassPhrase::Right + UpsideDownTail);
    if (VicExposed == 1)
        Label3->SetCaption(HuntingVic);
}

void TForm8::Label4Click()
{
    Hide();
}

void TForm8::SpeedButton1Click()
{
    using namespace NunLines;
    Label3->SetCaption(Trade);
}
