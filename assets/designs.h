// The windows of Torvane Tallimar as data: every window's settings and every
// control's container, rectangle, visibility at start and picture.
// Rectangles are in twips (1/1440 inch, 15 to the pixel at 96 dpi), as the
// windows were laid out; the platform layer turns every one into pixels. A
// container's unit says only in which unit it reports the mouse.
#pragma once

#include "assets/controls.h"
#include "assets/identity.h"
#include "assets/lengths.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tt::assets {

// The coordinate unit in which a container places its children.
enum class Unit { Twips, Pixels };

enum class ControlKind { PictureBox, Label };

enum class Border { None, FixedSingle, Sizable };

enum class Placement { Given, CentreScreen, CentreOwner, SystemDefault };

struct ControlDesign {
    ControlId id;
    int index;                            // element of a control array, or -1
    std::optional<ControlId> container{}; // none: the window itself
    int left, top, width, height;         // twips
    bool visible;
    std::string_view picture; // catalogue id, or "" for none; a label's: its text painted
    ControlKind kind = ControlKind::PictureBox;
    bool fits = true;                     // takes the size of its picture
    Unit unit = Unit::Twips;              // unit of its own children
    bool keepsDrawing = false;            // drawing goes to a persistent buffer
    std::uint32_t backColour = LightBlue; // &H00BBGGRR
    // Labels only.
    std::uint32_t textColour = 0x000000; // &H00BBGGRR
    double fontPoints = 0;               // 0: DefaultLabelPoints
    bool bold = false;
    std::string_view text = {};
};

// The size of a label designed without one, in points.
inline constexpr double DefaultLabelPoints = 8.25;

struct WindowDesign {
    WindowId window;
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

// Places and lengths of the main window that its handlers move controls to.
namespace bookform {
// The pressed look of the find button lies over the button while it is held,
// and out of sight below the panel otherwise.
inline constexpr TwipsPoint FindPressedPlace{Twips{1560}, Twips{5400}};
inline constexpr TwipsPoint FindParkedPlace{Twips{1000}, Twips{6500}};
// The name strip's slots: one letter's step, and the left edges of the
// leftmost and rightmost places in view.
inline constexpr Pixels SlotSpacing{48};
inline constexpr Pixels FirstInView{8};
inline constexpr Pixels LastInView{152};
// The booklet viewport's height, which a long page scrolls through.
inline constexpr Pixels ViewportHeight{393};
// A key's tip stands this far right of and below the key's corner.
inline constexpr Twips TipOffset{380};
// The three window buttons' pictures in "CrossL": raised, and pressed while
// the button is held.
struct ButtonLooks {
    int raised, pressed;
};
inline constexpr ButtonLooks CloseLooks{1, 2};
inline constexpr ButtonLooks AboutLooks{3, 4};
inline constexpr ButtonLooks MinimiseLooks{5, 6};
} // namespace bookform

} // namespace tt::assets
