/*
 * Checks picture decoding from raw bytes up to the pixmap drawn on screen. The decoders answer bad
 * data with a null image and an error text, while loadPicture, which takes an asset name, throws
 * kit::Error. Between them lie the size cap, tried with pictures made on the spot and with crafted
 * headers, and the choice of art for a screen's pixel ratio. The last tests run PicturesAhead
 * against loadPicture, which must return the same picture whether the early decode has finished,
 * is under way or never ran.
 */
#include "kit/application.h"
#include "kit/jpeg.h"
#include "kit/pictures.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <thread>

static QByteArray builtPicture(const char *name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name));
    // EXPECT and not ASSERT, because Google Test's fatal assertions can return only from void
    // functions. A file that won't open is recorded as a failure and the caller goes on with empty
    // bytes.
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
    // Takes the bytes by value, so a damage function may edit its argument and return it without
    // touching another case's data.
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
                       // The first third stays whole, then every seventh byte becomes 0xFF, the
                       // byte that introduces a JPEG marker. With 900 bytes that is 300, 307 and
                       // so on below 898; the last two, where a JPEG's end marker belongs, are
                       // never touched.
                       for (qsizetype i = d.size() / 3; i < d.size() - 2; i += 7)
                           d[i] = char(0xFF);
                       return d;
                   }}),
    [](const auto &info) {
        // Google Test accepts only letters, digits and underscores in a parameter's name, so
        // "header only" becomes header_only.
        QString name = QString::fromLatin1(info.param.what);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(Pictures, BitmapsKeepTheirSizeAndSpritesSeeThroughTheirBottomLeftColour)
{
    const kit::Picture dwarf = kit::loadPicture(QStringLiteral("hall_dwarf.bmp"));
    EXPECT_EQ(dwarf.image.size(), QSize(99, 164));
    EXPECT_EQ(dwarf.image.pixelColor(0, dwarf.image.height() - 1), QColor(Qt::white));
    const QImage drawn = kit::seeThrough(dwarf.image).toImage();
    // Rows count from the top, so height - 1 is the bottom one: in this 99x164 sprite the pixel
    // (0, 163) gives the see-through colour, and (49, 82) in the middle must stay opaque.
    EXPECT_EQ(qAlpha(drawn.pixel(0, drawn.height() - 1)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), 255);
}

TEST(Pictures, AMissingOrBrokenAssetIsAnError)
{
    EXPECT_THROW(kit::loadPicture(QStringLiteral("no_such_picture.jpg")), kit::Error);
    QString error;
    EXPECT_TRUE(kit::decodePicture(QByteArray("BM broken bitmap"), &error).isNull());
}

// Pictures of a given size in a given format, made on the spot.
static QByteArray pictureOfSize(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::darkYellow);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return data;
}

struct SizedPicture {
    const char *what;
    QSize size;
    const char *format;
    bool decodes;
};

// Printed by its name: Google Test would otherwise dump the struct's bytes,
// padding included.
void PrintTo(const SizedPicture &picture, std::ostream *out) { *out << picture.what; }

class PictureSizeCap : public ::testing::TestWithParam<SizedPicture> {};

TEST_P(PictureSizeCap, PicturesLargerThanTwiceTheLargestScreenAreRefused)
{
    QString error;
    const QImage image = kit::decodePicture(pictureOfSize(GetParam().size, GetParam().format), &error);
    if (GetParam().decodes) {
        EXPECT_EQ(image.size(), GetParam().size) << error.toStdString();
    } else {
        EXPECT_TRUE(image.isNull());
        // The wording is checked too, so that a decoder failing for some other reason can't pass
        // for the cap.
        EXPECT_TRUE(error.contains(QStringLiteral("larger than 1280x960"))) << error.toStdString();
    }
}

// The cap itself is allowed and one pixel more is not. The refused sizes are 1 pixel in the other
// direction, so width and height must each be checked: 1281x1 has far fewer pixels than 1280x960.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureSizeCap,
    ::testing::Values(SizedPicture{"jpeg_at_the_cap", {1280, 960}, "JPEG", true},
                      SizedPicture{"jpeg_one_column_too_wide", {1281, 1}, "JPEG", false},
                      SizedPicture{"jpeg_one_row_too_tall", {1, 961}, "JPEG", false},
                      SizedPicture{"bitmap_at_the_cap", {1280, 960}, "BMP", true},
                      SizedPicture{"bitmap_one_column_too_wide", {1281, 1}, "BMP", false},
                      SizedPicture{"bitmap_one_row_too_tall", {1, 961}, "BMP", false}),
    [](const auto &info) { return std::string(info.param.what); });

