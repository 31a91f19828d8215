// Pictures built into the program: JPEG (decoded with libjpeg) and bitmaps.
#pragma once
#include "kit/controls.h"

#include <future>

namespace kit {

// Loads the named picture asset (e.g. "title_wall.jpg"). Throws kit::Error with
// a clear message when it is missing or cannot be decoded.
Picture loadPicture(const QString &asset);

// The pictures a screen's layout names (":/layouts/NAME.json"), decoded ahead
// on another thread while the toolkit starts: the program's first screen
// shows sooner. decode() runs once, on any thread; until it has run,
// loadPicture waits for it instead of decoding the same picture twice. A
// picture decode() could not make is left to loadPicture, which reports it.
class PicturesAhead {
public:
    explicit PicturesAhead(const QString &layoutName);
    ~PicturesAhead();  // if decode() never ran, loadPicture stops waiting
    PicturesAhead(const PicturesAhead &) = delete;
    PicturesAhead &operator=(const PicturesAhead &) = delete;
    void decode();

private:
    QString layoutName_;
    std::promise<void> done_;
    bool decoded_ = false;
};

// Decodes picture data by its content (JPEG or BMP); null image and *error on failure.
QImage decodePicture(const QByteArray &data, QString *error);

// The picture as a see-through control draws it: pixels of the bottom-left
// pixel's colour left out.
QPixmap seeThrough(const QImage &image);

// The picture as drawn on a screen of the given device pixel ratio. Above 1 it
// comes from the art rendered at twice the size (NAME@2x.EXT, built beside
// every picture) so that lines stay sharp; the pixmap's own ratio is 2 and its
// logical size the picture's. At 1, or for a picture without such art, the
// picture itself. Sprites keep their see-through colour at either size.
QPixmap pictureForScreen(const Picture &picture, qreal devicePixelRatio, bool seeThroughColour);

}  // namespace kit
