/*
 * Sets up the holder window from its design, and does nothing more.
 */
#include "forms/AllPics.h"

#include "platform/windowing.h"

namespace tt::forms {

AllPics::AllPics() {
    platform::setupWindow(this, assets::AllPicsDesign());
}

} // namespace tt::forms
