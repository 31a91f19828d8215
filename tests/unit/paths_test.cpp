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
        QFile(dir.filePath(QStringLiteral("Video/intro.avi"))).open(QIODevice::WriteOnly);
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
    EXPECT_EQ(kit::resolvePath(QStringLiteral("music\\AC\\DC.mp3")), QStringLiteral("music/AC/DC.mp3")) << "not the game's own path";
}
