// The booklet's page holder: a plain window that is created, never shown, and
// only carries the image list of the booklet pages.
#include "assets/designs.h"

namespace tt::assets {

namespace {

const WindowDesign design{WindowId::AllPics,
                          "AllPics",
                          "All Pictures",
                          Border::Sizable,
                          true,
                          4680,
                          3195,
                          Placement::SystemDefault,
                          0,
                          0,
                          Unit::Twips,
                          "",
                          {}};

} // namespace

const WindowDesign& AllPicsDesign() {
    return design;
}

} // namespace tt::assets
