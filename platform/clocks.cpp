#include "platform/clocks.h"

#include "platform/environment.h"

#include <algorithm>
#include <chrono>

namespace tt::platform {

namespace {
class SteadyClock : public MonotonicClock {
public:
    qint64 milliseconds() const override {
        using namespace std::chrono;
        return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch())
            .count();
    }
};
} // namespace

const MonotonicClock& steadyClock() {
    static const SteadyClock clock;
    return clock;
}

const MonotonicClock& monotonicClock() {
    return *environment().clock;
}

ManualClock::~ManualClock() {
    for (const Running& r : running_)
        r.timer->manual_ = nullptr;
}

void ManualClock::start(IntervalTimer* timer, qint64 firstIn) {
    stop(timer);
    running_.push_back({timer, now_ + firstIn});
}

void ManualClock::stop(IntervalTimer* timer) {
    std::erase_if(running_, [timer](const Running& r) { return r.timer == timer; });
}

// A tick may start, stop or delete timers, this one or others: the next tick
// is looked for afresh after each.
void ManualClock::advance(qint64 milliseconds) {
    const qint64 until = now_ + milliseconds;
    for (;;) {
        auto next =
            std::min_element(running_.begin(), running_.end(),
                             [](const Running& a, const Running& b) { return a.due < b.due; });
        if (next == running_.end() || next->due > until)
            break;
        now_ = next->due;
        IntervalTimer* timer = next->timer;
        next->due = now_ + timer->interval_;
        emit timer->tick();
    }
    now_ = until;
}

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::timeout);
    // Connected before any receiver outside, so a tick is dated before it is
    // handled, also one a test gives by hand.
    connect(this, &IntervalTimer::tick, this,
            [this] { lastTick_ = monotonicClock().milliseconds(); });
    timer_.setTimerType(Qt::PreciseTimer);
}

IntervalTimer::~IntervalTimer() {
    stopTicks();
}

// In manual mode when the environment's ticks come from a manual clock.
void IntervalTimer::startTicks(int firstIn) {
    stopTicks();
    manual_ = environment().ticks;
    if (manual_)
        manual_->start(this, firstIn);
    else
        timer_.start(firstIn);
}

void IntervalTimer::stopTicks() {
    if (manual_)
        manual_->stop(this);
    manual_ = nullptr;
    timer_.stop();
}

void IntervalTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    paused_ = false;
    lastTick_ = monotonicClock().milliseconds();
    if (milliseconds <= 0) {
        stopTicks();
        return;
    }
    startTicks(milliseconds);
}

void IntervalTimer::pause() {
    if (interval_ <= 0 || paused_)
        return;
    paused_ = true;
    stopTicks();
}

qint64 IntervalTimer::resume() {
    if (!paused_)
        return 0;
    paused_ = false;
    const qint64 since = std::max<qint64>(monotonicClock().milliseconds() - lastTick_, 0);
    const qint64 missed = since / interval_;
    lastTick_ += missed * interval_;
    // The first tick comes when the next one would have come had the timer
    // never stopped; the timer takes its own interval again at that tick.
    startTicks(static_cast<int>(interval_ - since % interval_));
    return missed;
}

void IntervalTimer::timeout() {
    if (timer_.interval() != interval_)
        timer_.setInterval(interval_);
    emit tick();
}

} // namespace tt::platform
