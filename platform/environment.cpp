#include "platform/environment.h"

namespace tt::platform {

namespace {

Environment& inForce() {
    static Environment world = realEnvironment();
    return world;
}

} // namespace

const Environment& environment() {
    return inForce();
}

Environment realEnvironment() {
    return {.services = &realServices(),
            .pictures = loadFromResources,
            .screenArea = screensOwnArea,
            .clock = &steadyClock(),
            .ticks = nullptr};
}

EnvironmentScope::EnvironmentScope(Environment parts) : before_(inForce()) {
    Environment& world = inForce();
    if (parts.services)
        world.services = parts.services;
    if (parts.pictures) {
        world.pictures = std::move(parts.pictures);
        // Pictures decoded by the loader before are not this loader's, and
        // those this one decodes are not the next one's.
        forgetPictures();
        changesPictures_ = true;
    }
    if (parts.screenArea)
        world.screenArea = std::move(parts.screenArea);
    if (parts.clock)
        world.clock = parts.clock;
    if (parts.ticks)
        world.ticks = parts.ticks;
}

EnvironmentScope::~EnvironmentScope() {
    inForce() = before_;
    if (changesPictures_)
        forgetPictures();
}

} // namespace tt::platform
