// The About-programmer window: no controls, only its background picture. The
// picture is 250 rows high but the window 198, so only the card shows and the
// band beneath it stays outside.
#include "assets/designs.h"

namespace tt::assets {

namespace {

constexpr WindowDesign frmAbout = {
    .window = WindowId::frmAbout,
    .name = "frmAbout",
    .caption = "About Programmer",
    .border = Border::None,
    .taskbar = false,
    .clientWidth = 6870,
    .clientHeight = 2970,
    // Shown without an owner, so it comes up centred on the screen.
    .placement = Placement::CentreOwner,
    .left = 0,
    .top = 0,
    .unit = Unit::Twips,
    .picture = "frmAbout",
    .controls = {},
};

} // namespace

const WindowDesign& frmAboutDesign() {
    return frmAbout;
}

} // namespace tt::assets
