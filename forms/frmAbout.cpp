/*
 * Builds the About-programmer window from its design. Escape or a click only hides it and never
 * closes it, so showWindow brings the same window back.
 */
#include "forms/frmAbout.h"

#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "platform/pictures.h"

#include <QKeyEvent>

namespace tt::forms {

frmAbout::frmAbout() {
    const auto& design = assets::frmAboutDesign();
    platform::setupWindow(this, design);
    setWindowIcon(QIcon(platform::Picture("frmAboutIcon")));
    describeControls(this, platform::Controls{}, design.window);
    markClickable(this, platform::Controls{}, design.window);
    // It is shown without an owner: the screen stands in for one.
    platform::placeWindow(this, design, nullptr);
    connect(this, &PictureBox::clicked, this, &frmAbout::Form_Click);
}

void frmAbout::showWindow() {
    show();
    // It is shown just after the About box, so it is raised and activated to lie on top and take
    // the keys, Escape included.
    raise();
    activateWindow();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        PictureBox::keyPressEvent(event);
}

void frmAbout::Form_Click() {
    hide();
}

} // namespace tt::forms
