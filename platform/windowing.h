// Windows and their controls built from the designs in assets/, and the few
// services of the window system the forms use directly: timers, pending
// events, labels in the program's own font.
#pragma once

#include "assets/designs.h"
#include "platform/picturebox.h"

#include <QLabel>
#include <QTimer>
#include <map>
#include <utility>
#include <vector>

namespace tt::platform {

// The controls of one window by typed id and array index (-1: no array).
class Controls {
public:
    void add(assets::ControlId id, int index, QWidget* control);
    QWidget* find(assets::ControlId id, int index = -1) const;
    template <class T> T* get(assets::ControlId id, int index = -1) const {
        return qobject_cast<T*>(find(id, index));
    }
    template <class E, std::enable_if_t<assets::IsControlEnum<E>, int> = 0>
    PictureBox* box(E control, int index = -1) const {
        return get<PictureBox>(assets::Id(control), index);
    }

    // The control a window cannot do without: an id missing from the design
    // (another window's, or an element beyond the array), or a control of
    // another kind, ends the program at once with the name, instead of a
    // null pointer in some handler later.
    template <class T> T* require(assets::ControlId id, int index = -1) const {
        T* control = get<T>(id, index);
        if (!control)
            missing(id, index);
        return control;
    }
    template <class T, class E, std::enable_if_t<assets::IsControlEnum<E>, int> = 0>
    T* require(E control, int index = -1) const {
        return require<T>(assets::Id(control), index);
    }

private:
    [[noreturn]] static void missing(assets::ControlId id, int index);

    std::map<std::pair<assets::ControlId, int>, QWidget*> controls_;
};

// Gives a window its design's border, caption, taskbar button, client size,
// unit and background picture (when the window is a picture box).
void setupWindow(QWidget* window, const assets::WindowDesign& design);
// Opens a window where its design places it: at its given place, or centred
// on the screen or over its owner (the screen when there is none), kept on
// the screen as platform/onscreen.h says.
void placeWindow(QWidget* window, const assets::WindowDesign& design,
                 const QWidget* owner = nullptr);
// Creates a window's controls as designed, stacked with the first listed on top.
Controls buildControls(QWidget* window, const assets::WindowDesign& design);

// A label as designed: text, colour, transparent background, the program's font.
QLabel* makeLabel(QWidget* parent, const assets::ControlDesign& design);
// A hidden copy of a label, as a further element of a control array.
QLabel* cloneHidden(const QLabel* label);
// The program's own label font, the same on every machine.
QFont labelFont(double points, bool bold);
// Registers the fonts compiled into the program where the desktop lacks
// them; call once at start.
void loadProgramFonts();

// A colour written &H00BBGGRR.
QColor fromBgr(std::uint32_t bgr);

// Lets pending window events run inside a handler. Without user input, input
// waits in the queue until the handler is done.
void doEvents(bool userInput = true);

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
