#include "forms/Startup.h"

#include <QApplication>

namespace tt::forms {

Startup::Startup(MainWindowShower showMain, MainWindowPreparer prepareMain)
    : showMain_(std::move(showMain)), prepareMain_(std::move(prepareMain)) {
    if (prepareMain_)
        connect(&logo_, &Logo::waitBegun, this, [this] { prepareMain_(); });
    connect(&logo_, &Logo::waitOver, this, &Startup::showMainWindow);
}

Startup::~Startup() = default;

void Startup::start() {
    logo_.showWindow();
}

void Startup::showMainWindow() {
    BookForm* shown = showMain_();
    if (!shown || shown == main_)
        return;
    main_ = shown;
    connect(main_, &platform::PictureBox::activated, &logo_, &QWidget::hide);
    connect(main_, &BookForm::aboutClicked, this, &Startup::showAbout);
    // A window system that activates the window at once, before the
    // connection above, must not leave the splash standing in front of it.
    if (QApplication::activeWindow() == main_)
        logo_.hide();
}

void Startup::showAbout() {
    if (!aboutBox_)
        aboutBox_ = std::make_unique<Aboutfrm>();
    if (!aboutProgrammer_)
        aboutProgrammer_ = std::make_unique<frmAbout>();
    aboutBox_->showWindow();
    aboutProgrammer_->showWindow();
}

} // namespace tt::forms
