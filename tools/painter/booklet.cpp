// The booklet pages. Each section text is a list of directives, one paragraph
// a line; the paragraphs are shaped right to left, broken into lines, and the
// lines are stacked onto the section's pages. A line is never cut across two
// pages, and text that does not fit the section's pages is an error, never
// clipped: the text must then be shortened. A page that the text runs on from
// is filled to its foot, so that the stacked pages read as one column.
#include "booklet.h"

#include "assets/catalogue.h"
#include "common.h"
#include "core/numerology.h"
#include "painter.h"
#include "shaping.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace tt::painter {

namespace {

constexpr QRgb PageBlue = LightBlue;
constexpr QRgb InkBlue = TextBlue;
// Dark enough to keep 5:1 against the page blue, as the notes carry the
// instructions for reciting.
constexpr QRgb InkRed = 0xFFB01414;

constexpr qreal SideMargin = 8;
constexpr qreal TopMargin = 6;
constexpr qreal BottomMargin = 6;
constexpr qreal ParagraphGap = 5;
// The worked example's figure stands apart from the prose below it.
constexpr qreal FigureGap = 18;
// The least room between the ink of one line and the ink of the next. Arabic
// lines keep more: their vowels below and pause signs above must stay clearly
// with their own line.
constexpr qreal InkClearance = 3;
constexpr qreal ArabicClearance = 7;
// A page that the text runs on from spreads its spare height over the gaps
// between its lines, at most this much to a gap, so that no hole is left
// above the page's foot.
constexpr qreal MostSpreadPerGap = 6;
// Ink this many columns to either side counts as above or below a column, so
// that strokes running diagonally keep their distance too.
constexpr int NearColumns = 2;

const QString Nastaliq = QStringLiteral("Noto Nastaliq Urdu");
const QString Naskh = QStringLiteral("Amiri");

enum class Kind { Urdu, Heading, Entry, Arabic, Note, Example, Page };

struct Paragraph {
    Kind kind = Kind::Urdu;
    QString text;
    std::vector<int> keys;
    QString lead; // the run-in heading of an entry, set before the text
};

struct Style {
    QString family;
    qreal pixelSize;
    const char* language;
    QRgb color;
    qreal pitch; // the usual distance between baselines
    bool justified;
    qreal clearance = InkClearance;
    bool bold = false;
};

Style styleOf(Kind kind) {
    switch (kind) {
    case Kind::Heading:
        return {Nastaliq, 15, "ur", InkRed, 30, false};
    case Kind::Entry: // run in before the verse, so a little smaller
        return {Nastaliq, 14, "ur", InkRed, 30, false};
    case Kind::Arabic:
        // Amiri Regular's hairlines and marks fade to 1 pixel at 1x; the
        // bold cut keeps every stroke and mark readable.
        return {Naskh, 17, "ar", InkBlue, 30, true, ArabicClearance, true};
    case Kind::Note:
        return {Nastaliq, 14, "ur", InkRed, 30, true};
    case Kind::Urdu:
    case Kind::Example:
    case Kind::Page:
        break;
    }
    return {Nastaliq, 14, "ur", InkBlue, 30, true};
}

QFont fontOf(const QString& family, qreal pixelSize, bool bold = false) {
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A piece of lettering in one colour; a block is one line of text or the
// example figure, and is never split across pages.
struct Piece {
    QPainterPath ink;
    QRgb color;
};

constexpr qreal NoInk = std::numeric_limits<qreal>::infinity();

// Lines are stacked by their ink, column by column, rather than by font
// metrics: Nastaliq's tall letters and Arabic's stacked harakat need room
// only where they are, so lines sit close and yet never touch.
struct Block {
    std::vector<Piece> pieces; // x on the page, y from the block's baseline
    qreal above = 0;           // the ink's height above the baseline
    qreal below = 0;           // and its depth below it
    std::vector<qreal> top;    // per page column: highest ink, or NoInk
    std::vector<qreal> bottom; // per page column: lowest ink, or -NoInk
    qreal pitch = 0;           // the least distance from the previous baseline
    qreal clearance = InkClearance;
    qreal spaceAfter = 0;      // ParagraphGap after a paragraph's last line
    qreal spaceBefore = 0;     // room kept above it, clear of the scroll's last stop
    bool keepWithNext = false; // a heading stays on the page of its text
    bool startsPage = false;   // the text asks for a new page here
    bool figure = false;       // the worked example rather than a line of text
    bool arabic = false;
    int entry = 0; // the headings above it in the section
    QString text;
};

// Fills in the block's extents from its rasterised ink.
void measure(Block& block, int pageWidth) {
    QRectF bounds;
    for (const Piece& piece : block.pieces) {
        bounds |= piece.ink.boundingRect();
    }
    block.above = -bounds.top();
    block.below = bounds.bottom();
    const qreal origin = std::floor(bounds.top()) - 1;
    QImage mask(pageWidth, static_cast<int>(std::ceil(bounds.bottom() - origin)) + 2,
                QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, -origin);
    for (const Piece& piece : block.pieces) {
        painter.fillPath(piece.ink, Qt::black);
    }
    painter.end();
    block.top.assign(static_cast<std::size_t>(pageWidth), NoInk);
    block.bottom.assign(static_cast<std::size_t>(pageWidth), -NoInk);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (std::size_t x = 0; x < block.top.size(); ++x) {
            if (row[x] != 0) {
                block.top[x] = std::min(block.top[x], origin + y);
                block.bottom[x] = std::max(block.bottom[x], origin + y + 1);
            }
        }
    }
}

// The least distance between the baselines of two consecutive blocks at which
// their ink keeps the clearance of either apart.
qreal baselineDistance(const Block& upper, const Block& lower) {
    const qreal clearance = std::max(upper.clearance, lower.clearance);
    qreal need = lower.pitch - clearance;
    const auto columns = static_cast<int>(upper.bottom.size());
    for (int x = 0; x < columns; ++x) {
        if (upper.bottom[static_cast<std::size_t>(x)] == -NoInk) {
            continue;
        }
        for (int near = std::max(0, x - NearColumns);
             near <= std::min(columns - 1, x + NearColumns); ++near) {
            need = std::max(need, upper.bottom[static_cast<std::size_t>(x)] -
                                      lower.top[static_cast<std::size_t>(near)]);
        }
    }
    return need + clearance;
}

// ---------------------------------------------------------------- reading

QString where(const QString& file, int line) {
    return QStringLiteral("%1:%2").arg(file).arg(line);
}

std::vector<int> parseKeys(const QString& text, const QString& at) {
    std::vector<int> keys;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        keys.push_back(word.toInt(&ok));
        if (!ok) {
            throw BookletError(
                QStringLiteral("%1: '%2' is not a key index").arg(at, word).toStdString());
        }
    }
    return keys;
}

