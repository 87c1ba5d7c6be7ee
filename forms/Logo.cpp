#include "forms/Logo.h"

#include <QEvent>
#include <QTimer>

namespace tt::forms {

using platform::PictureBox;

Logo::Logo() {
    const auto& design = assets::LogoDesign();
    platform::setupWindow(this, design);
    ui_ = EmblemControls::from(platform::buildControls(this, design));
    // The splash's address is only text: a press goes to the picture under
    // it, as it went past a label.
    Label1()->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::placeWindow(this, design);
    connect(this, &PictureBox::activated, this, &Logo::Form_Activate);
    connect(&waitTimer_, &platform::IntervalTimer::tick, this, &Logo::endWaitWhenDue);
    // The splash picture covers the whole window, so its first paint is the
    // splash's first appearance on screen.
    Picture1()->installEventFilter(this);
}

PictureBox* Logo::Picture1() const {
    return ui_.Picture1;
}
PictureBox* Logo::AllahImg() const {
    return ui_.AllahImg;
}
PictureBox* Logo::Label1() const {
    return ui_.Label1;
}

// A window manager starting in the same moment may lose the splash's map
// request: the splash is then never activated nor painted, and the main
// window comes after a bound all the same.
void Logo::showWindow() {
    show();
    QTimer::singleShot(UnseenMilliseconds, this, &Logo::beginWait);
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
    // The program's own event loop runs on through the half second; no
    // handler waits in a loop of its own. The timer runs before the main
    // window is made ready, so that making it takes nothing from the time
    // after the wait: the half second counts from here.
    waitBegan_ = platform::monotonicClock().milliseconds();
    waitTimer_.setInterval(WaitMilliseconds);
    {
        const platform::ReentryGuard::Scope scope(preparing_);
        emit waitBegun();
    }
    if (overWhilePreparing_)
        emit waitOver();
}

// A timer may fire a little early; the splash never goes before its time.
void Logo::endWaitWhenDue() {
    const qint64 left = WaitMilliseconds - (platform::monotonicClock().milliseconds() - waitBegan_);
    waitTimer_.setInterval(left > 0 ? static_cast<int>(left) : 0);
    if (left > 0)
        return;
    if (preparing_.held())
        overWhilePreparing_ = true;
    else
        emit waitOver();
}

} // namespace tt::forms
