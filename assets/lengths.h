// Lengths with their unit in their type. The windows were laid out in twips
// (1/1440 inch); the screen counts pixels, 15 twips to the pixel at 96 dpi.
// This is the one place where one becomes the other.
#pragma once

#include <compare>

namespace tt::assets {

inline constexpr int TwipsPerPixel = 15;

struct Pixels {
    int value = 0;
    constexpr auto operator<=>(const Pixels&) const = default;
};

struct Twips {
    double value = 0;
    constexpr auto operator<=>(const Twips&) const = default;
};

constexpr Pixels operator+(Pixels a, Pixels b) {
    return {a.value + b.value};
}
constexpr Pixels operator-(Pixels a, Pixels b) {
    return {a.value - b.value};
}
constexpr Pixels operator-(Pixels a) {
    return {-a.value};
}
constexpr Pixels operator*(int n, Pixels a) {
    return {n * a.value};
}
constexpr Twips operator+(Twips a, Twips b) {
    return {a.value + b.value};
}
constexpr Twips operator-(Twips a, Twips b) {
    return {a.value - b.value};
}

// To the nearest pixel, halves away from zero.
constexpr Pixels ToPixels(Twips twips) {
    const double px = twips.value / TwipsPerPixel;
    return {static_cast<int>(px < 0 ? px - 0.5 : px + 0.5)};
}

constexpr Twips ToTwips(Pixels pixels) {
    return {static_cast<double>(pixels.value) * TwipsPerPixel};
}

// A place in twips, as the designs give places.
struct TwipsPoint {
    Twips left, top;
};

} // namespace tt::assets