Paragraph parseDirective(const QString& line, const QString& at) {
    static const std::pair<QString, Kind> directives[] = {
        {QStringLiteral("@urdu"), Kind::Urdu},   {QStringLiteral("@heading"), Kind::Heading},
        {QStringLiteral("@entry"), Kind::Entry}, {QStringLiteral("@arabic"), Kind::Arabic},
        {QStringLiteral("@note"), Kind::Note},   {QStringLiteral("@example"), Kind::Example},
        {QStringLiteral("@page"), Kind::Page},
    };
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString word = line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    for (const auto& [name, kind] : directives) {
        if (word != name) {
            continue;
        }
        if (rest.isEmpty() != (kind == Kind::Page)) {
            throw BookletError(QStringLiteral("%1: %2 %3")
                                   .arg(at, name, rest.isEmpty() ? "has no text" : "takes no text")
                                   .toStdString());
        }
        Paragraph p{kind, rest, {}, {}};
        if (kind == Kind::Example) {
            p.keys = parseKeys(rest, at);
        }
        return p;
    }
    throw BookletError(QStringLiteral("%1: unknown line '%2'").arg(at, word).toStdString());
}

std::vector<Paragraph> readSection(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BookletError(QStringLiteral("cannot read %1").arg(path).toStdString());
    }
    std::vector<Paragraph> paragraphs;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            paragraphs.push_back(parseDirective(line, where(path, static_cast<int>(i + 1))));
        }
    }
    return paragraphs;
}

