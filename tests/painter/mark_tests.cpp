// Every mark of every Name where a reader looks for it, at 1x and at 2x:
// the letters and each mark are painted apart from the Name's lettering, the
// faults are looked for on those pixels, and the pictures the program carries
// are shown to be those very layers.
#include "assets/catalogue.h"
#include "core/numerology.h"
#include "mark_clearance.h"
#include "name_lettering.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using tt::assets::FindPicture;
using tt::assets::PictureId;
using tt::painter::NameLettering;
using tt::painter::ShapedGlyph;

constexpr char32_t Fatha = 0x064E;
constexpr char32_t Damma = 0x064F;
constexpr char32_t Kasra = 0x0650;
constexpr char32_t Sukun = 0x0652;

QSize catalogueSize(int n) {
    const auto* listed = FindPicture(PictureId("AllPic", n));
    return listed ? QSize(listed->width, listed->height) : QSize();
}

NameLettering letteringOf(int n, QSize size) {
    return tt::painter::letterName(tt::painter::nameFaces().front(), n, size);
}

std::string faultsOf(const NameLettering& lettering, QSize size, int scale) {
    std::string text;
    for (const tt::painter::MarkFault& f : tt::painter::markFaults(lettering, size, scale)) {
        text += " U+" + QString::number(lettering.glyphs[f.glyph].character, 16).toStdString() +
                " " + f.what.toStdString() + ";";
    }
    return text;
}

// Found by readers at 1x and 2x: a kasra lost in the tail of a final ع, a
// fatha run into ک, a sukun closed into a damma's loop, a dagger alif washed
// out to grey, a kasra floating far below its letter. None is left anywhere.
TEST(NameMarks, EveryMarkStandsClearAndReadsAtBothScales) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const QSize size = catalogueSize(n);
        const NameLettering lettering = letteringOf(n, size);
        ASSERT_FALSE(lettering.glyphs.empty()) << "Name " << n;
        for (int scale = 1; scale <= 2; ++scale) {
            EXPECT_EQ(faultsOf(lettering, size, scale), "")
                << "Name " << n << " at " << scale << "x";
        }
    }
}

