// Bill and Vic in the bar, driven through their handlers on the whole game:
// the openings and their overrides, the job advice, the medkit trade and
// Vic's flight from the bar.
#include "app/title_screen.h"
#include "dialogues/bill_dialogue.h"
#include "dialogues/bill_lines.h"
#include "dialogues/nun_dialogue.h"
#include "dialogues/vic_dialogue.h"
#include "dialogues/vic_lines.h"
#include "dialogue_strips.h"
#include "game_fixture.h"
#include "locations/bar_back_room.h"
#include "locations/bar_hall.h"
#include "locations/bar_storeroom.h"
#include "locations/desert_map.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

namespace {

// SetUp types this name into the name box. The openings put the name between a Lead and a Tail
// string, so the expected captions are built from the same constant.
const QString kYarik = QStringLiteral("Ярик");

// Messages pile up here as rows, so two identical messages give two rows and the exact list shows
// how many were sent.
QStringList messageLines() { return mess->meme->Items(); }

}  // namespace

class BillVicTest : public GameTest {
protected:
    // The name goes in before any dialogue opens, because an opening reads the box at the moment
    // it writes its captions.
    void SetUp() override
    {
        GameTest::SetUp();
        Form1->Edit1->SetText(kYarik);
    }

    // Opens Bill the way a player does, by clicking his picture in the hall, so the real handler
    // writes the captions. Set VicExposed and the name before calling, since the opening reads
    // them. The table tests call this again without hiding Form12 in between.
    void openBill()
    {
        barh->Show();
        click(barh->Image2);
    }
};

// ---- Bill -----------------------------------------------------------------

TEST_F(BillVicTest, BillStartsWithTheTradeOptionOpenAndMenyatsaGreyed)
{
    EXPECT_EQ(TradedWithBill, 0);
    EXPECT_TRUE(Form12->Label2->Enabled());
    // The swap button starts visible but greyed. It is enabled by asking about a trade while
    // HasMedkit is 1, not by opening the dialogue.
    EXPECT_FALSE(Form12->XPButton1->Enabled());
    EXPECT_TRUE(Form12->XPButton1->Visible());
    EXPECT_EQ(Form12->XPButton1->Caption(), QStringLiteral("Меняться"));
    EXPECT_FALSE(Form12->Visible());
}

TEST_F(BillVicTest, BillsOpeningGreetsAndAddressesThePlayerByName)
{
    openBill();
    EXPECT_TRUE(Form12->Visible());
    EXPECT_EQ(front(), Form12);
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::Greeting);
    EXPECT_EQ(Form12->Label1->Caption(), BillLines::AskWorkLead + kYarik + BillLines::AskWorkTail);
    // The name is joined on without any separator, so the lead must bring its own space and the
    // tail its own comma, as in "... Ярик, ...".
    EXPECT_TRUE(BillLines::AskWorkLead.endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(BillLines::AskWorkTail.startsWith(QLatin1Char(',')));
    EXPECT_EQ(Form12->Label2->Caption(), BillLines::AskMoneyOrTrade);
    EXPECT_EQ(Form12->Label4->Caption(), QStringLiteral("Нет! ничего, пока!"));
    EXPECT_EQ(Form12->Image2->picture().source, Form8->Image2->picture().source) << "the shared footer";

    // the name is read at each opening; an answer's line gives way to the greeting
    click(Form12->Label1);
    Form1->Edit1->SetText(QStringLiteral("Оля"));
    Form12->Hide();  // the dialogue lies over Bill: gone, he can be clicked again
    // The hall is still shown behind the dialogue, so the click alone is enough and openBill is
    // not needed.
    click(barh->Image2);
    EXPECT_EQ(Form12->Label1->Caption(), BillLines::AskWorkLead + QStringLiteral("Оля") + BillLines::AskWorkTail);
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::Greeting);
}