// ---------------------------------------------------------------- lines

// A word as set: its shaped ink, its text, its colour and the space its
// font puts after it.
struct Word {
    ShapedText shaped;
    QString text;
    QRgb color;
    qreal space;
};

std::vector<Word> shapeWords(const QString& text, Kind kind, qreal width) {
    const Style style = styleOf(kind);
    const Shaper shaper(fontOf(style.family, style.pixelSize, style.bold), style.language);
    std::vector<Word> words;
    for (const QString& w : wordsOf(text)) {
        words.push_back({shaper.shape(w), w, style.color, shaper.spaceWidth()});
        if (words.back().shaped.advance > width) {
            throw BookletError(("a word is wider than the page: " + w).toStdString());
        }
    }
    return words;
}

bool endsVerse(const Word& word) {
    return word.text.startsWith(QChar(0x06DD));
}

// Sets the words of one line from the right edge leftwards, one piece for
// each colour; a justified line shares the spare width among its gaps.
std::vector<Piece> setLine(std::span<const Word> words, qreal right, qreal stretch) {
    std::vector<Piece> pieces;
    qreal x = right;
    for (const Word& word : words) {
        x -= word.shaped.advance;
        if (pieces.empty() || pieces.back().color != word.color) {
            pieces.push_back({QPainterPath(), word.color});
            pieces.back().ink.setFillRule(Qt::WindingFill);
        }
        pieces.back().ink.addPath(word.shaped.ink.translated(x, 0));
        x -= word.space + stretch;
    }
    return pieces;
}

// Breaks the paragraph into lines greedily, word by word. An entry's heading
// runs in: its red words open the first line of the text that follows it.
std::vector<Block> textBlocks(const Paragraph& paragraph, qreal width) {
    const Style style = styleOf(paragraph.kind);
    std::vector<Word> words = shapeWords(paragraph.lead, Kind::Entry, width);
    std::vector<Word> own = shapeWords(paragraph.text, paragraph.kind, width);
    if (!words.empty() && !own.empty()) {
        words.back().space = own.front().space; // the text's own space parts it from its heading
    }
    std::move(own.begin(), own.end(), std::back_inserter(words));

    std::vector<Block> blocks;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t end = first + 1;
        qreal used = words[first].shaped.advance;
        while (end < words.size() &&
               used + words[end - 1].space + words[end].shaped.advance <= width) {
            used += words[end - 1].space + words[end].shaped.advance;
            ++end;
        }
        // A verse's end sign closes its verse's line, never opens a line.
        if (end < words.size() && end - first > 1 && endsVerse(words[end])) {
            --end;
            used -= words[end - 1].space + words[end].shaped.advance;
        }
        const auto count = static_cast<qreal>(end - first);
        const bool stretch = style.justified && end < words.size() && count > 1;
        const qreal extra = stretch ? (width - used) / (count - 1) : 0;
        Block block;
        block.pieces = setLine(std::span<const Word>(words.data() + first, end - first),
                               SideMargin + width, extra);
        block.pitch = style.pitch;
        block.clearance = style.clearance;
        block.keepWithNext = paragraph.kind == Kind::Heading;
        block.arabic = paragraph.kind == Kind::Arabic;
        for (std::size_t w = first; w < end; ++w) {
            block.text += (w == first ? QString() : QStringLiteral(" ")) + words[w].text;
        }
        blocks.push_back(std::move(block));
        first = end;
    }
    if (!blocks.empty()) {
        blocks.back().spaceAfter = ParagraphGap;
    }
    return blocks;
}

