#include "shaping.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>

#include <optional>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>

namespace tt::painter {

struct Shaper::Fonts {
    QRawFont raw;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    hb_language_t language = nullptr;

    ~Fonts() {
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
};

namespace {

// HarfBuzz reads the font's tables from Qt, so it shapes with exactly the
// font that Qt resolved for the family and that gives the outlines.
hb_blob_t* referenceTable(hb_face_t*, hb_tag_t tag, void* userData) {
    const auto* raw = static_cast<const QRawFont*>(userData);
    const char name[] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16),
                         static_cast<char>(tag >> 8), static_cast<char>(tag), '\0'};
    const QByteArray table = raw->fontTable(name);
    if (table.isEmpty()) {
        return nullptr;
    }
    return hb_blob_create(table.constData(), static_cast<unsigned>(table.size()),
                          HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
}

// Hb positions are in 1/64 pixel at this scale.
constexpr int Subpixels = 64;

// The end-of-verse sign goes with the digits of its verse number: the font
// draws them inside the sign only when they are shaped as one number.
constexpr char16_t EndOfVerse = 0x06DD;

bool readsLeftToRight(QChar c) {
    return c.isDigit() || c == QChar(EndOfVerse) ||
           (c.isLetter() && c.script() == QChar::Script_Latin);
}

// Separators inside a number ("2:255", "1.5") belong to the number.
bool joinsNumber(const QString& text, qsizetype i) {
    const QChar c = text[i];
    const bool separator = c == QLatin1Char(':') || c == QLatin1Char('.') ||
                           c == QLatin1Char(',') || c == QLatin1Char('/');
    return separator && i > 0 && i + 1 < text.size() && text[i - 1].isDigit() &&
           text[i + 1].isDigit();
}

bool isArabicMark(char32_t c) {
    return QChar::isMark(c);
}

constexpr char32_t Fatha = 0x064E;

bool isKaf(char32_t c) {
    return c == 0x0643 || c == 0x06A9; // the Arabic kaf and the Urdu keheh
}

// How far a fatha stands above the top stroke of a kaf, in ems. A face sets
// it parallel to the stroke and close above it, where it reads as the second
// stroke of a gaf; this far up it is plainly a vowel.
constexpr qreal FathaOverKafClearance = 0.16;

// The highest ink of a letter within the columns of a mark (and a little to
// either side), or nothing when the letter has no ink there.
std::optional<qreal> topBeneath(const QPainterPath& letter, const QRectF& mark, qreal reach) {
    QPainterPath strip;
    strip.addRect(QRectF(mark.left() - reach, -1e6, mark.width() + 2 * reach, 2e6));
    const QRectF under = letter.intersected(strip).boundingRect();
    if (under.isEmpty()) {
        return std::nullopt;
    }
    return under.top();
}

// Lifts every fatha that a font sets too close above a kaf.
void liftFathaOverKaf(std::vector<ShapedGlyph>& glyphs, qreal pixelSize) {
    for (ShapedGlyph& g : glyphs) {
        if (!g.mark || g.character != Fatha || g.base < 0 ||
            !isKaf(glyphs[static_cast<std::size_t>(g.base)].character)) {
            continue;
        }
        const QRectF mark = g.ink.boundingRect();
        const std::optional<qreal> top =
            topBeneath(glyphs[static_cast<std::size_t>(g.base)].ink, mark, 0.1 * pixelSize);
        const qreal want = FathaOverKafClearance * pixelSize;
        if (top && *top - mark.bottom() < want) {
            g.ink.translate(0, *top - mark.bottom() - want);
        }
    }
}

// The letter each mark sits on: the glyph of the nearest letter before the
// mark in the text.
void findBases(std::vector<ShapedGlyph>& glyphs, const std::vector<qsizetype>& clusters,
               const QString& text) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].mark) {
            continue;
        }
        qsizetype letter = clusters[i];
        while (letter > 0 && isArabicMark(text[letter].unicode())) {
            --letter;
        }
        for (std::size_t j = 0; j < glyphs.size(); ++j) {
            if (!glyphs[j].mark && clusters[j] == letter) {
                glyphs[i].base = static_cast<int>(j);
            }
        }
    }
}

// Where the cluster of glyph i ends in the text: at the next cluster's start.
qsizetype clusterEnd(const hb_glyph_info_t* infos, unsigned count, unsigned i, qsizetype runEnd) {
    qsizetype end = runEnd;
    for (unsigned j = 0; j < count; ++j) {
        if (infos[j].cluster > infos[i].cluster) {
            end = std::min(end, static_cast<qsizetype>(infos[j].cluster));
        }
    }
    return end;
}

} // namespace

