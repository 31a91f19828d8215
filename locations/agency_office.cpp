#include "locations/agency_office.h"

#include "dialogues/james_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "locations/agency_yard.h"
#include "locations/location_patterns.h"
#include "locations/restaurant_entrance.h"
#include "locations/sages_hall.h"
#include "state/game_state.h"
#include "windows/inventory.h"

// Lara is the nun of the entrance, so she wears the same picture; the entrance
// is created before the office.
void Tageni::FormCreate()
{
    Image2->AssignPicture(can->Image3);
    JamesStage = 0;
}

void Tageni::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Чистенький такой офис!!!")); }

void Tageni::Image3MouseMove() { HoverHint(Image3, QStringLiteral("Похоже мужичок с хорошими намерениями!")); }

void Tageni::Image2Click()
{
    Form8->Show();
    Form8->WriteOfficeOpening();
}

void Tageni::Image3Click()
{
    Form21->Show();
    Form21->WriteOpening();
}

void Tageni::Image4Click() { Examine(QStringLiteral("Агитация Агенства!!!")); }

void Tageni::SpeedButton1Click()
{
    Hide();
    agen->Show();
}

// The office stays open beneath the hall.
void Tageni::SpeedButton2Click() { muin->Show(); }

void Tageni::XPButton1Click() { inv->Show(); }
