/*
 * Reads the print outlines from one compiled-in resource in a fixed order: a format number, then
 * each Name's picture size and ink, then the letter inks by key and form, and last a shared glyph
 * table from which each Name's Urdu words are built. Every reader takes its bytes from the front
 * of the same string_view, so they must run in exactly this order. Unreadable, malformed or
 * leftover data gives an empty PrintOutlines. letter() maps a joined letter to its slot in the
 * letter table, word() sets letters right to left, and wrapWords groups shaped words into lines by
 * their ink edges.
 */
#include "platform/printoutlines.h"

#include "assets/outline_codec.h"
#include "core/numerology.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

namespace tt::platform {

namespace {

// One ink per key and form, then two lam-alif inks: one for form 0 and one for every other form.
constexpr int LetterInks = LetterTotal * assets::LetterFormCount + 2;

// Replaces path with the decoded outline. It fails on undecodable bytes, on an element kind it
// does not know, or on a curve without its two further points.
bool readPath(std::string_view& bytes, QPainterPath& path) {
    std::vector<assets::OutlinePoint> points;
    if (!assets::DecodeOutline(bytes, points))
        return false;
    path = QPainterPath();
    path.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const assets::OutlinePoint& p = points[i];
        switch (p.kind) {
        case QPainterPath::MoveToElement:
            path.moveTo(p.x, p.y);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(p.x, p.y);
            break;
        case QPainterPath::CurveToElement:
            // A curve's two further points follow it.
            if (i + 2 >= points.size())
                return false;
            path.cubicTo(p.x, p.y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                         points[i + 2].y);
            // Skips the two points that cubicTo has already used.
            i += 2;
            break;
        default:
            return false;
        }
    }
    return true;
}

bool readInk(std::string_view& bytes, Ink& ink) {
    return readPath(bytes, ink.letters) && readPath(bytes, ink.marks) &&
           assets::DecodeMeasure(bytes, ink.pen);
}

bool readName(std::string_view& bytes, NameInk& name) {
    double width = 0, height = 0;
    if (!assets::DecodeMeasure(bytes, width) || !assets::DecodeMeasure(bytes, height))
        return false;
    // The int conversion truncates towards zero, so 31.9 becomes 31.
    name.size = QSize(int(width), int(height));
    return readInk(bytes, name);
}

bool readLetter(std::string_view& bytes, LetterInk& letter) {
    return readInk(bytes, letter) && assets::DecodeMeasure(bytes, letter.advance);
}

// A count or an index below limit.
bool readNumber(std::string_view& bytes, std::size_t limit, std::size_t& number) {
    double n = 0;
    // Negatives and values at or above limit are refused; a fraction such as 2.7 passes and
    // truncates to 2.
    if (!assets::DecodeMeasure(bytes, n) || n < 0 || n >= double(limit))
        return false;
    number = static_cast<std::size_t>(n);
    return true;
}

// A word's glyphs, each kept once, at their places on its line.
bool readWord(std::string_view& bytes, const std::vector<QPainterPath>& glyphs,
              QPainterPath& word) {
    word.setFillRule(Qt::WindingFill);
    std::size_t placed = 0;
    // Bounding the count by the bytes left makes a corrupt count fail here instead of looping far
    // past the data.
    if (!readNumber(bytes, bytes.size() + 1, placed))
        return false;
    for (std::size_t i = 0; i < placed; ++i) {
        std::size_t glyph = 0;
        double x = 0, y = 0;
        if (!readNumber(bytes, glyphs.size(), glyph) || !assets::DecodeMeasure(bytes, x) ||
            !assets::DecodeMeasure(bytes, y))
            return false;
        // glyph was checked to be below glyphs.size(), so the index is in range.
        word.addPath(glyphs[glyph].translated(x, y));
    }
    return true;
}

// Each meaning's words.
bool readUrduMeanings(std::string_view& bytes, std::vector<UrduWords>& meanings) {
    // Every glyph and every place takes a byte at least.
    std::size_t count = 0;
    if (!readNumber(bytes, bytes.size() + 1, count))
        return false;
    // A count of 0 leaves no glyphs, and then any word with a placement fails readNumber, whose
    // limit is 0.
    std::vector<QPainterPath> glyphs(count);
    for (QPainterPath& glyph : glyphs)
        if (!readPath(bytes, glyph))
            return false;
    // Exactly NameTotal meanings, so Name n is at index n - 1.
    meanings.assign(NameTotal, UrduWords());
    for (UrduWords& meaning : meanings) {
        std::size_t words = 0;
        if (!readNumber(bytes, bytes.size() + 1, words))
            return false;
        meaning.words.resize(words);
        for (QPainterPath& word : meaning.words) {
            if (!readWord(bytes, glyphs, word))
                return false;
            meaning.bounds |= word.boundingRect();
        }
    }
    return true;
}

} // namespace

