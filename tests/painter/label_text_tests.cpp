// The pictures of the text the windows' labels lettered: the number labels'
// glyph strips, the web address and the notice's word over its value.
#include "assets/catalogue.h"
#include "assets/digit_faces.h"
#include "assets/guidance.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

using tt::assets::DigitFace;

QImage picture(std::string_view id, int scale) {
    const std::string path =
        scale == 1 ? tt::assets::ResourcePath(id) : tt::assets::ResourcePath2x(id);
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_Grayscale8);
}

// A cell of a strip in the picture's own pixels.
QImage cellOf(const QImage& strip, const DigitFace& face, int cell, int quarter, int scale) {
    return strip.copy(tt::assets::CellLeft(face, cell) * scale, quarter * face.lineHeight * scale,
                      tt::assets::CellWidth(face, cell) * scale, face.lineHeight * scale);
}

// The mean x of the ink, weighed by its coverage; -1 for no ink.
double inkCentre(const QImage& cell) {
    double sum = 0, weight = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const int grey = cell.constScanLine(y)[x];
            sum += grey * x;
            weight += grey;
        }
    return weight > 0 ? sum / weight : -1;
}

bool columnClear(const QImage& cell, int x) {
    for (int y = 0; y < cell.height(); ++y)
        if (cell.constScanLine(y)[x] != 0)
            return false;
    return true;
}

class GlyphStrips : public testing::TestWithParam<int> {};

// Every glyph has ink inside its cell, clear of the cell's edges, so no
// glyph spills into its neighbour; each row holds the glyphs a quarter pixel
// further right than the row above, as the labels pick them.
TEST_P(GlyphStrips, HoldEachGlyphInItsCellAtEachQuarterPixel) {
    const int scale = GetParam();
    for (const DigitFace* face : tt::assets::DigitFaces) {
        const QImage strip = picture(face->picture, scale);
        ASSERT_FALSE(strip.isNull()) << face->picture;
        for (int cell = 0; cell < static_cast<int>(tt::assets::DigitCharacters.size()); ++cell) {
            SCOPED_TRACE(testing::Message() << face->picture << " cell " << cell);
            const double first = inkCentre(cellOf(strip, *face, cell, 0, scale));
            ASSERT_GT(first, 0);
            for (int quarter = 0; quarter < tt::assets::QuarterPixels; ++quarter) {
                const QImage glyph = cellOf(strip, *face, cell, quarter, scale);
                EXPECT_TRUE(columnClear(glyph, 0)) << "quarter " << quarter;
                EXPECT_TRUE(columnClear(glyph, glyph.width() - 1)) << "quarter " << quarter;
                EXPECT_NEAR(inkCentre(glyph) - first, quarter * scale / 4.0, 0.08 * scale)
                    << "quarter " << quarter;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GlyphStrips, testing::Values(1, 2));

// The digits are told apart: no two cells hold the same glyph.
TEST(GlyphStrips, HoldElevenDifferentGlyphs) {
    for (const DigitFace* face : tt::assets::DigitFaces) {
        const QImage strip = picture(face->picture, 1);
        const int cells = static_cast<int>(tt::assets::DigitCharacters.size());
        for (int a = 0; a < cells; ++a)
            for (int b = a + 1; b < cells; ++b) {
                const QImage first = cellOf(strip, *face, a, 0, 1);
                const QImage second = cellOf(strip, *face, b, 0, 1);
                EXPECT_TRUE(first.size() != second.size() || first != second)
                    << face->picture << " cells " << a << " and " << b;
            }
    }
}

// Red letters on a clear ground, from the left edge, in the label's top line.
TEST(WebAddress, IsRedLettersOnAClearGround) {
    for (const int scale : {1, 2}) {
        const std::string path = scale == 1 ? tt::assets::ResourcePath("WebAddress")
                                            : tt::assets::ResourcePath2x("WebAddress");
        const QImage address =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(address.size(), QSize(97, 25) * scale);
        int inked = 0, left = address.width(), bottom = -1;
        for (int y = 0; y < address.height(); ++y)
            for (int x = 0; x < address.width(); ++x) {
                const QRgb p = address.pixel(x, y);
                if (qAlpha(p) < 128)
                    continue;
                ++inked;
                left = std::min(left, x);
                bottom = std::max(bottom, y);
                EXPECT_TRUE(qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60)
                    << scale << "x at " << x << "," << y;
            }
        EXPECT_GT(inked, 60 * scale * scale);
        EXPECT_LE(left, 2 * scale);
        EXPECT_LT(bottom, 15 * scale);
        EXPECT_EQ(qAlpha(address.pixel(address.width() - 1, address.height() - 1)), 0);
    }
}

// The no-match notice letters the word over the value it searched in the
// upper half of the value's place, in its orange; the empty-name notice,
// which says no value, leaves that place bare.
TEST(Notices, OnlyTheNoMatchNoticeLettersTheValuesWord) {
    const QRect word(tt::assets::SearchedValueLeft, tt::assets::SearchedValueTop,
                     tt::assets::SearchedValueWidth, tt::assets::SearchedValueHeight / 2);
    const auto orangePixels = [&word](std::string_view id) {
        const QImage notice = QImage(QString::fromStdString(tt::assets::ResourcePath(id)))
                                  .convertToFormat(QImage::Format_RGB32);
        int orange = 0;
        for (int y = word.top(); y <= word.bottom(); ++y)
            for (int x = word.left(); x <= word.right(); ++x) {
                const QRgb p = notice.pixel(x, y);
                orange += qRed(p) > 150 && qGreen(p) < 140 && qBlue(p) < 90 ? 1 : 0;
            }
        return orange;
    };
    EXPECT_GT(orangePixels("NoAl/1"), 40);
    EXPECT_EQ(orangePixels("NoAl/2"), 0);
}

} // namespace
