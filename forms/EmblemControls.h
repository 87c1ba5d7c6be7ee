// The controls of the splash and of the About box, whose designs lay them out
// alike: the picture over the whole window, the emblem and the web address,
// a label whose text is a picture.
#pragma once

#include "platform/windowing.h"

namespace tt::forms {

struct EmblemControls {
    static EmblemControls from(const platform::Controls& controls) {
        return {.Picture1 = controls.require<platform::PictureBox>(assets::EmblemControl::Picture1),
                .AllahImg = controls.require<platform::PictureBox>(assets::EmblemControl::AllahImg),
                .Label1 = controls.require<platform::PictureBox>(assets::EmblemControl::Label1)};
    }
    platform::PictureBox* Picture1 = nullptr;
    platform::PictureBox* AllahImg = nullptr;
    platform::PictureBox* Label1 = nullptr;
};

} // namespace tt::forms
