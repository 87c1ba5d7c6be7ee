// The pictures for screens of twice the pixel density, as the program carries
// them: each must be its ordinary picture painted again at twice the size,
// with the same layout, and not the ordinary picture enlarged.
#include "assets/catalogue.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using tt::assets::Catalogue;
using tt::assets::PictureId;
using tt::assets::ResourcePath;
using tt::assets::ResourcePath2x;

QImage ordinary(std::string_view id) {
    return QImage(QString::fromStdString(ResourcePath(id))).convertToFormat(QImage::Format_RGB32);
}

QImage sharp(std::string_view id) {
    return QImage(QString::fromStdString(ResourcePath2x(id))).convertToFormat(QImage::Format_RGB32);
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(SharpPictures, EachIsCarriedAtTwiceItsCatalogueSize) {
    for (const auto& listed : Catalogue()) {
        const QImage image(QString::fromStdString(ResourcePath2x(listed.id)));
        ASSERT_FALSE(image.isNull()) << listed.id;
        EXPECT_EQ(image.size(), QSize(listed.width, listed.height) * 2) << listed.id;
        EXPECT_EQ(image.hasAlphaChannel(), listed.id == "Icon" || listed.id == "WebAddress")
            << listed.id;
    }
}

// The largest mean difference between the sharp picture brought down to the
// ordinary size and the ordinary picture, over blocks of Block x Block
// pixels. Painted from one layout the two differ only in how their edges are
// smoothed; a line of text or a frame in another place shows as a block of
// large difference.
constexpr int Block = 12;

double worstBlockDifference(const QImage& small, const QImage& big) {
    const QImage reduced =
        big.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double worst = 0;
    for (int by = 0; by < small.height(); by += Block) {
        for (int bx = 0; bx < small.width(); bx += Block) {
            long sum = 0;
            int count = 0;
            for (int y = by; y < std::min(by + Block, small.height()); ++y) {
                for (int x = bx; x < std::min(bx + Block, small.width()); ++x) {
                    sum += channelDistance(small.pixel(x, y), reduced.pixel(x, y));
                    ++count;
                }
            }
            worst = std::max(worst, static_cast<double>(sum) / count);
        }
    }
    return worst;
}

constexpr double SameLayout = 16;

// Text as the labels lettered it is Qt's hinted glyphs at each density, as
// the labels had them on such screens: at twice the pixels hinting puts a
// glyph's stems and baseline up to half a pixel elsewhere, which in small
// dense lettering moves a block's mean further. A glyph in another cell or
// line still differs by far more.
bool isHintedText(std::string_view id) {
    return id == "ValueDigits" || id == "RowDigits" || id == "WebAddress";
}
constexpr double SameHintedLayout = 48;

TEST(SharpPictures, HaveTheLayoutOfTheirOrdinaryPicture) {
    for (const auto& listed : Catalogue()) {
        EXPECT_LT(worstBlockDifference(ordinary(listed.id), sharp(listed.id)),
                  isHintedText(listed.id) ? SameHintedLayout : SameLayout)
            << listed.id;
    }
}

// The measure above must see a layout that moved: a booklet page whose lines
// sit two pixels lower, as a layout measured again at the larger size might
// place them.
TEST(SharpPictures, TheLayoutMeasureSeesLinesMovedByTwoPixels) {
    const QImage page = ordinary("Pics/1");
    QImage moved = page;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            moved.setPixel(x, y, page.pixel(x, std::max(0, y - 2)));
        }
    }
    EXPECT_GT(worstBlockDifference(moved, sharp("Pics/1")), SameLayout);
}

// The share of pixels that are in passing from one colour of the picture to
// another: neither ground nor ink nor frame. Lettering painted at twice the
// size has half as many such pixels for its area; an enlarged picture,
// smoothly or blockily, has at least as many as the ordinary one.
double passingShare(const QImage& image, std::initializer_list<QRgb> solid) {
    long passing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            passing += std::all_of(solid.begin(), solid.end(),
                                   [c](QRgb s) { return channelDistance(c, s) > 24; })
                           ? 1
                           : 0;
        }
    }
    return static_cast<double>(passing) / (image.width() * image.height());
}

struct Lettered {
    std::vector<std::string> ids;
    std::initializer_list<QRgb> solid;
};

std::vector<std::string> list(std::string_view name, int first, int last) {
    std::vector<std::string> ids;
    for (int n = first; n <= last; ++n) {
        ids.push_back(PictureId(name, n));
    }
    return ids;
}

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb LightBlue = 0xFFB0DFFF;
constexpr QRgb FrameBlue = 0xFF80C0FF;
constexpr QRgb TextBlue = 0xFF1030C0;
constexpr QRgb LetteringRed = 0xFFB01414;

TEST(SharpPictures, AreLetteredAfreshNotEnlarged) {
    const Lettered groups[] = {
        {list("AllPic", 1, 146), {White, Black}},
        {list("Pics", 1, 10), {LightBlue, TextBlue, LetteringRed}},
        {list("Digits", 0, 27), {LightBlue, FrameBlue, TextBlue}},
        {{"AapKaNaam"}, {LightBlue, TextBlue}},
    };
    for (const Lettered& group : groups) {
        for (const std::string& id : group.ids) {
            const double small = passingShare(ordinary(id), group.solid);
            const QImage big = sharp(id);
            const double enlarged = passingShare(
                ordinary(id).scaled(big.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                group.solid);
            ASSERT_GT(small, 0) << id;
            EXPECT_GE(enlarged, small) << id << ": enlarging cannot sharpen";
            EXPECT_LT(passingShare(big, group.solid), small * 0.75) << id;
        }
    }
}

TEST(SharpPictures, ThoseTheWindowsShowAsOneAreIdentical) {
    EXPECT_EQ(sharp("AniL/1"), sharp("AllahImg"));
}

} // namespace
