// The About-programmer window: one picture with the programmer's details. A
// click anywhere on it hides it until the About button shows it again.
#pragma once

#include "platform/windowing.h"

namespace tt::forms {

class frmAbout : public platform::PictureBox {
    Q_OBJECT
public:
    frmAbout();

    // Shows the window centred on the screen, on top of the About box.
    void showWindow();

protected:
    // Escape hides the window, as a click on it does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Click();
};

} // namespace tt::forms
