// The windows' own frames, headless: the music window's caption bar around
// its client area, and a box at least as wide as its caption needs.
#include "game_fixture.h"
#include "windows/music_window.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTimer>

class WindowFramesTest : public GameTest {};

TEST_F(WindowFramesTest, TheMusicWindowsCaptionBarLiesAboveItsClientArea)
{
    kit::Form *window = music;
    EXPECT_EQ(window->Width(), 130);
    EXPECT_EQ(window->Height(), 99);
    const QRect frame = window->widget()->geometry();
    EXPECT_EQ(frame.topLeft(), QPoint(63, 276)) << "the corner of the caption bar is the design position";
    EXPECT_GT(frame.height(), 99 + 12) << "room for the caption";
    // client.x() is the width of a side border and client.y() the caption bar with its top border,
    // so offsets of 4 and 22 would need a frame 22 + 99 + 4 = 125 pixels high.
    const QPoint client = window->clientOrigin() - frame.topLeft();
    EXPECT_GT(client.y(), 12);
    EXPECT_EQ(client.y() + 99 + client.x(), frame.height()) << "a border as wide below as beside";
    EXPECT_EQ(music->FileListBox1->widget()->mapTo(window->widget(), QPoint(0, 0)), client + QPoint(14, 24));
    QFont bold = window->widget()->font();
    bold.setBold(true);
    EXPECT_GE(frame.width(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Перенеси меня")) + 2 * client.x())
        << "the caption whole";
}

TEST_F(WindowFramesTest, ABoxIsAsWideAsItsCaptionNeeds)
{
    int width = 0, captionWidth = 0;
    // Queued before notice() opens the box, because the test waits there until the box closes; the
    // timer fires inside the box's event loop. With no box up, both widths stay 0 and the last
    // check fails too.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        captionWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        // Ends the box's event loop, which lets notice() return to the test.
        static_cast<QDialog *>(box)->accept();
    });
    kit::DialogBoxes().notice(QStringLiteral("Отменено!"));
    EXPECT_GT(width, captionWidth + 40) << "the caption, the close button and the margins";
}
