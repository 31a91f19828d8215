// The desert map's trips, driven through its handlers on virtual time: every
// route's pace, arrival and coins in one table, where the scenarios
// (tests/scenarios/map, agency, civil) each play a trip or two as the player does.
#include "game_fixture.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/civil_square.h"
#include "locations/desert_map.h"
#include "locations/restaurant_entrance.h"
#include "locations/restaurant_hall.h"
#include "windows/inventory.h"
#include <QImage>

// One row per trip. Pointers to members let one loop press a different button and read a different
// timer for each place.
struct Route {
    const char *name;
    void (Tpust::*depart)();
    // A pointer to a member that is itself a pointer: (pust->*route.timer) gives the timer of
    // whatever map exists when the test runs, so the table can be built before any screen.
    kit::Timer *Tpust::*timer;
    int32_t *counter;
    // Where the marker stands at the destination. The tests put it there to be "already there",
    // and expect it there after a trip.
    int left, top;
    int interval;
    const char *alreadyThere;
};

// The order matters: the trip test uses row 0 (restaurant) and row 1 (bar) as starting places, and
// both loops end with Civil, which the checks after them rely on.
static const Route kRoutes[] = {
    {"restaurant", &Tpust::SpeedButton1Click, &Tpust::Timer1, &TripToRestaurant, 32, 16, Tpust::kRestaurantTripTickMs, "ОК! Входим в ресторан!"},
    {"bar", &Tpust::SpeedButton3Click, &Tpust::Timer2, &TripToBar, 368, 184, Tpust::kBarTripTickMs, "ОК! Входим в Бар\"Хлам\"!"},
    {"agency", &Tpust::SpeedButton2Click, &Tpust::Timer3, &TripToAgency, 208, 24, Tpust::kAgencyTripTickMs, "ОК! Входим в агенство\"Пустыня\"!"},
    {"Civil", &Tpust::SpeedButton4Click, &Tpust::Timer4, &TripToCivil, 80, 280, Tpust::kCivilTripTickMs, "ОК! Входим в место\"Цивиль\"!"},
};

class DesertMapTest : public GameTest {
protected:
    // Image2's position tells the map where the player is, so moving it sets up a departure
    // without playing the way there.
    void placeMarker(const Route &at)
    {
        pust->Image2->SetLeft(at.left);
        pust->Image2->SetTop(at.top);
    }
};

// A departure with the marker already at the destination takes no trip: the place opens within the
// click itself, with a single notice and no tick.
TEST_F(DesertMapTest, EveryRouteWhenAlreadyThereOpensThePlaceAtOnce)
{
    for (const Route &route : kRoutes) {
        placeMarker(route);
        // The pass before has hidden the map, so it is shown again for each route.
        pust->Show();
        *route.counter = 77;
        // Non-zero starting values make a reset visible: the counter's 77 must become 0, while the
        // 40 must survive every departure but the agency's.
        EscapeProgress = 40;
        boxes->shown.clear();
        (pust->*route.depart)();
        EXPECT_EQ(boxes->shown, QStringList{QStringLiteral("notice: ") + QString::fromUtf8(route.alreadyThere)}) << route.name;
        EXPECT_EQ(*route.counter, 0) << route.name;
        EXPECT_FALSE((pust->*route.timer)->Enabled()) << route.name;
        EXPECT_FALSE(pust->Visible()) << route.name;
        EXPECT_TRUE(pust->Enabled()) << route.name;
        EXPECT_EQ(pust->Image2->Left(), route.left) << route.name;
        // the agency's departure clears the escape bar even so
        EXPECT_EQ(EscapeProgress, QString::fromUtf8(route.name) == QStringLiteral("agency") ? 0 : 40) << route.name;
        // A timer's first tick is due after 1000 ms, so one left running would move the counter
        // well within these 5000.
        clock->advance(5000);
        EXPECT_EQ(*route.counter, 0) << route.name << ": no tick may follow";
    }
    EXPECT_TRUE(civil->Visible());
}

