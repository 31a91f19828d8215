// A snapshot is the screen as the player sees it, even in a headless run where
// no event loop has run since the screen changed.
#include "game_fixture.h"
#include "app/title_screen.h"
#include "kit/headless.h"
#include "windows/message_window.h"

#include <QImage>

class SnapshotTest : public GameTest {};

// Pixels of one row strip of the message list that are not its black ground.
static int inkInRow(const QImage &shot, int row)
{
    const QRect list = mess->meme->widget()->geometry();
    const int rowHeight = 13;
    int ink = 0;
    for (int y = list.top() + 2 + row * rowHeight; y < list.top() + 2 + (row + 1) * rowHeight; ++y)
        for (int x = list.left() + 2; x < list.right() - 20; ++x)
            if (shot.pixelColor(x, y).lightness() > 60)
                ++ink;
    return ink;
}

TEST_F(SnapshotTest, TheMessageWindowShowsTheLinesItHolds)
{
    Form1->Hide();
    mess->Show();
    const QImage empty = kit::snapshot(mess).toImage();
    EXPECT_EQ(inkInRow(empty, 0), 0);

    mess->meme->AddItem(QStringLiteral("Бомба как бомба"));
    mess->meme->AddItem(QStringLiteral("Тикает как надо!!!"));
    const QImage two = kit::snapshot(mess).toImage();
    EXPECT_GT(inkInRow(two, 0), 20) << "the first line is not drawn";
    EXPECT_GT(inkInRow(two, 1), 20) << "the second line is not drawn";
    EXPECT_EQ(inkInRow(two, 2), 0);
}
