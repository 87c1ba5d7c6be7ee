// The splash window: the splash picture with the emblem and the maker's web
// address, over the program icon that the picture wholly covers.
#include "assets/designs.h"

namespace tt::assets {

namespace {

constexpr ControlDesign LogoControls[] = {
    {.name = "Picture1",
     .index = -1,
     .container = "",
     .left = 0,
     .top = 0,
     .width = 5040,
     .height = 3990,
     .visible = true,
     .picture = "Logo",
     .unit = Unit::Pixels},
    {.name = "AllahImg",
     .index = -1,
     .container = "Picture1",
     .left = 270,
     .top = 210,
     .width = 765,
     .height = 750,
     .visible = true,
     .picture = "AllahImg"},
    {.name = "Label1",
     .index = -1,
     .container = "Picture1",
     .left = 2400,
     .top = 1560,
     .width = 1455,
     .height = 375,
     .visible = true,
     .picture = "",
     .kind = ControlKind::Label,
     .fits = false,
     .textColour = 0x0000FF,
     .text = MakersWebAddress},
};

constexpr WindowDesign Logo = {
    .name = "Logo",
    .caption = "Form1",
    .border = Border::None,
    .taskbar = false,
    .clientWidth = 5040,
    .clientHeight = 3990,
    .placement = Placement::CentreScreen,
    .left = 0,
    .top = 0,
    .unit = Unit::Twips,
    .picture = "Icon",
    .controls = LogoControls,
};

} // namespace

const WindowDesign& LogoDesign() {
    return Logo;
}

} // namespace tt::assets
