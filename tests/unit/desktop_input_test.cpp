// What a player's keys, pastes and pointer do when they arrive as Qt events:
// the name field's limit, the look of a disabled screen, the window titles.
#include "game_fixture.h"

#include "app/title_screen.h"
#include "kit/controls.h"
#include "locations/bar_hall.h"
#include "locations/desert_map.h"
#include "locations/restaurant_hall.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <functional>

namespace {
const QString kPrompt = QStringLiteral("Введите сюда ваше имя");

// Goes through the clipboard and Ctrl+V, so the field takes the text as a real paste and its own
// limit is what gets tested.
void paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    kit::DesktopInput::key(Qt::Key_V, Qt::ControlModifier);
}

void compose(const QString &text)  // an input method hands over a finished word
{
    // The event carries only committed text and no key presses, so a limit that watched keys alone
    // would miss it. sendEvent delivers it before returning.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(Form1->Edit1->widget(), &commit);
}
}  // namespace

class DesktopInputTest : public GameTest {};

TEST_F(DesktopInputTest, TheNameFieldKeepsAtMostSixCharactersHoweverTheyArrive)
{
    // One way of entering a name: a label for failure messages, the steps to perform, and the text
    // the field must hold afterwards.
    struct Case {
        const char *how;
        std::function<void()> enter;
        QString name;
    };
    // The long name has nine letters, so six remain. After two typed letters only four of a paste
    // still fit.
    const Case cases[] = {
        {"typed", [] { kit::DesktopInput::type(QStringLiteral("Святослав")); }, QStringLiteral("Святос")},
        {"pasted twice", [] { paste(QStringLiteral("Святос")); paste(QStringLiteral("Святос")); }, QStringLiteral("Святос")},
        {"pasted after typing", [] { kit::DesktopInput::type(QStringLiteral("Ян")); paste(QStringLiteral("Святослав")); },
         QStringLiteral("ЯнСвят")},
        {"pasted over a selection",
         [] {
             // Three letters are typed and then selected, so the paste replaces them and has all
             // six places to fill, not just three.
             kit::DesktopInput::type(QStringLiteral("Оля"));
             kit::DesktopInput::key(Qt::Key_A, Qt::ControlModifier);
             paste(QStringLiteral("Святослав"));
         },
         QStringLiteral("Святос")},
        {"from an input method", [] { compose(QStringLiteral("Святослав")); }, QStringLiteral("Святос")},
        {"typed, then one deleted and more typed",
         [] {
             // The field is full at six; deleting one leaves room for one, so the first new letter
             // is taken and the other two are dropped.
             kit::DesktopInput::type(QStringLiteral("Святос"));
             kit::DesktopInput::key(Qt::Key_Backspace);
             kit::DesktopInput::type(QStringLiteral("лав"));
         },
         QStringLiteral("Святол")},
    };
    for (const Case &c : cases) {
        // The cases share one field, so each must start with it empty.
        click(Form1->Edit1);  // a click empties the field
        ASSERT_EQ(Form1->Edit1->Text(), QString()) << c.how;
        c.enter();
        EXPECT_EQ(Form1->Edit1->Text(), c.name) << c.how;
    }
}

// The prompt is 21 characters long, well over the limit. Text set by the program is not cut, yet
// it leaves no room for anything the player adds.
TEST_F(DesktopInputTest, ThePromptTheProgramSetsStaysWholeAndTakesNothingMore)
{
    EXPECT_EQ(Form1->Edit1->Text(), kPrompt);
    // Focus is given directly because a click would empty the field and remove the prompt.
    Form1->Edit1->widget()->setFocus();
    kit::DesktopInput::type(QStringLiteral("abc"));
    paste(QStringLiteral("Ян"));
    compose(QStringLiteral("Ян"));
    EXPECT_EQ(Form1->Edit1->Text(), kPrompt);
    kit::DesktopInput::key(Qt::Key_Backspace);  // taking away is always possible
    EXPECT_EQ(Form1->Edit1->Text(), kPrompt.chopped(1));
}

TEST_F(DesktopInputTest, ADisabledScreenShowsNoHoverFrameAndNoHandUntilEnabledAgain)
{
    // The title screen is put away so that it cannot lie over the map and take the pointer.
    Form1->Hide();
    pust->Show();
    kit::SpeedButton *bar = pust->SpeedButton3;
    ASSERT_EQ(bar->widget()->cursor().shape(), Qt::PointingHandCursor);
    // Taken before the pointer arrives, as the picture of the button without its frame.
    const QImage idle = bar->widget()->grab().toImage();
    kit::DesktopInput::move(kit::DesktopInput::aimAt(bar));
    const QImage hovered = bar->widget()->grab().toImage();
    EXPECT_NE(hovered, idle) << "the flat button shows its frame under the mouse";

    pust->SetEnabled(false);  // as during a trip
    EXPECT_NE(bar->widget()->cursor().shape(), Qt::PointingHandCursor);
    // The frame must vanish as soon as the screen is disabled, without waiting for the mouse to
    // move.
    EXPECT_EQ(bar->widget()->grab().toImage(), idle);
    // A small move within the button sends a fresh mouse event, which must not bring the frame
    // back.
    kit::DesktopInput::move(kit::DesktopInput::aimAt(bar) + QPoint(1, 1));
    EXPECT_EQ(bar->widget()->grab().toImage(), idle);

    pust->SetEnabled(true);
    EXPECT_EQ(bar->widget()->cursor().shape(), Qt::PointingHandCursor);
    // The pointer never left the button, so its frame returns on enabling without another move.
    EXPECT_EQ(bar->widget()->grab().toImage(), hovered);
}

TEST_F(DesktopInputTest, AScreenWithoutACaptionIsTitledWithTheProgramsTitle)
{
    // An empty caption falls back to the program's title in the window, while Caption itself stays
    // empty; a screen with a caption keeps its own.
    EXPECT_EQ(Form2->Caption(), QString());
    EXPECT_EQ(Form2->widget()->windowTitle(), QStringLiteral("Tarnvale(Demo)"));
    EXPECT_EQ(pust->widget()->windowTitle(), QStringLiteral("Tarnvale(Demo)"));
    EXPECT_EQ(barh->Caption(), QStringLiteral("barh"));
    EXPECT_EQ(barh->widget()->windowTitle(), QStringLiteral("barh"));
}
