// The booklet's real texts as laid out for the program: section 1's entries
// on the pages where the booklet puts them, pages that end in text, Names of
// two words kept whole, clear room under the worked example, and Arabic
// lines whose marks stay well clear of the lines around them.
#include "assets/catalogue.h"
#include "booklet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using tt::painter::LaidOutLine;
using tt::painter::LaidOutSection;

const QString AssetsDir = QStringLiteral(TT_SOURCE_DIR "/assets");
constexpr QRgb PageBlue = 0xB0DFFF;

std::vector<QSize> pagesOf(int first, int count) {
    std::vector<QSize> sizes;
    for (int n = first; n < first + count; ++n) {
        const tt::assets::CatalogueEntry* entry =
            tt::assets::FindPicture(tt::assets::PictureId("Pics", n));
        sizes.emplace_back(entry->width, entry->height);
    }
    return sizes;
}

// Section n of the booklet as the painter lays it out for the program.
const LaidOutSection& section(int n) {
    static const LaidOutSection one(1, pagesOf(1, 7), AssetsDir);
    static const LaidOutSection two(2, pagesOf(8, 1), AssetsDir);
    static const LaidOutSection four(4, pagesOf(10, 1), AssetsDir);
    return n == 1 ? one : n == 2 ? two : four;
}

TEST(RealBooklet, SectionOneSplitsItsEntriesAcrossThePagesAsTheBookletDoes) {
    // First and last entry on each page; 0 is the introduction. An entry on
    // both sides of a page boundary runs on from one page to the next.
    const std::pair<int, int> expected[] = {{0, 0},   {1, 3},   {4, 7},  {7, 9},
                                            {10, 15}, {15, 20}, {20, 20}};
    const LaidOutSection& one = section(1);
    ASSERT_EQ(one.pageCount(), std::size(expected));
    for (std::size_t page = 0; page < one.pageCount(); ++page) {
        const std::vector<LaidOutLine> lines = one.lines(page);
        ASSERT_FALSE(lines.empty()) << "page " << page + 1;
        EXPECT_EQ(std::make_pair(lines.front().entry, lines.back().entry), expected[page])
            << "page " << page + 1;
    }
}

// Scrolled, the stacked pages must read as one column: each page's last
// line stands near its foot, with no hole above it.
TEST(RealBooklet, EveryPageOfRunningTextEndsInTextNearItsFoot) {
    const struct {
        int section;
        std::size_t page;
        int height;
    } pages[] = {{1, 0, 393}, {1, 1, 362}, {1, 2, 393},  {1, 3, 386}, {1, 4, 393},
                 {1, 5, 393}, {1, 6, 251}, {2, 0, 1467}, {4, 0, 984}};
    for (const auto& p : pages) {
        const std::vector<LaidOutLine> lines = section(p.section).lines(p.page);
        ASSERT_FALSE(lines.empty());
        EXPECT_GE(lines.back().ink.bottom(), p.height - 16)
            << "section " << p.section << " page " << p.page + 1 << " ends in blank";
    }
}

TEST(RealBooklet, NoGapOpensBetweenTheLinesOfAPage) {
    for (const int n : {1, 2, 4}) {
        const LaidOutSection& s = section(n);
        for (std::size_t page = 0; page < s.pageCount(); ++page) {
            const std::vector<LaidOutLine> lines = s.lines(page);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                EXPECT_LT(lines[i].ink.top() - lines[i - 1].ink.bottom(), 26)
                    << "section " << n << " page " << page + 1 << " above "
                    << lines[i].text.toStdString();
            }
        }
    }
}

QString plain(QString text) {
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

TEST(RealBooklet, TheNamesOfTwoWordsStandWholeOnOneLine) {
    const QString names[] = {QStringLiteral("ذُو الْجَلَالِ وَالْإِكْرَامِ"), QStringLiteral("مَالِكُ الْمُلْكِ")};
    for (const QString& name : names) {
        int found = 0;
        for (const LaidOutLine& line : section(2).lines(0)) {
            found += plain(line.text).contains(name) ? 1 : 0;
        }
        EXPECT_EQ(found, 1) << name.toStdString();
    }
}

TEST(RealBooklet, TheWorkedExampleStandsClearOfTheParagraphBelowIt) {
    const std::vector<LaidOutLine> lines = section(4).lines(0);
    const auto figure =
        std::find_if(lines.begin(), lines.end(), [](const LaidOutLine& l) { return l.figure; });
    ASSERT_NE(figure, lines.end());
    ASSERT_NE(figure + 1, lines.end()) << "the figure ends the page";
    EXPECT_GE((figure + 1)->ink.top() - figure->ink.bottom(), 14);
}

// ------------------------------------------------- room between lines

// Per column, the lowest (or highest) ink row of one line painted alone.
std::vector<int> inkEdge(const QImage& image, bool lowest) {
    std::vector<int> edge(static_cast<std::size_t>(image.width()),
                          lowest ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFF) != PageBlue) {
                int& e = edge[static_cast<std::size_t>(x)];
                e = lowest ? std::max(e, y) : std::min(e, y);
            }
        }
    }
    return edge;
}

// The least vertical room, in device pixels, between the ink of an upper and
// a lower line, looking a few columns to either side.
int roomBetween(const QImage& upper, const QImage& lower) {
    const std::vector<int> bottom = inkEdge(upper, true);
    const std::vector<int> top = inkEdge(lower, false);
    int least = std::numeric_limits<int>::max();
    const int columns = static_cast<int>(bottom.size());
    for (int x = 0; x < columns; ++x) {
        if (bottom[static_cast<std::size_t>(x)] == std::numeric_limits<int>::min()) {
            continue;
        }
        for (int near = std::max(0, x - 4); near <= std::min(columns - 1, x + 4); ++near) {
            const int t = top[static_cast<std::size_t>(near)];
            if (t != std::numeric_limits<int>::max()) {
                least = std::min(least, t - bottom[static_cast<std::size_t>(x)] - 1);
            }
        }
    }
    return least;
}

