/*
 * Guards the way to the back room with HasKey2 and hands out the card. Both ways out show the next
 * screen before hiding this one.
 */
#include "locations/bar_storeroom.h"

#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/location_patterns.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

void Tbarh2::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Здесь видимо давно не пребирались!")); }

void Tbarh2::Image2MouseMove() { HoverHint(Image2, QStringLiteral("Щкаф как шкаф, со старыми вещами!")); }

void Tbarh2::SpeedButton1MouseMove() { HoverHint(SpeedButton1, QStringLiteral("Плотно закрытая дверь!")); }

void Tbarh2::SpeedButton1Click()
{
    if (HasKey2 == 0)
        Examine(QStringLiteral("Нужен специальный ключ!"));
    // HasKey2 becomes 1 when the scared man in the yard is clicked. The key is not used up, so the
    // door opens again on later visits.
    if (HasKey2 == 1) {
        barhb->Show();
        Hide();
        Examine(QStringLiteral("Вы открыли дверь! Входим..."));
    }
}

void Tbarh2::SpeedButton2Click()
{
    barh->Show();
    Hide();
}

void Tbarh2::Image2Click()
{
    Examine(QStringLiteral("Вы обшарили полки!"));
    // Caption and flag are set together; searching again changes neither.
    inv->SpeedButton6->SetCaption(QStringLiteral("Card"));
    HasCard = 1;
}

void Tbarh2::XPButton1Click() { inv->Show(); }
