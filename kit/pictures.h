// Pictures built into the program: JPEG (decoded with libjpeg) and bitmaps.
#pragma once
#include "kit/controls.h"

namespace kit {

// Loads the named picture asset (e.g. "title_wall.jpg"). Throws kit::Error with
// a clear message when it is missing or cannot be decoded.
Picture loadPicture(const QString &asset);

// Decodes picture data by its content (JPEG or BMP); null image and *error on failure.
QImage decodePicture(const QByteArray &data, QString *error);

// The picture as a see-through control draws it: pixels of the bottom-left
// pixel's colour left out.
QPixmap seeThrough(const QImage &image);

}  // namespace kit
