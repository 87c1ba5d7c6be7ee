// The notice window: "no Name found" (Picture1) over "choose your letters"
// (Picture2). A click on either dismisses it.
#pragma once

#include "platform/windowing.h"

namespace tt::forms {

class NoAl : public platform::PictureBox {
    Q_OBJECT
public:
    NoAl();

    platform::PictureBox* Picture1() const;
    platform::PictureBox* Picture2() const;
    // Shows the window centred over its owner, without blocking it.
    void showWindow(const QWidget* owner);

private:
    platform::Controls controls_;
};

} // namespace tt::forms