TEST_F(BillVicTest, BillsOpeningOnceVicIsExposedMarksTheMapAndOtherwiseLeavesTheMarkAlone)
{
    // markBefore seeds the map mark, so that "left alone" can be told apart from "hidden": with
    // VicExposed at 0 a mark that was on must still be on afterwards.
    struct Case {
        int32_t vicExposed;
        bool markBefore;
        QString line;
        bool markAfter;
    };
    // Exactly 1 counts as exposed. The row with 2 gets the plain greeting and no mark, which pins
    // an equality test rather than a test for non-zero.
    const Case cases[] = {
        {0, false, BillLines::Greeting, false},
        {0, true, BillLines::Greeting, true},  // never hidden again
        {1, false, BillLines::MarkWhereVicRan, true},
        {2, false, BillLines::Greeting, false},
    };
    for (const Case &c : cases) {
        VicExposed = c.vicExposed;
        pust->SpeedButton5->SetVisible(c.markBefore);
        openBill();
        EXPECT_EQ(Form12->Label3->Caption(), c.line) << c.vicExposed << c.markBefore;
        EXPECT_EQ(pust->SpeedButton5->Visible(), c.markAfter) << c.vicExposed << c.markBefore;
        // the options are written as always
        EXPECT_EQ(Form12->Label2->Caption(), BillLines::AskMoneyOrTrade);
        EXPECT_EQ(Form12->Label4->Caption(), QStringLiteral("Нет! ничего, пока!"));
    }
}

TEST_F(BillVicTest, TheJobAdvicePutsTheAgencyOnTheMapEveryTime)
{
    openBill();
    EXPECT_FALSE(pust->SpeedButton2->Visible());
    EXPECT_FALSE(pust->Label3->Visible());
    click(Form12->Label1);
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::AboutTheWork);
    // The row break is line feed first, then carriage return, and the check depends on that order.
    EXPECT_TRUE(BillLines::AboutTheWork.contains(QStringLiteral("\n\r\"Пустыня\"")))
        << "the agency's name starts the second row";
    EXPECT_EQ(messageLines(), QStringList{QStringLiteral("Вы знаете где есть работа!")});
    EXPECT_TRUE(mess->Visible());
    EXPECT_EQ(front(), mess);
    EXPECT_TRUE(pust->SpeedButton2->Visible());
    EXPECT_TRUE(pust->Label3->Visible());
    EXPECT_FALSE(pust->Visible()) << "the map is only marked, not shown";

    // Nothing remembers that the advice was already given: a second click adds the same message
    // again, and the map marks stay on.
    click(Form12->Label1);
    EXPECT_EQ(messageLines(), QStringList({QStringLiteral("Вы знаете где есть работа!"),
                                           QStringLiteral("Вы знаете где есть работа!")}));
    EXPECT_TRUE(pust->SpeedButton2->Visible());
}

TEST_F(BillVicTest, TheTradeTalkTestsMedkitThenPastTradeAndTheLaterTestWins)
{
    // The talk runs its tests in order and does not stop at the first match. With medkit 1 and
    // traded 1, the first writes the key and brooch offer and enables the button, then the second
    // overwrites the line with AlreadyTraded and disables it again.
    struct Case {
        int32_t hasMedkit, traded;
        bool buttonBefore;
        QString line;
        bool buttonAfter;
    };
    const Case cases[] = {
        {0, 0, false, BillLines::NothingToTrade, false},
        {0, 0, true, BillLines::NothingToTrade, true},  // an offer once made stands
        {1, 0, false, BillLines::KeyAndBroochForTheMedkit, true},
        {1, 1, true, BillLines::AlreadyTraded, false},
        {0, 1, true, BillLines::AlreadyTraded, false},
        {2, 0, false, BillLines::Greeting, false},  // no test holds: the line stays
    };
    // the option and the trade spot on the footer say exactly the same
    for (kit::Control *option : {static_cast<kit::Control *>(Form12->Label2),
                                 static_cast<kit::Control *>(Form12->SpeedButton1)}) {
        for (const Case &c : cases) {
            // Reopening on each pass puts the greeting back in Label3. The last row needs that:
            // medkit 2 matches no test, so the greeting is what must remain.
            openBill();
            HasMedkit = c.hasMedkit;
            // Writing the flag directly leaves Label2 enabled. A real trade would grey it, and the
            // traded rows could then be reached through SpeedButton1 alone.
            TradedWithBill = c.traded;
            // The button state is seeded by hand because the NothingToTrade branch leaves it as it
            // was: false stays false and true stays true.
            Form12->XPButton1->SetEnabled(c.buttonBefore);
            click(option);
            // Names the control and the row, since the same checks run for both controls over the
            // whole table.
            const QString label = option->Name() + QStringLiteral(" medkit %1 traded %2").arg(c.hasMedkit).arg(c.traded);
            EXPECT_EQ(Form12->Label3->Caption(), c.line) << label.toStdString();
            EXPECT_EQ(Form12->XPButton1->Enabled(), c.buttonAfter) << label.toStdString();
            EXPECT_EQ(HasMedkit, c.hasMedkit) << "talk only";
            EXPECT_EQ(TradedWithBill, c.traded) << "talk only";
            EXPECT_FALSE(mess->Visible());
        }
    }
}