// The measure above is worth only as much as the pictures are the layers it
// measured: each carried pixel is as dark as the letters and marks painted
// there, to the rounding of antialiasing.
TEST(NameMarks, TheCarriedPicturesAreTheLayersMeasured) {
    const struct {
        int scale;
        std::string (*path)(std::string_view);
    } scales[] = {{1, &tt::assets::ResourcePath}, {2, &tt::assets::ResourcePath2x}};
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const QSize size = catalogueSize(n);
        const NameLettering lettering = letteringOf(n, size);
        for (const auto& s : scales) {
            const QImage picture = QImage(QString::fromStdString(s.path(PictureId("AllPic", n))))
                                       .convertToFormat(QImage::Format_Grayscale8);
            QImage layers =
                tt::painter::paintLayer(lettering.letters, lettering.pen, size, s.scale);
            for (const ShapedGlyph& g : lettering.glyphs) {
                if (!g.mark) {
                    continue;
                }
                const QImage mark = tt::painter::paintLayer(g.ink, 0, size, s.scale);
                for (int y = 0; y < layers.height(); ++y) {
                    for (int x = 0; x < layers.width(); ++x) {
                        uchar& c = layers.scanLine(y)[x];
                        c = std::max(c, mark.constScanLine(y)[x]);
                    }
                }
            }
            ASSERT_EQ(picture.size(), layers.size()) << "Name " << n;
            int differing = 0;
            for (int y = 0; y < layers.height(); ++y) {
                for (int x = 0; x < layers.width(); ++x) {
                    const int darkness = 255 - picture.constScanLine(y)[x];
                    differing += std::abs(darkness - layers.constScanLine(y)[x]) > 48 ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << "Name " << n << " at " << s.scale << "x";
        }
    }
}

// The glyph of the first mark of a kind in a lettering.
ShapedGlyph& firstMark(NameLettering& lettering, char32_t kind) {
    const auto found =
        std::find_if(lettering.glyphs.begin(), lettering.glyphs.end(),
                     [kind](const ShapedGlyph& g) { return g.mark && g.character == kind; });
    EXPECT_NE(found, lettering.glyphs.end());
    return *found;
}

// A mark of one kind drawn in the outline of another, in its own place.
void redrawAs(NameLettering& lettering, char32_t kind, const ShapedGlyph& other) {
    ShapedGlyph& mark = firstMark(lettering, kind);
    const QPointF shift = mark.ink.boundingRect().center() - other.ink.boundingRect().center();
    mark.ink = other.ink.translated(shift);
}

// The measure finds each fault it is there for, in a lettering spoiled on
// purpose: the faults readers reported, made again.
TEST(NameMarks, TheMeasureFindsEachFault) {
    const struct {
        const char* fault;
        int name;
        QSize size;
        std::function<void(NameLettering&)> spoil;
        const char* found;
    } cases[] = {
        {"kasra in the letter's ink", 23, catalogueSize(23),
         [](NameLettering& l) {
             ShapedGlyph& kasra = firstMark(l, Kasra);
             const QRectF letter =
                 l.glyphs[static_cast<std::size_t>(kasra.base)].ink.boundingRect();
             kasra.ink.translate(letter.center() - kasra.ink.boundingRect().center());
         },
         "runs into a letter"},
        {"fatha lowered onto ک", 41, catalogueSize(41),
         [](NameLettering& l) {
             ShapedGlyph& fatha = firstMark(l, Fatha);
             const QRectF was = fatha.ink.boundingRect();
             QPainterPath columns;
             columns.addRect(QRectF(was.left(), was.bottom(), was.width(), 100));
             const QRectF kaf = l.glyphs[static_cast<std::size_t>(fatha.base)]
                                    .ink.intersected(columns)
                                    .boundingRect();
             fatha.ink.translate(0, kaf.top() + 2 - was.center().y());
         },
         "runs into a letter"},
        {"damma on the picture's edge", 3, catalogueSize(3),
         [](NameLettering& l) {
             ShapedGlyph& damma = firstMark(l, Damma);
             damma.ink.translate(0, -damma.ink.boundingRect().top());
         },
         "is cut by the edge"},
        {"sukun drawn as a damma", 29, catalogueSize(29),
         [](NameLettering& l) { redrawAs(l, Sukun, firstMark(l, Damma)); },
         "is a sukun that is no ring"},
        {"damma drawn as the sukun's ring", 29, catalogueSize(29),
         [](NameLettering& l) { redrawAs(l, Damma, firstMark(l, Sukun)); },
         "is a damma that reads as a sukun"},
        {"fatha as a hairline", 3, catalogueSize(3),
         [](NameLettering& l) {
             ShapedGlyph& fatha = firstMark(l, Fatha);
             const QRectF was = fatha.ink.boundingRect();
             fatha.ink = QPainterPath();
             fatha.ink.addRect(QRectF(was.left(), was.center().y(), was.width(), 0.3));
         },
         "is fainter than the letters"},
        // In the largest box a short Name leaves white all round it.
        {"kasra far from every letter", 3, tt::painter::LargestNamePicture,
         [](NameLettering& l) {
             ShapedGlyph& kasra = firstMark(l, Kasra);
             kasra.ink.translate(QPointF(3, 3) - kasra.ink.boundingRect().topLeft());
         },
         "floats loose of its letter"},
    };
    for (const auto& c : cases) {
        NameLettering lettering = letteringOf(c.name, c.size);
        ASSERT_EQ(faultsOf(lettering, c.size, 1), "") << c.fault;
        c.spoil(lettering);
        EXPECT_NE(faultsOf(lettering, c.size, 1).find(c.found), std::string::npos)
            << c.fault << ":" << faultsOf(lettering, c.size, 1);
    }
}

// A mark with a fault is moved until it has none: a kasra set into the
// letter is taken out of it again.
TEST(NameMarks, ClearingMovesAMarkOutOfTheLetters) {
    const QSize size = catalogueSize(23);
    NameLettering lettering = letteringOf(23, size);
    ShapedGlyph& kasra = firstMark(lettering, Kasra);
    const QRectF letter = lettering.glyphs[static_cast<std::size_t>(kasra.base)].ink.boundingRect();
    kasra.ink.translate(0, letter.bottom() - kasra.ink.boundingRect().center().y());
    ASSERT_NE(faultsOf(lettering, size, 1), "");
    tt::painter::clearMarks(lettering, size);
    EXPECT_EQ(faultsOf(lettering, size, 1), "");
    EXPECT_EQ(faultsOf(lettering, size, 2), "");
}

} // namespace
