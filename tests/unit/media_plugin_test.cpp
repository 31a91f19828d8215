// The media layer loaded on first use: nothing is loaded until a file is
// opened or played, a name that cannot be opened fails as it always did, and a
// plugin that cannot be found is an error the error box can show.
#include "kit/application.h"
#include "kit/media_plugin.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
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

}  // namespace