TEST_F(BillVicTest, TheTradeGivesTheKeyAndTheBroochForTheMedkit)
{
    HasMedkit = 1;
    // A non-zero count makes it visible that the trade clears HasMedkit but does not reset the
    // charges.
    MedkitCharges = 2;
    // HasMedkit was set directly, so the slot caption is set to match. The later "X" then proves
    // that the trade itself emptied the slot.
    inv->SpeedButton2->SetCaption(QStringLiteral("Аптечка"));
    openBill();
    click(Form12->Label2);
    // Stops here if the offer did not enable the button, because the checks below would mean
    // nothing without a real trade.
    ASSERT_TRUE(Form12->XPButton1->Enabled());

    click(Form12->XPButton1);
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::HereAreYourThings);
    EXPECT_FALSE(Form12->Label2->Enabled());
    EXPECT_TRUE(Form12->Label2->Visible());
    EXPECT_FALSE(Form12->XPButton1->Enabled());
    EXPECT_EQ(TradedWithBill, 1);
    EXPECT_EQ(HasMedkit, 0);
    EXPECT_EQ(HasBrooch, 1);
    EXPECT_EQ(HasKey, 1);
    EXPECT_EQ(MedkitCharges, 2) << "the charges are not touched";
    EXPECT_EQ(messageLines(), QStringList{QStringLiteral("Вы взяли вещи!")});
    EXPECT_TRUE(mess->Visible());
    EXPECT_EQ(inv->SpeedButton2->Caption(), QStringLiteral("X"));
    EXPECT_EQ(inv->SpeedButton3->Caption(), QStringLiteral("Брошка"));
    EXPECT_EQ(inv->SpeedButton4->Caption(), QStringLiteral("Ключик"));
    EXPECT_TRUE(Form12->Visible()) << "the screen stays open";

    // afterwards only the trade spot still answers: they have traded
    click(Form12->SpeedButton1);
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::AlreadyTraded);
    EXPECT_FALSE(Form12->XPButton1->Enabled());

    // a later opening writes the greyed option's caption again, still greyed
    click(Form12->Label4);
    openBill();
    EXPECT_EQ(Form12->Label2->Caption(), BillLines::AskMoneyOrTrade);
    EXPECT_FALSE(Form12->Label2->Enabled());
}

TEST_F(BillVicTest, TheTradeGoesThroughEvenIfTheMedkitWasUsedUpAfterTheOffer)
{
    HasMedkit = 1;
    MedkitCharges = 1;
    Health = 20;
    openBill();
    click(Form12->Label2);
    // Called as a handler, so the inventory window need not be opened. It spends the single
    // charge, which brings HasMedkit from 1 to 0 while Bill's offer is still on screen.
    inv->SpeedButton2Click();  // the last charge
    ASSERT_EQ(HasMedkit, 0);
    // Using up the medkit does not touch Bill's button. The trade handler does not look at
    // HasMedkit again, so the enabled button is the sole gate and the swap still happens.
    ASSERT_TRUE(Form12->XPButton1->Enabled());
    click(Form12->XPButton1);
    EXPECT_EQ(TradedWithBill, 1);
    EXPECT_EQ(HasKey, 1);
    EXPECT_EQ(HasBrooch, 1);
    EXPECT_EQ(inv->SpeedButton4->Caption(), QStringLiteral("Ключик"));
}

