// The Name pictures and the booklet pages as the program carries them, the
// worked example against the numerology core, and the booklet layout on
// texts made for the purpose.
#include "assets/catalogue.h"
#include "assets/vowelled_names.h"
#include "booklet.h"
#include "core/numerology.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tt::assets::PictureId;
using tt::assets::ResourcePath;

QImage load(const std::string& id) {
    return QImage(QString::fromStdString(ResourcePath(id))).convertToFormat(QImage::Format_RGB32);
}

QImage namePicture(int n) {
    return load(PictureId("AllPic", n));
}

// ------------------------------------------------------------ Name pictures

bool isPureWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}

// The smallest rectangle holding every pixel that is not pure white.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isPureWhite(image.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The Name fills most of its box, as a calligrapher sets it, yet keeps white
// on every side so that no picture's edge shows on the results page; the
// sharp picture keeps twice the margin.
TEST(NamePictures, InkFillsTheBoxWithinAWhiteMargin) {
    const struct {
        const char* kind;
        int margin;
        std::string (*path)(std::string_view);
    } scales[] = {{"1x", 2, &ResourcePath}, {"2x", 4, &tt::assets::ResourcePath2x}};
    for (const auto& scale : scales) {
        for (int n = 1; n <= tt::NameTotal; ++n) {
            const QImage image = QImage(QString::fromStdString(scale.path(PictureId("AllPic", n))))
                                     .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(image.isNull()) << n << " " << scale.kind;
            const QRect ink = inkOf(image);
            const QRect allowed =
                image.rect().adjusted(scale.margin, scale.margin, -scale.margin, -scale.margin);
            EXPECT_TRUE(allowed.contains(ink)) << "Name " << n << " " << scale.kind;
            EXPECT_GE(2 * ink.height(), image.height()) << "Name " << n << " " << scale.kind;
        }
    }
}

// The results window ANDs the pictures onto its page: any tint would show as
// a box, and lettering that is not black would take on the page's colour.
TEST(NamePictures, AreBlackLetteringOnPureWhite) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const QImage image = namePicture(n);
        int black = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))
                    << "Name " << n << " has a coloured pixel at " << x << "," << y;
                black += qRed(c) < 0x40 ? 1 : 0;
                white += isPureWhite(c) ? 1 : 0;
            }
        }
        const int area = image.width() * image.height();
        EXPECT_GT(black, area / 40) << "Name " << n << " has hardly any lettering";
        EXPECT_GT(white, area / 2) << "Name " << n << " is not mostly white";
    }
}

TEST(NamePictures, TheSameNameWithTheSameLettersLooksTheSame) {
    const std::pair<int, int> sameName[] = {{6, 132}, {28, 100}, {91, 114}, {133, 140}};
    for (const auto& [a, b] : sameName) {
        EXPECT_EQ(namePicture(a), namePicture(b)) << a << " and " << b;
    }
    const std::pair<int, int> otherName[] = {{1, 2}, {4, 104}, {5, 41}, {43, 44}};
    for (const auto& [a, b] : otherName) {
        EXPECT_NE(namePicture(a), namePicture(b)) << a << " and " << b;
    }
}

// Marks added to a Name must not change its letters: the harakat, the dagger
// alif, hamza above or below its seat and the inverted damma of a long u.
bool isMark(char32_t c) {
    return (c >= 0x064B && c <= 0x0655) || c == 0x0657 || c == 0x0670;
}

// The pictures write the Arabic ha where the Names table has the Urdu one.
constexpr char32_t UrduHa = 0x06C1;
constexpr char32_t ArabicHa = 0x0647;
constexpr char32_t YehWithHamza = 0x0626;
constexpr char32_t UrduYeh = 0x06CC;
constexpr char32_t DotlessYeh = 0x0649;
constexpr char32_t HamzaAbove = 0x0654;

