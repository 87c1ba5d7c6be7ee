// The splash window: the splash picture with the emblem and the maker's web
// address, over the program icon that the picture wholly covers.
#include "assets/designs.h"

namespace tt::assets {

namespace {

// Picture1 reports the mouse in pixels and matches the window's 5040×3990 twips (336×266 pixels).
// The emblem and the label sit inside it. The label keeps its own 1455×375 rectangle, and its text
// colour 0x0000FF is pure red as &H00BBGGRR.
constexpr ControlDesign LogoControls[] = {
    {.id = Id(EmblemControl::Picture1),
     .index = -1,
     .left = 0,
     .top = 0,
     .width = 5040,
     .height = 3990,
     .visible = true,
     .picture = "Logo",
     .unit = Unit::Pixels},
    {.id = Id(EmblemControl::AllahImg),
     .index = -1,
     .container = Id(EmblemControl::Picture1),
     .left = 270,
     .top = 210,
     .width = 765,
     .height = 750,
     .visible = true,
     .picture = "AllahImg"},
    {.id = Id(EmblemControl::Label1),
     .index = -1,
     .container = Id(EmblemControl::Picture1),
     .left = 2400,
     .top = 1560,
     .width = 1455,
     .height = 375,
     .visible = true,
     .picture = "WebAddress",
     .kind = ControlKind::Label,
     .fits = false,
     .textColour = 0x0000FF,
     .text = MakersWebAddress},
};

// The window is borderless and kept off the taskbar. Left and top apply only for Placement::Given,
// so the zeros here go unused under CentreScreen.
constexpr WindowDesign Logo = {
    .window = WindowId::Logo,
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

// The reference is to a constant with static storage, so it stays valid for the whole run.
const WindowDesign& LogoDesign() {
    return Logo;
}

} // namespace tt::assets
