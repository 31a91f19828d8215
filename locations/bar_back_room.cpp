/*
 * Runs the back room in two phases chosen when the form is shown. While the plot is hidden, Vic
 * and the guard can be clicked, and moving the mouse over the room marks it as seen. The next
 * FormShow turns that mark into VicExposed, hides both men and starts Timer1, whose ticks count
 * the bomb down to the end of the program. The pictures are borrowed, so the hall and the
 * storeroom must exist before this form.
 */
#include "locations/bar_back_room.h"

#include "dialogues/vic_dialogue.h"
#include "kit/application.h"
#include "locations/agency_yard.h"
#include "locations/bar_hall.h"
#include "locations/bar_storeroom.h"
#include "locations/explosion.h"
#include "locations/location_patterns.h"
#include "state/game_state.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

Tbarhb *barhb;

void Tbarhb::FormCreate()
{
    Image1->AssignPicture(barh2->Image1);
    Image2->AssignPicture(barh->Image3);
}

void Tbarhb::FormShow()
{
    if (BackRoomSeen == 1)
        VicExposed = 1;
    if (VicExposed != 1) {
        Image1->AssignPicture(barh2->Image1);
        Image2->AssignPicture(barh->Image3);
    }
    if (VicExposed == 1) {
        barh->Image3->SetVisible(false);
        Image2->SetVisible(false);
        Image3->SetVisible(false);
        Timer1->SetEnabled(true);
    }
}

void Tbarhb::Image1MouseMove()
{
    // Repeated on every move over the room, which is harmless because each line sets a fixed
    // value. The agency yard's door button is made visible here.
    BackRoomSeen = 1;
    agen->SpeedButton2->SetVisible(true);
    Form13->Label4->SetVisible(true);
    Form13->Label5->SetVisible(false);
}

void Tbarhb::Image2Click()
{
    Form13->Show();
    Form13->WriteBackRoomOpening();
}

void Tbarhb::Image3Click() { kit::Application::notice(QStringLiteral("Охранник даже не обращает на вас внимания!!!")); }

void Tbarhb::Image4MouseMove() { HoverHint(Image4, QStringLiteral("Хорошая бомба!")); }

void Tbarhb::Image4Click()
{
    mess->meme->AddItem(QStringLiteral("Бомба как бомба"));
    mess->meme->AddItem(QStringLiteral("Тикает как надо!!!"));
    mess->Show();
    // The wires are used up on the first click, so the two extra lines come once; BombCountdown is
    // untouched.
    if (HasWires == 1) {
        inv->SpeedButton8->SetCaption(QStringLiteral("X"));
        HasWires = 0;
        mess->meme->AddItem(QStringLiteral("Ты подсоеденил провода"));
        mess->meme->AddItem(QStringLiteral("А эффекта никакого!"));
    }
}

void Tbarhb::Timer1Timer()
{
    Label2->SetCaption(QStringLiteral("Вы вошли и задели лазерную натяжку у двери, тем самым активизировав бомбу!!!"));
    Image4->SetVisible(true);
    Timer1->SetInterval(5000);
    Label1->SetVisible(true);
    BombCountdown = BombCountdown - 1;
    Label1->SetCaption(QStringLiteral("Вам осталось до взрыва:") + QString::number(BombCountdown));
    Label3->SetVisible(true);  // the same count on the bomb's own display
    Label3->SetCaption(QString::number(BombCountdown));
    // Equality is enough: the count falls by exactly one a tick, so from a positive start it
    // cannot step over zero.
    if (BombCountdown == 0) {
        boom->Show();
        Timer1->SetEnabled(false);
        kit::Application::notice(QStringLiteral("Вы даже не узнали, как вас зовут, и не спасли эту местность!!!(можно плакать)"));
        kit::Application::terminate();
    }
}

void Tbarhb::SpeedButton1Click() { barh2->Show(); }

void Tbarhb::XPButton1Click() { inv->Show(); }