// Follows each trip from departure to arrival, counting ticks as it goes, and then checks that the
// map is ready for the next departure.
TEST_F(DesertMapTest, ATripTicksAfterASecondThenAtItsRoutesPaceAndArrivesPast99)
{
    for (const Route &route : kRoutes) {
        // The start has to differ from the destination, or the departure would open the place at
        // once. The bar serves as the start for every route but its own, which starts from the
        // restaurant.
        placeMarker(QString::fromUtf8(route.name) == QStringLiteral("bar") ? kRoutes[0] : kRoutes[1]);
        pust->Show();
        boxes->shown.clear();
        const qint64 start = clock->now();
        // Read before departing, because the first tick replaces this interval with the route's
        // own pace.
        const int firstTick = (pust->*route.timer)->Interval();  // the layout's
        EXPECT_EQ(firstTick, 1000) << route.name;
        (pust->*route.depart)();
        EXPECT_FALSE(pust->Enabled()) << route.name << ": the map ignores clicks on the way";
        EXPECT_EQ(pust->Label5->Caption(), QStringLiteral("На месте...")) << route.name;
        // One millisecond short of the first tick nothing may have changed; the next millisecond
        // brings the tick.
        clock->advance(firstTick - 1);
        EXPECT_EQ(pust->Label5->Caption(), QStringLiteral("На месте...")) << route.name;
        clock->advance(1);
        EXPECT_EQ(pust->Label5->Caption(), QStringLiteral("В пути...")) << route.name;
        EXPECT_EQ((pust->*route.timer)->Interval(), route.interval) << route.name;
        // The counter may run past 100, but the bar is expected to stop there.
        EXPECT_EQ(pust->ProgressBar1->Position(), qMin(*route.counter, 100)) << route.name;
        int ticks = 1;
        // The map hides itself on arrival, which ends the loop. The limit of 500 ticks turns a
        // trip that never arrives into a failure instead of a hang.
        while (pust->Visible()) {
            EXPECT_LE(*route.counter, 99) << route.name << ": still travelling past 99";
            clock->advance(route.interval);
            ++ticks;
            ASSERT_LT(ticks, 500) << route.name;
        }
        EXPECT_GT(*route.counter, 99) << route.name;
        // Arrival falls exactly on a tick: a trip of 3 ticks takes 1000 ms plus two of the route's
        // intervals, with nothing added for the notices.
        EXPECT_EQ(clock->now() - start, firstTick + (ticks - 1) * route.interval) << route.name;
        EXPECT_EQ(pust->Image2->Left(), route.left) << route.name;
        EXPECT_EQ(pust->Image2->Top(), route.top) << route.name;
        EXPECT_EQ(pust->ProgressBar1->Position(), 0) << route.name;
        EXPECT_EQ(pust->Label5->Caption(), QStringLiteral("На месте...")) << route.name;
        EXPECT_TRUE(pust->Enabled()) << route.name;
        EXPECT_FALSE((pust->*route.timer)->Enabled()) << route.name;
    }
    // The loop hides no place it has opened, so those reached in earlier passes are still visible
    // here.
    EXPECT_TRUE(can->Visible());
    EXPECT_TRUE(barh->Visible());
    EXPECT_TRUE(civil->Visible());
    // Civil is the last row, so its arrival notice is the last box shown.
    EXPECT_EQ(boxes->shown.last(), QStringLiteral("notice: Вы потрясены красотой этого места, какое здесь чистое небо ..."));
}

TEST_F(DesertMapTest, TheWayToTheBarHurtsAndTheLabelShowsEvenANegativeHealth)
{
    Health = 5;
    pust->Show();
    int32_t healthUnderTheNotice = 0;
    // The hook runs while the notice is open, so it catches Health as it stands between the notice
    // and the damage.
    boxes->onOpen = [&] { healthUnderTheNotice = Health; };
    pust->SpeedButton3Click();
    // A minute of virtual time covers the whole trip, so the notice, the damage and the arrival
    // are all behind us when the checks run.
    clock->advance(60000);
    ASSERT_EQ(boxes->shown.size(), 1);
    EXPECT_TRUE(boxes->shown[0].contains(QStringLiteral("сорвались с горы")));
    EXPECT_EQ(healthUnderTheNotice, 5) << "the damage comes after the notice";
    EXPECT_LE(Health, 5);
    // One trip costs from 0 to 14 points, so a start of 5 may end anywhere from 5 down to -9.
    EXPECT_GE(Health, 5 - 14);
    EXPECT_EQ(inv->XPLabel4->Caption(), QString::number(Health));
    // again and again: nothing stops health from falling below zero
    for (int trip = 0; trip < 12; ++trip) {
        // Each trip leaves the marker at the bar. Moving it sideways, away from the bar's 368, is
        // enough to make the next departure a real trip.
        pust->Image2->SetLeft(32);
        pust->Show();
        pust->SpeedButton3Click();
        clock->advance(60000);
    }
    // The fixture resets the random seed before each test, so the same damage is drawn on every
    // run and this result is repeatable.
    EXPECT_LT(Health, 0);
    EXPECT_EQ(inv->XPLabel4->Caption(), QString::number(Health));
    // The label must carry the minus sign; a display held at zero would fail here.
    EXPECT_TRUE(inv->XPLabel4->Caption().startsWith(QLatin1Char('-')));
}

