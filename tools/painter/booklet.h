// The booklet pages: the section texts of assets/booklet laid out right to
// left on the viewport's light blue, section 1 flowing over seven pages.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tt::painter {

// A section text that cannot be read or laid out: a missing file, a line
// that is not a directive, or more text than the section's pages hold.
class BookletError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The figure of section 4: a sample name spelled out, each letter's value,
// their sum and the first pair of Names the search offers for that sum.
struct WorkedExample {
    std::vector<std::string_view> letters; // in reading order, as the keys show them
    std::vector<int> values;               // the value of each letter
    int sum = 0;
    int firstName = 0; // Name numbers of the pair, 0 when the sum has no pair
    int secondName = 0;

    bool hasPair() const { return firstName != 0; }
};

// Composes the name from key indices 0..27 and searches its value, exactly as
// the program does. Throws BookletError for a key outside 0..27.
WorkedExample exampleFor(std::span<const int> keys);

// A line of a laid-out page, or the worked example's figure.
struct LaidOutLine {
    QString text;  // its words as the section text writes them; empty for the figure
    int entry = 0; // how many headings stand above it in the section, its own included
    bool figure = false;
    bool arabic = false; // a line of Arabic text rather than Urdu
    QRectF ink;          // the band of the page its ink covers, top to bottom
};

// Section 1..4 from assetsDir/booklet/section<n>.txt laid out once onto
// pages of the given sizes. Its pages can then be painted at any scale with
// the very same line and page breaks: the layout depends on measured ink,
// which must not be measured again at another resolution.
class LaidOutSection {
public:
    // Throws BookletError when the text is malformed or does not fit on
    // those pages.
    LaidOutSection(int section, std::span<const QSize> pages, const QString& assetsDir);
    ~LaidOutSection();
    LaidOutSection(const LaidOutSection&) = delete;
    LaidOutSection& operator=(const LaidOutSection&) = delete;

    std::size_t pageCount() const;
    // Page index (from 0) at its size times scale, its device pixel ratio scale.
    QImage page(std::size_t index, int scale) const;
    // The lines of page index from the top, where they stand on it.
    std::vector<LaidOutLine> lines(std::size_t index) const;
    // Page index with only its line `line` painted, in its place.
    QImage line(std::size_t index, std::size_t line, int scale) const;

private:
    struct Layout;
    std::unique_ptr<const Layout> layout_;
};

// Every page of a section at scale 1; throws as LaidOutSection does.
std::vector<QImage> paintSection(int section, std::span<const QSize> pages,
                                 const QString& assetsDir);

} // namespace tt::painter
