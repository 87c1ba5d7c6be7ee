// The digits and the opening bracket of the windows' number labels (the
// name's value, the results' row numbers, the notice's value), drawn from
// pictures of DejaVu Sans glyphs that the painter makes at build time. Shown
// so, a number loads no font: no fontconfig, no font database, no font file
// in the session.
//
// Each face is one picture, a strip of cells, one cell per character of
// DigitCharacters, and one row of cells for each quarter pixel: Qt places a
// glyph at a quarter of a pixel and draws it so, and the labels place each
// glyph where Qt did. A cell holds the glyph's coverage (white on black)
// drawn by Qt in the face and size the labels had, with its left edge
// CellMargin pixels left of the glyph's origin; the label tints it in its
// colour.
#pragma once

#include <cstddef>
#include <string_view>

namespace tt::assets {

// The characters of every face, in the order of the strip's cells.
inline constexpr std::string_view DigitCharacters = "0123456789(";
// Rows of cells: the glyphs at 0, 1/4, 1/2 and 3/4 of a pixel right.
inline constexpr int QuarterPixels = 4;
// Room left and right of a glyph's advance for the ink it spreads.
inline constexpr int CellMargin = 2;
// Advances are in 64ths of a pixel, as Qt lays text out.
inline constexpr int AdvanceUnits = 64;

struct DigitFace {
    std::string_view picture; // catalogue id of the strip
    int pixelSize;            // DejaVu Sans at this size in pixels
    bool bold;
    int lineHeight;     // pixels of one line, from its top to under the deepest descent
    int digitAdvance;   // 64ths of a pixel; every digit advances alike
    int bracketAdvance; // 64ths of a pixel
};

// 13.5 points bold: the results window's value and the value under the keys.
inline constexpr DigitFace ValueDigits{"ValueDigits", 18, true, 21, 801, 526};
// 9.75 points bold: the results' row numbers and the notice's value.
inline constexpr DigitFace RowDigits{"RowDigits", 13, true, 16, 578, 380};

inline constexpr const DigitFace* DigitFaces[] = {&ValueDigits, &RowDigits};

// The face of labels designed in points at 96 dots per inch; nullptr when
// no face was painted for that size.
constexpr const DigitFace* DigitFaceFor(double points, bool bold) {
    const double pixels = points * 96.0 / 72.0;
    for (const DigitFace* face : DigitFaces) {
        if (face->bold == bold && face->pixelSize - 0.5 <= pixels && pixels < face->pixelSize + 0.5)
            return face;
    }
    return nullptr;
}

// Index of a character's cell, or -1 for a character the faces lack.
constexpr int DigitCell(char32_t c) {
    for (std::size_t i = 0; i < DigitCharacters.size(); ++i) {
        if (static_cast<char32_t>(DigitCharacters[i]) == c)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int Advance(const DigitFace& face, int cell) {
    return DigitCharacters[static_cast<std::size_t>(cell)] == '(' ? face.bracketAdvance
                                                                  : face.digitAdvance;
}

constexpr int CellWidth(const DigitFace& face, int cell) {
    return (Advance(face, cell) + AdvanceUnits - 1) / AdvanceUnits + 2 * CellMargin;
}

// Left edge of a cell in the strip.
constexpr int CellLeft(const DigitFace& face, int cell) {
    int left = 0;
    for (int i = 0; i < cell; ++i)
        left += CellWidth(face, i);
    return left;
}

constexpr int StripWidth(const DigitFace& face) {
    return CellLeft(face, static_cast<int>(DigitCharacters.size()));
}

constexpr int StripHeight(const DigitFace& face) {
    return face.lineHeight * QuarterPixels;
}

} // namespace tt::assets
