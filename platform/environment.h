// What the program takes from the world around it: the services that leave
// the process, its pictures, the part of a screen its windows may use, a
// monotonic clock, and what makes its interval timers tick. The program runs
// in the real world. A test puts parts of its own in force for a while with an
// EnvironmentScope; when the scope ends, the world before it comes back.
#pragma once

#include "platform/clocks.h"
#include "platform/onscreen.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace tt::platform {

struct Environment {
    Services* services = nullptr;
    PictureLoader pictures = {};
    AvailableArea screenArea = {};
    const MonotonicClock* clock = nullptr;
    // A clock that ticks the interval timers started while it is in force,
    // in place of their own timers: their manual mode (see ManualClock).
    ManualClock* ticks = nullptr;
};

// The world in force. Every part is set: the real one unless a scope put
// another in.
const Environment& environment();

// The real parts, to put back in a scope within one that replaced them.
Environment realEnvironment();

// Puts the parts given (those not null or empty) in force over the world in
// force now, until the scope ends. Scopes end in the reverse order of their
// beginning, as nested blocks do. Nothing given is owned.
class EnvironmentScope {
public:
    explicit EnvironmentScope(Environment parts);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    Environment before_;
    bool changesPictures_ = false;
};

} // namespace tt::platform
