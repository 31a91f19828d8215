// The JPEG wrapper: any bytes give a picture within the size cap or a null
// picture with a message, never a crash, a hang or a huge allocation.
#include "kit/jpeg.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QImage image = kit::decodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (image.isNull() ? error.isEmpty() : image.width() > kit::kMaxPictureWidth || image.height() > kit::kMaxPictureHeight)
        std::abort();
    return 0;
}
