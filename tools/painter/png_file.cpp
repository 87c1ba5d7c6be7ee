// Qt's PNG writer leaves libpng to choose a filter for each row, and its
// choice stores most rows of these pictures as differences that deflate
// worse than the pixels themselves: lettering and lines on flat ground
// repeat exactly, and deflate finds those repeats best unfiltered. Rows left
// unfiltered, and grayscale for the Name pictures, make the compiled-in
// pictures about a quarter smaller.
#include "png_file.h"

#include <png.h>

namespace tt::painter {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp) {}

bool isGrey(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x])) {
                return false;
            }
        }
    }
    return true;
}

// rows holds the pixels in the layout of colorType, 8 bits a channel. libpng
// reports errors by a long jump back here; nothing between needs unwinding.
bool writePng(const QImage& rows, int colorType, QByteArray* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()),
                 static_cast<png_uint_32>(rows.height()), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) {
        png_write_row(png, rows.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray compactPng(const QImage& image) {
    QByteArray out;
    bool written = false;
    if (image.hasAlphaChannel()) {
        written =
            writePng(image.convertToFormat(QImage::Format_RGBA8888), PNG_COLOR_TYPE_RGBA, &out);
    } else if (isGrey(image)) {
        written =
            writePng(image.convertToFormat(QImage::Format_Grayscale8), PNG_COLOR_TYPE_GRAY, &out);
    } else {
        written = writePng(image.convertToFormat(QImage::Format_RGB888), PNG_COLOR_TYPE_RGB, &out);
    }
    return written ? out : QByteArray();
}

} // namespace tt::painter
