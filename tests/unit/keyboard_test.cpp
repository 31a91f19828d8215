// The game played by keys alone, headless: the focus stops of a screen in
// reading order, Tab and Shift+Tab round them, Enter and Space clicking
// through the same gate and handlers as the mouse, the hover hint and the
// ring following the focus, F6 from window to window, and a name for every
// stop a player can reach.
#include "app/title_screen.h"
#include "dialogues/dwarf_dialogue.h"
#include "game_fixture.h"
#include "kit/controls.h"
#include "kit/hints.h"
#include "kit/keyboard.h"
#include "kit/media_player.h"
#include "locations/restaurant_hall.h"
#include "windows/inventory.h"
#include "windows/message_window.h"
#include "windows/music_window.h"

#include <QAccessible>
#include <QApplication>

namespace {

QString spokenName(const kit::Control *c)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget *>(c->widget()))->text(QAccessible::Name);
}

QStringList names(const QList<kit::Control *> &controls)
{
    QStringList out;
    for (const kit::Control *c : controls)
        out << c->Name();
    return out;
}

kit::Control *focused(kit::Form *form) { return kit::Control::of(form->widget()->focusWidget()); }

// The focus ring's rectangle on its screen, or an empty one when none shows.
QRect ringOn(kit::Form *form)
{
    for (QObject *child : form->widget()->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && w->property("kitFocusRing").toBool() && !w->isHidden())
            return w->geometry();
    return {};
}

}  // namespace

class KeyboardTest : public GameTest {
protected:
    // The hall as the intro leaves it, with the music window that comes up
    // over it put back behind.
    static void intoTheHall()
    {
        Form2->Show();
        Form2->Show();
    }
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { kit::DesktopInput::key(k, mods); }
    // Tab until the control has the focus (within one round of its screen's stops).
    static void tabTo(kit::Control *c)
    {
        for (int i = 0; i < 20 && focused(c->owner()) != c; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(c->owner()), c) << "Tab never reaches " << c->Name().toStdString();
    }
    // The stops Tab visits from the focus, one round and one more step.
    QStringList tabRound(kit::Form *form, int count)
    {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            key(Qt::Key_Tab);
            visited << (focused(form) ? focused(form)->Name() : QStringLiteral("nothing"));
        }
        return visited;
    }
};

TEST_F(KeyboardTest, TheHallsStopsGoInReadingOrderAndTabGoesRoundThem)
{
    intoTheHall();
    ASSERT_EQ(front(), Form2);
    // Dick and the exit share a top (left first), then the dwarf, the table, the inventory.
    const QStringList order = {"Image3", "SpeedButton2", "Image2", "Image5", "XPButton1"};
    EXPECT_EQ(names(kit::focusStops(Form2)), order);
    EXPECT_EQ(focused(Form2), Form2->Image3) << "the first stop takes the focus as the screen comes up";

    EXPECT_EQ(tabRound(Form2, 5), (QStringList{"SpeedButton2", "Image2", "Image5", "XPButton1", "Image3"}));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(Form2), Form2->XPButton1) << "Shift+Tab goes back, round the end";
    key(Qt::Key_Left);
    EXPECT_EQ(focused(Form2), Form2->Image5) << "an arrow outside a list steps like Tab";

    // The note, once shown, takes its place in the order (highest of all); hidden, it has none.
    Form2->Image4->SetVisible(true);
    EXPECT_EQ(names(kit::focusStops(Form2)).indexOf("Image4"), 0);
}

TEST_F(KeyboardTest, EnterOpensTheDialogueAndItsClosingOptionBringsTheFocusBack)
{
    intoTheHall();
    tabTo(Form2->Image2);
    key(Qt::Key_Return);
    ASSERT_TRUE(Form3->Visible()) << "Enter on the dwarf clicks him";
    ASSERT_EQ(front(), Form3);
    // The trade spot lies above the options; caption-less labels are no stops.
    EXPECT_EQ(names(kit::focusStops(Form3)), (QStringList{"SpeedButton1", "Label1", "Label2", "Label4"}));
    EXPECT_EQ(focused(Form3), Form3->SpeedButton1);

    const QString before = Form3->Label3->Caption();
    key(Qt::Key_Tab);
    key(Qt::Key_Space);  // the first option
    EXPECT_NE(Form3->Label3->Caption(), before) << "the dwarf answers";

    const int stage = DwarfStage;
    tabTo(Form3->Label4);
    key(Qt::Key_Return);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(DwarfStage, stage + 1) << "the closing option's own handler ran";
    EXPECT_EQ(front(), Form2);
    EXPECT_EQ(focused(Form2), Form2->Image2) << "back on the dwarf, where the player left";
}