// Painted at twice the size, where a mark's antialiased edge is its own.
TEST(RealBooklet, ArabicMarksKeepClearOfTheLinesAboveAndBelow) {
    constexpr int Scale = 2;
    for (const int n : {1, 2}) {
        const LaidOutSection& s = section(n);
        for (std::size_t page = 0; page < s.pageCount(); ++page) {
            const std::vector<LaidOutLine> lines = s.lines(page);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const bool arabic = lines[i].arabic || lines[i - 1].arabic;
                const int room = roomBetween(s.line(page, i - 1, Scale), s.line(page, i, Scale));
                EXPECT_GE(room, (arabic ? 6 : 2) * Scale)
                    << "section " << n << " page " << page + 1 << " above "
                    << lines[i].text.toStdString();
            }
        }
    }
}

// ------------------------------------------------- texts made for the test

class PageBreaks : public ::testing::Test {
protected:
    const LaidOutSection& layOut(const QString& text, std::vector<QSize> pages) {
        QDir(dir_.path()).mkpath(QStringLiteral("booklet"));
        QFile file(dir_.filePath(QStringLiteral("booklet/section1.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        section_ = std::make_unique<LaidOutSection>(1, pages, dir_.path());
        return *section_;
    }

    QTemporaryDir dir_;
    std::unique_ptr<LaidOutSection> section_;
};

TEST_F(PageBreaks, APageDirectiveStartsTheNextEntryOnANewPage) {
    const LaidOutSection& s = layOut(QStringLiteral("@urdu پہلا صفحہ\n@page\n@heading مقام ۱\n"
                                                    "@urdu دوسرا صفحہ\n"),
                                     {{305, 393}, {305, 393}});
    ASSERT_EQ(s.lines(0).size(), 1U);
    EXPECT_EQ(s.lines(0).front().entry, 0);
    ASSERT_EQ(s.lines(1).size(), 2U);
    EXPECT_EQ(s.lines(1).front().entry, 1);
}

TEST_F(PageBreaks, APageDirectiveWithNoPageLeftIsAnError) {
    EXPECT_THROW(layOut(QStringLiteral("@urdu ایک\n@page\n@urdu دو\n"), {{305, 393}}),
                 tt::painter::BookletError);
}

// Wherever the line would break, a no-break space holds the Name together.
TEST_F(PageBreaks, ANoBreakSpaceHoldsANameOfTwoWordsTogetherWhereverTheLineBreaks) {
    const QString name = QStringLiteral("ذُو\u00A0الْجَلَالِ\u00A0وَالْإِكْرَامِ");
    QString before;
    for (int words = 0; words < 14; ++words) {
        const LaidOutSection& s =
            layOut(QStringLiteral("@arabic %1%2 الْمُقْسِطُ الْجَامِعُ\n").arg(before, name), {{305, 393}});
        int whole = 0;
        for (const LaidOutLine& line : s.lines(0)) {
            whole += line.text.contains(name) ? 1 : 0;
        }
        EXPECT_EQ(whole, 1) << "after " << words << " words";
        before += QStringLiteral("الْعَفُوُّ ");
    }
}

} // namespace

namespace {

// The viewer scrolls a section's stacked pages 20 pixels a step through its
// 393-pixel viewport, and scrolling down stops at the first step that shows
// the foot of the last page: the reader rests there, so the viewport's top
// edge must fall between lines, with no ink on the rows at either side of
// it (before, it cut «وَهُوَ ٱلۡغَفُورُ» in half and took its dots).
TEST(RealBooklet, TheScrollsLastStopFallsBetweenLines) {
    constexpr int Viewport = 393;
    constexpr int Step = 20;
    const struct { int section, first, count; } sections[] = {{1, 1, 7}, {2, 8, 1}, {4, 10, 1}};
    for (const auto& s : sections) {
        std::vector<QImage> pages;
        int height = 0;
        for (int n = s.first; n < s.first + s.count; ++n) {
            pages.emplace_back(
                QString::fromStdString(tt::assets::ResourcePath(tt::assets::PictureId("Pics", n))));
            ASSERT_FALSE(pages.back().isNull()) << n;
            height += pages.back().height();
        }
        ASSERT_GT(height, Viewport) << "section " << s.section << " does not scroll";
        const int stop = (height - Viewport + Step - 1) / Step * Step;
        int pageTop = 0;
        for (std::size_t p = 0; p < pages.size(); pageTop += pages[p].height(), ++p) {
            for (const int row : {stop - 1, stop}) {
                const int y = row - pageTop;
                if (y < 0 || y >= pages[p].height()) {
                    continue;
                }
                for (int x = 0; x < pages[p].width(); ++x) {
                    ASSERT_EQ(pages[p].pixel(x, y) & 0xFFFFFF, PageBlue)
                        << "section " << s.section << ": the stop at " << stop
                        << " cuts ink on page " << p + 1 << " row " << y << " column " << x;
                }
            }
        }
        // The layout agrees: no line's ink band reaches across the stop.
        int top = 0;
        const LaidOutSection& laidOut = section(s.section);
        for (std::size_t p = 0; p < laidOut.pageCount(); top += pages[p].height(), ++p) {
            for (const LaidOutLine& line : laidOut.lines(p)) {
                EXPECT_FALSE(top + line.ink.top() < stop && stop < top + line.ink.bottom())
                    << "section " << s.section << " page " << p + 1;
            }
        }
    }
}

} // namespace
