// Where the program's windows open, and how large they are drawn. A window
// opens at its designed place whenever the whole of it, frame included, lies
// on the screen it opens on; where it does not, it moves the least distance
// that brings it on. Every window and message box is placed through here.
// A screen too small for a window at the desktop's scale has the program
// draw all its windows smaller, just enough that each fits whole; so no
// control is ever out of the user's reach on a small screen or at a large
// scale.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <span>

class QScreen;
class QWidget;

namespace tt::platform {

// Opens a window with its client area's corner at `clientTopLeft` (pixels),
// kept inside the available area of the screen under that point.
void placeOnScreen(QWidget* window, QPoint clientTopLeft);
// Centres a window over another one, or over its screen when there is none,
// kept inside the available area as above.
void centreOver(QWidget* window, const QWidget* owner);

// The part of a screen that windows may use: the screen less the task bars
// and docks, as the environment in force tells it (tests stand in a screen of
// their own); screensOwnArea is what the screen itself says.
using AvailableArea = std::function<QRect(const QScreen*)>;
QRect availableArea(const QScreen* screen);
QRect screensOwnArea(const QScreen* screen);

// The border a window manager puts round a window, in device pixels (the
// window manager draws it at the screen's own size, whatever the program's
// scale). The window manager tells, before the window is mapped or after;
// where it does not, a decorated window is taken to have a usual title bar
// and thin edges where a window manager runs, and a borderless one none.
QMargins frameMargins(QWidget* window);
// What a usual window manager adds round a window with a title bar.
inline constexpr QMargins UsualFrame{4, 30, 4, 4};

// Where a window's client area opens, in pixels: the least move from
// `client` that puts it with its frame (device pixels) inside the area, on a
// screen of this device pixel ratio, counted as Qt maps pixels to device
// pixels. Along a side where it cannot fit it starts where the area starts.
QPoint clientPlace(const QRect& client, const QMargins& frame, const QRect& area, double ratio);

// A window as the scale is chosen for it: its client size in pixels and
// its frame in device pixels.
struct WindowOnScreen {
    QSize client;
    QMargins frame;
};
// The largest device pixel ratio, at most `ratio`, at which every window
// with its frame fits an area of this many device pixels.
double fittingRatio(QSize area, std::span<const WindowOnScreen> windows, double ratio);

// The QT_SCALE_FACTOR at which every window of the program fits the primary
// screen's available area, given the one in force (empty: none); nothing
// when they fit as they are. Needs the application, which must be made anew
// for a new factor to take effect.
std::optional<QByteArray> scaleFactorToFit(const QByteArray& inForce);

} // namespace tt::platform
