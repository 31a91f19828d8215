// The real media layer on the real backend, headless and without a sound card.
#include "kit/controls.h"
#include "kit/paths.h"
#include "kit/qt_media.h"
#include "kit_fixture.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>

class QtMediaTest : public KitTest {
protected:
    static QString shipped(const QString &name) { return QDir(QStringLiteral(SHIP_DIR)).filePath(name); }
    // Waits for the backend's own events, never for a fixed time.
    static bool eventually(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }
    // The machines that run the tests have no sound card: the backend plays
    // sound into nowhere, as on a desktop whose output is muted.
    kit::QtMedia media{[] { return true; }};
    const int player = 0;  // any address names a player
};

TEST_F(QtMediaTest, TheShippedClipPlaysAndIsDrawnAtItsOwnSizeFromTheTopLeft)
{
    QWidget screen;
    screen.resize(640, 480);
    media.open(&player, shipped(QStringLiteral("Video/intro.avi")), &screen);
    media.play(&player);
    EXPECT_EQ(media.state(&player), kit::Media::State::Playing);
    ASSERT_TRUE(eventually([&] { return media.position(&player) > 200; })) << "the clip never advanced";
    QWidget *surface = screen.findChild<QWidget *>();
    ASSERT_TRUE(surface);
    ASSERT_TRUE(eventually([&] { return surface->size() == QSize(640, 480); }));
    EXPECT_EQ(surface->pos(), QPoint(0, 0));
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}

// Got ready ahead, the backend made and the clip prerolled unseen on a thread
// of its own, the clip then plays as it would have: whether Play waits for
// that to be done or cuts it short.
TEST_F(QtMediaTest, TheClipGotReadyAheadPlaysAndIsDrawn)
{
    for (const bool waitForIt : {true, false}) {
        kit::QtMedia ahead{[] { return true; }};
        QWidget screen;
        screen.resize(640, 480);
        ahead.prepare(shipped(QStringLiteral("Video/intro.avi")));
        if (waitForIt) {
            ASSERT_TRUE(eventually([&] { return ahead.prepared(); }));
        }
        EXPECT_TRUE(screen.findChildren<QWidget *>().isEmpty()) << "getting ready drew something";
        ahead.open(&player, shipped(QStringLiteral("Video/intro.avi")), &screen);
        ahead.play(&player);
        ASSERT_TRUE(eventually([&] { return ahead.position(&player) > 200; })) << "the clip never advanced";
        QWidget *surface = screen.findChild<QWidget *>();
        ASSERT_TRUE(surface);
        EXPECT_TRUE(eventually([&] { return surface->size() == QSize(640, 480) && !surface->isHidden(); }));
    }
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}

