/*
 * Checks how screens, controls, timers, hints and layouts behave, using small test forms on
 * virtual time. The forms' handlers write to a log, which shows what ran and in what order, and
 * boxes are recorded instead of waiting for a player. Time moves only when a test advances the
 * clock, so ticks can be checked to the millisecond. Clicks are given as desktop points and travel
 * through the same choice of screen and control as a player's. The layout tests feed in faulty
 * layouts by name, and the last test uses a clock with no screen at all.
 */
#include "kit/desktop_input.h"
#include "kit/hints.h"
#include "kit_fixture.h"
#include "test_forms.h"

// Throws halfway on purpose: the first log line proves the handler ran, and the absence of the
// second proves the rest was skipped.
void TTestForm::Label1Click()
{
    log << "label click, before the error";
    throw kit::Error(QStringLiteral("Something went wrong"));
    log << "after the error";  // never reached
}

class FormTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::Create(form);
        kit::Create(other);
    }
    // A point of a screen's client area, on the desktop.
    static QPoint at(kit::Form *screen, QPoint client) { return screen->widget()->geometry().topLeft() + client; }
    // A test that deletes this screen itself sets the pointer back to null, so nothing reaches for
    // it afterwards.
    TTestForm *form = nullptr;
    TOtherForm *other = nullptr;
};

// The create handler has already run by the time a test begins, so "create" is the first entry in
// every log.
TEST_F(FormTest, CreatedHiddenWithTheCreateHandlerRun)
{
    EXPECT_EQ(form->log, QStringList{"create"});
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Width(), 200);
    EXPECT_EQ(form->Height(), 100);
    EXPECT_TRUE(form->widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->widget()->windowFlags() & Qt::FramelessWindowHint);
}

// Three requests in a row log one "show", since the later two find the screen already visible.
// Hiding it first makes the next request count again.
TEST_F(FormTest, ShowHandlerRunsOnlyWhenGoingFromHiddenToVisible)
{
    form->Show();
    form->Show();
    form->SetVisible(true);
    EXPECT_EQ(form->log, (QStringList{"create", "show"}));
    form->Hide();
    form->SetVisible(true);
    EXPECT_EQ(form->log, (QStringList{"create", "show", "show"}));
}

// The stack runs from back to front, so its last entry is the screen in front. On a visible screen
// Show() raises it while SetVisible(true) leaves the order alone; hiding takes it off the stack.
TEST_F(FormTest, TheScreenShownLastIsInFront)
{
    form->Show();
    other->Show();
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{form, other}));
    form->Show();  // already visible: only brought to the front
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{other, form}));
    other->SetVisible(true);  // already visible: stays where it is
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{other, form}));
    form->Hide();
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{other}));
    form->SetVisible(true);  // hidden -> visible comes up in front
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{other, form}));
}

TEST_F(FormTest, AnErrorInAHandlerSkipsTheRestAndTheProgramCarriesOn)
{
    form->Show();
    kit::DesktopInput::click(at(form, {12, 12}));
    EXPECT_EQ(form->log.last(), "label click, before the error");
    // The error ends in a box with its text instead of leaving the program.
    EXPECT_EQ(boxes->shown, QStringList{"error: Something went wrong"});
    // A second click, on the picture this time, shows that input still works after the error.
    kit::DesktopInput::click(at(form, {100, 90}));
    EXPECT_EQ(form->log.last(), "image click");
    EXPECT_FALSE(kit::Application::ended());
}

// The point (12, 12) lies on both the label and the picture beneath it, while (150, 80) lies on
// the picture alone.
TEST_F(FormTest, ClickGoesToTheTopmostVisibleControl)
{
    form->Show();
    EXPECT_EQ(kit::DesktopInput::controlAt(form, {12, 12}), form->Label1);
    EXPECT_EQ(kit::DesktopInput::controlAt(form, {150, 80}), form->Image1);
    form->Label1->SetVisible(false);
    EXPECT_EQ(kit::DesktopInput::controlAt(form, {12, 12}), form->Image1);  // a hidden control lets it through
    kit::DesktopInput::click(at(form, {12, 12}));
    EXPECT_EQ(form->log.last(), "image click");
}

TEST_F(FormTest, AClickOnAScreenBehindBringsItToTheFront)
{
    form->Show();
    other->Show();  // lies over the middle of the wider screen
    // The narrower screen covers x = 100 but not x = 20, so the same row can be clicked on either
    // screen.
    kit::DesktopInput::click(at(form, {100, 50}));  // on the screen in front
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{form, other}));
    EXPECT_EQ(form->log.count("image click"), 0);
    kit::DesktopInput::click(at(form, {20, 50}));  // on the strip still showing behind it
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{other, form}));
    // One click does both: it raises the screen and still reaches the picture under the pointer.
    EXPECT_EQ(form->log.count("image click"), 1);
    form->SetEnabled(false);  // a disabled screen stays where it is
    other->Show();
    kit::DesktopInput::click(at(form, {20, 50}));
    EXPECT_EQ(kit::Application::stack(), (QList<kit::Form *>{form, other}));
}

