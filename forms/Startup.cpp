#include "forms/Startup.h"

#include "platform/lostwindows.h"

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

// A window destroyed from outside is let go and made anew on the next click,
// as Qt would otherwise go on showing a window that is no longer there.
template <typename Window> void Startup::obtain(std::unique_ptr<Window>& window) {
    if (window)
        return;
    window = std::make_unique<Window>();
    platform::whenDestroyedFromOutside(window.get(), [&window, gone = window.get()] {
        if (window.get() == gone)
            window.release()->deleteLater();
    });
}

void Startup::showAbout() {
    obtain(aboutBox_);
    obtain(aboutProgrammer_);
    aboutBox_->showWindow();
    aboutProgrammer_->showWindow();
}

} // namespace tt::forms
