/*
 * Checks how kit turns a file name as written into a path on disk, and how names travel between
 * raw bytes and text. The fixture builds a small tree in a temporary folder and makes it the
 * working directory, so relative names resolve there. The name tests at the end need no files and
 * use no fixture.
 */
#include "kit/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Video"));
        QDir(dir.path()).mkpath(QStringLiteral("music"));
        // The unnamed QFile creates an empty file and closes it when the statement ends; the tests
        // need only the name to exist.
        QFile(dir.filePath(QStringLiteral("Video/intro.avi"))).open(QIODevice::WriteOnly);
        // Saved before the switch, so that TearDown can leave the temporary folder before the
        // `dir` member is destroyed and removes it.
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

TEST_F(PathsTest, FindsFilesWhateverTheCaseAndSeparator)
{
    for (const char *name : {"Video\\intro.avi", "video\\intro.avi", "VIDEO/INTRO.AVI", "Video/intro.avi"})
        EXPECT_EQ(kit::resolvePath(QString::fromLatin1(name)), QStringLiteral("Video/intro.avi")) << name;
    EXPECT_EQ(kit::resolvePath(QStringLiteral("Music")), QStringLiteral("music"));
    EXPECT_EQ(kit::resolvePath(dir.filePath(QStringLiteral("VIDEO/Intro.avi"))),
              dir.filePath(QStringLiteral("Video/intro.avi")));
}

TEST_F(PathsTest, AMissingFileKeepsItsNameWithNativeSeparators)
{
    EXPECT_EQ(kit::resolvePath(QStringLiteral("Fonts\\UFICFont.TTF")), QStringLiteral("Fonts/UFICFont.TTF"));
    EXPECT_EQ(kit::resolvePath(QStringLiteral("video\\outro.avi")), QStringLiteral("video/outro.avi"));
    EXPECT_EQ(kit::resolvePath(QString()), QString());
}

TEST_F(PathsTest, AFileWhoseOwnNameHoldsABackslashIsTakenAsItIs)
{
    const QString own = dir.filePath(QStringLiteral("music/AC\\DC.mp3"));
    ASSERT_TRUE(QFile(own).open(QIODevice::WriteOnly));
    EXPECT_EQ(kit::resolvePath(own), own);
    // Here the name as written matches no entry, so both backslashes become separators:
    // music/AC/DC.mp3, not the existing file whose name holds one.
    EXPECT_EQ(kit::resolvePath(QStringLiteral("music\\AC\\DC.mp3")), QStringLiteral("music/AC/DC.mp3")) << "not the game's own path";
}

// A name in another code page keeps its bytes through the text that names it,
// and reads with a replacement character for each byte UTF-8 cannot read.
TEST(LocalNames, KeepTheirBytesAndShowReplacementCharacters)
{
    const struct {
        const char *bytes;
        const char16_t *shown;
    } cases[] = {
        {"Ветер.mp3", u"Ветер.mp3"},                                  // UTF-8, as it stands
        {"\xC2\xE5\xF2\xE5\xF0.mp3", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.mp3"},  // "Ветер" in Windows-1251
        {"Ве\xF2ер.mp3", u"Ве\uFFFDер.mp3"},                            // one stray byte
        {"\xD0", u"\uFFFD"},                                          // a sequence cut short
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                      // an encoded surrogate is not UTF-8
        {"\xF0\x9F\x8E\xB5 song.wav", u"\U0001F3B5 song.wav"},        // beyond the basic plane
    };
    for (const auto &c : cases) {
        const QByteArray bytes(c.bytes);
        const QString name = kit::fromLocalName(bytes);
        // The round trip must hold even where several different bytes are shown as the same
        // replacement character, so the text has to carry more than shownName displays.
        EXPECT_EQ(kit::toLocalName(name), bytes) << c.bytes;
        EXPECT_EQ(kit::shownName(name), QString::fromUtf16(c.shown)) << c.bytes;
    }
}
