// The splash window: the first window of the program. It stays on screen for
// half a second, letting window events run meanwhile, then says it is time to
// bring up the main window, whose activation puts the splash away.
#pragma once

#include "forms/EmblemControls.h"
#include "platform/clocks.h"
#include "platform/reentry.h"
#include "platform/windowing.h"

namespace tt::forms {

class Logo : public platform::PictureBox {
    Q_OBJECT
public:
    // The length of the splash wait in milliseconds.
    static constexpr int WaitMilliseconds = 500;
    // How long a shown splash may stay unseen (never activated, never
    // painted) before it waits all the same.
    static constexpr int UnseenMilliseconds = 3000;

    Logo();

    platform::PictureBox* Picture1() const;
    platform::PictureBox* AllahImg() const;
    platform::PictureBox* Label1() const;
    // Shows the splash where it was placed, centred on the screen.
    void showWindow();

signals:
    // The half second has begun, and already counts: what the main window
    // needs can be made ready meanwhile.
    void waitBegun();
    // The half second is over: the main window is to be shown now.
    void waitOver();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    void beginWait();
    void endWaitWhenDue();

    // The window's controls, found once.
    EmblemControls ui_;
    bool waitBegun_ = false;
    // When the half second began, on a monotonic clock: the same at any
    // time of day.
    qint64 waitBegan_ = 0;
    platform::IntervalTimer waitTimer_;
    // Held while the main window is made ready; a half second over
    // meanwhile ends the wait only once it is ready.
    platform::ReentryGuard preparing_;
    bool overWhilePreparing_ = false;
};

} // namespace tt::forms