// 122 bytes whose header claims 30258x60422 pixels: refused at the header
// instead of taking gigabytes and half a minute to fail.
TEST(Jpeg, AHeaderClaimingAHugePictureIsRefusedAtOnce)
{
    const QByteArray bomb = QByteArray::fromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABMgD/2wBDAAMCAgMCAgMBAAICAwEAAP8AAgAAEQAAAAAAkwgFBQQBAAAAAAAAAAQIDAoMDAsKCwsNDhIQDQ4RAQsQ"
        "FBABABQVFP/AAAsI7AZ2MgEBEQAAAAD/2gAIAQEAAD/a/qGj/9k=");
    // fromBase64 skips characters it doesn't know by default, so a damaged literal would quietly
    // give other bytes; the length guards against that.
    ASSERT_EQ(bomb.size(), 122);
    QString error;
    EXPECT_TRUE(kit::decodeJpeg(bomb, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(Pictures, AtRatioTwoSpritesAndBackgroundsComeFromTheTwiceSizeArt)
{
    for (const char *asset : {"hall_dwarf.bmp", "hall.jpg"}) {
        SCOPED_TRACE(asset);
        const kit::Picture picture = kit::loadPicture(QLatin1String(asset));
        const QPixmap plain = kit::pictureForScreen(picture, 1, true);
        EXPECT_EQ(plain.size(), picture.image.size());
        EXPECT_EQ(plain.devicePixelRatio(), 1);

        // For the 99x164 dwarf this means 198x328 real pixels marked with ratio 2, which still
        // take up 99x164 on the screen.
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
    // Asked for ratio 2, it must come back at 10x10 and ratio 1, not enlarged or marked as sharp.
    const QPixmap pixmap = kit::pictureForScreen(made, 2, false);
    EXPECT_EQ(pixmap.size(), QSize(10, 10));
    EXPECT_EQ(pixmap.devicePixelRatio(), 1);
}

// Found by the fuzzer: a bitmap whose header gives a negative (top-down)
// height of -196604 slipped past the cap and decoded to 4x196604.
TEST(Pictures, ATopDownBitmapTallerThanTheCapIsRefused)
{
    const QByteArray bitmap = QByteArray::fromBase64(
        "Qk2GAAAAAAAAAHblAAAoAAAABAAAAAQA/f8BAAQAAAAAABAAAAAAAAAABAAAAAQAAAAAAAAAABAQ/8AAEQgACAAIAwERAAIRAQMRAf/EAAABFmOR/8QAFQEBAAAA");
    QString error;
    EXPECT_TRUE(kit::decodePicture(bitmap, &error).isNull());
    // The message gives the height without its sign, which shows that the cap was applied to the
    // number of rows.
    EXPECT_TRUE(error.contains(QStringLiteral("4x196604, larger than 1280x960"))) << error.toStdString();
}

// The start-up decodes the first screen's pictures on a second thread while the
// toolkit starts; the screen's own loading takes them, or waits for them.
TEST(PicturesAhead, ALoaderGetsThePictureAsDecodedWhicheverThreadComesFirst)
{
    // The reference is decoded before any PicturesAhead exists. It also needs decodeJpeg to accept
    // a null error pointer.
    const QImage direct = kit::decodeJpeg(builtPicture("title_wall.jpg"), nullptr);
    kit::Picture taken;
    {
        kit::PicturesAhead ahead(QStringLiteral("Form1"));
        std::thread second([&ahead] { ahead.decode(); });  // before, during or after the loader asks
        taken = kit::loadPicture(QStringLiteral("title_wall.jpg"));
        // The thread works on `ahead` by reference, so it must be joined before the scope destroys
        // that object.
        second.join();
    }
    EXPECT_EQ(taken.source, QStringLiteral("title_wall.jpg"));
    EXPECT_EQ(taken.image, direct);
}

TEST(PicturesAhead, NeitherANeverRunDecodeNorAMissingPictureLeavesALoaderWaiting)
{
    {
        // Destroyed without decode() ever being called; a loader that still counted on it would
        // hang at the next call.
        kit::PicturesAhead never(QStringLiteral("Form1"));
    }
    EXPECT_EQ(kit::loadPicture(QStringLiteral("title_wall.jpg")).image.size(), QSize(640, 480));

    kit::PicturesAhead broken(QStringLiteral("BadPicture"));  // names a picture the program lacks
    broken.decode();
    try {
        // `broken` is still alive here, so its failed decode must be marked as finished, and the
        // loader must then report the missing name itself.
        kit::loadPicture(QStringLiteral("no_such_picture.jpg"));
        FAIL() << "a missing picture loaded";
    } catch (const kit::Error &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("no_such_picture.jpg"))) << e.text().toStdString();
    }
}
