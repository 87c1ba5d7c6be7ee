// The lettering as a reader of an Urdu mushaf sees it, checked on the
// pictures the program carries: no mark that reads as another letter, the
// Name of Allah never the smallest on the page, the booklet's colours
// readable on its blue.
#include "assets/catalogue.h"
#include "core/numerology.h"
#include "name_lettering.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using tt::assets::FindPicture;
using tt::assets::PictureId;
using tt::assets::ResourcePath;

constexpr char32_t Fatha = 0x064E;
constexpr char32_t Kasra = 0x0650;
constexpr char32_t Shadda = 0x0651;
constexpr char32_t Sukun = 0x0652;
constexpr char32_t Keheh = 0x06A9;

QSize catalogueSize(int n) {
    const auto* listed = FindPicture(PictureId("AllPic", n));
    return listed ? QSize(listed->width, listed->height) : QSize();
}

QImage namePicture(int n) {
    return QImage(QString::fromStdString(ResourcePath(PictureId("AllPic", n))))
        .convertToFormat(QImage::Format_RGB32);
}

tt::painter::NameLettering letteringOf(int n) {
    return tt::painter::letterName(tt::painter::nameFaces().front(), n, catalogueSize(n));
}

// Darker than the middle grey: ink, not the fringe of antialiasing.
bool isInk(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 0x80;
}

// The pixels a glyph covers in the picture.
QRect pixelsOf(const tt::painter::ShapedGlyph& g) {
    return g.ink.boundingRect().toAlignedRect();
}

// A mark of the given kind and the letter it sits on.
struct MarkOnLetter {
    int name;
    tt::painter::ShapedGlyph mark;
    tt::painter::ShapedGlyph letter;
    std::vector<tt::painter::ShapedGlyph> sameLetterMarks;
};

std::vector<MarkOnLetter> marksOfKind(char32_t kind) {
    std::vector<MarkOnLetter> found;
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const tt::painter::NameLettering l = letteringOf(n);
        for (const auto& g : l.glyphs) {
            if (!g.mark || g.character != kind || g.base < 0) {
                continue;
            }
            MarkOnLetter m{n, g, l.glyphs[static_cast<std::size_t>(g.base)], {}};
            for (const auto& other : l.glyphs) {
                if (other.mark && other.base == g.base) {
                    m.sameLetterMarks.push_back(other);
                }
            }
            found.push_back(m);
        }
    }
    return found;
}

// The catalogue's sizes are the rule's: a Name's ink at the common writing
// size with its margin, within the limits of the results window. Five Names
// were written with a hamza on the alif (66, 72, 101, 128) or the dots of ی
// under it (104) when their sizes were fixed; written the Indo-Pak way their
// ink has another size, and their pictures keep theirs: the Name stands in
// it at the common writing size, or all but.
TEST(NameLettering, PictureSizesFollowTheirRule) {
    constexpr int KeptLarger[] = {66, 72, 101, 104, 128};
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const QSize rule = tt::painter::nameSizeByRule(n);
        if (std::find(std::begin(KeptLarger), std::end(KeptLarger), n) == std::end(KeptLarger)) {
            EXPECT_EQ(catalogueSize(n), rule) << "Name " << n;
            continue;
        }
        EXPECT_NE(catalogueSize(n), rule) << "Name " << n << " follows its rule again";
        EXPECT_GE(letteringOf(n).em, 0.95 * tt::painter::NameWritingSize) << "Name " << n;
    }
}

// A fatha close above the top stroke of ک, and parallel to it, reads as the
// second stroke of گ (faces set it 2 to 5 pixels above the stroke at 1x):
// there must be clear white between them, more than any of those faces left.
TEST(NameLettering, AFathaOverKafStandsClearOfItsStroke) {
    int checked = 0;
    for (const MarkOnLetter& m : marksOfKind(Fatha)) {
        if (m.letter.character != Keheh) {
            continue;
        }
        ++checked;
        const QImage image = namePicture(m.name);
        const QRect fatha = pixelsOf(m.mark);
        int lowest = -1;
        for (int y = fatha.top(); y <= fatha.bottom(); ++y) {
            for (int x = fatha.left(); x <= fatha.right(); ++x) {
                lowest = isInk(image, x, y) ? y : lowest;
            }
        }
        ASSERT_GE(lowest, 0) << "Name " << m.name << ": no fatha in its place";
        int gap = 0;
        for (int y = lowest + 1; y < image.height(); ++y, ++gap) {
            bool ink = false;
            for (int x = fatha.left() - 1; x <= fatha.right() + 1; ++x) {
                ink = ink || isInk(image, x, y);
            }
            if (ink) {
                break;
            }
        }
        EXPECT_GE(gap, 5) << "Name " << m.name << ": the fatha over ک is " << gap
                          << " pixels above its stroke";
    }
    EXPECT_GE(checked, 5); // کبیر، کریم، کافی، حکم، متکبر at least
}