TEST_F(KeyboardTest, AKeysClickPassesTheSameGateAsTheMouse)
{
    intoTheHall();
    tabTo(Form2->Image5);
    // While a box is open, Enter on the table does nothing (and Tab moves nothing).
    bool pressed = false;
    boxes->onOpen = [&] {
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        pressed = true;
    };
    kit::Application::notice(QStringLiteral("Незнакомец, помоги нам!"));
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(mess->Visible());
    EXPECT_EQ(focused(Form2), Form2->Image5);
    boxes->onOpen = nullptr;

    // A disabled screen ignores it too.
    Form2->SetEnabled(false);
    key(Qt::Key_Return);
    EXPECT_FALSE(mess->Visible());
    Form2->SetEnabled(true);

    key(Qt::Key_Return);
    ASSERT_TRUE(mess->Visible());
    EXPECT_EQ(mess->meme->Items(), QStringList{QStringLiteral("Стол!")});
}

TEST_F(KeyboardTest, TheFocusedStopShowsItsHintBesideTheRingAndTheMouseTakesBothAway)
{
    intoTheHall();
    EXPECT_TRUE(ringOn(Form2).isNull()) << "no ring for a player who has not touched the keys";
    EXPECT_FALSE(Form2->Image2->ShowHint());

    tabTo(Form2->Image2);
    // The move handler ran as a mouse's would: the hint is on, and it names the dwarf.
    EXPECT_TRUE(Form2->Image2->ShowHint());
    EXPECT_EQ(spokenName(Form2->Image2), QStringLiteral("Вы видите карлика, поющего что-то под нос!"));
    clock->advance(kit::Hints::kDelayMs);
    EXPECT_EQ(kit::Hints::showing(), Form2->Image2);
    EXPECT_EQ(kit::Hints::text(), QStringLiteral("Вы видите карлика, поющего что-то под нос!"));
    const QRect dwarf = Form2->Image2->widget()->geometry();
    EXPECT_TRUE(ringOn(Form2).contains(dwarf)) << "the ring goes round the dwarf";

    key(Qt::Key_Tab);  // the table has no hint: the dwarf's goes
    EXPECT_EQ(kit::Hints::showing(), nullptr);

    move(Form2->Image5);
    click(Form2->Image5);
    EXPECT_TRUE(ringOn(Form2).isNull()) << "the mouse's press takes the ring away";
}

// The keys in use are part of a run: a run that starts after one played by
// keys starts as a mouse player's, with no ring.
TEST_F(KeyboardTest, AKeyPlayersRingIsGoneInTheNextRun)
{
    intoTheHall();
    key(Qt::Key_Tab);
    ASSERT_TRUE(kit::keyboardInUse());
    ASSERT_FALSE(ringOn(Form2).isNull());

    kit::Application::reset();
    EXPECT_FALSE(kit::keyboardInUse());
    InitialiseGame(seams(fonts.path()));
    intoTheHall();
    EXPECT_TRUE(ringOn(Form2).isNull());
}

TEST_F(KeyboardTest, F6GoesRoundTheWindowsAMouseCanReach)
{
    Form2->Show();  // the music window comes up over it
    inv->Show();
    mess->Show();
    ASSERT_EQ(front(), mess);
    key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(front(), inv) << "Shift+F6 goes the other way round";
    EXPECT_EQ(focused(inv), kit::focusStops(inv).first()) << "the window brought forward has its focus on a stop";
    EXPECT_FALSE(ringOn(inv).isNull());
    EXPECT_TRUE(ringOn(mess).isNull()) << "only the front window's stop wears the ring";
    // In the order the game made them; the title lies under the hall, wholly
    // covered, so no mouse reaches it, nor F6. Once the hall is in front, the
    // inventory and the messages lie under it as they would after a click on it.
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_F6);
        visited << front()->instanceName();
    }
    EXPECT_EQ(visited, (QStringList{"mess", "music", "Form2", "music"}));
}

TEST_F(KeyboardTest, EnterOnTheMusicListPlaysTheTrackTheArrowsChose)
{
    music->Show();
    const QList<kit::Control *> stops = kit::focusStops(music);
    ASSERT_TRUE(stops.contains(music->FileListBox1));
    if (music->FileListBox1->Count() == 0)
        GTEST_SKIP() << "no music beside the program";
    tabTo(music->FileListBox1);
    key(Qt::Key_Down);
    EXPECT_EQ(music->FileListBox1->ItemIndex(), 0) << "the arrows move within the list";
    key(Qt::Key_Return);
    QJsonObject player;
    music->MediaPlayer1->dump(player);
    EXPECT_EQ(player.value("state").toString(), QStringLiteral("playing"));
    EXPECT_TRUE(player.value("openFile").toString().endsWith(music->FileListBox1->Items().first()));
}

TEST_F(KeyboardTest, EveryControlAPlayerCanClickHasANameBeforeAnyHover)
{
    // Options and lines are written by the game when it shows them; every
    // other control that reacts to a click is named by its layout.
    for (kit::Form *form : kit::Application::forms())
        for (kit::Control *c : form->controls()) {
            if (!c->widget() || dynamic_cast<kit::Label *>(c) || !(c->reactsToClick() || kit::focusStops(form).contains(c)))
                continue;
            EXPECT_FALSE(spokenName(c).isEmpty()) << form->instanceName().toStdString() << '.' << c->Name().toStdString();
            EXPECT_NE(spokenName(c), QStringLiteral("o")) << c->Name().toStdString();
            EXPECT_NE(spokenName(c), QStringLiteral("X")) << c->Name().toStdString();
        }
}
