// Who the program is and the colour it is recognised by: written here once,
// read by the windows, the platform layer and the painter.
#pragma once

#include <cstdint>
#include <string_view>

namespace tt::assets {

// The caption of every message box and the English title on the pictures.
inline constexpr std::string_view ProgramTitle = "Torvane Tallimar";
// The program's name in Urdu, as the main window's header and last tab letter it.
inline constexpr std::string_view ProgramTitleUrdu = "تروانے تلیمار";
// The maker's web page, opened on every ending and from the About box, and
// its address as the windows and pictures write it.
inline constexpr std::string_view MakersWebPage = "http://www.example.org/";
inline constexpr std::string_view MakersWebAddress = "www.example.org";

// The recurring light blue of the backgrounds, &H00BBGGRR as designs write
// colours (red B0, green DF, blue FF).
inline constexpr std::uint32_t LightBlue = 0xFFDFB0;
// The deep orange of the notices' lettering, which the value written on the
// no-match notice and the splash's words on who may use the program take
// too (red D0, green 58, blue 00).
inline constexpr std::uint32_t DeepOrange = 0x0058D0;

// A design colour's red, green and blue.
constexpr int RedOf(std::uint32_t bgr) {
    return static_cast<int>(bgr & 0xFF);
}
constexpr int GreenOf(std::uint32_t bgr) {
    return static_cast<int>((bgr >> 8) & 0xFF);
}
constexpr int BlueOf(std::uint32_t bgr) {
    return static_cast<int>((bgr >> 16) & 0xFF);
}

} // namespace tt::assets
