/*
 * Decodes the pictures built into the program and turns them into pixmaps for drawing. loadPicture
 * hands out an asset that a PicturesAhead object decoded earlier, or decodes it on the spot;
 * pictureForScreen then picks the normal or twice-size art and applies the see-through colour. The
 * future and the table of pictures decoded ahead are shared between threads under one mutex. A
 * PicturesAhead must be constructed before the loads it is to help, since its constructor
 * publishes the future they wait on.
 */
#include "kit/pictures.h"

#include "kit/application.h"
#include "kit/jpeg.h"
#include "kit/layout_file.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <mutex>

namespace kit {

QImage decodePicture(const QByteArray &data, QString *error)
{
    if (data.startsWith("\xFF\xD8") || !data.startsWith("BM"))
        return decodeJpeg(data, error);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "bmp");
    // Refused on the header's word, as JPEG pictures are, before any pixel
    // memory. A top-down bitmap gives its height as a negative number.
    const QSize size = reader.size();
    // Both signs are compared without qAbs, because the most negative int has no positive
    // counterpart; the message below widens to qint64 for the same reason.
    auto tooLarge = [](QSize s) {
        return s.width() > kMaxPictureWidth || s.width() < -kMaxPictureWidth || s.height() > kMaxPictureHeight
               || s.height() < -kMaxPictureHeight;
    };
    auto refuse = [&](QSize s) {
        if (error)
            *error = QStringLiteral("The picture is %1x%2, larger than %3x%4")
                         .arg(qAbs(qint64(s.width()))).arg(qAbs(qint64(s.height()))).arg(kMaxPictureWidth).arg(kMaxPictureHeight);
        return QImage();
    };
    // A header that cannot be read gives an invalid size, -1x-1, which passes here; read() then
    // fails and its error is reported below.
    if (tooLarge(size))
        return refuse(size);
    QImage image = reader.read();
    if (tooLarge(image.size()))  // the header said less than the decoder made
        return refuse(image.size());
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

namespace {
std::mutex aheadMutex;
std::shared_future<void> aheadDone;  // valid while pictures are on their way
// The first load that asks for a picture takes it out, so a second load of the same asset decodes
// it anew.
QHash<QString, Picture> decodedAhead;

Picture decodeAsset(const QString &asset)
{
    QFile file(QStringLiteral(":/pictures/") + asset);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Picture \"%1\" is not built into the program").arg(asset));
    QString error;
    QImage image = decodePicture(file.readAll(), &error);
    if (image.isNull())
        throw Error(QStringLiteral("Picture \"%1\" cannot be read: %2").arg(asset, error));
    return {image, asset};
}
}  // namespace

PicturesAhead::PicturesAhead(const QString &layoutName) : layoutName_(layoutName)
{
    const std::lock_guard lock(aheadMutex);
    aheadDone = done_.get_future().share();
}

PicturesAhead::~PicturesAhead()
{
    // A promise can be set only once; a second set_value would throw std::future_error.
    if (!decoded_)
        done_.set_value();
}

void PicturesAhead::decode()
{
    try {
        const QJsonObject layout = readLayout(QStringLiteral(":/layouts"), layoutName_);
        for (const QJsonValue &control : layout.value(QStringLiteral("controls")).toArray()) {
            const QString asset = control.toObject().value(QStringLiteral("picture")).toString();
            if (asset.isEmpty())
                continue;
            Picture picture = decodeAsset(asset);
            const std::lock_guard lock(aheadMutex);
            decodedAhead.insert(asset, std::move(picture));
        }
    } catch (const Error &) {
        // The screen's own loading meets the same fault and reports it.
    }
    decoded_ = true;
    // Reached after a caught Error too: pictures stored before it are still used, and loadPicture
    // decodes the rest.
    done_.set_value();
}

Picture loadPicture(const QString &asset)
{
    std::shared_future<void> pending;
    {
        // The future is copied under the lock but waited on without it: decode() needs the same
        // mutex to store each picture, so waiting with it held would deadlock.
        const std::lock_guard lock(aheadMutex);
        pending = aheadDone;
    }
    if (pending.valid()) {
        pending.wait();
        const std::lock_guard lock(aheadMutex);
        if (decodedAhead.contains(asset))
            return decodedAhead.take(asset);
    }
    return decodeAsset(asset);
}

QPixmap seeThrough(const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (image.isNull())
        return pixmap;
    const QColor key = image.pixelColor(0, image.height() - 1);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    return pixmap;
}

// The twice-size art of a picture asset: "hall.jpg" -> ":/pictures/hall@2x.jpg".
// Null when the build has none or it does not match the picture's size.
static QImage twiceSizeArt(const Picture &picture)
{
    const int dot = picture.source.lastIndexOf(QLatin1Char('.'));
    QFile file(QStringLiteral(":/pictures/") + picture.source.left(dot) + QStringLiteral("@2x") + picture.source.mid(dot));
    QImage image;
    if (dot > 0 && file.open(QIODevice::ReadOnly)) {
        QString error;
        image = decodePicture(file.readAll(), &error);
        // A 320x200 picture needs art of exactly 640x400. Art that fails to decode also ends up
        // null, and the picture itself is drawn.
        if (image.size() != picture.image.size() * 2)
            image = QImage();
    }
    return image;
}

QPixmap pictureForScreen(const Picture &picture, qreal devicePixelRatio, bool seeThroughColour)
{
    const QImage art = devicePixelRatio > 1 && !picture.source.isEmpty() ? twiceSizeArt(picture) : QImage();
    const QImage &image = art.isNull() ? picture.image : art;
    QPixmap pixmap = seeThroughColour ? seeThrough(image) : QPixmap::fromImage(image);
    // The ratio is the art's, not the screen's: on a screen of ratio 1.5, art of 640x400 still has
    // a logical size of 320x200.
    if (!art.isNull())
        pixmap.setDevicePixelRatio(2);
    return pixmap;
}

}  // namespace kit