// At 1x a sukun must keep white inside its ink, or it is a dot and عَدْل
// reads عَذْل: the letters' pen must not have closed it.
TEST(NameLettering, ASukunKeepsItsCounterOpenAt1x) {
    const std::vector<MarkOnLetter> sukuns = marksOfKind(Sukun);
    ASSERT_GE(sukuns.size(), 3U); // عدل، محمود، رحمن at least
    for (const MarkOnLetter& m : sukuns) {
        const QImage image = namePicture(m.name);
        const QRect inside = pixelsOf(m.mark).adjusted(1, 1, -1, -1);
        bool open = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                open = open || qGray(image.pixel(x, y)) >= 0xC0;
            }
        }
        EXPECT_TRUE(open) << "Name " << m.name << ": the sukun is a solid blob";
    }
}

// Readers of Indo-Pak mushafs look for the kasra of a letter with shadda
// below the letter; drawn under the shadda it may be read as a fatha.
TEST(NameLettering, TheKasraOfALetterWithShaddaGoesBelowIt) {
    int checked = 0;
    for (const MarkOnLetter& m : marksOfKind(Kasra)) {
        const auto shadda =
            std::find_if(m.sameLetterMarks.begin(), m.sameLetterMarks.end(),
                         [](const tt::painter::ShapedGlyph& g) { return g.character == Shadda; });
        if (shadda == m.sameLetterMarks.end()) {
            continue;
        }
        ++checked;
        const QRectF kasra = m.mark.ink.boundingRect();
        EXPECT_GT(kasra.top(), shadda->ink.boundingRect().bottom()) << "Name " << m.name;
        EXPECT_GT(kasra.center().y(), m.letter.ink.boundingRect().center().y())
            << "Name " << m.name << ": the kasra is not below its letter";
    }
    EXPECT_GE(checked, 4); // مصور، مقدم، مؤخر، متکبر at least
}

int inkHeight(const QImage& image) {
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

TEST(NameLettering, TheNameOfAllahIsNotLetteredSmallerThanTheOthers) {
    std::vector<int> heights;
    for (int n = 2; n <= tt::NameTotal; ++n) {
        heights.push_back(inkHeight(namePicture(n)));
    }
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_GE(inkHeight(namePicture(1)), heights[heights.size() / 2]);
}

// ------------------------------------------------------------ booklet colours

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The headings and notes carry the instructions for reciting: their red,
// like the blue of the text, must read on the page blue at 4.5:1 at least.
// The fullest-covered pixel of each colour on the pages is its ink.
TEST(BookletColours, LetteringContrastsWithThePageAtLeast4AndAHalfTo1) {
    constexpr QRgb PageBlue = 0xFFB0DFFF;
    QRgb darkestRed = PageBlue;
    QRgb darkestBlue = PageBlue;
    for (int n = 1; n <= 10; ++n) {
        const QImage page = QImage(QString::fromStdString(ResourcePath(PictureId("Pics", n))))
                                .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                QRgb& darkest = qRed(c) > qBlue(c) ? darkestRed : darkestBlue;
                darkest = luminance(c) < luminance(darkest) ? c : darkest;
            }
        }
    }
    ASSERT_NE(darkestRed, PageBlue) << "no red lettering on the pages";
    EXPECT_GE(contrast(darkestRed, PageBlue), 4.5) << std::hex << darkestRed;
    EXPECT_GE(contrast(darkestBlue, PageBlue), 4.5) << std::hex << darkestBlue;
}

} // namespace
