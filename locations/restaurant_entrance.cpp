/*
 * Handlers for the street, which links the restaurant hall with the desert map. Going to either
 * shows that screen and hides this one, while a talk opens its dialogue screen first and then has
 * it write its opening.
 */
#include "locations/restaurant_entrance.h"

#include "dialogues/nun_dialogue.h"
#include "dialogues/tanya_dialogue.h"
#include "locations/desert_map.h"
#include "locations/location_patterns.h"
#include "locations/restaurant_hall.h"
#include "state/game_state.h"
#include "windows/inventory.h"

void Tcan::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Снутри ресторан выглядит лучше!")); }

void Tcan::Image2MouseMove()
{
    HoverHintWithHand(Image2, QStringLiteral("Вы видите весёлую,но чем то озабоченную девушку!"));
}

void Tcan::Image3MouseMove() { HoverHintWithHand(Image3, QStringLiteral("Вы видите грубую монахиню!")); }

void Tcan::SpeedButton1MouseMove() { HoverHint(SpeedButton1, QStringLiteral("Вход в ресторан!")); }

void Tcan::Image2Click()
{
    Form7->Show();
    Form7->WriteOpening();
}

void Tcan::Image3Click()
{
    Form8->Show();
    Form8->WriteEntranceOpening();
}

void Tcan::SpeedButton1Click()
{
    Form2->Show();
    Hide();
}

void Tcan::SpeedButton3Click()
{
    Hide();
    pust->Show();
    Image3->SetVisible(false);
    // Assigned outright, not counted up, so each departure for the desert leaves 1 here whatever
    // the stage was before.
    JourneyStage = 1;
}

void Tcan::Image4Click() { Examine(QStringLiteral("Луж не видели?!")); }

void Tcan::XPButton1Click() { inv->Show(); }
