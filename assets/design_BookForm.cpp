// The main window: a borderless 529 x 517 pixel window with the five section
// tabs on the left, the booklet viewport and the letter keyboard panel sharing
// the right-hand panel, and the three small window buttons at the top right.
// Siblings are listed topmost first.
#include "assets/designs.h"

#include "assets/catalogue.h"

#include <array>
#include <optional>

namespace tt::assets {

namespace {

// Behind controls whose picture covers them entirely; it never shows. The
// strip, its slots and chevrons, the panel and the viewport are given the
// light blue instead: plain areas of the background pictures have the same
// colour, so they join without a seam.
constexpr std::uint32_t ButtonFace = 0xF0F0F0;

using C = BookFormControl;

// A control inside container, or on the window itself without one.
constexpr ControlDesign box(C id, int index, std::optional<C> container, int left, int top,
                            int width, int height, bool visible, std::string_view picture,
                            std::uint32_t back = ButtonFace) {
    const std::optional<ControlId> in =
        container ? std::optional<ControlId>(Id(*container)) : std::nullopt;
    ControlDesign d{Id(id), index, in, left, top, width, height, visible, picture};
    d.backColour = back;
    return d;
}

constexpr ControlDesign withUnit(ControlDesign d, Unit unit) {
    d.unit = unit;
    return d;
}

constexpr ControlDesign notFitting(ControlDesign d) {
    d.fits = false;
    return d;
}

// A key is as large as its picture, which the catalogue sizes.
ControlDesign key(int k, int left, int top) {
    constexpr std::array<std::string_view, 28> ids = {
        "Digits/0",  "Digits/1",  "Digits/2",  "Digits/3",  "Digits/4",  "Digits/5",  "Digits/6",
        "Digits/7",  "Digits/8",  "Digits/9",  "Digits/10", "Digits/11", "Digits/12", "Digits/13",
        "Digits/14", "Digits/15", "Digits/16", "Digits/17", "Digits/18", "Digits/19", "Digits/20",
        "Digits/21", "Digits/22", "Digits/23", "Digits/24", "Digits/25", "Digits/26", "Digits/27"};
    const std::string_view id = ids[static_cast<std::size_t>(k)];
    const CatalogueEntry& picture = *FindPicture(id);
    return box(C::Digits, k, C::picFind, left, top, picture.width * TwipsPerPixel,
               picture.height * TwipsPerPixel, true, id, LightBlue);
}

// Built when the program starts, after the catalogue, which is constant.
const ControlDesign controls[] = {
    // On the window itself.
    box(C::mTips, 1, {}, 0, 7320, 1125, 540, false, "mTips/1"),
    box(C::mTips, 2, {}, 120, 7320, 1125, 540, false, "mTips/2"),
    box(C::mTips, 3, {}, 480, 7320, 1125, 540, false, "mTips/3"),
    box(C::mTips, 6, {}, 720, 7320, 1125, 540, false, "mTips/6"),
    box(C::mTips, 10, {}, 240, 7320, 1125, 540, false, "mTips/10"),
    box(C::mTips, 19, {}, 600, 7320, 1125, 540, false, "mTips/19"),
    box(C::mTips, 21, {}, 360, 7320, 1125, 540, false, "mTips/21"),
    box(C::MinBtn, -1, {}, 7320, 120, 225, 225, true, "CrossL/5"),
    withUnit(box(C::picFind, -1, {}, 3120, 1560, 4740, 6135, false, "picFind", LightBlue),
             Unit::Twips),
    box(C::About, -1, {}, 7080, 120, 225, 225, true, "CrossL/3"),
    box(C::Picture5, -1, {}, 120, 5400, 2730, 840, true, "OptList/9"),
    box(C::Picture4, -1, {}, 120, 4440, 2730, 840, true, "OptList/7"),
    box(C::Picture3, -1, {}, 120, 1560, 2730, 840, true, "OptList/5"),
    box(C::Picture2, -1, {}, 120, 3480, 2730, 840, true, "OptList/3"),
    box(C::CrossBtn, -1, {}, 7560, 120, 225, 225, true, "CrossL/1"),
    box(C::MovUp, -1, {}, 4800, 1440, 1125, 180, false, "MovUp"),
    box(C::MovDown, -1, {}, 4800, 7560, 1305, 150, false, "MovDown"),
    box(C::Picture1, -1, {}, 120, 2520, 2730, 840, true, "OptList/1"),
    withUnit(box(C::Pictures, -1, {}, 3120, 1560, 4575, 5895, true, "Pictures", LightBlue),
             Unit::Pixels),

    // Inside the keyboard panel (twips).
    box(C::FindBtnP, -1, C::picFind, 3240, 7000, 1920, 585, true, "FindBtnP"),
    // The pressed look covers the button where it is designed.
    box(C::FindBtn, -1, C::picFind, static_cast<int>(bookform::FindPressedPlace.left.value),
        static_cast<int>(bookform::FindPressedPlace.top.value), 1920, 585, true, "FindBtn"),
    key(0, 3720, 840),
    key(1, 3000, 840),
    key(2, 2280, 840),
    key(3, 1560, 840),
    key(4, 840, 840),
    key(5, 120, 840),
    key(6, 3720, 1680),
    key(7, 3000, 1680),
    key(8, 2280, 1680),
    key(9, 1560, 1680),
    key(10, 840, 1680),
    key(11, 120, 1680),
    key(12, 3720, 2640),
    key(13, 3000, 2640),
    key(14, 2280, 2640),
    key(15, 1560, 2640),
    key(16, 840, 2640),
    key(17, 120, 2640),
    key(18, 3720, 3600),
    key(19, 3000, 3600),
    key(20, 2280, 3600),
    key(21, 1560, 3600),
    key(22, 840, 3600),
    key(23, 120, 3600),
    key(24, 3000, 4440),
    key(25, 2280, 4440),
    key(26, 1560, 4440),
    key(27, 840, 4440),
    withUnit(notFitting(box(C::picName, -1, C::picFind, 120, 0, 3135, 765, true, "", LightBlue)),
             Unit::Pixels),
    box(C::AapKaNaam, -1, C::picFind, 3360, 120, 1275, 570, true, "AapKaNaam", LightBlue),

    // Inside the name strip (pixels); the slots place nothing of their own.
    box(C::MovLeft, -1, C::picName, 0, 120, 105, 645, true, "MovLeft", LightBlue),
    box(C::MovRight, -1, C::picName, 3000, 120, 105, 645, true, "MovRight", LightBlue),
    box(C::nDigits, 0, C::picName, 120, 0, 720, 765, true, "", LightBlue),

    // Inside the booklet viewport (pixels).
    withUnit(box(C::Pic, 0, C::Pictures, 0, 0, 4575, 5895, false, "Pics/1", LightBlue),
             Unit::Pixels),
};

const WindowDesign design{WindowId::BookForm,
                          "BookForm",
                          "Melkrin Tallimar",
                          Border::None,
                          true,
                          7935,
                          7755,
                          Placement::Given,
                          3600,
                          2070,
                          Unit::Twips,
                          "BookForm",
                          controls};

} // namespace

const WindowDesign& BookFormDesign() {
    return design;
}

} // namespace tt::assets
