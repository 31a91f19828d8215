#include "kit/application.h"
#include "kit/jpeg.h"
#include "kit/pictures.h"

#include <QFile>
#include <gtest/gtest.h>

static QByteArray builtPicture(const char *name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(Jpeg, DecodesAWholePictureAtItsSize)
{
    QString error;
    const QImage image = kit::decodeJpeg(builtPicture("title_wall.jpg"), &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(640, 480));
}

struct BrokenJpeg {
    const char *what;
    std::function<QByteArray(QByteArray)> damage;
};

class JpegFaults : public ::testing::TestWithParam<BrokenJpeg> {};

TEST_P(JpegFaults, GiveAClearErrorNeverAPicture)
{
    QString error;
    const QImage image = kit::decodeJpeg(GetParam().damage(builtPicture("title_wall.jpg")), &error);
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, JpegFaults,
    ::testing::Values(
        // A cut file decodes without a fatal error in libjpeg: it pads with grey and warns.
        BrokenJpeg{"truncated", [](QByteArray d) { return d.left(d.size() / 2); }},
        BrokenJpeg{"header only", [](QByteArray d) { return d.left(200); }},
        BrokenJpeg{"empty", [](QByteArray) { return QByteArray(); }},
        BrokenJpeg{"not a jpeg", [](QByteArray) { return QByteArray("\x13\x4f this is text, not a picture"); }},
        BrokenJpeg{"scrambled scan", [](QByteArray d) {
                       for (qsizetype i = d.size() / 3; i < d.size() - 2; i += 7)
                           d[i] = char(0xFF);
                       return d;
                   }}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.what);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(Pictures, BitmapsKeepTheirSizeAndSpritesSeeThroughTheirBottomLeftColour)
{
    const kit::Picture dwarf = kit::loadPicture(QStringLiteral("hall_dwarf.bmp"));
    EXPECT_EQ(dwarf.image.size(), QSize(99, 164));
    EXPECT_EQ(dwarf.image.pixelColor(0, dwarf.image.height() - 1), QColor(Qt::white));
    const QImage drawn = kit::seeThrough(dwarf.image).toImage();
    EXPECT_EQ(qAlpha(drawn.pixel(0, drawn.height() - 1)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), 255);
}

TEST(Pictures, AMissingOrBrokenAssetIsAnError)
{
    EXPECT_THROW(kit::loadPicture(QStringLiteral("no_such_picture.jpg")), kit::Error);
    QString error;
    EXPECT_TRUE(kit::decodePicture(QByteArray("BM broken bitmap"), &error).isNull());
}

TEST(Pictures, AtRatioTwoSpritesAndBackgroundsComeFromTheTwiceSizeArt)
{
    for (const char *asset : {"hall_dwarf.bmp", "hall.jpg"}) {
        SCOPED_TRACE(asset);
        const kit::Picture picture = kit::loadPicture(QLatin1String(asset));
        const QPixmap plain = kit::pictureForScreen(picture, 1, true);
        EXPECT_EQ(plain.size(), picture.image.size());
        EXPECT_EQ(plain.devicePixelRatio(), 1);

        const QPixmap sharp = kit::pictureForScreen(picture, 2, true);
        EXPECT_EQ(sharp.size(), picture.image.size() * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), picture.image.size());
    }
    // The sprite's white margin stays see-through at twice the size.
    const QImage dwarf = kit::pictureForScreen(kit::loadPicture(QStringLiteral("hall_dwarf.bmp")), 2, true).toImage();
    EXPECT_EQ(qAlpha(dwarf.pixel(0, dwarf.height() - 1)), 0);
    EXPECT_EQ(qAlpha(dwarf.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(dwarf.pixel(dwarf.width() / 2, dwarf.height() / 2)), 255);
}

TEST(Pictures, APictureWithoutTwiceSizeArtIsDrawnAsItIs)
{
    kit::Picture made{QImage(10, 10, QImage::Format_RGB32), QString()};
    made.image.fill(Qt::red);
    const QPixmap pixmap = kit::pictureForScreen(made, 2, false);
    EXPECT_EQ(pixmap.size(), QSize(10, 10));
    EXPECT_EQ(pixmap.devicePixelRatio(), 1);
}
