// PNG files as small as the format allows without changing a pixel.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tt::painter {

// The image as a PNG file: grayscale when every pixel is a shade of grey,
// RGB when it is opaque, RGBA otherwise; its rows unfiltered and deflated at
// the highest level. Empty if libpng fails.
QByteArray compactPng(const QImage& image);

} // namespace tt::painter
