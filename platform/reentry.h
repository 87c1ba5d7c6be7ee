// A handler that lets pending events run inside it (doEvents) can be called
// again from among them before it is done: by a timer's tick, or a screen
// reader's press, which no holding back of input stops. Such a handler holds
// a ReentryGuard while it runs; a second call finds the guard held and leaves
// the half-done work alone.
#pragma once

namespace tt::platform {

class ReentryGuard {
public:
    // Whether the handler is running now.
    bool held() const { return held_; }

    // Holds the guard until the scope ends.
    class Scope {
    public:
        explicit Scope(ReentryGuard& guard) : guard_(guard) { guard_.held_ = true; }
        ~Scope() { guard_.held_ = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReentryGuard& guard_;
    };

private:
    bool held_ = false;
};

} // namespace tt::platform
