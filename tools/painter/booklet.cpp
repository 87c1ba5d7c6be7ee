// The booklet pages. Each section text is a list of directives, one paragraph
// a line; the paragraphs are shaped right to left, broken into lines, and the
// lines are stacked onto the section's pages. A line is never cut across two
// pages, and text that does not fit the section's pages is an error, never
// clipped: the text must then be shortened.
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
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace tt::painter {

namespace {

constexpr QRgb PageBlue = LightBlue;
constexpr QRgb InkBlue = TextBlue;
constexpr QRgb InkRed = 0xFFC81818;

constexpr qreal SideMargin = 12;
constexpr qreal TopMargin = 10;
constexpr qreal BottomMargin = 8;
constexpr qreal ParagraphGap = 5;
// The least room between the ink of one line and the ink of the next.
constexpr qreal InkClearance = 3;
// Ink this many columns to either side counts as above or below a column, so
// that strokes running diagonally keep their distance too.
constexpr int NearColumns = 2;

const QString Nastaliq = QStringLiteral("Noto Nastaliq Urdu");
const QString Naskh = QStringLiteral("Amiri");

enum class Kind { Urdu, Heading, Arabic, Note, Example };

struct Paragraph {
    Kind kind = Kind::Urdu;
    QString text;
    std::vector<int> keys;
};

struct Style {
    QString family;
    qreal pixelSize;
    const char* language;
    QRgb color;
    qreal pitch; // the usual distance between baselines
    bool justified;
};

Style styleOf(Kind kind) {
    switch (kind) {
    case Kind::Heading:
        return {Nastaliq, 15, "ur", InkRed, 30, false};
    case Kind::Arabic:
        return {Naskh, 18, "ar", InkBlue, 30, true};
    case Kind::Note:
        return {Nastaliq, 14, "ur", InkRed, 30, true};
    case Kind::Urdu:
    case Kind::Example:
        break;
    }
    return {Nastaliq, 14, "ur", InkBlue, 30, true};
}

QFont fontOf(const QString& family, qreal pixelSize) {
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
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
    bool endsParagraph = false;
    bool keepWithNext = false; // a heading stays on the page of its text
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
// their ink keeps InkClearance apart.
qreal baselineDistance(const Block& upper, const Block& lower) {
    qreal need = lower.pitch - InkClearance;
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
    return need + InkClearance;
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
        {QStringLiteral("@urdu"), Kind::Urdu},       {QStringLiteral("@heading"), Kind::Heading},
        {QStringLiteral("@arabic"), Kind::Arabic},   {QStringLiteral("@note"), Kind::Note},
        {QStringLiteral("@example"), Kind::Example},
    };
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString word = line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    for (const auto& [name, kind] : directives) {
        if (word != name) {
            continue;
        }
        if (rest.isEmpty()) {
            throw BookletError(QStringLiteral("%1: %2 has no text").arg(at, name).toStdString());
        }
        Paragraph p{kind, rest, {}};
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

// Sets the words of one line from the right edge leftwards; a justified line
// shares the spare width among its gaps.
QPainterPath setLine(std::span<const ShapedText> words, qreal right, qreal gap) {
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    qreal x = right;
    for (const ShapedText& word : words) {
        x -= word.advance;
        ink.addPath(word.ink.translated(x, 0));
        x -= gap;
    }
    return ink;
}

// Breaks the paragraph into lines greedily, word by word.
std::vector<Block> textBlocks(const Paragraph& paragraph, qreal width) {
    const Style style = styleOf(paragraph.kind);
    const QFont font = fontOf(style.family, style.pixelSize);
    const Shaper shaper(font, style.language);

    std::vector<ShapedText> words;
    for (const QString& w : wordsOf(paragraph.text)) {
        words.push_back(shaper.shape(w));
        if (words.back().advance > width) {
            throw BookletError(("a word is wider than the page: " + w).toStdString());
        }
    }
    std::vector<Block> blocks;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t end = first + 1;
        qreal used = words[first].advance;
        while (end < words.size() && used + shaper.spaceWidth() + words[end].advance <= width) {
            used += shaper.spaceWidth() + words[end].advance;
            ++end;
        }
        const auto count = static_cast<qreal>(end - first);
        const bool stretch = style.justified && end < words.size() && count > 1;
        const qreal gap = shaper.spaceWidth() + (stretch ? (width - used) / (count - 1) : 0);
        const std::span<const ShapedText> line(words.data() + first, end - first);
        Block block;
        block.pieces.push_back({setLine(line, SideMargin + width, gap), style.color});
        block.pitch = style.pitch;
        block.keepWithNext = paragraph.kind == Kind::Heading;
        blocks.push_back(std::move(block));
        first = end;
    }
    if (!blocks.empty()) {
        blocks.back().endsParagraph = true;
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
    const qreal wordBaseline = y + 34;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const qreal x = rightmost - cellWidth * static_cast<qreal>(i);
        pieces.push_back(centredAt(shapedLine(words[i], wordFont, "ar"), x, wordBaseline, InkRed));
        pieces.push_back(centredAt(shapedLine(urduDigits(values[i]), valueFont, "ur"), x,
                                   wordBaseline + 36, InkBlue));
    }
    y = bottomOf(pieces) + 10;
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
        centredAt(shapedLine(sum, fontOf(Nastaliq, 16), "ur"), centre, y + 30, InkBlue));
    y = bottomOf(pieces) + 8;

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
                               namesTop + 30, InkBlue));
    Block block;
    block.pieces = std::move(pieces);
    block.endsParagraph = true;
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
    for (const Paragraph& p : paragraphs) {
        if (p.kind == Kind::Example) {
            blocks.push_back(exampleBlock(p, width));
            continue;
        }
        std::vector<Block> lines = textBlocks(p, width);
        std::move(lines.begin(), lines.end(), std::back_inserter(blocks));
    }
    for (Block& b : blocks) {
        measure(b, pageWidth);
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
        return TopMargin + b.above;
    }
    const Placed& previous = page.back();
    return previous.baseline + baselineDistance(*previous.block, b) +
           (previous.block->endsParagraph ? ParagraphGap : 0);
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
        while (!goesOn(content[page], pages[page], blocks, i)) {
            if (content[page].empty() || page + 1 == pages.size()) {
                throw BookletError(QStringLiteral("section %1's text does not fit its %2 page(s): "
                                                  "%3 of its %4 lines are left over; shorten it")
                                       .arg(section)
                                       .arg(pages.size())
                                       .arg(blocks.size() - i)
                                       .arg(blocks.size())
                                       .toStdString());
            }
            ++page;
        }
        content[page].push_back({&blocks[i], baselineAfter(content[page], blocks[i])});
    }
    return content;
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
    for (int i = 1; i <= search.MatchCount; ++i) {
        const std::string_view entry = search.entry(i);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        std::from_chars(entry.data(), entry.data() + colon, example.firstName);
        std::from_chars(entry.data() + colon + 1, entry.data() + entry.size(), example.secondName);
        break;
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
        layout->pages = paginate(layout->blocks, pages, section);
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
