// Whether each mark of a Name stands where a reader looks for it, measured on
// pixels: the letters and each mark are painted apart, at 1x and at 2x, so
// that a mark run into a letter, cut by the picture's edge, closed into a
// blot or washed out to grey is found for every Name, not only those a
// reader happened to report.
#pragma once

#include "name_lettering.h"

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <cstddef>
#include <vector>

namespace tt::painter {

// A pixel covered a quarter or more is ink; below that it reads as white.
inline constexpr int InkCoverage = 64;

// One layer of a picture: its ink's coverage, 0 (white) to 255, one byte a
// pixel. A pen above 0 is drawn round the outline, as on the letters.
QImage paintLayer(const QPainterPath& ink, qreal pen, QSize size, int scale);

struct MarkFault {
    std::size_t glyph; // in the lettering's glyph list
    QString what;
};

// Every fault of the Name's marks at the scale (1 or 2): ink with no white
// pixel between it and a letter's ink or the picture's edge; a sukun without
// white enclosed in its ring, which would read as a damma's closed loop; a
// mark whose darkest pixel is fainter than the letters' stroke.
std::vector<MarkFault> markFaults(const NameLettering& lettering, QSize size, int scale);

// Moves each mark that has a fault the shortest way that clears it at both
// scales, away from its letter first; a mark that no such move clears is
// left where it was, for markFaults to report.
void clearMarks(NameLettering& lettering, QSize size);

} // namespace tt::painter