// The game may end while the loading bar runs: getting ready is cut short,
// whatever it was doing, and a file it cannot load costs nothing.
TEST_F(QtMediaTest, EndingWhileGettingReadyOrGettingAMissingFileReadyIsQuiet)
{
    for (const QString &name : {QStringLiteral("Video/intro.avi"), QStringLiteral("Video/outro.avi")}) {
        kit::QtMedia ahead{[] { return true; }};
        ahead.prepare(shipped(name));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(QtMediaTest, EveryShippedTrackPlays)
{
    const QStringList tracks = QDir(shipped(QStringLiteral("music"))).entryList({"*.wav", "*.mp3"}, QDir::Files);
    ASSERT_GE(tracks.size(), 3);
    for (const QString &track : tracks) {
        media.open(&player, shipped(QStringLiteral("music/") + track), nullptr);
        media.play(&player);
        EXPECT_TRUE(eventually([&] { return media.position(&player) > 200; })) << track.toStdString();
    }
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(QtMediaTest, OpeningAnotherFileClosesTheFirst)
{
    media.open(&player, shipped(QStringLiteral("music/Дорога.mp3")), nullptr);
    media.play(&player);
    media.open(&player, shipped(QStringLiteral("music/Ветер.mp3")), nullptr);
    EXPECT_EQ(media.state(&player), kit::Media::State::Open);
    EXPECT_TRUE(media.openFile(&player).endsWith(QStringLiteral("Ветер.mp3")));
}

TEST_F(QtMediaTest, AMissingFileOrAnEmptyNameFailsAtOpen)
{
    EXPECT_THROW(media.open(&player, shipped(QStringLiteral("Video/outro.avi")), nullptr), kit::Error);
    EXPECT_THROW(media.open(&player, QString(), nullptr), kit::Error);
    EXPECT_EQ(media.state(&player), kit::Media::State::Closed);
    EXPECT_THROW(media.play(&player), kit::Error);
}

TEST_F(QtMediaTest, WithoutASoundOutputAClipPlaysSilentlyAndATrackIsRefused)
{
    kit::QtMedia silent{[] { return false; }};
    QWidget screen;
    screen.resize(640, 480);
    silent.open(&player, shipped(QStringLiteral("Video/intro.avi")), &screen);
    silent.play(&player);
    ASSERT_TRUE(eventually([&] { return silent.position(&player) > 200; })) << "the clip never advanced";

    const int music = 0;
    try {
        silent.open(&music, shipped(QStringLiteral("music/Ветер.mp3")), nullptr);
        FAIL() << "a track opened with no sound output";
    } catch (const kit::Error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Не найдено устройство вывода звука. Воспроизвести Ветер.mp3 нельзя."));
    }
    EXPECT_EQ(silent.state(&music), kit::Media::State::Closed);
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}

// A failure found while playing: one box in the game's words, and the clip's
// picture taken away so that the screen is as it was.
TEST_F(QtMediaTest, ACorruptClipShowsOneRussianBoxAndLeavesNoPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.avi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    QWidget screen;
    screen.resize(640, 480);
    media.open(&player, path, &screen);  // nothing is known yet at open
    media.play(&player);
    ASSERT_TRUE(eventually([&] { return !boxes->shown.isEmpty(); })) << "no error came";
    ASSERT_TRUE(eventually([&] { return media.failed(&player); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes->shown, QStringList{QStringLiteral("error: Формат файла broken.avi не поддерживается.")});
    for (QWidget *surface : screen.findChildren<QWidget *>())
        EXPECT_FALSE(surface->isVisible()) << "the clip's picture stayed";
}

// A track named in Windows-1251 (a folder copied from an old disk): the file
// list shows it, with a replacement character for each byte UTF-8 cannot
// read, and the name it gives opens that very file. Made here: git and some
// tools refuse such names.
TEST_F(QtMediaTest, ATrackNamedInAnotherCodePageIsListedAndPlays)
{
    QTemporaryDir dir;
    QFile track(shipped(QStringLiteral("music/Ветер.mp3")));
    ASSERT_TRUE(track.open(QIODevice::ReadOnly));
    const QByteArray sound = track.readAll();
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xC2\xE5\xF2\xE5\xF0.mp3";
    FILE *out = std::fopen(name.constData(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(sound.constData(), 1, size_t(sound.size()), out);
    std::fclose(out);

    kit::FileListBox list(nullptr);
    list.applyProperty(QStringLiteral("mask"), QStringLiteral("*.wav;*.mp3"));
    list.SetDirectory(dir.path());
    EXPECT_EQ(list.Items(), QStringList{QString::fromUtf16(u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.mp3")});
    ASSERT_EQ(list.Count(), 1);
    qobject_cast<QListWidget *>(list.widget())->setCurrentRow(0);
    EXPECT_EQ(kit::toLocalName(list.FileName()), name);

    media.open(&player, list.FileName(), nullptr);
    media.play(&player);
    EXPECT_TRUE(eventually([&] { return media.position(&player) > 200; })) << "the track never advanced";
    EXPECT_TRUE(boxes->shown.isEmpty()) << boxes->shown.join(QLatin1Char('\n')).toStdString();
}
