#include "forms/Startup.h"

#include "platform/lostwindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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
    // Nor one that does not activate it at all: Wayland compositors give
    // the focus at their own discretion (a headless one never), and X
    // window managers may keep a new window from taking it. The splash
    // therefore also goes once the main window is first painted.
    main_->installEventFilter(this);
}

bool Startup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == main_ && event->type() == QEvent::Paint) {
        main_->removeEventFilter(this);
        // After this paint, so the main window is seen before the splash goes.
        QTimer::singleShot(0, &logo_, &QWidget::hide);
    }
    return QObject::eventFilter(watched, event);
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
