// The outlines the painter hands the program for paper are kept small: each
// point of a path as its step from the last one, in 1/32 of a pixel, written
// as a variable-length number. Plain C++, so the painter and the program
// read one definition.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt::assets {

// A path's element as Qt numbers them: 0 move, 1 line, 2 curve, 3 the
// curve's further control points.
struct OutlinePoint {
    std::uint8_t kind = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

// Appends the points of one path.
void EncodeOutline(std::span<const OutlinePoint> points, std::string& out);

// Reads one path from the front of bytes and moves past it; false (and
// bytes left as they were) when they do not hold a whole one.
bool DecodeOutline(std::string_view& bytes, std::vector<OutlinePoint>& points);

// A length (a size, a pen's width, an advance) on the same grid.
void EncodeMeasure(double v, std::string& out);
bool DecodeMeasure(std::string_view& bytes, double& v);

// A position or length after a round trip: to the nearest 1/32 of a pixel.
double OutlineGrid(double v);

} // namespace tt::assets
