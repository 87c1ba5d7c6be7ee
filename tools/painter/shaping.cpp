#include "shaping.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>

#include <hb.h>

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

} // namespace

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
    hb_shape(fonts_->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    ShapedText shaped;
    shaped.ink.setFillRule(Qt::WindingFill);
    QPointF pen;
    for (unsigned i = 0; i < count; ++i) {
        const QPointF offset(positions[i].x_offset, -positions[i].y_offset);
        shaped.ink.addPath(
            fonts_->raw.pathForGlyph(glyphs[i].codepoint).translated(pen + offset / Subpixels));
        pen += QPointF(positions[i].x_advance, -positions[i].y_advance) / Subpixels;
    }
    shaped.advance = pen.x();
    hb_buffer_destroy(buffer);
    return shaped;
}

// The runs follow each other from right to left; each is shaped in its own
// direction.
ShapedText Shaper::shape(const QString& text) const {
    ShapedText line;
    line.ink.setFillRule(Qt::WindingFill);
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
        line.ink.addPath(run.ink.translated(right, 0));
        from = end;
    }
    line.ink.translate(-right, 0);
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
