// The notice window: the no-match notice lies over the empty-name notice,
// which is a little larger than the window and is clipped by it.
#include "assets/designs.h"

namespace tt::assets {

namespace {

constexpr ControlDesign NoAlControls[] = {
    {.id = Id(NoAlControl::Picture1),
     .index = -1,
     .left = 0,
     .top = 0,
     .width = 5460,
     .height = 1785,
     .visible = true,
     .picture = "NoAl/1"},
    {.id = Id(NoAlControl::Picture2),
     .index = -1,
     .left = 0,
     .top = 0,
     .width = 5535,
     .height = 1815,
     .visible = true,
     .picture = "NoAl/2",
     .fits = false},
};

constexpr WindowDesign NoAl = {
    .window = WindowId::NoAl,
    .name = "NoAl",
    .caption = "Form1",
    .border = Border::None,
    .taskbar = false,
    .clientWidth = 5460,
    .clientHeight = 1785,
    .placement = Placement::CentreOwner,
    .left = 0,
    .top = 0,
    .unit = Unit::Twips,
    .picture = "",
    .controls = NoAlControls,
};

} // namespace

const WindowDesign& NoAlDesign() {
    return NoAl;
}

} // namespace tt::assets
