// JPEG decoding with libjpeg-turbo. A corrupt or truncated file is an error
// (libjpeg's warnings count as failures: a truncated file would otherwise
// decode to a grey-padded picture), never an exit or a crash. So is a header
// that warns or declares a picture larger than the game ever shows.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit {

// The largest picture the game decodes: twice its largest screen (640x480),
// room for pictures drawn at double density. A header that claims more is
// refused before any pixel memory is taken.
inline constexpr int kMaxPictureWidth = 2 * 640;
inline constexpr int kMaxPictureHeight = 2 * 480;

// Decodes `data` into an opaque RGB32 image. On failure returns a null image and puts
// libjpeg's message into *error.
QImage decodeJpeg(const QByteArray &data, QString *error);

}  // namespace kit