QPainterPath shapedLine(const QString& text, const QFont& font, const char* language) {
    return Shaper(font, language).shape(text).ink;
}

// ---------------------------------------------------------------- example

QString urduDigits(int value) {
    QString digits = QString::number(value);
    for (QChar& c : digits) {
        c = QChar(0x06F0 + c.digitValue());
    }
    return digits;
}

QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Places ink centred on (x, baseline) horizontally, on the baseline vertically.
Piece centredAt(const QPainterPath& ink, qreal x, qreal baseline, QRgb color) {
    return {ink.translated(x - ink.boundingRect().center().x(), baseline), color};
}

qreal bottomOf(const std::vector<Piece>& pieces) {
    qreal bottom = 0;
    for (const Piece& p : pieces) {
        bottom = std::max(bottom, p.ink.boundingRect().bottom());
    }
    return bottom;
}

// One row of cells from right to left: each cell's word above its value.
void addCells(std::vector<Piece>& pieces, const std::vector<QString>& words,
              const std::vector<int>& values, qreal cellWidth, qreal centre, qreal& y) {
    const QFont wordFont = fontOf(Naskh, 28);
    const QFont valueFont = fontOf(Nastaliq, 15);
    const qreal rightmost = centre + cellWidth * (static_cast<qreal>(words.size()) - 1) / 2;
    const qreal wordBaseline = y + 32;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const qreal x = rightmost - cellWidth * static_cast<qreal>(i);
        pieces.push_back(centredAt(shapedLine(words[i], wordFont, "ar"), x, wordBaseline, InkRed));
        pieces.push_back(centredAt(shapedLine(urduDigits(values[i]), valueFont, "ur"), x,
                                   wordBaseline + 32, InkBlue));
    }
    y = bottomOf(pieces) + 6;
}

Block exampleBlock(const Paragraph& paragraph, qreal width) {
    const WorkedExample example = exampleFor(paragraph.keys);
    if (!example.hasPair()) {
        throw BookletError(QStringLiteral("the example name's value %1 has no pair of Names")
                               .arg(example.sum)
                               .toStdString());
    }
    const qreal centre = SideMargin + width / 2;
    std::vector<Piece> pieces;
    qreal y = 0;

    std::vector<QString> letters;
    for (std::string_view letter : example.letters) {
        letters.push_back(fromView(letter));
    }
    const qreal letterCell = std::min<qreal>(44, width / static_cast<qreal>(letters.size()));
    addCells(pieces, letters, example.values, letterCell, centre, y);

    const QString sum = QStringLiteral("مجموعہ = ") + urduDigits(example.sum);
    pieces.push_back(
        centredAt(shapedLine(sum, fontOf(Nastaliq, 16), "ur"), centre, y + 28, InkBlue));
    y = bottomOf(pieces) + 4;

    const int pair[] = {example.firstName, example.secondName};
    std::vector<QString> names;
    std::vector<int> values;
    for (int n : pair) {
        names.push_back(fromView(Names()[static_cast<std::size_t>(n - 1)].arabic));
        values.push_back(NameValueTable[static_cast<std::size_t>(n)]);
    }
    const qreal nameCell = std::min<qreal>(120, width / 2);
    const qreal namesTop = y;
    addCells(pieces, names, values, nameCell, centre, y);
    pieces.push_back(centredAt(shapedLine(QStringLiteral("+"), fontOf(Naskh, 24), "ar"), centre,
                               namesTop + 28, InkBlue));
    Block block;
    block.pieces = std::move(pieces);
    block.spaceAfter = FigureGap;
    block.figure = true;
    return block;
}

// ---------------------------------------------------------------- pages

