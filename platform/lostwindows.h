// A window can be destroyed from outside the program: `xdotool windowclose`
// does it, and so does a window manager that crashes while it holds the
// window. Qt does not hear of it and goes on holding a window that no longer
// exists, which no later show() brings back. This watch hears of it for the
// windows that must not be lost so.
#pragma once

#include <functional>

class QWidget;

namespace tt::platform {

// Calls `lost` when the window system destroys the window of `window` from
// outside the program. Watches for as long as the widget lives; nothing is
// heard where the window system lets no one else destroy a window.
void whenDestroyedFromOutside(QWidget* window, std::function<void()> lost);

// Every modal dialog whose window is destroyed from outside counts as
// cancelled, Qt's own among them (the file dialog's question whether to
// replace a file): left open, it would block every other window with no
// window of its own to answer. Called once, by main().
void cancelDialogsDestroyedFromOutside();

} // namespace tt::platform
