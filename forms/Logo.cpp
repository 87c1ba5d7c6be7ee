#include "forms/Logo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace tt::forms {

using platform::PictureBox;

Logo::Logo() {
    const auto& design = assets::LogoDesign();
    platform::setupWindow(this, design);
    controls_ = platform::buildControls(this, design);
    platform::placeWindow(this, design);
    connect(this, &PictureBox::activated, this, &Logo::Form_Activate);
    // The splash picture covers the whole window, so its first paint is the
    // splash's first appearance on screen.
    Picture1()->installEventFilter(this);
}

PictureBox* Logo::Picture1() const {
    return controls_.box("Picture1");
}
PictureBox* Logo::AllahImg() const {
    return controls_.box("AllahImg");
}
QLabel* Logo::Label1() const {
    return controls_.label("Label1");
}

void Logo::showWindow() {
    show();
}

void Logo::Form_Activate() {
    beginWait();
}

bool Logo::eventFilter(QObject* watched, QEvent* event) {
    // Where the window system does not activate a newly shown window (focus
    // stealing prevention, no window manager) the splash would wait forever
    // for its activation: once it has been painted, it waits all the same.
    if (watched == Picture1() && event->type() == QEvent::Paint && !waitBegun_ && isVisible())
        QTimer::singleShot(0, this, &Logo::beginWait);
    return PictureBox::eventFilter(watched, event);
}

void Logo::beginWait() {
    if (waitBegun_)
        return;
    waitBegun_ = true;
    Picture1()->removeEventFilter(this);
    // A monotonic clock: the wait is half a second at any time of day, also
    // across midnight. The wake-up timer keeps the loop from spinning while
    // no event is pending.
    QElapsedTimer clock;
    clock.start();
    emit waitBegun();
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    while (!clock.hasExpired(WaitMilliseconds)) {
        const qint64 left = WaitMilliseconds - clock.elapsed();
        wakeUp.start(static_cast<int>(std::max<qint64>(left, 1)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    emit waitOver();
}

} // namespace tt::forms