// Qt would quietly set the text in another font when one is missing.
void requireFonts() {
    for (const QString& family : {Nastaliq, Naskh}) {
        if (!QFontDatabase::hasFamily(family)) {
            throw BookletError(("the font " + family + " is not loaded").toStdString());
        }
    }
}

std::vector<Block> layOut(const std::vector<Paragraph>& paragraphs, int pageWidth) {
    requireFonts();
    const qreal width = pageWidth - 2 * SideMargin;
    std::vector<Block> blocks;
    int entry = 0;
    bool newPage = false;
    QString lead;
    const BookletError headingAlone("an entry's heading is not followed by its text");
    for (Paragraph p : paragraphs) {
        if (!lead.isEmpty() && (p.kind == Kind::Page || p.kind == Kind::Example)) {
            throw headingAlone;
        }
        if (p.kind == Kind::Page) {
            newPage = true;
            continue;
        }
        if (p.kind == Kind::Entry) {
            lead = p.text;
            continue;
        }
        entry += p.kind == Kind::Heading || !lead.isEmpty() ? 1 : 0;
        p.lead = std::exchange(lead, QString());
        std::vector<Block> added;
        if (p.kind == Kind::Example) {
            added.push_back(exampleBlock(p, width));
        } else {
            added = textBlocks(p, width);
        }
        for (Block& b : added) {
            b.entry = entry;
        }
        if (!added.empty()) {
            added.front().startsPage = std::exchange(newPage, false);
        }
        std::move(added.begin(), added.end(), std::back_inserter(blocks));
    }
    if (!lead.isEmpty()) {
        throw headingAlone;
    }
    for (Block& b : blocks) {
        measure(b, pageWidth);
        // Nothing tucks in under the figure: the paragraph below it starts
        // below its lowest value, across the whole width.
        if (b.figure) {
            std::fill(b.bottom.begin(), b.bottom.end(), b.below);
        }
    }
    return blocks;
}

struct Placed {
    const Block* block;
    qreal baseline;
};

using PageContent = std::vector<Placed>;

// Where the block's baseline goes below the page's last block.
qreal baselineAfter(const PageContent& page, const Block& b) {
    if (page.empty()) {
        return TopMargin + b.above + b.spaceBefore;
    }
    const Placed& previous = page.back();
    return previous.baseline + baselineDistance(*previous.block, b) + previous.block->spaceAfter +
           b.spaceBefore;
}

bool fits(const Block& b, qreal baseline, QSize page) {
    return baseline + b.below <= page.height() - BottomMargin;
}

// Whether blocks[i] goes on the page: it must fit, and a heading must leave
// room for the first line of its text.
bool goesOn(const PageContent& page, QSize size, const std::vector<Block>& blocks, std::size_t i) {
    const Block& b = blocks[i];
    const qreal baseline = baselineAfter(page, b);
    if (!fits(b, baseline, size)) {
        return false;
    }
    if (!b.keepWithNext || i + 1 == blocks.size() || page.empty()) {
        return true;
    }
    PageContent withHeading = page;
    withHeading.push_back({&b, baseline});
    const Block& next = blocks[i + 1];
    return fits(next, baselineAfter(withHeading, next), size);
}

// Stacks the blocks down the pages; a block that does not fit the rest of a
// page starts the next one.
std::vector<PageContent> paginate(const std::vector<Block>& blocks, std::span<const QSize> pages,
                                  int section) {
    std::vector<PageContent> content(pages.size());
    std::size_t page = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool breakHere = blocks[i].startsPage && !content[page].empty();
        while (breakHere || !goesOn(content[page], pages[page], blocks, i)) {
            if ((content[page].empty() && !breakHere) || page + 1 == pages.size()) {
                throw BookletError(QStringLiteral("section %1's text does not fit its %2 page(s): "
                                                  "%3 of its %4 lines are left over; shorten it")
                                       .arg(section)
                                       .arg(pages.size())
                                       .arg(blocks.size() - i)
                                       .arg(blocks.size())
                                       .toStdString());
            }
            ++page;
            if (breakHere) {
                break;
            }
        }
        content[page].push_back({&blocks[i], baselineAfter(content[page], blocks[i])});
    }
    return content;
}

