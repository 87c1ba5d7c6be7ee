// The lettering of the Name pictures AllPic/1..146: each Name in black, fully
// vowelled Naskh on pure white, the letters written with a heavier pen than
// the marks. The catalogue's picture sizes follow from the same lettering
// (nameSizeByRule), so the painter, the catalogue and the tests agree.
#pragma once

#include "shaping.h"

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace tt::painter {

// A face a Name can be lettered in, read from its file so that no other
// installed face or weight can stand in for it.
struct NameFace {
    const char* label;
    const char* path;
    const char* package;
    // Extra weight for the letters: a pen this wide, in ems, drawn round
    // their outline. The marks are not thickened, save a hairline that would
    // wash out to grey (mark_clearance.h).
    qreal thickening;
};

// The faces weighed for the Names, the chosen one first.
std::span<const NameFace> nameFaces();

// The common writing size of the Names, in pixels, and the white kept on
// every side of a Name's ink. The Name of Allah, a short word, is written a
// quarter larger, so that it never stands smallest on the results page.
inline constexpr qreal NameWritingSize = 30;
inline constexpr qreal AllahWritingSize = 1.25 * NameWritingSize;
inline constexpr int NameMargin = 3;
// The results window's rows are 66 pixels apart and a pair of Names must fit
// left of the row's number: the pictures stay within these sizes.
inline constexpr QSize SmallestNamePicture(41, 35);
inline constexpr QSize LargestNamePicture(109, 61);

// The picture size of Name number: its ink at the common writing size with
// the margin on every side, kept within the smallest and largest sizes.
QSize nameSizeByRule(int number);

// A Name as it stands in its picture of the given size, in the picture's
// pixels at scale 1: at the common writing size, or smaller where the
// picture is too small for that, centred on its ink. Each sukun is a ring
// and each mark stands clear of the letters (mark_clearance.h).
struct NameLettering {
    QPainterPath letters;
    QPainterPath marks;
    std::vector<ShapedGlyph> glyphs;
    qreal pen = 0; // the width of the pen round the letters
    qreal em = 0;  // the writing size
};

// Empty paths when the face's file cannot be read.
NameLettering letterName(const NameFace& face, int number, QSize size);

// Text set in the chosen face at the common writing size, as the Names are:
// the baseline at y = 0, the pen from x = 0 to the advance. The kept page
// sets the user's name from letters set so; empty paths when the face's file
// cannot be read.
struct SetText {
    QPainterPath letters;
    QPainterPath marks;
    qreal advance = 0;
    qreal pen = 0;
};
SetText setInNameFace(const QString& text);

// The picture of Name number in the face at the size and scale (1 or 2);
// null when the face's file cannot be read.
QImage paintNameIn(const NameFace& face, int number, QSize size, int scale);

// The picture of a lettering at the scale: the letters, then each mark.
QImage paintLettering(const NameLettering& lettering, QSize size, int scale);

} // namespace tt::painter
