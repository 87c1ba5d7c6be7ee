// The About box: the same look as the splash with its own credit line; the
// emblem is animated through the frames of AniL by the box's timer.
#include "assets/designs.h"

namespace tt::assets {

namespace {

constexpr ControlDesign AboutfrmControls[] = {
    {.id = Id(EmblemControl::Picture1),
     .index = -1,
     .left = 0,
     .top = 0,
     .width = 5040,
     .height = 3990,
     .visible = true,
     .picture = "Aboutfrm",
     .unit = Unit::Pixels},
    {.id = Id(EmblemControl::AllahImg),
     .index = -1,
     .container = Id(EmblemControl::Picture1),
     .left = 240,
     .top = 210,
     .width = 765,
     .height = 750,
     .visible = true,
     .picture = "AllahImg"},
    {.id = Id(EmblemControl::Label1),
     .index = -1,
     .container = Id(EmblemControl::Picture1),
     .left = 2280,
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

constexpr WindowDesign Aboutfrm = {
    .window = WindowId::Aboutfrm,
    .name = "Aboutfrm",
    .caption = "About Torvane Tallimar",
    .border = Border::None,
    .taskbar = false,
    .clientWidth = 5040,
    .clientHeight = 3990,
    .placement = Placement::CentreScreen,
    .left = 0,
    .top = 0,
    .unit = Unit::Pixels,
    .picture = "",
    .controls = AboutfrmControls,
};

} // namespace

const WindowDesign& AboutfrmDesign() {
    return Aboutfrm;
}

} // namespace tt::assets
