// Text shaped by HarfBuzz itself. Qt 6.4's text layout drops the vertical
// offsets of cursive attachment: Nastaliq comes out flat on its baseline with
// its letters torn apart, and Amiri's harakat float far above their letters.
// Shaping directly and filling the glyph outlines keeps every offset.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <memory>
#include <vector>

namespace tt::painter {

// One glyph as set: a letter (or a ligature of letters) or a mark.
struct ShapedGlyph {
    QPainterPath ink;
    bool mark = false;
    // The character it writes: for a ligature, its first character.
    char32_t character = 0;
    // For a mark, the index in the glyph list of the letter it sits on; -1
    // for a letter, or a mark whose letter the font merged away.
    int base = -1;
    // Where in the text its characters start.
    qsizetype cluster = 0;
};

// Shaped text: its pen starts at x = 0 on the baseline y = 0 and ends at x =
// advance; the ink may reach beyond both. The letters and the marks are also
// kept apart, so that a heavier pen can thicken the letters alone: thickened,
// a sukun closes into a dot and a fatha into a stroke.
struct ShapedText {
    QPainterPath ink; // letters and marks
    QPainterPath letters;
    QPainterPath marks;
    std::vector<ShapedGlyph> glyphs;
    qreal advance = 0;
};

class Shaper {
public:
    // language is a BCP 47 tag such as "ur" or "ar"; it chooses the font's
    // local letter and digit forms.
    Shaper(const QFont& font, const char* language);
    // A font read straight from its file, for lettering that must be in one
    // face and weight whatever else is installed.
    Shaper(const QRawFont& font, const char* language);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // One line of right-to-left text, unbroken; runs of digits and of Latin
    // letters inside it read left to right.
    ShapedText shape(const QString& text) const;

    // The width of a space between two words.
    qreal spaceWidth() const { return spaceWidth_; }

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    qreal spaceWidth_ = 0;

    ShapedText shapeRun(const QString& text, qsizetype from, qsizetype length,
                        bool rightToLeft) const;
    char32_t characterOf(unsigned glyph, const QString& text, qsizetype cluster,
                         qsizetype end) const;
};

// Splits text at its spaces. A no-break space (U+00A0) is not a break: the
// words it joins, such as a Name of two words, stay on one line.
std::vector<QString> wordsOf(const QString& text);

} // namespace tt::painter
