/*
 * Runs the hall: creation sets the starting state, each showing refreshes the inventory and brings
 * up the music window, and clicks lead to a talk, the note, an examine line or the street. The
 * handlers also change buttons on the street and on the desert map, so those screens must exist
 * before the dwarf or the note is clicked.
 */
#include "locations/restaurant_hall.h"

#include "dialogues/dick_dialogue.h"
#include "dialogues/dwarf_dialogue.h"
#include "kit/application.h"
#include "locations/desert_map.h"
#include "locations/location_patterns.h"
#include "locations/restaurant_entrance.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/music_window.h"

// What the note in the hall still says; two passages are rubbed out.
static const QString kNote = QStringLiteral(
    "Незнакомец, помоги нам! Нас держат где-то в [текст стерт] толстяк и его охрана [текст стерт] "
    "Спасите! Карлик, что стоял у двери, сумел сбежать — найди его!");

// Only these four are set: creating the hall anew would restart the three talks at stage 0 with 45
// health, but leave LoanTaken, money and items alone.
void TForm2::FormCreate()
{
    Health = 45;
    TanyaStage = 0;
    DickStage = 0;
    DwarfStage = 0;
}

void TForm2::FormShow()
{
    inv->SetVisible(true);  // runs the inventory's activation refresh...
    inv->Hide();            // ...and leaves it closed
    music->Show();
}

void TForm2::Image1MouseMove() { HoverHint(Image1, QStringLiteral("Хорошо освященный ресторан!")); }

void TForm2::Image2MouseMove() { HoverHintWithHand(Image2, QStringLiteral("Вы видите карлика, поющего что-то под нос!")); }

void TForm2::Image3MouseMove() { HoverHintWithHand(Image3, QStringLiteral("Вы видите серьезного мужчину с кейсом!")); }

void TForm2::SpeedButton2MouseMove() { HoverHint(SpeedButton2, QStringLiteral("Выход из ресторана!")); }

void TForm2::Image2Click()
{
    Form3->Show();
    Form3->WriteOpening();
    // Tested on each click on the dwarf, after his opening is written. This handler only ever
    // enables the street's desert button.
    if (LoanTaken == 1)
        can->SpeedButton3->SetEnabled(true);
}

void TForm2::Image3Click()
{
    Form4->Show();
    Form4->WriteOpening();
}

void TForm2::SpeedButton2Click()
{
    can->Show();
    Hide();
}

void TForm2::Image4Click()
{
    kit::Application::notice(kNote);
    // Reading the note also switches off the "!" button on the desert map.
    pust->SpeedButton5->SetEnabled(false);
}

void TForm2::Image5Click() { Examine(QStringLiteral("Стол!")); }

void TForm2::XPButton1Click() { inv->Show(); }
