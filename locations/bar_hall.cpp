/*
 * Links the bar to the map, the storeroom and the two dialogues. The hall stays open beneath the
 * storeroom and is hidden only on the way to the map.
 */
#include "locations/bar_hall.h"

#include "dialogues/bill_dialogue.h"
#include "dialogues/vic_dialogue.h"
#include "locations/bar_back_room.h"
#include "locations/bar_storeroom.h"
#include "locations/desert_map.h"
#include "locations/location_patterns.h"
#include "windows/inventory.h"

void Tbarh::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Просто обычный бар, как всегда!")); }

void Tbarh::Image2MouseMove() { HoverHintWithHand(Image2, QStringLiteral("Вы видите приятного официанта!")); }

void Tbarh::Image3MouseMove()
{
    HoverHintWithHand(Image3, QStringLiteral("Вы видите толстого мужчину, с улыбкой на лице!"));
}

void Tbarh::SpeedButton1Click()
{
    pust->Show();
    Hide();
    // The back room's own exit leaves it open, so it is hidden here too.
    barhb->Hide();
}

void Tbarh::SpeedButton2Click() { barh2->Show(); }

void Tbarh::Image2Click()
{
    Form12->Show();
    Form12->WriteOpening();
}

void Tbarh::Image3Click()
{
    // Form13 also serves the back room; the opening written after Show tells the two meetings
    // apart.
    Form13->Show();
    Form13->WriteHallOpening();
}

void Tbarh::Image4Click() { Examine(QStringLiteral("Хороший стол, с белой скатертью!")); }

void Tbarh::Image5Click() { Examine(QStringLiteral("Сиденья!")); }

void Tbarh::XPButton1Click() { inv->Show(); }