// Spreads the spare height at the foot of a page that the text runs on from
// over the gaps between its blocks, so that its last line stands at the foot
// as a full column's would. The page where the text ends is spread only when
// a little spare height is left, so that a short text such as section 3's
// keeps its lines together at the top.
// Returns what each page's gaps were spread by.
std::vector<qreal> spreadDown(std::vector<PageContent>& content, std::span<const QSize> pages) {
    std::vector<qreal> spread(content.size(), 0);
    for (std::size_t p = 0; p < content.size(); ++p) {
        PageContent& page = content[p];
        const bool textGoesOn =
            std::any_of(content.begin() + static_cast<std::ptrdiff_t>(p) + 1, content.end(),
                        [](const PageContent& c) { return !c.empty(); });
        if (page.size() < 2) {
            continue;
        }
        const Placed& last = page.back();
        const qreal spare = pages[p].height() - BottomMargin - (last.baseline + last.block->below);
        qreal perGap = spare / static_cast<qreal>(page.size() - 1);
        if (!textGoesOn && perGap > MostSpreadPerGap) {
            continue;
        }
        perGap = std::min(MostSpreadPerGap, perGap);
        for (std::size_t i = 1; i < page.size(); ++i) {
            page[i].baseline += perGap * static_cast<qreal>(i);
        }
        spread[p] = perGap;
    }
    return spread;
}

// The viewer scrolls the stacked pages of a section in steps of ScrollStep
// through a viewport ViewportHeight high, and scrolling down stops at the
// first step that shows the foot of the last page: the reader rests there,
// so that stop must fall between lines, never through one.
constexpr int ScrollStep = 20;
constexpr int ViewportHeight = 393;
// White kept between the stop and the ink of the line below it.
constexpr qreal StopClearance = 2;
// A line is moved below the stop at most this many times; each move can
// shift the lines before it by a little, as their page is spread anew.
constexpr int MostStopMoves = 8;

// A line the last stop cuts through: its page, its place on the page, and
// how far it must go up or down to stand clear of the stop.
struct StopCut {
    std::size_t page;
    std::size_t line;
    qreal up;
    qreal down;
    qreal stop; // where the stop falls on the page
};

std::optional<StopCut> lineAtLastStop(const std::vector<PageContent>& content,
                                      std::span<const QSize> pages) {
    const int height = std::accumulate(pages.begin(), pages.end(), 0,
                                       [](int sum, QSize page) { return sum + page.height(); });
    if (height <= ViewportHeight) {
        return std::nullopt; // the section does not scroll
    }
    const int stop = (height - ViewportHeight + ScrollStep - 1) / ScrollStep * ScrollStep;
    int pageTop = 0;
    for (std::size_t p = 0; p < content.size(); pageTop += pages[p].height(), ++p) {
        for (std::size_t i = 0; i < content[p].size(); ++i) {
            const Placed& placed = content[p][i];
            const qreal top = pageTop + placed.baseline - placed.block->above;
            const qreal bottom = pageTop + placed.baseline + placed.block->below;
            if (top - StopClearance < stop && stop < bottom + StopClearance) {
                return StopCut{p, i, bottom + StopClearance - stop, stop + StopClearance - top,
                               static_cast<qreal>(stop - pageTop)};
            }
        }
    }
    return std::nullopt;
}