// The character a glyph writes. HarfBuzz puts marks in their canonical order
// and a mark moved so shares the cluster of the one before it (a shadda
// follows its kasra): the mark whose own glyph it is tells them apart.
char32_t Shaper::characterOf(unsigned glyph, const QString& text, qsizetype cluster,
                             qsizetype end) const {
    for (qsizetype c = cluster; c < end; ++c) {
        const QList<quint32> own = fonts_->raw.glyphIndexesForString(QString(text[c]));
        if (isArabicMark(text[c].unicode()) && own.size() == 1 && own.front() == glyph) {
            return text[c].unicode();
        }
    }
    return text[cluster].unicode();
}

Shaper::Shaper(const QFont& font, const char* language)
    : Shaper(QRawFont::fromFont(font, QFontDatabase::Arabic), language) {}

Shaper::Shaper(const QRawFont& font, const char* language) : fonts_(std::make_unique<Fonts>()) {
    fonts_->raw = font;
    fonts_->face = hb_face_create_for_tables(referenceTable, &fonts_->raw, nullptr);
    fonts_->font = hb_font_create(fonts_->face);
    const int scale = qRound(fonts_->raw.pixelSize() * Subpixels);
    hb_font_set_scale(fonts_->font, scale, scale);
    fonts_->language = hb_language_from_string(language, -1);
    spaceWidth_ = shapeRun(QStringLiteral(" "), 0, 1, true).advance;
}

Shaper::~Shaper() = default;

ShapedText Shaper::shapeRun(const QString& text, qsizetype from, qsizetype length,
                            bool rightToLeft) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                        static_cast<int>(text.size()), static_cast<unsigned>(from),
                        static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, fonts_->language);
    // Marks keep their own clusters, so each tells which mark it is.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(fonts_->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    ShapedText shaped;
    std::vector<qsizetype> clusters;
    QPointF pen;
    for (unsigned i = 0; i < count; ++i) {
        const QPointF offset(positions[i].x_offset, -positions[i].y_offset);
        const auto cluster = static_cast<qsizetype>(infos[i].cluster);
        const char32_t character = characterOf(infos[i].codepoint, text, cluster,
                                               clusterEnd(infos, count, i, from + length));
        // Faces without glyph classes are told by their characters.
        const hb_ot_layout_glyph_class_t kind =
            hb_ot_layout_get_glyph_class(fonts_->face, infos[i].codepoint);
        const bool mark =
            kind == HB_OT_LAYOUT_GLYPH_CLASS_MARK ||
            (kind == HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED && isArabicMark(character));
        shaped.glyphs.push_back(
            {fonts_->raw.pathForGlyph(infos[i].codepoint).translated(pen + offset / Subpixels),
             mark, character, -1, cluster});
        clusters.push_back(cluster);
        pen += QPointF(positions[i].x_advance, -positions[i].y_advance) / Subpixels;
    }
    hb_buffer_destroy(buffer);
    findBases(shaped.glyphs, clusters, text);
    liftFathaOverKaf(shaped.glyphs, fonts_->raw.pixelSize());
    shaped.advance = pen.x();
    return shaped;
}

namespace {

void addGlyphs(ShapedText& line, const ShapedText& run, qreal x) {
    const auto first = static_cast<int>(line.glyphs.size());
    for (const ShapedGlyph& g : run.glyphs) {
        line.glyphs.push_back({g.ink.translated(x, 0), g.mark, g.character,
                               g.base < 0 ? -1 : g.base + first, g.cluster});
    }
}

} // namespace

// The runs follow each other from right to left; each is shaped in its own
// direction.
ShapedText Shaper::shape(const QString& text) const {
    ShapedText line;
    qreal right = 0;
    for (qsizetype from = 0; from < text.size();) {
        const bool leftToRight = readsLeftToRight(text[from]);
        qsizetype end = from + 1;
        while (end < text.size() &&
               (readsLeftToRight(text[end]) || joinsNumber(text, end)) == leftToRight) {
            ++end;
        }
        const ShapedText run = shapeRun(text, from, end - from, !leftToRight);
        right -= run.advance;
        addGlyphs(line, run, right);
        from = end;
    }
    for (ShapedGlyph& g : line.glyphs) {
        g.ink.translate(-right, 0);
    }
    for (QPainterPath* path : {&line.ink, &line.letters, &line.marks}) {
        path->setFillRule(Qt::WindingFill);
    }
    for (const ShapedGlyph& g : line.glyphs) {
        line.ink.addPath(g.ink);
        (g.mark ? line.marks : line.letters).addPath(g.ink);
    }
    line.advance = -right;
    return line;
}

std::vector<QString> wordsOf(const QString& text) {
    std::vector<QString> words;
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        words.push_back(w);
    }
    return words;
}

} // namespace tt::painter
