// The windows of Torvane Tallimar as data: every window's settings and every
// control's container, rectangle, visibility at start and picture.
// Rectangles are in twips (1/1440 inch, 15 to the pixel at 96 dpi), as the
// windows were laid out; the platform layer turns them into each container's
// own unit.
#pragma once

#include "assets/identity.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tt::assets {

// The coordinate unit in which a container places its children.
enum class Unit { Twips, Pixels };

enum class ControlKind { PictureBox, Label };

enum class Border { None, FixedSingle, Sizable };

enum class Placement { Given, CentreScreen, CentreOwner, SystemDefault };

struct ControlDesign {
    std::string_view name;
    int index;                    // element of a control array, or -1
    std::string_view container;   // "" for the window itself
    int left, top, width, height; // twips
    bool visible;
    std::string_view picture; // catalogue id, or "" for none
    ControlKind kind = ControlKind::PictureBox;
    bool fits = true;                     // takes the size of its picture
    Unit unit = Unit::Twips;              // unit of its own children
    bool keepsDrawing = false;            // drawing goes to a persistent buffer
    std::uint32_t backColour = LightBlue; // &H00BBGGRR
    // Labels only.
    std::uint32_t textColour = 0x000000; // &H00BBGGRR
    double fontPoints = 0;               // 0: the program's default label font
    bool bold = false;
    std::string_view text = {};
};

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    Border border;
    bool taskbar;
    int clientWidth, clientHeight; // twips
    Placement placement;
    int left, top; // twips, for Placement::Given
    Unit unit;
    std::string_view picture;                // window background picture, or ""
    std::span<const ControlDesign> controls; // topmost first among siblings
};

// Converts twips to pixels at 96 dpi, rounding to the nearest pixel.
constexpr int TwipsToPixels(double twips) {
    double px = twips / 15.0;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

} // namespace tt::assets

namespace tt::assets {

// The designs of the program's windows, one file each (design_<window>.cpp).
const WindowDesign& BookFormDesign();
const WindowDesign& ResultsFormDesign();
const WindowDesign& NoAlDesign();
const WindowDesign& LogoDesign();
const WindowDesign& AboutfrmDesign();
const WindowDesign& frmAboutDesign();
const WindowDesign& AllPicsDesign();

} // namespace tt::assets
