// The notice window: "no Name found" (Picture1), with the value searched, over
// "choose your letters" (Picture2). A click on either dismisses it, and so do
// Escape, Return and Space.
#pragma once

#include "platform/windowing.h"

namespace tt::forms {

class NoAl : public platform::PictureBox {
    Q_OBJECT
public:
    NoAl();

    platform::PictureBox* Picture1() const;
    platform::PictureBox* Picture2() const;
    // The value the no-match notice says it searched.
    platform::DigitLabel* valueLabel() const { return value_; }
    void setSearchedValue(int value);
    // Shows the window centred over its owner, without blocking it.
    void showWindow(const QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window's controls, found once.
    struct Ui {
        static Ui from(const platform::Controls& controls);
        platform::PictureBox* Picture1 = nullptr;
        platform::PictureBox* Picture2 = nullptr;
    };
    Ui ui_;
    platform::DigitLabel* value_ = nullptr;
};

} // namespace tt::forms