std::u32string u32(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

TEST(VowelledNames, AreTheNamesTableLettersWithMarks) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const std::u32string all = u32(tt::assets::VowelledName(n));
        std::u32string letters;
        std::copy_if(all.begin(), all.end(), std::back_inserter(letters),
                     [](char32_t c) { return !isMark(c); });
        std::u32string table = u32(tt::Names()[static_cast<std::size_t>(n - 1)].arabic);
        std::replace(table.begin(), table.end(), UrduHa, ArabicHa);
        // The table's ئ is written as a yeh with hamza above it; the tooth
        // without dots, ى, is only ever that seat.
        if (table.find(YehWithHamza) != std::u32string::npos) {
            EXPECT_NE(all.find(HamzaAbove), std::u32string::npos) << "Name " << n;
        }
        for (std::size_t i = all.find(DotlessYeh); i != std::u32string::npos;
             i = all.find(DotlessYeh, i + 1)) {
            EXPECT_NE(all.substr(i + 1, 2).find(HamzaAbove), std::u32string::npos) << "Name " << n;
        }
        std::replace(table.begin(), table.end(), YehWithHamza, UrduYeh);
        std::replace(letters.begin(), letters.end(), DotlessYeh, UrduYeh);
        EXPECT_EQ(letters, table) << "Name " << n;
        EXPECT_GE(all.size() - letters.size(), 2U) << "Name " << n << " is hardly vowelled";
    }
}

// Said after «یا», a Name is in the vocative: it never ends in tanwin.
TEST(VowelledNames, EndWithoutTanwin) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const std::u32string all = u32(tt::assets::VowelledName(n));
        for (char32_t tanwin : {0x064B, 0x064C, 0x064D}) {
            EXPECT_EQ(all.find(tanwin), std::u32string::npos) << "Name " << n;
        }
    }
}

// ------------------------------------------------------------ booklet pages

constexpr QRgb PageBlue = 0xB0DFFF;
constexpr QRgb LetteringBlue = 0x1030C0;
constexpr QRgb LetteringRed = 0xB01414;

// Distance of c from the straight line of blends between ground and ink.
double offBlend(QRgb c, QRgb ground, QRgb ink) {
    const double d[] = {double(qRed(ink) - qRed(ground)), double(qGreen(ink) - qGreen(ground)),
                        double(qBlue(ink) - qBlue(ground))};
    const double v[] = {double(qRed(c) - qRed(ground)), double(qGreen(c) - qGreen(ground)),
                        double(qBlue(c) - qBlue(ground))};
    const double t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) /
                                    (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]),
                                0.0, 1.0);
    return std::hypot(v[0] - t * d[0], v[1] - t * d[1], v[2] - t * d[2]);
}

bool isPageColour(QRgb c) {
    return offBlend(c, PageBlue, LetteringBlue) < 3.0 || offBlend(c, PageBlue, LetteringRed) < 3.0;
}

bool rowsArePlain(const QImage& page, int from, int to) {
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if ((page.pixel(x, y) & 0xFFFFFF) != PageBlue) {
                return false;
            }
        }
    }
    return true;
}

int letteringPixels(const QImage& page) {
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            count += (page.pixel(x, y) & 0xFFFFFF) != PageBlue ? 1 : 0;
        }
    }
    return count;
}

TEST(BookletPages, HoldOnlyThePageBlueAndBlendsOfItWithOneLetteringColour) {
    for (int n = 1; n <= 10; ++n) {
        const QImage page = load(PictureId("Pics", n));
        ASSERT_FALSE(page.isNull()) << n;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                ASSERT_TRUE(isPageColour(page.pixel(x, y)))
                    << "page " << n << " at " << x << "," << y << ": " << std::hex
                    << page.pixel(x, y);
            }
        }
    }
}

// Section 1 may end before its seventh page; every other section has text.
TEST(BookletPages, EachSectionStartsWithText) {
    for (int n : {1, 8, 9, 10}) {
        const QImage page = load(PictureId("Pics", n));
        EXPECT_GT(letteringPixels(page), page.width() * 4) << "page " << n << " is empty";
    }
}

