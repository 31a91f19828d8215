/*
 * Runs the trips between the map's four places. A departure button disables the map, zeroes that
 * trip's counter and starts its timer; each tick adds a random step, and past 99 the marker moves
 * and the destination opens. The marker's left coordinate is the only record of where the player
 * is, so a departure to the same place skips the trip and walks straight in. One progress bar and
 * one status label serve all four trips.
 */
#include "locations/desert_map.h"

#include "kit/application.h"
#include "locations/agency_yard.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/civil_square.h"
#include "locations/restaurant_entrance.h"
#include "locations/restaurant_hall.h"
#include "state/game_state.h"
#include "state/random_draw.h"
#include "windows/inventory.h"

Tpust *pust;

namespace {
// The marker's left coordinate names the place the player is at.
constexpr int kRestaurantLeft = 32, kBarLeft = 368, kAgencyLeft = 208, kCivilLeft = 80;

// Coins lie on the sand at a few points of the way: a counter that stops on
// one of them finds some; one that passes over it finds nothing.
void FindCoins(int32_t counter, const QString &notice)
{
    // Only an exact hit counts: from 13, a step of 2 lands on 15 and finds coins, while a step of
    // 3 lands on 16 and finds none.
    static const int32_t kCoinSpots[] = {14, 15, 27, 38, 45, 53, 54, 64};
    for (int32_t spot : kCoinSpots)
        if (counter == spot) {
            kit::Application::notice(notice);
            Money = Money + RandomDraw(16);
            // The label holds plain text, so it has to be rewritten whenever Money changes.
            inv->XPLabel2->SetCaption(QString::number(Money));
            return;
        }
}

const QString kRestaurantCoins = QStringLiteral("По дороге в ресторан, вы нашли на песке несколько монет!!!");
const QString kCivilCoins = QStringLiteral("По дороге в место \"Цивиль\", вы нашли на песке несколько монет!!!");
const QString kFall = QStringLiteral(
    "Дорога в бар — хуже не придумаешь: там спотыкается каждый. Вот и вы сорвались с горы и потеряли несколько жизней!");
const QString kOverheard = QStringLiteral(
    "В пристройке бара вы подслушали разговор: Вик задумал уничтожить ресторан на северо-западе!");
}  // namespace

// ---- departures ----------------------------------------------------------

void Tpust::SpeedButton1Click()
{
    // A disabled screen takes no clicks, so a second trip cannot be started from the map while one
    // is under way. Arrival, or the shortcut below, enables it again.
    SetEnabled(false);
    barhb->Hide();
    Timer1->SetEnabled(true);
    TripToRestaurant = 0;
    if (Image2->Left() == kRestaurantLeft) {
        // The timer was started just above; it is stopped before the notice so that no tick
        // advances a trip that is not being made.
        Timer1->SetEnabled(false);
        kit::Application::notice(QStringLiteral("ОК! Входим в ресторан!"));
        SetEnabled(true);
        Hide();
        can->Show();
    }
}

void Tpust::SpeedButton3Click()
{
    SetEnabled(false);
    Timer2->SetEnabled(true);
    TripToBar = 0;
    if (Image2->Left() == kBarLeft) {
        Timer2->SetEnabled(false);
        kit::Application::notice(QStringLiteral("ОК! Входим в Бар\"Хлам\"!"));
        SetEnabled(true);
        Hide();
        barh->Show();
    }
}

void Tpust::SpeedButton2Click()
{
    // The yard keeps its escape counter when the player leaves, so it is cleared here. Left at 60,
    // it would run out in three ticks (75, 90, 105) instead of the seven needed from 0.
    EscapeProgress = 0;
    SetEnabled(false);
    Timer3->SetEnabled(true);
    TripToAgency = 0;
    if (Image2->Left() == kAgencyLeft) {
        Timer3->SetEnabled(false);
        kit::Application::notice(QStringLiteral("ОК! Входим в агенство\"Пустыня\"!"));
        SetEnabled(true);
        Hide();
        agen->Show();
    }
}

void Tpust::SpeedButton4Click()
{
    SetEnabled(false);
    civil->Hide();
    Timer4->SetEnabled(true);
    TripToCivil = 0;
    if (Image2->Left() == kCivilLeft) {
        Timer4->SetEnabled(false);
        kit::Application::notice(QStringLiteral("ОК! Входим в место\"Цивиль\"!"));
        SetEnabled(true);
        Hide();
        civil->Show();
    }
}

