// The agency (yard, office, sages' hall) and Civil (square, shop). The map
// buttons that lead there are revealed by dialogues, so the screens are shown
// directly and then played with the mouse: every click below lands on a
// point of the desktop, so it also checks what lies on top there.
#include "game_fixture.h"
#include "app/title_screen.h"
#include "dialogues/guard_dialogue.h"
#include "dialogues/james_dialogue.h"
#include "dialogues/nun_dialogue.h"
#include "dialogues/nun_lines.h"
#include "dialogues/pass_phrase.h"
#include "dialogues/punk_girl_dialogue.h"
#include "dialogues/sage_dialogue.h"
#include "dialogues/scared_man_dialogue.h"
#include "kit/controls.h"
#include "locations/agency_office.h"
#include "locations/agency_yard.h"
#include "locations/civil_shop.h"
#include "locations/civil_square.h"
#include "locations/desert_map.h"
#include "locations/restaurant_entrance.h"
#include "locations/sages_hall.h"
#include "windows/inventory.h"
#include "windows/message_window.h"

#include <cstdio>

namespace {

// The recorder of boxes stores the kind of box ahead of its text, so the "notice: " prefix belongs
// to the expected string. A message of another kind with the same words would not match.
const QString kDemo = QStringLiteral("notice: Not requires in Demo Version!!!");
const QString kDeath = QStringLiteral(
    "notice: Вам же сказали убегай,но вы не убежали(упрямый ишак:)) поэтому вас убили[начните сначала]!");

// Names of the open screens in stack order, from the bottom to the one in front. Tests compare the
// whole list when they need to know which screens stayed open beneath.
QStringList stackNames()
{
    QStringList names;
    for (kit::Form *form : kit::Application::stack())
        names << form->instanceName();
    return names;
}

// With no screen open the result is an empty string, because last() may not be called on an empty
// list. The test of the countdown's end needs this case in mind, as it leaves the stack empty.
QString frontScreen() { return stackNames().isEmpty() ? QString() : stackNames().last(); }

}  // namespace

// Starts each test with no screen up, then lets the test show the one it needs. The two helpers
// repeat the way into the yard and the goodbye that sets off the countdown; both go through
// handlers and clicks, so the game's own code sets the state the tests then read.
class AgencyCivilTest : public GameTest {
protected:
    // The base set-up has to run first, since it builds the game whose title screen is hidden
    // here. Left up, Form1 would be part of every stack the tests compare.
    void SetUp() override
    {
        GameTest::SetUp();
        Form1->Hide();  // the title screen is the only one up at start
    }
    // Into the yard as the map brings the player there.
    void arriveAtTheAgency()
    {
        // The marker is moved before the map button's handler runs, and the assertion below
        // confirms that this brings the yard to the front. A failed ASSERT in a helper returns
        // from the helper alone, so the calling test still carries on.
        pust->Image2->SetLeft(208);
        pust->Show();
        pust->SpeedButton2Click();
        // Drops whatever boxes the trip itself may have opened, so a later check that no box was
        // shown speaks of the yard alone.
        boxes->shown.clear();
        ASSERT_EQ(frontScreen(), QStringLiteral("agen"));
    }
    // Needs the yard in front, with the scared man not covered: the first click opens Form16 and
    // the second lands on its goodbye, which closes it and, while VicExposed is 0, starts the
    // countdown.
    void sayGoodbyeToTheScaredMan()
    {
        click(agen->Image2);
        click(Form16->Label4);
    }
};

// ---- the escape countdown ---------------------------------------------------

