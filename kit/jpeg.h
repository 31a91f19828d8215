// JPEG decoding with libjpeg-turbo. A corrupt or truncated file is an error
// (libjpeg's warnings count as failures: a truncated file would otherwise
// decode to a grey-padded picture), never an exit or a crash.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit {

// Decodes `data` into an opaque RGB32 image. On failure returns a null image and puts
// libjpeg's message into *error.
QImage decodeJpeg(const QByteArray &data, QString *error);

}  // namespace kit
