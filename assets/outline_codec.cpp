/*
 * Stores outline paths and measures compactly. Each value is rounded to 1/32-pixel steps,
 * zigzag-mapped to unsigned, and written as a base-128 varint, low seven bits first. EncodeOutline
 * writes the point count, then for each point its kind byte and its x and y steps from the
 * previous point, starting at (0,0). DecodeOutline reads in that same order from a copy of the
 * view, moving bytes only after a whole path was read.
 */
#include "assets/outline_codec.h"

#include <cmath>

namespace tt::assets {

namespace {

constexpr double Steps = 32; // a pixel's steps

// Seven bits go in each byte, with the high bit set while more follow. For example, 300 becomes
// 0xAC, 0x02.
void writeNumber(std::uint64_t n, std::string& out) {
    while (n >= 0x80) {
        out += static_cast<char>(0x80 | (n & 0x7F));
        n >>= 7;
    }
    out += static_cast<char>(n);
}

// Returns false if the bytes end before a byte without the high bit, or after ten bytes, once
// shift passes 63. Bytes already read stay consumed.
bool readNumber(std::string_view& bytes, std::uint64_t& n) {
    n = 0;
    for (int shift = 0; shift < 64 && !bytes.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        n |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// Signed steps as unsigned numbers, small either way: 0, -1, 1, -2 ...
std::uint64_t zigzag(std::int64_t v) {
    // For example, 0 maps to 0, -1 to 1, 1 to 2 and -2 to 3.
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t unzigzag(std::uint64_t n) {
    return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
}

// llround rounds halves away from zero, so half a pixel becomes 16 steps.
std::int64_t onGrid(double v) {
    return std::llround(v * Steps);
}

} // namespace

double OutlineGrid(double v) {
    return static_cast<double>(onGrid(v)) / Steps;
}

void EncodeMeasure(double v, std::string& out) {
    writeNumber(zigzag(onGrid(v)), out);
}

bool DecodeMeasure(std::string_view& bytes, double& v) {
    std::uint64_t n = 0;
    if (!readNumber(bytes, n))
        return false;
    v = static_cast<double>(unzigzag(n)) / Steps;
    return true;
}

void EncodeOutline(std::span<const OutlinePoint> points, std::string& out) {
    writeNumber(points.size(), out);
    std::int64_t x = 0, y = 0;
    for (const OutlinePoint& p : points) {
        out += static_cast<char>(p.kind);
        const std::int64_t px = onGrid(p.x), py = onGrid(p.y);
        writeNumber(zigzag(px - x), out);
        writeNumber(zigzag(py - y), out);
        x = px;
        y = py;
    }
}

bool DecodeOutline(std::string_view& bytes, std::vector<OutlinePoint>& points) {
    std::string_view rest = bytes;
    std::uint64_t count = 0;
    // Each point takes three bytes at least: a count beyond that is no path.
    if (!readNumber(rest, count) || count > rest.size() / 3)
        return false;
    points.clear();
    std::int64_t x = 0, y = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (rest.empty())
            return false;
        const auto kind = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        std::uint64_t dx = 0, dy = 0;
        // Kinds above 3 are no Qt path element, so the path is rejected.
        if (kind > 3 || !readNumber(rest, dx) || !readNumber(rest, dy))
            return false;
        // Positions add up in whole steps and are divided by 32 only for output, so no rounding
        // error builds up along a path.
        x += unzigzag(dx);
        y += unzigzag(dy);
        points.push_back({kind, static_cast<double>(x) / Steps, static_cast<double>(y) / Steps});
    }
    bytes = rest;
    return true;
}

} // namespace tt::assets