TEST_F(DesertMapTest, CoinsLieOnlyAtTheListedSpotsOfTheRestaurantAndCivilRoads)
{
    // These are values of the trip counter, not positions on the map.
    static const QList<int32_t> spots = {14, 15, 27, 38, 45, 53, 54, 64};
    int finds = 0;
    for (int trip = 0; trip < 20; ++trip) {
        // Even trips go to the restaurant and odd ones to Civil, ten of each.
        const bool toCivil = trip % 2;
        int32_t &counter = toCivil ? TripToCivil : TripToRestaurant;
        QList<int32_t> countersAtNotices;
        // The hook notes the counter at each notice. It refers to variables that live for one
        // pass, so it has to be set afresh in every pass before a notice can open.
        boxes->onOpen = [&] { countersAtNotices << counter; };
        // Starting from the bar each time keeps both destinations a real trip away.
        pust->Image2->SetLeft(368);
        pust->Show();
        const int32_t moneyBefore = Money;
        boxes->shown.clear();
        toCivil ? pust->SpeedButton4Click() : pust->SpeedButton1Click();
        clock->advance(120000);
        const QString text = toCivil ? QStringLiteral("notice: По дороге в место \"Цивиль\", вы нашли на песке несколько монет!!!")
                                     : QStringLiteral("notice: По дороге в ресторан, вы нашли на песке несколько монет!!!");
        // Only boxes with exactly this text count as finds; the arrival's own notice is in the
        // same list.
        const int coinNotices = int(boxes->shown.count(text));
        finds += coinNotices;
        // Coins are found on the way, so their notices come before the arrival's. With two finds
        // and one arrival notice, the first two counters are checked and the third, already past
        // 99, is left out.
        for (int32_t at : countersAtNotices.mid(0, coinNotices))
            EXPECT_TRUE(spots.contains(at)) << "coins found at " << at;
        // A find brings at most 15 coins, so two finds allow up to 30. With no find, this line and
        // the next together require Money to be unchanged.
        EXPECT_LE(Money - moneyBefore, 15 * coinNotices);
        EXPECT_GE(Money, moneyBefore);
        EXPECT_EQ(inv->XPLabel2->Caption(), QString::number(Money));
    }
    EXPECT_GT(finds, 0) << "twenty trips should find coins at least once";
}

TEST_F(DesertMapTest, TheExclamationMarkEmptiesTheRestaurantAndTheNoteSilencesIt)
{
    pust->Show();
    // The button is made visible directly instead of by playing up to the point where the game
    // shows it.
    pust->SpeedButton5->SetVisible(true);
    pust->SpeedButton5Click();
    EXPECT_TRUE(boxes->shown.last().contains(QStringLiteral("Вик задумал уничтожить ресторан")));
    EXPECT_FALSE(can->Image2->Visible());
    EXPECT_FALSE(Form2->Image2->Visible());
    EXPECT_FALSE(Form2->Image3->Visible());
    EXPECT_TRUE(Form2->Image4->Visible());
    pust->SpeedButton5Click();  // again: the same result
    EXPECT_TRUE(Form2->Image4->Visible());
    EXPECT_TRUE(pust->SpeedButton5->Enabled());
    // Reading the note disables the exclamation mark; the two clicks before it left the button
    // enabled.
    Form2->Image4Click();
    EXPECT_TRUE(boxes->shown.last().contains(QStringLiteral("[текст стерт]")));
    // The exact length, 155 characters after the box's prefix, catches a lost or doubled piece of
    // the text that the search for the marker would miss.
    EXPECT_EQ(boxes->shown.last().size(), QStringLiteral("notice: ").size() + 155);
    EXPECT_EQ(boxes->shown.last().count(QStringLiteral("[текст стерт]")), 2);
    EXPECT_FALSE(pust->SpeedButton5->Enabled());
}

// The big "o" of each place is drawn whole and in the middle of its button,
// although the font's line is taller than the button: cut flat at the bottom
// it reads as an arch.
TEST_F(DesertMapTest, EveryPlacesMarkIsDrawnWholeInTheMiddleOfItsButton)
{
    pust->Show();
    for (kit::SpeedButton *button : {pust->SpeedButton1, pust->SpeedButton2, pust->SpeedButton3, pust->SpeedButton4}) {
        button->SetVisible(true);
        // The whole map is grabbed and the button cut out of it, so the pixels are those the
        // player sees. The cut fits because the button's geometry is in the coordinates of the
        // map's widget.
        const QImage shot = pust->widget()->grab().toImage().copy(button->widget()->geometry());
        // Both start outside the picture, so the first green pixel replaces them. If none is
        // found, bottom stays at -1 and the assertion below stops the test.
        int top = shot.height(), bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 255, 0)) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        const QString name = button->Name();
        ASSERT_GE(bottom, 0) << qPrintable(name);
        // Empty rows on either side of the mark: in a button 40 rows high with green from row 10
        // to row 28, above is 10 and below is 40 - 1 - 28 = 11, a difference the last check
        // allows.
        const int above = top, below = shot.height() - 1 - bottom;
        EXPECT_GE(above, 1) << qPrintable(name) << " touches the top edge";
        EXPECT_GE(below, 1) << qPrintable(name) << " is cut at the bottom edge";
        EXPECT_LE(qAbs(above - below), 2) << qPrintable(name) << " above " << above << ", below " << below;
    }
}
