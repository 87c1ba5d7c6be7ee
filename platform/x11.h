// The little the program asks of the X window system itself, past what Qt
// offers. Elsewhere (Wayland, the tests' offscreen screen) these answer as a
// usual desktop would.
#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>

class QWidget;

struct xcb_connection_t;

namespace tt::platform {

// The program's connection to the X server; nullptr when not on X.
xcb_connection_t* x11Connection();

// An atom of the X server the program is connected to; 0 when not on X.
std::uint32_t x11Atom(const char* name);
// Whether a window manager runs, which puts frames round decorated windows.
// On a bare X server a window has no frame at all. True when not on X.
bool windowManagerRunning();

// The frame the window manager puts round a window, in device pixels, asked
// for before the window is mapped (_NET_REQUEST_FRAME_EXTENTS) or read once
// it has been (_NET_FRAME_EXTENTS). Nothing when not on X, or when the window
// manager does not tell within a moment.
std::optional<QMargins> frameExtents(QWidget* window);

} // namespace tt::platform
