// The faces layouts name and the families they are drawn in: free stand-ins
// for system faces, and the game's font replacing its stand-in once installed.
#include "kit/application.h"
#include "kit/fonts.h"

#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each test starts with the game's font registered but not installed, and forgets it afterwards,
// because the kit keeps it outside any object and it would carry over into the next test.
class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { kit::setGameFont(QStringLiteral("Zuzada2"), QStringLiteral("UFICFont.TTF")); }
    void TearDown() override { kit::forgetGameFont(); }

    // Builds a font as a screen does from its layout: the face is first turned into a family, then
    // given its size in pixels and its weight.
    static QFont layoutFont(const QString &face, int pixels, bool bold)
    {
        QFont font(kit::familyFor(face));
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    }
    // QFontInfo reports the family really used for drawing, whereas QFont::family() would only
    // repeat the one asked for.
    static std::string drawnIn(const QWidget &w) { return QFontInfo(w.font()).family().toStdString(); }
    static QString shippedFont() { return QStringLiteral(SHIP_DIR "/Fonts/UFICFont.TTF"); }
};

TEST_F(FontsTest, EveryFaceTheLayoutsNameIsAFamilyThatExists)
{
    const struct {
        const char *face, *family;
    } cases[] = {
        {"MS Sans Serif", "DejaVu Sans Condensed"},
        {"Arial", "Liberation Sans"},
        {"Comic Sans MS", "Comfortaa"},
        {"Zuzada2", "DejaVu Sans"},  // the game's font, until it is installed
        {"DejaVu Serif", "DejaVu Serif"},  // a face of the system's own, as it is
    };
    // Two checks per face: the name maps to the expected family, and that family is really there
    // to draw with. A missing family would pass the first and fail the second.
    for (const auto &c : cases) {
        EXPECT_EQ(kit::familyFor(QString::fromUtf8(c.face)).toStdString(), c.family) << c.face;
        QWidget w;
        w.setFont(layoutFont(QString::fromUtf8(c.face), 13, true));
        EXPECT_EQ(drawnIn(w), c.family) << c.face << " is drawn in another family";
    }
}

TEST_F(FontsTest, TheInstalledGameFontReplacesItsStandInWhereTheLayoutsNamedIt)
{
    // The two children are declared after their parent, so they are destroyed before it and it
    // never tries to delete them.
    QWidget screen, inherits(&screen), titled(&screen);
    // The face is passed along with the font, because the resolved font no longer says which name
    // the layout used.
    kit::setLayoutFont(&screen, layoutFont(QStringLiteral("Zuzada2"), 27, true), QStringLiteral("Zuzada2"));
    kit::setLayoutFont(&titled, layoutFont(QStringLiteral("Arial"), 13, false), QStringLiteral("Arial"));
    ASSERT_EQ(drawnIn(screen), "DejaVu Sans");

    ASSERT_TRUE(kit::useInstalledFont(shippedFont()));

    // "Play" is the family name inside the font file; the layouts keep calling the face "Zuzada2".
    EXPECT_EQ(drawnIn(screen), "Play");
    EXPECT_EQ(drawnIn(inherits), "Play") << "a control without a font of its own follows its screen";
    EXPECT_EQ(drawnIn(titled), "Liberation Sans") << "a control in another face keeps it";
    // Only the family is exchanged: the size and weight from the layout stay.
    EXPECT_EQ(screen.font().pixelSize(), 27);
    EXPECT_TRUE(screen.font().bold());
    EXPECT_EQ(kit::familyFor(QStringLiteral("Zuzada2")).toStdString(), "Play") << "screens made later use it too";
}

TEST_F(FontsTest, AFileThatIsNotAFontChangesNothing)
{
    QWidget screen;
    kit::setLayoutFont(&screen, layoutFont(QStringLiteral("Zuzada2"), 27, true), QStringLiteral("Zuzada2"));
    EXPECT_FALSE(kit::useInstalledFont(QStringLiteral(SHIP_DIR "/Video/intro.avi")));
    EXPECT_EQ(drawnIn(screen), "DejaVu Sans");
}

}  // namespace
