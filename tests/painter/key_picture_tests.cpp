// The letters on the 28 keys, and on the seven tips, are lettered at one
// size. Letters differ in height, so each picture's ink is compared with the
// letter's own outline: the ratio of the two is the size it was lettered at.
#include "assets/catalogue.h"
#include "core/numerology.h"
#include "shaping.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ReferenceSize = 256;

// The height of the text's outline in bold Amiri at the reference size.
double outlineHeight(const QString& text) {
    QFont amiri(QStringLiteral("Amiri"));
    amiri.setBold(true);
    amiri.setPixelSize(ReferenceSize);
    amiri.setHintingPreference(QFont::PreferNoHinting);
    return tt::painter::Shaper(amiri, "ar").shape(text).ink.boundingRect().height();
}

// Rows of dark lettering inside the rectangle of the picture at twice the size.
int inkHeight(const QImage& image, const QRect& inside) {
    int top = -1;
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qRed(image.pixel(x, y)) < 0x60) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QImage picture2x(const std::string& id) {
    return QImage(QString::fromStdString(tt::assets::ResourcePath2x(id)))
        .convertToFormat(QImage::Format_RGB32);
}

QString letterOfKey(int key) {
    const std::string_view s = tt::Letters()[static_cast<std::size_t>(key)].arabic;
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The pixel size each picture was lettered at, as measured, and the least
// and most of them.
struct Sizes {
    std::vector<double> each;
    double least() const { return *std::min_element(each.begin(), each.end()); }
    double most() const { return *std::max_element(each.begin(), each.end()); }
};

TEST(KeyPictures, AllTwentyEightLettersAreLetteredAtOneSize) {
    Sizes sizes;
    for (int key = 0; key < tt::LetterTotal; ++key) {
        const QImage image = picture2x(tt::assets::PictureId("Digits", key));
        ASSERT_FALSE(image.isNull()) << key;
        // The letter's part of the key: inside the frame, above the value.
        const QRect letterPart(6, 6, image.width() - 12, image.height() - 6 - 40);
        const double height = inkHeight(image, letterPart) / 2.0;
        ASSERT_GT(height, 8) << "key " << key << " shows hardly any letter";
        sizes.each.push_back(height / outlineHeight(letterOfKey(key)) * ReferenceSize);
    }
    EXPECT_LT(sizes.most() / sizes.least(), 1.08)
        << "the letters range from " << sizes.least() << " to " << sizes.most() << " pixels";
}

// Each tip's key and the Urdu letter it also stands for.
const std::pair<int, const char16_t*> Tips[] = {{1, u"پ"},  {2, u"چ"},  {3, u"ڈ"}, {6, u"ژ"},
                                                {10, u"گ"}, {19, u"ڑ"}, {21, u"ٹ"}};

TEST(TipPictures, AllSevenTipsLetterTheirLettersAtOneSize) {
    Sizes sizes;
    for (const auto& [key, urdu] : Tips) {
        const QImage image = picture2x(tt::assets::PictureId("mTips", key));
        ASSERT_FALSE(image.isNull()) << key;
        const QRect inside(4, 4, image.width() - 8, image.height() - 8);
        const double height = inkHeight(image, inside) / 2.0;
        ASSERT_GT(height, 8) << "tip " << key << " shows hardly any letter";
        const QString text = letterOfKey(key) + QStringLiteral(" / ") + QString::fromUtf16(urdu);
        sizes.each.push_back(height / outlineHeight(text) * ReferenceSize);
    }
    EXPECT_LT(sizes.most() / sizes.least(), 1.08)
        << "the tips range from " << sizes.least() << " to " << sizes.most() << " pixels";
}

} // namespace