// A line cut at a page's edge would leave ink in its first or last rows.
TEST(BookletPages, NoLineIsCutAtAPageEdge) {
    for (int n = 1; n <= 10; ++n) {
        const QImage page = load(PictureId("Pics", n));
        EXPECT_TRUE(rowsArePlain(page, 0, 4)) << "page " << n << " top";
        EXPECT_TRUE(rowsArePlain(page, page.height() - 4, page.height())) << "page " << n;
    }
}

TEST(BookletPages, ThirdSectionIsAShortParagraphOverAPlainPage) {
    const QImage page = load(PictureId("Pics", 9));
    EXPECT_GT(letteringPixels(page.copy(0, 0, page.width(), page.height() / 3)), 500);
    EXPECT_TRUE(rowsArePlain(page, page.height() * 3 / 5, page.height()));
}

TEST(BookletPages, ExampleShowsRedLetters) {
    const QImage page = load(PictureId("Pics", 10));
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            red += qRed(c) > qBlue(c) + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 200);
}

// ------------------------------------------------------------ worked example

TEST(WorkedExample, SpellsTheNameWithTheCoresLettersAndValues) {
    const int keys[] = {1, 11, 0, 11};
    const tt::painter::WorkedExample example = tt::painter::exampleFor(keys);
    ASSERT_EQ(example.letters.size(), 4U);
    ASSERT_EQ(example.values.size(), 4U);
    tt::ComposedName name;
    for (std::size_t i = 0; i < 4; ++i) {
        name.AddChr(keys[i]);
        EXPECT_EQ(example.letters[i], tt::Letters()[static_cast<std::size_t>(keys[i])].arabic);
        EXPECT_EQ(example.values[i], tt::FindNo(keys[i] + 1));
    }
    EXPECT_EQ(example.sum, name.NameValue());
}

// The pair must be the one the program itself would show first.
TEST(WorkedExample, PairIsTheSearchsFirstPairAndAddsUpToTheSum) {
    const int keys[] = {1, 11, 0, 11};
    const tt::painter::WorkedExample example = tt::painter::exampleFor(keys);
    ASSERT_TRUE(example.hasPair());
    EXPECT_EQ(tt::NameValueTable[static_cast<std::size_t>(example.firstName)] +
                  tt::NameValueTable[static_cast<std::size_t>(example.secondName)],
              example.sum);

    tt::NameSearch search;
    search.FindNames(static_cast<std::int16_t>(example.sum));
    std::string firstPair;
    for (int i = 1; i <= search.MatchCount && firstPair.empty(); ++i) {
        const std::string entry(search.entry(i));
        if (entry.find(':') != std::string::npos) {
            firstPair = entry.substr(0, entry.find(' '));
        }
    }
    EXPECT_EQ(firstPair,
              std::to_string(example.firstName) + ":" + std::to_string(example.secondName));
}

TEST(WorkedExample, AValueWithoutAPairHasNone) {
    const int alif[] = {0}; // value 1: no two Names add up to it
    EXPECT_FALSE(tt::painter::exampleFor(alif).hasPair());
}