TEST_F(BillVicTest, BillsGoodbyeOnlyHidesHim)
{
    openBill();
    click(Form12->Label4);
    EXPECT_FALSE(Form12->Visible());
    EXPECT_TRUE(barh->Visible());
    EXPECT_EQ(front(), barh);
}

// ---- Vic ------------------------------------------------------------------

TEST_F(BillVicTest, VicStartsWithTheGoodbyeInTheLastPlaceAndTheFlightHiddenUnderIt)
{
    EXPECT_TRUE(Form13->Label5->Visible());
    EXPECT_EQ(Form13->Label5->Caption(), QStringLiteral("Нет! Ничего пока!"));
    EXPECT_FALSE(Form13->Label4->Visible());
    // The two labels share one spot, so showing the flight means swapping which of them is
    // visible. If one is moved, the other has to move with it.
    EXPECT_EQ(Form13->Label4->Left(), Form13->Label5->Left());
    EXPECT_EQ(Form13->Label4->Top(), Form13->Label5->Top());
}

TEST_F(BillVicTest, VicsTwoOpeningsWriteTheirOwnLinesAndLeaveTheGoodbyeAlone)
{
    barh->Show();
    click(barh->Image3);
    EXPECT_TRUE(Form13->Visible());
    EXPECT_EQ(front(), Form13);
    EXPECT_EQ(Form13->Label3->Caption(), VicLines::HallGreeting);
    EXPECT_EQ(Form13->Label1->Caption(), VicLines::TravellerLead + kYarik + VicLines::TravellerTail);
    EXPECT_TRUE(VicLines::TravellerLead.endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(VicLines::TravellerTail.startsWith(QLatin1Char(',')));
    EXPECT_EQ(Form13->Label2->Caption(), VicLines::AskAboutTheAgency);
    EXPECT_TRUE(VicLines::AskAboutTheAgency.contains(QStringLiteral("\"Пустыня\"")));
    // Label4 gets its caption even in the hall, where it starts hidden. It differs from Label5's
    // goodbye in a comma and a capital letter, which is how the checks tell the two labels apart.
    EXPECT_EQ(Form13->Label4->Caption(), QStringLiteral("Нет! ничего, пока!"));
    EXPECT_EQ(Form13->Label5->Caption(), QStringLiteral("Нет! Ничего пока!"));
    EXPECT_EQ(Form13->Image2->picture().source, Form8->Image2->picture().source) << "the shared footer";
    click(Form13->Label5);

    barhb->Show();
    click(barhb->Image2);
    EXPECT_TRUE(Form13->Visible());
    EXPECT_EQ(Form13->Label3->Caption(), VicLines::NosyCreatureAgain);
    EXPECT_EQ(Form13->Label1->Caption(), VicLines::FatIdiot);
    EXPECT_EQ(Form13->Label2->Caption(), VicLines::AskTheOwner);
    EXPECT_EQ(Form13->Label4->Caption(), VicLines::BrushOff);
    // Splitting on the space must give exactly two pieces, so the brush-off is two words with one
    // space between them.
    EXPECT_EQ(VicLines::BrushOff.split(QLatin1Char(' ')).size(), 2);
    EXPECT_EQ(Form13->Label5->Caption(), QStringLiteral("Нет! Ничего пока!"));
}

TEST_F(BillVicTest, VicTurnsHostileOnceTheBackRoomIsSeenWhicheverOpeningWasUsed)
{
    // Hostility depends on BackRoomSeen being exactly 1; both 0 and 2 get the friendly answers.
    struct Case {
        int32_t backRoomSeen;
        QString firstAnswer, secondAnswer;
    };
    const Case cases[] = {
        {0, VicLines::DropInOften, VicLines::NeverHeardOfIt},
        {1, VicLines::ThrowHimOut, VicLines::KillHim},
        {2, VicLines::DropInOften, VicLines::NeverHeardOfIt},
    };
    // The openings are called through member pointers on a dialogue shown directly, so no room has
    // to be opened and the seeded BackRoomSeen decides the answers by itself.
    for (void (TForm13::*opening)() : {&TForm13::WriteHallOpening, &TForm13::WriteBackRoomOpening}) {
        for (const Case &c : cases) {
            BackRoomSeen = c.backRoomSeen;
            Form13->Show();
            (Form13->*opening)();
            click(Form13->Label1);
            EXPECT_EQ(Form13->Label3->Caption(), c.firstAnswer) << c.backRoomSeen;
            click(Form13->Label2);
            EXPECT_EQ(Form13->Label3->Caption(), c.secondAnswer) << c.backRoomSeen;
            // The third answer is the same for all three values of BackRoomSeen, unlike the two
            // before it.
            click(Form13->SpeedButton1);
            EXPECT_EQ(Form13->Label3->Caption(), VicLines::SorryFinances) << c.backRoomSeen;
            EXPECT_TRUE(VicLines::SorryFinances.endsWith(QStringLiteral(":-D")));
            EXPECT_TRUE(Form13->Visible()) << "answers never close the screen";
            EXPECT_EQ(BackRoomSeen, c.backRoomSeen);
            EXPECT_EQ(VicExposed, 0);
        }
    }
}

TEST_F(BillVicTest, VicsGoodbyeOnlyHidesHim)
{
    barh->Show();
    click(barh->Image3);
    click(Form13->Label5);
    EXPECT_FALSE(Form13->Visible());
    EXPECT_EQ(front(), barh);
    // Label5 must not share any effect of the flight label in the same place: no bomb, no exposure
    // and no notice.
    EXPECT_EQ(BombCountdown, 0);
    EXPECT_EQ(VicExposed, 0);
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(BillVicTest, TheFlightArmsTheBombUnderTheNoticeThenEmptiesTheBarOntoTheMap)
{
    const int markerLeft = pust->Image2->Left(), markerTop = pust->Image2->Top();
    // The hall, storeroom and back room are all shown first, so that the flight hiding each of
    // them can be observed.
    barh->Show();
    barh2->Show();
    barhb->Show();
    barhb->Image1MouseMove();  // looking round: the flight takes the last place
    click(barhb->Image2);
    ASSERT_TRUE(Form13->Label4->Visible());

    // State as it stands while the notice is open, halfway through the flight handler. Comparing
    // it with the state after the click shows which steps come before the notice and which come
    // after.
    struct UnderTheNotice {
        bool dialogue, backRoom, storeroom, vicInHall, hall, map;
        int32_t bomb, seen, exposed;
    } under{};
    boxes->onOpen = [&] {
        // The values fill the struct by position, six bools and then three numbers. Two bools
        // swapped here would still compile and quietly check the wrong window.
        under = {Form13->Visible(), barhb->Visible(), barh2->Visible(), barh->Image3->Visible(),
                 barh->Visible(), pust->Visible(), BombCountdown, BackRoomSeen, VicExposed};
    };
    // Cleared just before the click, so the 1 found under the notice can have come only from the
    // flight.
    BackRoomSeen = 0;  // the flight sets it again itself
    click(Form13->Label4);

    EXPECT_EQ(boxes->shown,
              QStringList{QStringLiteral("notice: Вы успели выбежать из бара, но споткнувшись разбили себе нос!")});
    // before the notice: the dialogue gone, the bomb armed, the back room known
    EXPECT_FALSE(under.dialogue);
    EXPECT_EQ(under.bomb, 10000);
    EXPECT_EQ(under.seen, 1);
    // after it: the bar emptied, Vic exposed, the map shown
    EXPECT_TRUE(under.backRoom);
    EXPECT_TRUE(under.storeroom);
    EXPECT_TRUE(under.vicInHall);
    EXPECT_TRUE(under.hall);
    EXPECT_EQ(under.exposed, 0);
    EXPECT_FALSE(under.map);

    EXPECT_FALSE(Form13->Visible());
    EXPECT_FALSE(barhb->Visible());
    EXPECT_FALSE(barh2->Visible());
    EXPECT_FALSE(barh->Image3->Visible());
    EXPECT_FALSE(barh->Visible());
    EXPECT_EQ(VicExposed, 1);
    EXPECT_EQ(BombCountdown, 10000);
    EXPECT_EQ(BackRoomSeen, 1);
    EXPECT_TRUE(pust->Visible());
    EXPECT_EQ(front(), pust);
    EXPECT_EQ(pust->Image2->Left(), markerLeft) << "the marker has not moved";
    EXPECT_EQ(pust->Image2->Top(), markerTop);
    EXPECT_TRUE(pust->Enabled());

    // the bomb waits for the back room to be opened again
    EXPECT_FALSE(barhb->Timer1->Enabled());
    clock->advance(60000);
    EXPECT_EQ(BombCountdown, 10000);
}

TEST_F(BillVicTest, AfterTheFlightBillMarksWhereVicRan)
{
    barh->Show();
    barhb->Show();
    barhb->Image1MouseMove();
    click(barhb->Image2);
    click(Form13->Label4);
    // The flight shows the map but does not add this mark. It sets VicExposed to 1, and Bill's
    // next opening turns that into the mark.
    ASSERT_FALSE(pust->SpeedButton5->Visible());
    openBill();
    EXPECT_EQ(Form12->Label3->Caption(), BillLines::MarkWhereVicRan);
    EXPECT_TRUE(pust->SpeedButton5->Visible());
}

// Every line Bill and Vic say or offer fits its strip, with the widest name
// there is: options on the footer's display (about 460 px), the NPC line in
// its panel in at most two rows.
TEST_F(BillVicTest, EveryLineFitsItsStrip)
{
    Form1->Edit1->SetText(QStringLiteral("ЖЖЖЖЖЖ"));
    QStringList tooWide;
    // Collects the lines that are too wide instead of failing on the first, so one run reports
    // them all.
    auto check = [&](DialogueScreen *form) { collectLinesTooWide(form, tooWide); };

    for (int32_t exposed : {0, 1}) {
        VicExposed = exposed;
        Form12->Show();
        Form12->WriteOpening();
        check(Form12);
    }
    Form12->Label1Click();
    check(Form12);
    // The order matters: the pass with 1 comes last and leaves the offer standing with the button
    // enabled, which is the state the trade below starts from.
    for (int32_t medkit : {0, 1}) {
        HasMedkit = medkit;
        Form12->Label2Click();
        check(Form12);
    }
    Form12->XPButton1Click();
    check(Form12);
    // After the trade this brings up the AlreadyTraded line. The handler is called directly
    // because the trade has greyed Label2.
    Form12->Label2Click();
    check(Form12);

    // Two values of BackRoomSeen, two openings, and for each the opening plus three answers: 2 x 2
    // x 4 = 16 checks, which cover both the friendly and the hostile lines.
    for (int32_t seen : {0, 1}) {
        BackRoomSeen = seen;
        for (void (TForm13::*opening)() : {&TForm13::WriteHallOpening, &TForm13::WriteBackRoomOpening}) {
            Form13->Show();
            (Form13->*opening)();
            check(Form13);
            for (auto answer : {&TForm13::Label1Click, &TForm13::Label2Click, &TForm13::SpeedButton1Click}) {
                (Form13->*answer)();
                check(Form13);
            }
        }
    }
    EXPECT_TRUE(tooWide.isEmpty()) << qPrintable(tooWide.join(u'\n'));
}