// Lifts the cut line clear of the stop by taking back some of the height its
// page's gaps were spread by, the lines above it each by their share; false
// when the gaps above it were not spread that much. The lines below follow
// it up as far as the stop lets them, and the height that frees is spread
// over the gaps below, so that no gap opens into a hole.
bool liftAboveStop(PageContent& page, const StopCut& cut, qreal spreadPerGap) {
    if (cut.line == 0 || spreadPerGap * static_cast<qreal>(cut.line) < cut.up) {
        return false;
    }
    for (std::size_t j = 1; j <= cut.line; ++j) {
        page[j].baseline -= cut.up * static_cast<qreal>(j) / static_cast<qreal>(cut.line);
    }
    const std::size_t next = cut.line + 1;
    const std::size_t last = page.size() - 1;
    if (next >= last) {
        return true; // the last line keeps its place at the page's foot
    }
    const qreal nextTop = page[next].baseline - page[next].block->above;
    const qreal follow = std::max<qreal>(0, std::min(cut.up, nextTop - cut.stop - StopClearance));
    // The figure keeps its own wide gap below it; the other gaps take the
    // height.
    const auto share = [&page](std::size_t j) { return page[j - 1].block->figure ? 0.0 : 1.0; };
    qreal shares = 0;
    for (std::size_t j = next + 1; j <= last; ++j) {
        shares += share(j);
    }
    qreal taken = 0;
    for (std::size_t j = next; j <= last; ++j) {
        taken += j > next ? share(j) : 0;
        page[j].baseline -= follow * (shares > 0 ? 1 - taken / shares : 0);
    }
    return true;
}

// Moves the cut line down clear of the stop, the gaps above it on its page
// each widened by their share, so that no one gap opens into a hole.
void moveBelowStop(std::vector<Block>& blocks, const PageContent& page, const StopCut& cut) {
    const std::size_t first = cut.line == 0 ? 0 : 1;
    const qreal share = cut.down / static_cast<qreal>(cut.line + 1 - first);
    for (std::size_t j = first; j <= cut.line; ++j) {
        blocks[static_cast<std::size_t>(page[j].block - blocks.data())].spaceBefore += share;
    }
}

QImage paintPage(const PageContent& content, QSize size, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(PageBlue);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Placed& placed : content) {
        for (const Piece& piece : placed.block->pieces) {
            painter.fillPath(piece.ink.translated(0, placed.baseline),
                             QColor::fromRgb(piece.color));
        }
    }
    return image;
}

// Booklet page number -> its section and its place among the section's pages.
struct PagePlace {
    int section;
    int first; // the section's first page number
    int count;
};

std::optional<PagePlace> placeOf(int number) {
    if (number >= 1 && number <= 7) {
        return PagePlace{1, 1, 7};
    }
    if (number >= 8 && number <= 10) {
        return PagePlace{number - 6, number, 1};
    }
    return std::nullopt;
}

std::vector<QSize> sectionSizes(const PagePlace& place) {
    std::vector<QSize> sizes;
    for (int n = place.first; n < place.first + place.count; ++n) {
        const assets::CatalogueEntry* listed = assets::FindPicture(assets::PictureId("Pics", n));
        if (listed == nullptr) {
            throw BookletError("the catalogue has no booklet page " + std::to_string(n));
        }
        sizes.emplace_back(listed->width, listed->height);
    }
    return sizes;
}

} // namespace

WorkedExample exampleFor(std::span<const int> keys) {
    WorkedExample example;
    ComposedName name;
    for (int k : keys) {
        if (k < 0 || k >= LetterTotal || !name.AddChr(k)) {
            throw BookletError("the example holds a letter that is not a key: " +
                               std::to_string(k));
        }
        const auto index = static_cast<std::size_t>(k);
        example.letters.push_back(Letters()[index].arabic);
        example.values.push_back(FindNo(k + 1));
    }
    example.sum = name.NameValue();

    NameSearch search;
    search.FindNames(name.NameValue());
    for (const Match& match : search.Matches()) {
        if (match.pair) {
            example.firstName = match.first;
            example.secondName = match.second;
            break;
        }
    }
    return example;
}

