// The outlines the kept page is printed from, which the painter wrote beside
// the pictures: the Names as their pictures letter them, the letters of a
// name in every joining form in the same face, and what each Name means in
// Urdu. Drawn as paths they stay sharp at any printer's resolution. Read when a page is kept, and
// let go of with it.
#pragma once

#include "assets/letter_forms.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <span>
#include <vector>

class QPainter;

namespace tt::platform {

// Lettering as the painter draws it: the letters filled and thickened by a
// round pen, the marks filled and never thickened.
struct Ink {
    QPainterPath letters;
    QPainterPath marks;
    qreal pen = 0;
    void draw(QPainter& painter, const QColor& colour) const;
};

// A Name in its picture's pixels, the picture being size.
struct NameInk : Ink {
    QSize size;
};

// A set letter: the baseline at y = 0, the pen from x = 0 to advance.
struct LetterInk : Ink {
    qreal advance = 0;
};

// A line of Urdu shaped whole and kept word by word, in reading order: each
// word's ink where the line placed it, the baseline at y = 0.
struct UrduWords {
    std::vector<QPainterPath> words;
    QRectF bounds; // the ink of every word
};

// A line the words are wrapped into: words [first, end), and the ink's
// right and left edges in the shaped line's places.
struct WrappedLine {
    std::size_t first = 0;
    std::size_t end = 0;
    qreal right = 0;
    qreal left = 0;
};

// The words wrapped right to left into lines at most width wide, each
// starting with the next word; a word wider than that stands alone.
std::vector<WrappedLine> wrapWords(const UrduWords& line, qreal width);

class PrintOutlines {
public:
    // Reads them from the program's resources; empty if that fails.
    static PrintOutlines read();

    bool empty() const { return names_.empty(); }
    // Name n (1..146), or nullptr.
    const NameInk* name(int n) const;
    // What Name n means, in Urdu, as one line from x = 0 on the baseline
    // y = 0; nullptr for no Name.
    const UrduWords* urduMeaning(int n) const;
    // The letters of keys set as one word, as LetterInk: its baseline at
    // y = 0 and its pen from x = 0 to the advance.
    LetterInk word(std::span<const int> keys) const;

private:
    const LetterInk* letter(const assets::SetLetter& set) const;

    std::vector<NameInk> names_;
    std::vector<LetterInk> letters_; // by key, then form; then lam-alif alone and final
    std::vector<UrduWords> urduMeanings_;
};

} // namespace tt::platform