TEST_F(AgencyCivilTest, TheSeventhTickKillsThePlayerWhereverHeIsNoticeFirstThenTheEnd)
{
    // Collects the events in the order they happen, from two places: the box callback and the loop
    // that watches EscapeProgress. Comparing the one list checks both the times and the order.
    QStringList seen;
    arriveAtTheAgency();
    // Has to be read before the countdown starts, because the first tick replaces the layout's
    // interval with kEscapeTickMs.
    const int firstTick = agen->Timer1->Interval();  // the layout's
    sayGoodbyeToTheScaredMan();
    ASSERT_TRUE(agen->ProgressBar1->Visible() && agen->Label1->Visible() && agen->Timer1->Enabled())
        << "the goodbye did not start the countdown";
    // the player slips past the door into the guard's screen: the countdown goes on
    agen->SpeedButton2->SetVisible(true);
    // The click hides the yard and puts Form19 in front, yet the timer belongs to the yard, so
    // this shows that hiding a screen does not stop its timer.
    click(agen->SpeedButton2);
    // Times are counted from here although the timer was started two clicks earlier. That works
    // because clicks do not move the test clock; it moves when advance() is called.
    const qint64 start = clock->now();
    // Runs at the moment the box opens, before it is answered, so it catches the state in between:
    // the timer already stopped, the program not yet ended. Checked after the loop, both would
    // look the same whatever their order.
    boxes->onOpen = [&] {
        seen << QStringLiteral("box at %1 (ended %2, timer %3, bar %4, front %5)")
                    .arg(clock->now() - start)
                    .arg(kit::Application::ended())
                    .arg(agen->Timer1->Enabled())
                    .arg(agen->ProgressBar1->Position())
                    .arg(frontScreen());
    };
    // Remembers the last value seen, so that the loop notes changes of EscapeProgress and not
    // every millisecond.
    int32_t last = EscapeProgress;
    // The 5000 ms limit keeps the test from hanging if the end does not come; the comparison of
    // the lists then fails instead.
    while (!kit::Application::ended() && clock->now() - start < 5000) {
        // Steps of one millisecond give each event its exact time. A larger step could run two
        // ticks at once and show just the later value.
        clock->advance(1);
        if (EscapeProgress != last)
            seen << QStringLiteral("%1 at %2").arg(EscapeProgress).arg(clock->now() - start);
        last = EscapeProgress;
    }
    QStringList expected;
    // The six harmless ticks: 15 at firstTick, 30 one kEscapeTickMs later, and so on up to 90 at
    // firstTick + 5 * kEscapeTickMs.
    for (int tick = 0; tick < 6; ++tick)
        expected << QStringLiteral("%1 at %2").arg(15 * (tick + 1)).arg(firstTick + tick * Tagen::kEscapeTickMs);
    const int seventh = firstTick + 6 * Tagen::kEscapeTickMs;
    // The seventh tick brings EscapeProgress to 7 * 15 = 105 while the bar reads 100. The box
    // entry precedes the "105" entry because the callback runs inside advance(), and the loop
    // looks at the counter after advance() has returned.
    expected << QStringLiteral("box at %1 (ended 0, timer 0, bar 100, front Form19)").arg(seventh)
             << QStringLiteral("105 at %1").arg(seventh);
    EXPECT_EQ(seen, expected) << seen.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(boxes->shown, QStringList{kDeath}) << boxes->shown.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(kit::Application::ended());
    EXPECT_TRUE(kit::Application::stack().isEmpty());
    EXPECT_FALSE(clock->hasPending()) << "a timer ticks on after the end";
}