// Clicks the same point three times: on a disabled screen, under an open notice, and with neither
// in the way. Only the last may reach the picture.
TEST_F(FormTest, NothingReachesADisabledScreenOrAScreenUnderABox)
{
    form->Show();
    form->SetEnabled(false);
    kit::DesktopInput::click(at(form, {100, 90}));
    EXPECT_EQ(form->log.count("image click"), 0);
    form->SetEnabled(true);
    // The click is made from within the open notice, while the screen itself is enabled, so the
    // box alone is what blocks it.
    boxes->onOpen = [&] { kit::DesktopInput::click(at(form, {100, 90})); };
    kit::Application::notice(QStringLiteral("Wait"));
    EXPECT_EQ(form->log.count("image click"), 0);
    boxes->onOpen = nullptr;
    kit::DesktopInput::click(at(form, {100, 90}));
    EXPECT_EQ(form->log.count("image click"), 1);
}

TEST_F(FormTest, TimerTicksEveryIntervalAndATickMayChangeItsOwnInterval)
{
    // The timer starts at 50 ms and every tick sets 60, so the change is made from inside the
    // timer's own handler.
    form->onTick = [&] { form->Timer1->SetInterval(60); };
    form->Timer1->SetEnabled(true);
    clock->advance(49);
    EXPECT_EQ(form->log.count("tick"), 0);
    clock->advance(1);
    EXPECT_EQ(form->log.count("tick"), 1);
    clock->advance(59);
    EXPECT_EQ(form->log.count("tick"), 1);
    clock->advance(1);  // 110 ms: the new interval counts from the first tick
    EXPECT_EQ(form->log.count("tick"), 2);
    // With ticks at 50 and 110 ms, the next 600 ms hold ten more at 60 ms each, from 170 to 710,
    // which makes twelve.
    clock->advance(600);
    EXPECT_EQ(form->log.count("tick"), 12);
}

TEST_F(FormTest, EnablingATimerStartsItsPeriodAfresh)
{
    form->Timer1->SetEnabled(true);
    clock->advance(40);
    form->Timer1->SetEnabled(true);  // already on: nothing changes
    // The tick comes at 40 + 10 = 50 ms. Had the repeated switch-on restarted the period, it would
    // have come at 90.
    clock->advance(10);
    EXPECT_EQ(form->log.count("tick"), 1);
    clock->advance(30);
    form->Timer1->SetEnabled(false);
    // This is 80 ms in, when the old period would have ended at 100. The new one runs to 130, so
    // 49 ms later there is still no second tick.
    form->Timer1->SetEnabled(true);  // off and on: a whole period from now
    clock->advance(49);
    EXPECT_EQ(form->log.count("tick"), 1);
    clock->advance(1);
    EXPECT_EQ(form->log.count("tick"), 2);
}

// Deleting a screen must also take its timer off the clock, or the next advance would call into
// freed memory.
TEST_F(FormTest, ATimerGoesWithItsScreen)
{
    form->Timer1->SetEnabled(true);
    delete form;
    form = nullptr;
    EXPECT_FALSE(clock->hasPending());  // nothing left to tick into a deleted screen
    clock->advance(1000);
}

TEST_F(FormTest, TicksKeepComingWhileANoticeIsOpen)
{
    int ticksSeenUnderTheNotice = 0;
    // Advancing the clock inside the hook stands for time passing while the notice is on screen:
    // 500 ms at 50 ms a tick gives the ten expected.
    boxes->onOpen = [&] {
        const int before = int(form->log.count("tick"));
        clock->advance(500);  // the player reads the notice for half a second
        ticksSeenUnderTheNotice = int(form->log.count("tick")) - before;
    };
    form->Timer1->SetEnabled(true);
    kit::Application::notice(QStringLiteral("Read me"));
    EXPECT_EQ(ticksSeenUnderTheNotice, 10);
    // The notice has returned by now, so no box may still be listed as open.
    EXPECT_TRUE(kit::Application::openBoxes().isEmpty());
}

TEST_F(FormTest, ATickThatOpensANoticeLetsTheRestOfTheWaitRunUnderIt)
{
    // A box opened mid-wait finishes the wait inside its own loop, like the
    // real nested loop: the ticks after it still come at their times.
    QList<qint64> tickTimes;
    form->onTick = [&] {
        tickTimes << clock->now();
        // Only the first tick opens a notice; otherwise each tick run under a box would open
        // another inside it.
        if (tickTimes.size() == 1)
            kit::Application::notice(QStringLiteral("first tick"));
    };
    boxes->onOpen = [&] { clock->finishAdvance(); };
    form->Timer1->SetEnabled(true);
    clock->advance(200);
    // Each of the four ticks comes once and at its own time, though the last three ran inside the
    // box. The outer wait then finds nothing left to do and time stops at 200.
    EXPECT_EQ(tickTimes, (QList<qint64>{50, 100, 150, 200}));
    EXPECT_EQ(clock->now(), 200);
}

