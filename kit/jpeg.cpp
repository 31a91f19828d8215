#include "kit/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Everything libjpeg touches lives in plain C structs: longjmp skips destructors.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    int warnings;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onFatal(j_common_ptr info)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, err->message);
    std::longjmp(err->escape, 1);
}

extern "C" void onMessage(j_common_ptr info, int level)
{
    auto *err = reinterpret_cast<ErrorManager *>(info->err);
    if (level < 0 && err->warnings++ == 0)  // a warning: keep the first one's text
        info->err->format_message(info, err->message);
}

struct Decoded {
    unsigned width, height;
    int ok;
};

// Decodes into `rows` (allocated by the caller through `alloc`); C-style so that
// setjmp shares its frame with no C++ object.
Decoded decodeInto(const unsigned char *data, unsigned long size, ErrorManager *err,
                   unsigned char *(*alloc)(void *ctx, unsigned w, unsigned h, unsigned *stride), void *ctx)
{
    jpeg_decompress_struct info;
    Decoded result = {0, 0, 0};
    info.err = jpeg_std_error(&err->base);
    err->base.error_exit = onFatal;
    err->base.emit_message = onMessage;
    err->warnings = 0;
    err->message[0] = 0;
    if (setjmp(err->escape)) {
        jpeg_destroy_decompress(&info);
        return result;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Refuse before anything is sized from the header: a few bytes can claim
    // gigapixels, and a header that already warns will not decode cleanly.
    if (err->warnings == 0
        && (info.image_width > unsigned(kit::kMaxPictureWidth) || info.image_height > unsigned(kit::kMaxPictureHeight)))
        std::snprintf(err->message, sizeof err->message, "The picture is %ux%u, larger than %dx%d",
                      info.image_width, info.image_height, kit::kMaxPictureWidth, kit::kMaxPictureHeight);
    if (err->warnings > 0 || err->message[0]) {
        jpeg_destroy_decompress(&info);
        return result;
    }
    // Straight into the layout of QImage::Format_RGB32, the screen's own:
    // the pixmap made from it then shares its pixels instead of converting a copy.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX;
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    unsigned stride = 0;
    unsigned char *pixels = alloc(ctx, info.output_width, info.output_height, &stride);
    if (!pixels) {
        std::strcpy(err->message, "Out of memory for the picture");
        jpeg_destroy_decompress(&info);
        return result;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + std::size_t(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    result.width = info.output_width;
    result.height = info.output_height;
    result.ok = err->warnings == 0;
    jpeg_destroy_decompress(&info);
    return result;
}

unsigned char *allocImage(void *ctx, unsigned w, unsigned h, unsigned *stride)
{
    auto *image = static_cast<QImage *>(ctx);
    *image = QImage(int(w), int(h), QImage::Format_RGB32);
    if (image->isNull())
        return nullptr;
    *stride = unsigned(image->bytesPerLine());
    return image->bits();
}

}  // namespace

namespace kit {

QImage decodeJpeg(const QByteArray &data, QString *error)
{
    ErrorManager err;
    QImage image;
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("Empty input file");
        return {};
    }
    const Decoded d = decodeInto(reinterpret_cast<const unsigned char *>(data.constData()),
                                 static_cast<unsigned long>(data.size()), &err, allocImage, &image);
    if (!d.ok) {
        if (error)
            *error = QString::fromLocal8Bit(err.message);
        return {};
    }
    return image;
}

}  // namespace kit