void Ink::draw(QPainter& painter, const QColor& colour) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(letters, colour);
    // A pen of 0 fills the letters without thickening them.
    if (pen > 0)
        painter.strokePath(letters, QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(marks, colour);
    painter.restore();
}

PrintOutlines PrintOutlines::read() {
    QFile file(QString::fromUtf8(assets::PrintOutlinesResource.data(),
                                 static_cast<qsizetype>(assets::PrintOutlinesResource.size())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    double format = 0;
    // A format number other than the expected one rejects the whole resource.
    if (!assets::DecodeMeasure(bytes, format) || format != assets::PrintOutlinesFormat)
        return {};
    PrintOutlines outlines;
    outlines.names_.resize(NameTotal);
    for (NameInk& name : outlines.names_)
        if (!readName(bytes, name))
            return {};
    outlines.letters_.resize(LetterInks);
    for (LetterInk& letter : outlines.letters_)
        if (!readLetter(bytes, letter))
            return {};
    if (!readUrduMeanings(bytes, outlines.urduMeanings_))
        return {};
    // Bytes left over mean the layout did not match what was read, so everything is discarded.
    return bytes.empty() ? outlines : PrintOutlines{};
}

const NameInk* PrintOutlines::name(int n) const {
    // Counted from 1: n = 1 gives names_[0]. Empty outlines give nullptr for every n.
    return n >= 1 && n <= std::ssize(names_) ? &names_[static_cast<std::size_t>(n - 1)] : nullptr;
}

const UrduWords* PrintOutlines::urduMeaning(int n) const {
    return n >= 1 && n <= std::ssize(urduMeanings_)
               ? &urduMeanings_[static_cast<std::size_t>(n - 1)]
               : nullptr;
}

const LetterInk* PrintOutlines::letter(const assets::SetLetter& set) const {
    // The size check makes empty or short outlines return nullptr instead of indexing past the
    // end.
    if (set.key < 0 || set.key >= LetterTotal || letters_.size() != LetterInks)
        return nullptr;
    const int form = static_cast<int>(set.form);
    // A lam-alif ignores its key. Otherwise, were LetterFormCount 4, key 3 in form 2 would take
    // slot 3 * 4 + 2 = 14.
    const int index = set.lamAlif ? LetterTotal * assets::LetterFormCount + (form == 0 ? 0 : 1)
                                  : set.key * assets::LetterFormCount + form;
    return &letters_[static_cast<std::size_t>(index)];
}

LetterInk PrintOutlines::word(std::span<const int> keys) const {
    LetterInk word;
    // Right to left: each letter stands left of the one before it.
    std::vector<const LetterInk*> set;
    // Letters with no ink are left out, along with their advance.
    for (const assets::SetLetter& s : assets::JoinedLetters(keys))
        if (const LetterInk* ink = letter(s))
            set.push_back(ink);
    for (const LetterInk* ink : set)
        word.advance += ink->advance;
    // With advances 10 then 6, the total is 16: the first letter goes at x = 6 and the second at x
    // = 0.
    qreal right = word.advance;
    for (const LetterInk* ink : set) {
        right -= ink->advance;
        word.letters.addPath(ink->letters.translated(right, 0));
        word.marks.addPath(ink->marks.translated(right, 0));
        // The word takes the pen of the last letter placed.
        word.pen = ink->pen;
    }
    return word;
}

std::vector<WrappedLine> wrapWords(const UrduWords& line, qreal width) {
    std::vector<WrappedLine> lines;
    for (std::size_t i = 0; i < line.words.size(); ++i) {
        const QRectF ink = line.words[i].boundingRect();
        // A word with no ink is never measured and never starts a line, but it lies inside the
        // [first, end) range of the line around it.
        if (ink.isEmpty())
            continue;
        // With width 100, a line from left 220 to right 300 and a next word from 180 to 215 span
        // 300 - 180 = 120, so that word starts a new line.
        if (!lines.empty() &&
            std::max(lines.back().right, ink.right()) - std::min(lines.back().left, ink.left()) <=
                width) {
            WrappedLine& last = lines.back();
            last.end = i + 1;
            last.right = std::max(last.right, ink.right());
            last.left = std::min(last.left, ink.left());
        } else {
            lines.push_back({i, i + 1, ink.right(), ink.left()});
        }
    }
    return lines;
}

} // namespace tt::platform