// ---- travel ticks --------------------------------------------------------

void Tpust::Timer1Timer()
{
    // The first tick comes after the layout's interval; this sets the pace of the later ones.
    Timer1->SetInterval(500);
    Label5->SetCaption(QStringLiteral("В пути..."));
    TripToRestaurant = TripToRestaurant + RandomDraw(6);
    ProgressBar1->SetPosition(TripToRestaurant);
    // Tested as a range because the steps are random: 97 plus 5 gives 102 and never touches 100.
    if (TripToRestaurant > 99) {
        Label5->SetCaption(QStringLiteral("На месте..."));
        SetEnabled(true);
        Timer1->SetEnabled(false);
        Image2->SetLeft(kRestaurantLeft);
        Image2->SetTop(16);
        can->Show();
        // The bar is shared, so it is emptied for the next trip, whichever that is. The counter
        // itself is reset at departure.
        ProgressBar1->SetPosition(0);
        Hide();
    }
    // Also reached on the arriving tick, but the counter is then above 99 and the last coin spot
    // is 64, so nothing is found.
    FindCoins(TripToRestaurant, kRestaurantCoins);
}

void Tpust::Timer2Timer()
{
    Timer2->SetInterval(500);
    Label5->SetCaption(QStringLiteral("В пути..."));
    TripToBar = TripToBar + RandomDraw(10);
    ProgressBar1->SetPosition(TripToBar);
    if (TripToBar > 99) {
        Label5->SetCaption(QStringLiteral("На месте..."));
        SetEnabled(true);
        // Stopped before the notice, so that no further tick repeats the arrival and its loss of
        // health.
        Timer2->SetEnabled(false);
        Image2->SetLeft(kBarLeft);
        Image2->SetTop(184);
        kit::Application::notice(kFall);
        // Two separate draws are taken off on every completed trip. Entering the bar with the
        // marker already there costs nothing, since that path never gets here.
        Health = Health - RandomDraw(12);
        Health = Health - RandomDraw(4);
        inv->XPLabel4->SetCaption(QString::number(Health));
        barh->Show();
        ProgressBar1->SetPosition(0);
        Hide();
    }
}

void Tpust::Timer3Timer()
{
    Timer3->SetInterval(500);
    Label5->SetCaption(QStringLiteral("В пути..."));
    TripToAgency = TripToAgency + RandomDraw(20);
    ProgressBar1->SetPosition(TripToAgency);
    if (TripToAgency > 99) {
        Label5->SetCaption(QStringLiteral("На месте..."));
        SetEnabled(true);
        Timer3->SetEnabled(false);
        Image2->SetLeft(kAgencyLeft);
        Image2->SetTop(24);
        kit::Application::notice(QStringLiteral("Вы попали в странное,грязное и некрасивое место!!!Будьте осторожны!!!"));
        agen->Show();
        ProgressBar1->SetPosition(0);
        Hide();
    }
}

void Tpust::Timer4Timer()
{
    Timer4->SetInterval(900);
    Label5->SetCaption(QStringLiteral("В пути..."));
    TripToCivil = TripToCivil + RandomDraw(20);
    ProgressBar1->SetPosition(TripToCivil);
    if (TripToCivil > 99) {
        Label5->SetCaption(QStringLiteral("На месте..."));
        SetEnabled(true);
        Timer4->SetEnabled(false);
        Image2->SetLeft(kCivilLeft);
        Image2->SetTop(280);
        kit::Application::notice(QStringLiteral("Вы потрясены красотой этого места, какое здесь чистое небо ..."));
        civil->Show();
        ProgressBar1->SetPosition(0);
        Hide();
    }
    FindCoins(TripToCivil, kCivilCoins);
}

// ---- the overheard plot ---------------------------------------------------

void Tpust::SpeedButton5Click()
{
    // Changes controls on other screens directly and sets no state variable, so the outcome lives
    // only in their visibility. Another click repeats the notice and leaves the same result.
    kit::Application::notice(kOverheard);
    can->Image2->SetVisible(false);
    Form2->Image2->SetVisible(false);
    Form2->Image3->SetVisible(false);
    Form2->Image4->SetVisible(true);
}
