/*
 * Runs a conversation that turns hostile and ends in a flight. Two openings set the captions,
 * while BackRoomSeen decides which answers Label1 and Label2 give. Label5 merely closes the
 * screen; Label4 also changes game state and swaps the bar's windows for the map.
 */
#include "dialogues/vic_dialogue.h"

#include "dialogues/vic_lines.h"
#include "kit/application.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/bar_storeroom.h"
#include "locations/desert_map.h"
#include "state/game_state.h"

void TForm13::WriteHallOpening()
{
    using namespace VicLines;
    Label3->SetCaption(HallGreeting);
    Label1->SetCaption(WithPlayerName(TravellerLead, TravellerTail));
    Label2->SetCaption(AskAboutTheAgency);
    Label4->SetCaption(HallGoodbye);
}

void TForm13::WriteBackRoomOpening()
{
    using namespace VicLines;
    Label3->SetCaption(NosyCreatureAgain);
    Label1->SetCaption(FatIdiot);
    Label2->SetCaption(AskTheOwner);
    Label4->SetCaption(BrushOff);
}

void TForm13::Label1Click()
{
    using namespace VicLines;
    Label3->SetCaption(DropInOften);
    // The friendly answer is already in place and is replaced only when the flag is 1.
    if (BackRoomSeen == 1)
        Label3->SetCaption(ThrowHimOut);
}

void TForm13::Label2Click()
{
    using namespace VicLines;
    Label3->SetCaption(NeverHeardOfIt);
    if (BackRoomSeen == 1)
        Label3->SetCaption(KillHim);
}

void TForm13::SpeedButton1Click()
{
    using namespace VicLines;
    Label3->SetCaption(SorryFinances);
}

void TForm13::Label5Click()
{
    Hide();
}

// The flight: out of the bar and onto the map, the bomb armed behind.
void TForm13::Label4Click()
{
    Hide();
    BombCountdown = 10000;
    BackRoomSeen = 1;
    kit::Application::notice(QStringLiteral("Вы успели выбежать из бара, но споткнувшись разбили себе нос!"));
    barhb->Hide();
    barh2->Hide();
    barh->Image3->SetVisible(false);
    barh->Hide();
    // Set before the map appears. The nun and the scared man switch to their later lines on this
    // value.
    VicExposed = 1;
    pust->Show();
}
