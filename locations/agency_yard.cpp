#include "locations/agency_yard.h"

#include "dialogues/guard_dialogue.h"
#include "dialogues/punk_girl_dialogue.h"
#include "dialogues/scared_man_dialogue.h"
#include "kit/application.h"
#include "locations/agency_office.h"
#include "locations/desert_map.h"
#include "locations/location_patterns.h"
#include "state/game_state.h"
#include "windows/inventory.h"

void Tagen::FormCreate()
{
    EscapeProgress = 0;
}

void Tagen::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Что то общее со свалкой и заброшеной канторой!")); }

void Tagen::Image2MouseMove() { HoverHint(Image2, QStringLiteral("Этот парень чем-то напуган!")); }

void Tagen::Image3MouseMove() { HoverHint(Image3, QStringLiteral("Вы видите панкующую девицу!")); }

void Tagen::Image2Click()
{
    Form16->Show();
    Form16->WriteOpening();
    HasKey2 = 1;  // on every click, before any option is chosen
}

void Tagen::Image3Click()
{
    Form25->Show();
    Form25->WriteOpening();
}

void Tagen::Image4Click() { Examine(QStringLiteral("Ну, кирпичи торчат, и что...")); }

// Back to the desert: the only way out of the countdown. The counter and the
// bar's position stay as they are until the next trip here.
void Tagen::SpeedButton1Click()
{
    pust->Show();
    ProgressBar1->SetVisible(false);
    Label1->SetVisible(false);
    Timer1->SetEnabled(false);
    Hide();
}

// The door: the guard stands behind it, unless James has vouched for the player.
void Tagen::SpeedButton2Click()
{
    Form19->Show();
    Hide();
    if (JourneyStage == 2) {
        ageni->Show();
        Form19->Hide();
        Hide();
    }
}

// The escape countdown (its pace: kEscapeTickMs).
void Tagen::Timer1Timer()
{
    Timer1->SetInterval(kEscapeTickMs);
    EscapeProgress = EscapeProgress + 15;
    ProgressBar1->SetPosition(EscapeProgress);
    if (EscapeProgress > 99) {
        Timer1->SetEnabled(false);
        kit::Application::notice(QStringLiteral(
            "Вам же сказали убегай,но вы не убежали(упрямый ишак:)) поэтому вас убили[начните сначала]!"));
        kit::Application::terminate();
    }
}

void Tagen::XPButton1Click() { inv->Show(); }
