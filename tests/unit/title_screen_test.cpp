// The title screen as drawn: the big caption keeps its descenders clear of the
// bar that lies over its lower edge.
#include "app/title_screen.h"
#include "game_fixture.h"

#include <QFontInfo>
#include <QImage>

namespace {

// The lowest row, in screen coordinates, that the title caption paints.
int lowestInkRow(kit::XPLabel *label)
{
    QImage ink(label->widget()->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    label->widget()->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    int lowest = -1;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 0)
                lowest = y;
    return label->Top() + lowest;
}

}  // namespace

class TitleScreenTest : public GameTest {};

TEST_F(TitleScreenTest, LoadingShowsItsWholeGAboveTheBarUnderIt)
{
    const int tarnvale = lowestInkRow(Form1->XPLabel1);
    Form1->XPButton1Click();
    ASSERT_EQ(Form1->XPLabel1->Caption(), QStringLiteral("Loading..."));
    const int loading = lowestInkRow(Form1->XPLabel1);
    ASSERT_GT(tarnvale, Form1->XPLabel1->Top());
    EXPECT_GT(loading, tarnvale + 4) << "the descender of the g shows below the line";
    EXPECT_LT(loading, Form1->Panel1->Top()) << "and ends above the bar";
}

// Tests start the game as the program does, fonts included, so whatever they
// measure (a line's width, a caption's ink) they measure in the game's faces.
TEST_F(TitleScreenTest, DrawsInTheGamesOwnFaces)
{
    const struct {
        kit::Control *control;
        const char *family;
    } cases[] = {
        {Form1->XPLabel1, "Play"},            // the game's own font, installed by the title
        {Form1->XPButton1, "Play"},
        {Form1->Edit1, "DejaVu Sans Condensed"},  // the dialog face the layout names, substituted
    };
    for (const auto &c : cases)
        EXPECT_EQ(QFontInfo(c.control->widget()->font()).family().toStdString(), c.family)
            << qPrintable(c.control->Name());
}
