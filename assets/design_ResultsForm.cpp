// The results window: the results page, filling the window, carries the
// value label and the first element of each row array; the rows' further
// elements are copies made at run time.
#include "assets/designs.h"

namespace tt::assets {

namespace {

// BPic fills the window, 6105×8835 twips (407×589 pixels), and holds every other control. BPic and
// both name arrays keep their drawing in a persistent buffer. NamePic1, NamePic and IndxL are
// element 1 of their arrays and start hidden. CodeL's 13.5 points bold is 18 pixels at 96 dpi,
// which DigitFaceFor matches to ValueDigits. IndxL's 9.75 points is 13 pixels, matched to
// RowDigits. CodeL's colour 0xFF8080 is red 80, green 80, blue FF.
constexpr ControlDesign ResultsFormControls[] = {
    {.id = Id(ResultsFormControl::BPic),
     .index = -1,
     .left = 0,
     .top = 0,
     .width = 6105,
     .height = 8835,
     .visible = true,
     .picture = "ResultsForm",
     .unit = Unit::Pixels,
     .keepsDrawing = true},
    {.id = Id(ResultsFormControl::Hpic),
     .index = -1,
     .container = Id(ResultsFormControl::BPic),
     .left = 4320,
     .top = 1680,
     .width = 1095,
     .height = 615,
     .visible = false,
     .picture = ""},
    {.id = Id(ResultsFormControl::NamePic1),
     .index = 1,
     .container = Id(ResultsFormControl::BPic),
     .left = 840,
     .top = 2040,
     .width = 1695,
     .height = 615,
     .visible = false,
     .picture = "",
     .keepsDrawing = true},
    {.id = Id(ResultsFormControl::NamePic),
     .index = 1,
     .container = Id(ResultsFormControl::BPic),
     .left = 1920,
     .top = 1560,
     .width = 1695,
     .height = 615,
     .visible = false,
     .picture = "",
     .keepsDrawing = true},
    {.id = Id(ResultsFormControl::CodeL),
     .index = -1,
     .container = Id(ResultsFormControl::BPic),
     .left = 2400,
     .top = 240,
     .width = 855,
     .height = 375,
     .visible = true,
     .picture = "",
     .kind = ControlKind::Label,
     .fits = false,
     .textColour = 0xFF8080,
     .fontPoints = 13.5,
     .bold = true,
     .text = ""},
    {.id = Id(ResultsFormControl::IndxL),
     .index = 1,
     .container = Id(ResultsFormControl::BPic),
     .left = 5640,
     .top = 1560,
     .width = 375,
     .height = 255,
     .visible = false,
     .picture = "",
     .kind = ControlKind::Label,
     .fits = false,
     .fontPoints = 9.75,
     .bold = true,
     .text = "1"},
};

// The client height is 8850 twips, 15 more than BPic's 8835, so one pixel row at the bottom lies
// outside BPic. The window opens at 4410, 1275 twips, which is 294, 85 pixels.
constexpr WindowDesign ResultsForm = {
    .window = WindowId::ResultsForm,
    .name = "ResultsForm",
    .caption = "Your Tallimar",
    .border = Border::FixedSingle,
    .taskbar = true,
    .clientWidth = 6105,
    .clientHeight = 8850,
    .placement = Placement::Given,
    .left = 4410,
    .top = 1275,
    .unit = Unit::Pixels,
    .picture = "",
    .controls = ResultsFormControls,
};

} // namespace

// Each call returns the same static constant.
const WindowDesign& ResultsFormDesign() {
    return ResultsForm;
}

} // namespace tt::assets
