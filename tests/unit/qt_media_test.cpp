// The real media layer on the real backend, headless and without a sound card.
#include "kit/qt_media.h"
#include "kit_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class QtMediaTest : public KitTest {
protected:
    static QString shipped(const QString &name) { return QDir(QStringLiteral(SHIP_DIR)).filePath(name); }
    // Waits for the backend's own events, never for a fixed time.
    static bool eventually(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 15000); }
    kit::QtMedia media;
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
    ASSERT_TRUE(eventually([&] { return surface->size() == QSize(480, 360); }));
    EXPECT_EQ(surface->pos(), QPoint(0, 0));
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
    media.open(&player, shipped(QStringLiteral("music/01 Пыльная дорога.mp3")), nullptr);
    media.play(&player);
    media.open(&player, shipped(QStringLiteral("music/03 Ржавый ветер.mp3")), nullptr);
    EXPECT_EQ(media.state(&player), kit::Media::State::Open);
    EXPECT_TRUE(media.openFile(&player).endsWith(QStringLiteral("03 Ржавый ветер.mp3")));
}

TEST_F(QtMediaTest, AMissingFileOrAnEmptyNameFailsAtOpen)
{
    EXPECT_THROW(media.open(&player, shipped(QStringLiteral("Video/outro.avi")), nullptr), kit::Error);
    EXPECT_THROW(media.open(&player, QString(), nullptr), kit::Error);
    EXPECT_EQ(media.state(&player), kit::Media::State::Closed);
    EXPECT_THROW(media.play(&player), kit::Error);
}

TEST_F(QtMediaTest, ACorruptFileShowsTheBackendsErrorOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.avi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    media.open(&player, path, nullptr);  // nothing is known yet at open
    media.play(&player);
    ASSERT_TRUE(eventually([&] { return !boxes->shown.isEmpty(); })) << "no error came";
    ASSERT_TRUE(eventually([&] { return media.failed(&player); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes->shown.size(), 1) << boxes->shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes->shown.first().startsWith(QStringLiteral("error: ")));
}