// The booklet's own sample, as section 4 writes it: the page explains no rule
// of hamza, so its two Names must be written without one (دائم and قائم carry
// an ئ that counts nothing, رؤف a ؤ that counts as و).
TEST(WorkedExample, TheBookletsSampleShowsTwoNamesWithoutHamza) {
    QFile text(QStringLiteral(TT_SOURCE_DIR "/assets/booklet/section4.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<int> keys;
    for (const QString& line : QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("@example ")))
            for (const QString& key : line.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                keys.push_back(key.toInt());
    }
    ASSERT_FALSE(keys.empty());
    const tt::painter::WorkedExample example = tt::painter::exampleFor(keys);
    ASSERT_TRUE(example.hasPair());
    for (const int n : {example.firstName, example.secondName}) {
        const QString name = QString::fromUtf8(tt::Names()[static_cast<std::size_t>(n - 1)].arabic);
        for (const char16_t hamza : {u'\u0621', u'\u0623', u'\u0624', u'\u0625', u'\u0626'})
            EXPECT_FALSE(name.contains(QChar(hamza))) << "Name " << n;
    }
}

TEST(WorkedExample, RejectsKeysOutsideTheKeyboard) {
    const int past[] = {1, 28};
    const int negative[] = {-1};
    EXPECT_THROW(tt::painter::exampleFor(past), tt::painter::BookletError);
    EXPECT_THROW(tt::painter::exampleFor(negative), tt::painter::BookletError);
}

// ------------------------------------------------------------ layout

// The layout needs a GUI application for its fonts. It is made before the
// first test and destroyed before the process ends, while Qt can still tear
// it down cleanly.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr) {
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf"));
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf"));
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf"));
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[14] = "picture_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

const ::testing::Environment* const Gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

class BookletLayout : public ::testing::Test {
protected:
    void write(int section, const QString& text) {
        QDir(dir_.path()).mkpath(QStringLiteral("booklet"));
        QFile file(dir_.filePath(QStringLiteral("booklet/section%1.txt").arg(section)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    std::vector<QImage> paint(int section, std::vector<QSize> pages) {
        return tt::painter::paintSection(section, pages, dir_.path());
    }

    static QString paragraphs(int count) {
        QString text = QStringLiteral("# made for the test\n");
        for (int i = 0; i < count; ++i) {
            text += QStringLiteral("@heading مقام %1\n@urdu یہ ایک مثال ہے جس میں اردو کے چند "
                                   "جملے لکھے گئے ہیں تاکہ صفحہ بھر جائے۔\n")
                        .arg(i + 1);
        }
        return text;
    }

    QTemporaryDir dir_;
};

TEST_F(BookletLayout, TextFlowsOnToTheNextPageWithoutCuttingALine) {
    write(1, paragraphs(3));
    const std::vector<QImage> pages = paint(1, {{305, 200}, {305, 200}, {305, 200}});
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_GT(letteringPixels(pages[0]), 1000);
    EXPECT_GT(letteringPixels(pages[1]), 1000) << "nothing flowed on to the second page";
    for (const QImage& page : pages) {
        EXPECT_TRUE(rowsArePlain(page, 0, 4));
        EXPECT_TRUE(rowsArePlain(page, page.height() - 4, page.height()));
    }
}

TEST_F(BookletLayout, TextThatOverflowsTheLastPageIsAnErrorNotClipped) {
    write(1, paragraphs(12));
    EXPECT_THROW(paint(1, {{305, 200}, {305, 200}}), tt::painter::BookletError);
}

TEST_F(BookletLayout, MalformedTextsAreErrors) {
    const QString bad[] = {
        QStringLiteral("@poem a directive nobody knows\n"),
        QStringLiteral("a paragraph without a directive\n"),
        QStringLiteral("@urdu\n"),
        QStringLiteral("@example 1 x 3\n"),
        QStringLiteral("@example 1 40\n"),
        QStringLiteral("@page with words after it\n"),
        QStringLiteral("@entry ۱\n@page\n@urdu ایک\n"),
        QStringLiteral("@urdu ایک\n@entry ۱\n"),
    };
    for (const QString& text : bad) {
        write(3, text);
        EXPECT_THROW(paint(3, {{305, 393}}), tt::painter::BookletError) << text.toStdString();
    }
}

TEST_F(BookletLayout, AMissingTextIsAnError) {
    EXPECT_THROW(paint(2, {{305, 393}}), tt::painter::BookletError);
}

TEST_F(BookletLayout, CommentsAndBlankLinesPaintNothing) {
    write(3, QStringLiteral("# only a comment\n\n   \n"));
    const std::vector<QImage> pages = paint(3, {{305, 393}});
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(rowsArePlain(pages[0], 0, 393));
}

} // namespace