struct LaidOutSection::Layout {
    std::vector<QSize> sizes;
    std::vector<Block> blocks;
    std::vector<PageContent> pages; // points into blocks
};

LaidOutSection::LaidOutSection(int section, std::span<const QSize> pages,
                               const QString& assetsDir) {
    auto layout = std::make_unique<Layout>();
    layout->sizes.assign(pages.begin(), pages.end());
    if (!pages.empty()) {
        layout->blocks = layOut(
            readSection(QStringLiteral("%1/booklet/section%2.txt").arg(assetsDir).arg(section)),
            pages.front().width());
        for (int moves = 0;; ++moves) {
            layout->pages = paginate(layout->blocks, pages, section);
            const std::vector<qreal> spread = spreadDown(layout->pages, pages);
            const std::optional<StopCut> cut = lineAtLastStop(layout->pages, pages);
            if (!cut || liftAboveStop(layout->pages[cut->page], *cut, spread[cut->page])) {
                break;
            }
            if (moves == MostStopMoves) {
                throw BookletError(QStringLiteral("section %1: the scroll's last stop cuts a "
                                                  "line that cannot be moved clear of it")
                                       .arg(section)
                                       .toStdString());
            }
            moveBelowStop(layout->blocks, layout->pages[cut->page], *cut);
        }
    }
    layout_ = std::move(layout);
}

LaidOutSection::~LaidOutSection() = default;

std::size_t LaidOutSection::pageCount() const {
    return layout_->sizes.size();
}

QImage LaidOutSection::page(std::size_t index, int scale) const {
    return paintPage(layout_->pages.at(index), layout_->sizes.at(index), scale);
}

std::vector<LaidOutLine> LaidOutSection::lines(std::size_t index) const {
    std::vector<LaidOutLine> lines;
    for (const Placed& placed : layout_->pages.at(index)) {
        const Block& b = *placed.block;
        lines.push_back({b.text, b.entry, b.figure, b.arabic,
                         QRectF(0, placed.baseline - b.above, layout_->sizes.at(index).width(),
                                b.above + b.below)});
    }
    return lines;
}

QImage LaidOutSection::line(std::size_t index, std::size_t line, int scale) const {
    const PageContent& all = layout_->pages.at(index);
    return paintPage(PageContent{all.at(line)}, layout_->sizes.at(index), scale);
}

std::vector<QImage> paintSection(int section, std::span<const QSize> pages,
                                 const QString& assetsDir) {
    const LaidOutSection laidOut(section, pages, assetsDir);
    std::vector<QImage> images;
    for (std::size_t i = 0; i < laidOut.pageCount(); ++i) {
        images.push_back(laidOut.page(i, 1));
    }
    return images;
}

namespace {

// Each section is laid out once for all its pages at both scales; the
// painter runs once, so nothing it read needs to be read again.
const LaidOutSection& sectionOf(const PagePlace& place, const QString& assetsDir) {
    static std::map<std::pair<QString, int>, std::unique_ptr<const LaidOutSection>> sections;
    auto& laidOut = sections[{assetsDir, place.section}];
    if (!laidOut) {
        laidOut =
            std::make_unique<const LaidOutSection>(place.section, sectionSizes(place), assetsDir);
    }
    return *laidOut;
}

} // namespace

// A text that cannot be laid out stops the painter with the reason; the
// driver reports the page that came back empty.
QImage paintBookletPage(int number, QSize size, const QString& assetsDir, int scale) {
    const std::optional<PagePlace> place = placeOf(number);
    if (!place) {
        return {};
    }
    try {
        const auto index = static_cast<std::size_t>(number - place->first);
        if (sectionSizes(*place)[index] != size) {
            throw BookletError("booklet page " + std::to_string(number) +
                               " is asked for at another size than the catalogue's");
        }
        return sectionOf(*place, assetsDir).page(index, scale);
    } catch (const BookletError& e) {
        qCritical("%s", e.what());
        return {};
    }
}

} // namespace tt::painter
