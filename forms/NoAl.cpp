#include "forms/NoAl.h"

#include "assets/designs.h"
#include "forms/Accessibility.h"

namespace tt::forms {

NoAl::NoAl() {
    setupWindow(this, assets::NoAlDesign());
    controls_ = platform::buildControls(this, assets::NoAlDesign());
    describeControls(this, controls_, assets::NoAlDesign().name);
    // Dismissing only hides: the next search shows the same window again.
    connect(Picture1(), &platform::PictureBox::clicked, this, &QWidget::hide);
    connect(Picture2(), &platform::PictureBox::clicked, this, &QWidget::hide);
}

platform::PictureBox* NoAl::Picture1() const {
    return controls_.box("Picture1");
}

platform::PictureBox* NoAl::Picture2() const {
    return controls_.box("Picture2");
}

void NoAl::showWindow(const QWidget* owner) {
    platform::placeWindow(this, assets::NoAlDesign(), owner);
    show();
    raise();
}

} // namespace tt::forms