TEST_F(FormTest, ALayoutTimerSwitchedOnTicksAfterItsOwnIntervalAndARunningTimerTakesANewOne)
{
    auto *ticking = new TTickingForm;
    // A form made with new has no controls until initialise() has read its layout. The test owns
    // this one and deletes it at the end.
    ticking->initialise();
    clock->advance(100);
    EXPECT_EQ(ticking->ticks, (QList<qint64>{50, 100}));
    clock->advance(30);
    // The timer is looked up by its name in the layout; the cast gives null if that control is of
    // another kind, which the assertion catches.
    auto *timer = dynamic_cast<kit::Timer *>(ticking->control(QStringLiteral("Timer1")));
    ASSERT_NE(timer, nullptr);
    // The change comes at 130 ms, so the next tick is due at 130 + 20 = 150.
    timer->SetInterval(20);  // re-armed: a whole new period from now
    clock->advance(20);
    EXPECT_EQ(ticking->ticks, (QList<qint64>{50, 100, 150}));
    delete ticking;
}

// The hint keeps hold of a control both while it shows and while it waits to show, so the
// control's screen is deleted once in each state.
TEST_F(FormTest, TheHintLetsGoOfAControlThatGoesAway)
{
    form->Label1->SetHint(QStringLiteral("x"));
    form->Label1->SetShowHint(true);
    kit::Hints::mouseMovedOver(form->Label1);
    clock->advance(kit::Hints::kDelayMs);
    ASSERT_EQ(kit::Hints::showing(), form->Label1);
    delete form;
    form = nullptr;
    EXPECT_EQ(kit::Hints::showing(), nullptr);
    // Lets the time for hiding the hint come round after its control is gone, which must touch
    // nothing.
    clock->advance(kit::Hints::kLifeMs);  // the hint's life runs out on nothing

    // Gone while still waiting to show: nothing shows.
    auto *again = new TTestForm;
    again->initialise();
    again->Label1->SetHint(QStringLiteral("y"));
    again->Label1->SetShowHint(true);
    kit::Hints::mouseMovedOver(again->Label1);
    // Long enough for the hint to be waiting, but not yet shown, when its screen is deleted.
    clock->advance(100);
    delete again;
    clock->advance(kit::Hints::kDelayMs);
    EXPECT_EQ(kit::Hints::showing(), nullptr);
}

// Each parameter pairs a faulty layout's name with a piece of text its error must contain.
class LayoutTest : public KitTest, public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(LayoutTest, AFaultyLayoutFailsLoudlyAtCreation)
{
    // Starts as null so that the delete at the end is harmless when the constructor itself throws;
    // when initialise() throws instead, the form exists and is freed there.
    TBadForm *form = nullptr;
    const auto [layout, expected] = GetParam();
    try {
        form = new TBadForm(QString::fromLatin1(layout));
        form->initialise();
        FAIL() << "the layout " << layout << " was accepted";
    } catch (const kit::Error &e) {
        // Looks for a part of the message, so a longer expected text also pins the layout, the
        // control and the kind of fault it names.
        EXPECT_TRUE(e.text().contains(QString::fromUtf8(expected))) << e.what();
    }
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Faults, LayoutTest,
                         ::testing::Values(std::make_pair("BadHandler", "NoSuchHandler"),
                                           // a method every widget has is not a handler
                                           std::make_pair("WidgetMethodHandler", "WidgetMethodHandler.json: Image1.onClick names handler close"),
                                           std::make_pair("ObjectMethodHandler", "ObjectMethodHandler.json: onShow names handler deleteLater"),
                                           std::make_pair("BadKind", "Gizmo"),
                                           std::make_pair("BadPicture", "no_such_picture.jpg"),
                                           std::make_pair("BadSetting", "capton"),
                                           // the layout and the screen's members disagree
                                           std::make_pair("ControlWithoutMember", "ControlWithoutMember.json.Label2: TBadForm has no member for this control"),
                                           std::make_pair("MemberWithoutControl", "MemberWithoutControl.json: TBadForm has a member Image1, and the layout no control of that name"),
                                           std::make_pair("KindMismatch", "KindMismatch.json.Image1: the layout makes a Label, TBadForm declares Image"),
                                           std::make_pair("NoSuchLayout", "not built into the program")));

// Adding 50 to the largest time would overflow into a negative one, so a due time must be held at
// the maximum.
TEST(VirtualClock, AWaitToTheEndOfTimeStopsThereInsteadOfWrapping)
{
    kit::VirtualClock clock;
    int ticks = 0;
    clock.schedule(50, [&] { ++ticks; });
    clock.advance(std::numeric_limits<qint64>::max());
    EXPECT_EQ(clock.now(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(ticks, 1);
    clock.schedule(50, [&] { ++ticks; });  // due at the end of time, not in the past
    // The clock is already at its end and cannot move, yet the callback due at that very moment
    // must still run, bringing the count to 2.
    clock.advance(std::numeric_limits<qint64>::max());
    EXPECT_EQ(clock.now(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(ticks, 2);
}