TEST_F(AgencyCivilTest, InCaveStopsTheCountdownAndTheNextRunTicksAtTheSlowPaceFromItsStart)
{
    arriveAtTheAgency();
    sayGoodbyeToTheScaredMan();
    // Two ticks of 15 make 30. The sum is exact: the first tick comes after the layout's interval
    // and the second after the slow one, which the first tick has put in its place.
    clock->advance(agen->Timer1->Interval() + Tagen::kEscapeTickMs);  // the layout's first tick, then one more
    EXPECT_EQ(EscapeProgress, 30);
    EXPECT_EQ(agen->ProgressBar1->Position(), 30);
    EXPECT_EQ(agen->Timer1->Interval(), Tagen::kEscapeTickMs);

    // Leaving hides the bar and its label and stops the timer, but does not reset the counter. The
    // reset belongs to the next arrival, as the second half of the test shows.
    click(agen->SpeedButton1);  // "In Cave"
    EXPECT_EQ(frontScreen(), QStringLiteral("pust"));
    EXPECT_FALSE(agen->Visible());
    EXPECT_FALSE(agen->ProgressBar1->Visible());
    EXPECT_FALSE(agen->Label1->Visible());
    EXPECT_FALSE(agen->Timer1->Enabled());
    // A whole countdown fits into the 5000 ms that the test above allows, so a timer still running
    // would have ended the game by now.
    clock->advance(10000);
    EXPECT_EQ(EscapeProgress, 30) << "stopped, and left as it was";
    EXPECT_EQ(agen->ProgressBar1->Position(), 30);
    EXPECT_TRUE(boxes->shown.isEmpty());

    // back by the map: the counter starts again from 0, the old bar stays
    // until the first tick, and the first tick comes at the slow pace
    arriveAtTheAgency();
    // The counter and the bar part company here: arriving sets EscapeProgress to 0, while the bar
    // keeps its 30 until a tick writes the new value.
    EXPECT_EQ(EscapeProgress, 0);
    sayGoodbyeToTheScaredMan();
    EXPECT_EQ(agen->ProgressBar1->Position(), 30);
    // One millisecond short of the slow pace. Had the interval gone back to the layout's shorter
    // one, a tick would have come already and the counter would read 15.
    clock->advance(Tagen::kEscapeTickMs - 1);
    EXPECT_EQ(EscapeProgress, 0);
    clock->advance(1);
    EXPECT_EQ(EscapeProgress, 15);
    EXPECT_EQ(agen->ProgressBar1->Position(), 15);
    // Five more ticks take 15 to 90, the last value the player survives; the next tick would make
    // it 105 and end the game.
    clock->advance(5 * Tagen::kEscapeTickMs);
    EXPECT_EQ(EscapeProgress, 90);
    click(agen->SpeedButton1);  // just in time
    clock->advance(10000);
    EXPECT_EQ(EscapeProgress, 90);
    EXPECT_FALSE(kit::Application::ended());
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(AgencyCivilTest, WithVicExposedTheGoodbyeStartsNoCountdown)
{
    // Set before the goodbye, because the decision whether to start the countdown reads it at that
    // moment.
    VicExposed = 1;
    arriveAtTheAgency();
    sayGoodbyeToTheScaredMan();
    clock->advance(10000);
    EXPECT_EQ(EscapeProgress, 0);
    EXPECT_FALSE(agen->ProgressBar1->Visible());
    EXPECT_FALSE(agen->Label1->Visible());
    EXPECT_TRUE(boxes->shown.isEmpty());
}

// ---- the yard ----------------------------------------------------------------

TEST_F(AgencyCivilTest, EveryClickOnTheScaredManHandsOverTheKeyBeforeAnyOptionInBothOpenings)
{
    arriveAtTheAgency();
    // Both values of VicExposed are tried because they choose different openings of the dialogue,
    // and the key must not depend on which one is shown.
    for (int32_t vicExposed : {0, 1}) {
        VicExposed = vicExposed;
        // Taken away again before the second pass; otherwise the key from the first pass would
        // satisfy the check.
        HasKey2 = 0;
        // The dialogue left open by the first pass would lie over the yard and take the click
        // meant for the scared man.
        Form16->Hide();
        click(agen->Image2);
        EXPECT_EQ(HasKey2, 1) << "VicExposed " << vicExposed;
        EXPECT_EQ(frontScreen(), QStringLiteral("Form16"));
        EXPECT_TRUE(agen->Visible()) << "the yard stays behind the dialogue";
    }
    EXPECT_FALSE(agen->Timer1->Enabled()) << "only the goodbye starts the countdown";
}

TEST_F(AgencyCivilTest, TheYardsDoorLeadsToTheGuardUnlessJamesHasVouchedForThePlayer)
{
    // One value of JourneyStage and the name of the screen that the door must then bring to the
    // front.
    struct Case {
        int32_t journeyStage;
        const char *front;
    };
    // Stage 3 sends the player back to the guard although it is higher than 2, so the door
    // compares for exactly 2 and not for "2 or more".
    for (const Case &c : {Case{0, "Form19"}, Case{1, "Form19"}, Case{2, "ageni"}, Case{3, "Form19"}}) {
        // The screens opened by the pass before stay visible until hidden. After the case with
        // stage 2, an office still up would break the check of ageni in the case with stage 3.
        Form19->Hide();
        ageni->Hide();
        arriveAtTheAgency();
        EXPECT_FALSE(agen->SpeedButton2->Visible()) << "hidden until the bar's back room gives it away";
        // Shown by hand, since the dialogue that reveals the door is not played here and a hidden
        // button takes no click.
        agen->SpeedButton2->SetVisible(true);
        JourneyStage = c.journeyStage;
        click(agen->SpeedButton2);
        EXPECT_EQ(frontScreen(), QString::fromLatin1(c.front)) << "JourneyStage " << c.journeyStage;
        EXPECT_FALSE(agen->Visible());
        EXPECT_EQ(Form19->Visible(), c.journeyStage != 2);
        EXPECT_EQ(ageni->Visible(), c.journeyStage == 2);
        // Put back so that the next pass again finds the door hidden; arriving in the yard does
        // not hide it.
        agen->SpeedButton2->SetVisible(false);
    }
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(AgencyCivilTest, TheYardsOtherClicks)
{
    arriveAtTheAgency();
    click(agen->Image3);  // the punk girl
    EXPECT_EQ(frontScreen(), QStringLiteral("Form25"));
    Form25->Hide();
    // A line already in the window shows that the bricks add theirs below it instead of replacing
    // what is there.
    mess->meme->AddItem(QStringLiteral("раньше"));
    click(agen->Image4);  // the bricks
    EXPECT_TRUE(mess->Visible());
    EXPECT_EQ(mess->meme->Items(), (QStringList{QStringLiteral("раньше"), QStringLiteral("Ну, кирпичи торчат, и что...")}));
    mess->Hide();
    click(agen->XPButton1);
    // Looks at the top two entries alone, leaving out whatever else lies beneath. The inventory
    // opens over the yard and does not close it.
    EXPECT_EQ(stackNames().mid(stackNames().size() - 2), (QStringList{"agen", "inv"}));
    EXPECT_TRUE(boxes->shown.isEmpty());
}

// ---- the office -----------------------------------------------------------

TEST_F(AgencyCivilTest, TheOfficeGivesLaraTheNunsPictureAndStartsJamesAtStageZero)
{
    const kit::Picture &nun = can->Image3->picture();
    // Two missing pictures would compare as equal, so the source has to be known to exist before
    // the office's copy is checked against it.
    ASSERT_FALSE(nun.isNull());
    EXPECT_EQ(ageni->Image2->picture().source, nun.source);
    EXPECT_EQ(ageni->Image2->picture().image, nun.image);
    EXPECT_EQ(ageni->Image2->widget()->size(), QSize(100, 270)) << "the sprite takes its picture's size";

    // Both results of FormCreate are undone first, the stage set to 3 and the picture emptied, so
    // the checks after the call can pass only if it does its work again.
    JamesStage = 3;
    ageni->Image2->SetPicture(kit::Picture{});
    ageni->FormCreate();
    EXPECT_EQ(ageni->Image2->picture().source, nun.source);
    EXPECT_EQ(JamesStage, 0);
}

TEST_F(AgencyCivilTest, LaraInTheOfficeHasHerOwnOpeningAndTheEntranceKeepsItsOne)
{
    ageni->Show();
    click(ageni->Image2);
    EXPECT_EQ(frontScreen(), QStringLiteral("Form8"));
    EXPECT_EQ(Form8->Label3->Caption(), NunLines::OfficeNpc);
    EXPECT_EQ(Form8->Label1->Caption(), NunLines::AskWhoYouAre);
    EXPECT_EQ(Form8->Label2->Caption(), NunLines::AskWhyNotToldAtOnce);
    EXPECT_EQ(Form8->Label4->Caption(), QStringLiteral("Нет! ничего, пока!"));
    // her answers are the entrance's: the pass phrase slips out
    Form8->Label2Click();
    EXPECT_TRUE(Form8->Label3->Caption().contains(PassPhrase::Right));
    Form8->Label4Click();
    EXPECT_FALSE(Form8->Visible());
    EXPECT_EQ(frontScreen(), QStringLiteral("ageni"));

    // The same Form8 serves both places. The captions checked below replace the ones left by the
    // office, so each place writes its opening anew when the nun is clicked.
    can->Show();
    click(can->Image3);
    EXPECT_EQ(Form8->Label3->Caption(), NunLines::EntranceNpc);
    EXPECT_TRUE(Form8->Label1->Caption().startsWith(NunLines::AskWhyRudeLead));
    EXPECT_EQ(Form8->Label2->Caption(), NunLines::AskWhySinner);
}

TEST_F(AgencyCivilTest, TheOfficeHallAndYardDoors)
{
    ageni->Show();
    click(ageni->Image3);  // James
    EXPECT_EQ(frontScreen(), QStringLiteral("Form21"));
    Form21->Hide();
    click(ageni->Image4);  // the poster
    EXPECT_EQ(mess->meme->Items(), QStringList{QStringLiteral("Агитация Агенства!!!")});
    mess->Hide();

    click(ageni->SpeedButton2);  // "Enter": the office stays open beneath the hall
    // The hall and the office do not hide each other; going back and forth swaps their order.
    // Showing a screen that is already open moves it to the front and adds no second entry, hence
    // two names throughout.
    EXPECT_EQ(stackNames(), (QStringList{"ageni", "muin"}));
    click(muin->SpeedButton1);  // "Back": the hall stays open beneath the office
    EXPECT_EQ(stackNames(), (QStringList{"muin", "ageni"}));
    click(ageni->SpeedButton2);
    EXPECT_EQ(stackNames(), (QStringList{"ageni", "muin"}));
    click(muin->SpeedButton1);
    click(ageni->SpeedButton1);  // "Back..."
    // The way out to the yard does hide the office, so the hall, opened from it and never closed,
    // is left at the bottom.
    EXPECT_EQ(stackNames(), (QStringList{"muin", "agen"}));
    EXPECT_TRUE(boxes->shown.isEmpty());
}

// ---- the sages' hall --------------------------------------------------------

TEST_F(AgencyCivilTest, TheSageAndTheLibrarianShareOneScreenAndTheHallSaysWhoSpeaks)
{
    // Entered before the librarian speaks, because his greeting contains the name. Its absence
    // from the sage's line and presence in his tells the two openings apart.
    Form1->Edit1->SetText(QStringLiteral("Гоша"));
    muin->Show();
    EXPECT_EQ(LibrarianMode, 0);
    click(muin->Image4);  // the sage
    EXPECT_EQ(frontScreen(), QStringLiteral("Form27"));
    EXPECT_EQ(LibrarianMode, 1);
    const QString sage = Form27->Label3->Caption();
    EXPECT_FALSE(sage.contains(QStringLiteral("Гоша")));
    Form27->Hide();
    click(muin->Image5);  // the librarian
    EXPECT_EQ(frontScreen(), QStringLiteral("Form27"));
    EXPECT_EQ(LibrarianMode, 2);
    EXPECT_TRUE(Form27->Label3->Caption().contains(QStringLiteral("Гоша")));
    EXPECT_NE(Form27->Label3->Caption(), sage);
    Form27->Hide();
    // A return to the sage after the librarian shows that both the mode and the captions are set
    // on each click and do not stick from the last speaker.
    click(muin->Image4);
    EXPECT_EQ(LibrarianMode, 1);
    EXPECT_EQ(Form27->Label3->Caption(), sage);
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(AgencyCivilTest, TheHallsThingsAndTheSleeper)
{
    muin->Show();
    click(muin->Image2);  // the banner
    EXPECT_TRUE(mess->Visible());
    EXPECT_EQ(mess->meme->Items(), QStringList{QStringLiteral("Вступайте в ряды агентов!")});
    mess->Hide();
    mess->meme->Clear();
    // Taken after the banner, so the comparison covers the safe and the sleeper, whose clicks must
    // leave the variables as they were.
    const QList<int32_t> before = allVariables();
    click(muin->Image3);  // the safe
    click(muin->Image6);  // the sleeper
    EXPECT_EQ(boxes->shown, (QStringList{kDemo, QStringLiteral("notice: Вы слышите легкий храп...")}));
    EXPECT_FALSE(mess->Visible()) << "notices, not the message window";
    EXPECT_EQ(allVariables(), before);
    EXPECT_EQ(frontScreen(), QStringLiteral("muin"));
    // the third figure from the left has nothing to say: the background takes the click
    EXPECT_EQ(lyingAt(muin->widget()->geometry().topLeft() + QPoint(290, 260)), muin->Image1);
}

// ---- Civil ------------------------------------------------------------------

TEST_F(AgencyCivilTest, CivilsThingsWriteTheirLinesIntoTheMessageWindow)
{
    struct Case {
        kit::Form *screen;
        kit::Control *thing;
        QStringList lines;
    };
    const Case cases[] = {
        {civil, civil->Image2, {QStringLiteral("Никуда она не поедет!")}},
        {civil, civil->Image3, {QStringLiteral("Кран хороший, возиться долго!")}},
        {civil, civil->Image4, {QStringLiteral("Нет асфальта и всё!")}},
        {dfin, dfin->Image4, {QStringLiteral("Полка с хламом!")}},
        {dfin, dfin->Image3, {QStringLiteral("Счётная машинка-"), QStringLiteral("типа ЭВМ")}},
    };
    for (const Case &c : cases) {
        // Brings the screen to the front, since the message window or the screen of the last case
        // would otherwise take the click.
        c.screen->Show();
        // Closed before the click so that its being visible afterwards is the work of this case.
        // Its lines are cleared as well, for they outlast hiding.
        mess->Hide();
        mess->meme->Clear();
        mess->meme->AddItem(QStringLiteral("раньше"));
        click(c.thing);
        EXPECT_TRUE(mess->Visible()) << c.thing->Name().toStdString();
        EXPECT_EQ(mess->meme->Items(), QStringList{QStringLiteral("раньше")} + c.lines) << c.thing->Name().toStdString();
    }
    // three looks at the shelf without OK: three lines
    mess->meme->Clear();
    // The window is not closed between the looks. Showing the shop again lifts it above the
    // message window, so the shelf can be clicked a second and a third time.
    for (int i = 0; i < 3; ++i) {
        dfin->Show();
        click(dfin->Image4);
    }
    EXPECT_EQ(mess->meme->Items(), QStringList(3, QStringLiteral("Полка с хламом!")));
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(AgencyCivilTest, TheShutDoorsOfCivilAnswerWithTheDemoNoticeAndChangeNothing)
{
    const QList<kit::Control *> doors = {civil->SpeedButton1, civil->SpeedButton2, civil->SpeedButton4, dfin->SpeedButton1};
    for (kit::Control *door : doors) {
        door->owner()->Show();
        // Read after Show(), which changes the order of the stack itself; the comparison is then
        // about the click alone.
        const QStringList stack = stackNames();
        const QList<int32_t> before = allVariables();
        boxes->shown.clear();
        click(door);
        EXPECT_EQ(boxes->shown, QStringList{kDemo}) << door->owner()->instanceName().toStdString() << "." << door->Name().toStdString();
        EXPECT_EQ(stackNames(), stack);
        EXPECT_EQ(allVariables(), before);
    }
    EXPECT_FALSE(mess->Visible());
}

TEST_F(AgencyCivilTest, TheShopkeeperAndTheSmallSpotTakeClicksAndDoNothing)
{
    dfin->Show();
    const QStringList stack = stackNames();
    // A braced list in a for loop needs one element type, which the casts provide.
    for (kit::Control *quiet : {static_cast<kit::Control *>(dfin->Image2), static_cast<kit::Control *>(dfin->Image5)}) {
        // The hand cursor promises something here, yet the click opens no box and no screen.
        // Checking the cursor first shows that these spots are live and not merely part of the
        // background.
        EXPECT_TRUE(quiet->handCursor()) << quiet->Name().toStdString();
        click(quiet);
    }
    EXPECT_EQ(stackNames(), stack);
    EXPECT_FALSE(mess->Visible());
    EXPECT_TRUE(boxes->shown.isEmpty());
}

TEST_F(AgencyCivilTest, TheSquareAndTheShopTakeTurnsWithoutHidingEachOtherAndInCaveLeaves)
{
    civil->Show();
    click(civil->SpeedButton3);  // the shop's door
    EXPECT_EQ(stackNames(), (QStringList{"civil", "dfin"}));
    click(dfin->SpeedButton2);  // "Back"
    EXPECT_EQ(stackNames(), (QStringList{"dfin", "civil"}));
    click(civil->SpeedButton3);
    EXPECT_EQ(stackNames(), (QStringList{"civil", "dfin"}));
    click(dfin->SpeedButton2);
    click(civil->SpeedButton5);  // "In Cave"
    // "In Cave" closes the square but not the shop, which stays open beneath the map.
    EXPECT_EQ(stackNames(), (QStringList{"dfin", "pust"}));
    EXPECT_TRUE(boxes->shown.isEmpty());
}

// ---- hover hints and cursors --------------------------------------------------

TEST_F(AgencyCivilTest, HoverHintsComeFromTheFirstMoveAndOnlyWhereThePlaceHasThem)
{
    // An empty text stands for a control without a hint: after a move over it ShowHint stays off
    // and the hint is empty.
    struct Hint {
        kit::Control *control;
        const char *text;  // empty: no hint at all
    };
    const Hint hints[] = {
        {agen->Image1, "Что то общее со свалкой и заброшеной канторой!"},
        {agen->Image2, "Этот парень чем-то напуган!"},
        {agen->Image3, "Вы видите панкующую девицу!"},
        {agen->Image4, ""},
        {agen->SpeedButton1, ""},
        {ageni->Image1, "Чистенький такой офис!!!"},
        {ageni->Image2, ""},
        {ageni->Image3, "Похоже мужичок с хорошими намерениями!"},
        {ageni->Image4, ""},
        {muin->Image1, ""},
        {muin->Image4, ""},
        {civil->Image1, "Красивое место!"},
        {civil->Image2, ""},
        {civil->SpeedButton3, ""},
        {dfin->Image1, "Прятная лавчушка!"},
        {dfin->Image2, "Приятный мужичек!"},
        {dfin->Image3, ""},
    };
    for (const Hint &h : hints) {
        const std::string where = (h.control->owner()->instanceName() + QLatin1Char('.') + h.control->Name()).toStdString();
        // Has to come before the move, which is what switches the hint on. The check holds in
        // every pass because no control is listed twice.
        EXPECT_FALSE(h.control->ShowHint()) << where << ": off until the first move";
        h.control->owner()->Show();
        move(h.control);
        // Tests the first character of the text: for "" it is the terminating zero, so ShowHint is
        // expected to be false.
        EXPECT_EQ(h.control->ShowHint(), *h.text != 0) << where;
        EXPECT_EQ(h.control->Hint(), QString::fromUtf8(h.text)) << where;
    }
}

TEST_F(AgencyCivilTest, TheHandMarksPeopleThingsAndDoorsButNotEveryDoor)
{
    const QList<kit::Control *> hand = {
        agen->Image2, agen->Image3, agen->Image4, agen->SpeedButton1, agen->SpeedButton2, agen->XPButton1,
        ageni->Image2, ageni->Image3, ageni->Image4, ageni->SpeedButton1, ageni->XPButton1,
        muin->Image2, muin->Image3, muin->Image4, muin->Image5, muin->Image6, muin->XPButton1,
        civil->SpeedButton1, civil->SpeedButton2, civil->SpeedButton3, civil->SpeedButton4,
        civil->Image2, civil->Image3, civil->Image4, civil->XPButton1,
        dfin->Image2, dfin->Image3, dfin->Image4, dfin->SpeedButton1, dfin->Image5, dfin->XPButton1};
    // The controls that keep the plain arrow. Doors are found in both lists: in the office
    // SpeedButton1 has the hand and SpeedButton2 does not, so a rule such as "all buttons get the
    // hand" would fail here.
    const QList<kit::Control *> arrow = {
        agen->Image1, ageni->Image1, ageni->SpeedButton2, muin->Image1, muin->SpeedButton1,
        civil->Image1, civil->SpeedButton5, dfin->Image1, dfin->SpeedButton2};
    for (kit::Control *c : hand)
        EXPECT_TRUE(c->handCursor()) << (c->owner()->instanceName() + QLatin1Char('.') + c->Name()).toStdString();
    for (kit::Control *c : arrow)
        EXPECT_FALSE(c->handCursor()) << (c->owner()->instanceName() + QLatin1Char('.') + c->Name()).toStdString();
}

TEST_F(AgencyCivilTest, SpritesTakeTheirPicturesSizesAndBackgroundsFillTheScreen)
{
    struct Sprite {
        kit::Image *image;
        QSize size;
    };
    const Sprite sprites[] = {
        {agen->Image1, {640, 480}}, {agen->Image2, {100, 250}}, {agen->Image3, {60, 200}},
        {ageni->Image1, {640, 480}}, {ageni->Image3, {223, 309}}, {muin->Image1, {640, 480}},
        {civil->Image1, {640, 480}}, {dfin->Image1, {640, 480}}, {dfin->Image2, {150, 200}},
    };
    for (const Sprite &s : sprites) {
        const std::string where = (s.image->owner()->instanceName() + QLatin1Char('.') + s.image->Name()).toStdString();
        EXPECT_FALSE(s.image->picture().isNull()) << where;
        // The picture and the widget are measured separately. A picture of the wrong size shown in
        // a fixed frame would pass the second check, and a frame that did not follow its picture
        // would pass this one.
        EXPECT_EQ(s.image->picture().image.size(), s.size) << where;
        EXPECT_EQ(s.image->widget()->size(), s.size) << where;
    }
}
