// Time as the program counts it: a monotonic clock, the manual clock by
// which tests let time pass at will, and the interval timers that tick by
// either.
#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

namespace tt::platform {

// Milliseconds on a clock that only runs forward (not the time of day), by
// which a paused timer counts the ticks it let pass. Tests put in a clock of
// their own to let time pass at will (see platform/environment.h).
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 milliseconds() const = 0;
};
// The clock in force.
const MonotonicClock& monotonicClock();
// The real one.
const MonotonicClock& steadyClock();

class IntervalTimer;

// Time that passes only when a test lets it pass: the interval timers'
// manual mode. In force as the environment's clock and tick source, no timer
// started meanwhile ticks by itself; advance() gives every running timer the
// ticks that fall due within the time passed, one by one in the order they
// fall due, with the clock at each tick's time. A timer keeps the clock it
// was started on until it stops.
class ManualClock : public MonotonicClock {
public:
    ManualClock() = default;
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    qint64 milliseconds() const override { return now_; }
    void advance(qint64 milliseconds);

private:
    friend class IntervalTimer;
    struct Running {
        IntervalTimer* timer;
        qint64 due;
    };
    void start(IntervalTimer* timer, qint64 firstIn);
    void stop(IntervalTimer* timer);

    qint64 now_ = 0;
    std::vector<Running> running_;
};

// A timer whose interval is in milliseconds and where 0 means stopped. Started
// while a ManualClock is the environment's tick source, it is in manual mode:
// it ticks only as that clock is advanced (see ManualClock).
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr);
    ~IntervalTimer() override;
    // Starts ticking afresh (or stops, at 0); ends a pause.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    bool running() const { return manual_ || timer_.isActive(); }

    // Stops the ticks while nothing they change can be seen: a timer that
    // woke the program for nothing would cost power. The interval stays.
    void pause();
    // Ticks again after a pause, in step with the ticks it would have given,
    // and returns how many of them fell within the pause (0 when not paused).
    qint64 resume();

signals:
    void tick();

private:
    friend class ManualClock;
    // The next tick in firstIn milliseconds, then every interval.
    void startTicks(int firstIn);
    void stopTicks();
    void timeout();

    QTimer timer_;
    // The clock that ticks the timer in manual mode, while it runs.
    ManualClock* manual_ = nullptr;
    int interval_ = 0;
    bool paused_ = false;
    // When the last tick was due, on the monotonic clock.
    qint64 lastTick_ = 0;
};

} // namespace tt::platform
