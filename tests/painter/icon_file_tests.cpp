// The Windows icon: an .ico file that a reader of the format takes apart
// into the very images it was made of, each at its own size.
#include "icon_file.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage marked(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A pixel in one corner tells the images apart beyond their size.
    image.setPixel(side - 1, 0, colour);
    return image;
}

TEST(IconFile, HoldsEveryImageAtItsSizeUpTo256) {
    const std::vector<int> sides = {16, 32, 48, 256};
    std::vector<QImage> images;
    for (std::size_t i = 0; i < sides.size(); ++i)
        images.push_back(marked(sides[i], qRgba(10 * int(i), 200, 30, 255)));
    QByteArray ico = tt::painter::icoFile(images);
    ASSERT_FALSE(ico.isEmpty());

    QBuffer buffer(&ico);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), int(sides.size()));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(int(i)));
        const QImage read = reader.read();
        ASSERT_EQ(read.size(), QSize(sides[i], sides[i])) << "image " << i;
        EXPECT_EQ(read.pixel(sides[i] - 1, 0), images[i].pixel(sides[i] - 1, 0)) << "image " << i;
        EXPECT_EQ(qAlpha(read.pixel(0, sides[i] - 1)), 0) << "image " << i;
    }
}

TEST(IconFile, RefusesWhatAnIconCannotHold) {
    EXPECT_TRUE(tt::painter::icoFile({QImage(512, 512, QImage::Format_ARGB32)}).isEmpty());
    EXPECT_TRUE(tt::painter::icoFile({QImage(32, 16, QImage::Format_ARGB32)}).isEmpty());
    EXPECT_TRUE(tt::painter::icoFile({QImage()}).isEmpty());
}

} // namespace
