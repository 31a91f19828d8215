// Picture loading by content (bitmaps and JPEG), and a sprite's see-through
// mask from its bottom-left pixel.
#include "kit/jpeg.h"
#include "kit/pictures.h"
#include "tests/fuzz/headless_app.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startHeadlessApplication();  // pixmaps need the application
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QImage image = kit::decodePicture(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    if (image.isNull()) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (image.width() > kit::kMaxPictureWidth || image.height() > kit::kMaxPictureHeight)
        std::abort();
    kit::seeThrough(image);
    return 0;
}
