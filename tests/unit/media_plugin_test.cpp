// The media layer loaded on first use, or got ready ahead: nothing is loaded
// until a file is opened or played or the layer is asked to get ready, a name
// that cannot be opened fails as it always did, and a plugin that cannot be
// found is an error the error box can show, at the first open, even when
// getting ready met it first.
#include "kit/application.h"
#include "kit/media_plugin.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MediaPluginTest : public ::testing::Test {
protected:
    QTemporaryDir noPlugins;
    kit::PluginMedia media{QStringLiteral("qt_media.so"), {noPlugins.path()}};
    const int player = 0;
};

TEST_F(MediaPluginTest, NothingIsLoadedOrOpenBeforeTheFirstOpen)
{
    EXPECT_EQ(media.state(&player), kit::Media::State::Closed);
    EXPECT_EQ(media.openFile(&player), QString());
    media.closeAll();
    EXPECT_FALSE(media.loaded());
}

TEST_F(MediaPluginTest, ANameThatCannotBeOpenedFailsWithTheMediaLayersTextWithoutLoadingIt)
{
    struct Case {
        QString path;
        QString text;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Не задано имя файла для открытия устройства мультимедиа.")},
        {noPlugins.filePath(QStringLiteral("intro.avi")),
         QStringLiteral("Не удается найти указанный файл: %1. Проверьте путь и имя файла.")
             .arg(noPlugins.filePath(QStringLiteral("intro.avi")))},
    };
    for (const Case &c : cases) {
        try {
            media.open(&player, c.path, nullptr);
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const kit::Error &e) {
            EXPECT_EQ(e.text(), c.text);
        }
        EXPECT_FALSE(media.loaded());
    }
}

TEST_F(MediaPluginTest, AMissingPluginIsAnErrorNamingIt)
{
    QTemporaryFile clip;
    ASSERT_TRUE(clip.open());
    try {
        media.open(&player, clip.fileName(), nullptr);
        FAIL() << "opened without a media layer";
    } catch (const kit::Error &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удается загрузить драйвер мультимедиа"))) << e.what();
        EXPECT_TRUE(e.text().contains(QStringLiteral("qt_media.so"))) << e.what();
    }
    EXPECT_THROW(media.play(&player), kit::Error);
    EXPECT_EQ(media.state(&player), kit::Media::State::Closed);
}

// The first open may come while the loading thread still works, or after it
// has handed over (and the failure stayed silent): the same error either way.
TEST_F(MediaPluginTest, AMissingPluginMetWhileGettingReadyIsReportedByTheFirstOpen)
{
    QTemporaryFile clip;
    ASSERT_TRUE(clip.open());
    for (const bool handedOver : {false, true}) {
        kit::PluginMedia ahead{QStringLiteral("qt_media.so"), {noPlugins.path()}};
        EXPECT_NO_THROW(ahead.prepare(clip.fileName()));
        if (handedOver) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ahead.preparing(); }, 15000));
        }
        EXPECT_FALSE(ahead.loaded());
        try {
            ahead.open(&player, clip.fileName(), nullptr);
            ADD_FAILURE() << "opened without a media layer, handed over: " << handedOver;
        } catch (const kit::Error &e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удается загрузить драйвер мультимедиа"))) << e.what();
            EXPECT_TRUE(e.text().contains(noPlugins.path())) << e.what();
        }
        QCoreApplication::processEvents();  // a hand-over still on its way finds the work done
        EXPECT_FALSE(ahead.preparing());
        EXPECT_THROW(ahead.play(&player), kit::Error);
    }
}

}  // namespace
