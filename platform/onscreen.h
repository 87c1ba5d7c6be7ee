// Where the program's windows open. A window opens at its designed place
// whenever the whole of it, frame included, lies on the screen it opens on;
// where it does not, it moves the least distance that brings it on. Every
// window and message box is placed through here, so no control is ever out
// of the user's reach on a small screen or at a large scale.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QScreen;
class QWidget;

namespace tt::platform {

// The top-left corner at which a frame (a window with its border) lies inside
// the area, moved as little as possible from where it is. Along a side where
// the frame is larger than the area it starts where the area starts, so its
// title bar, close controls and the top of its content stay reachable.
QPoint keptInside(const QRect& frame, const QRect& area);

// Opens a window with its client area's corner at `clientTopLeft` (pixels),
// kept inside the available area of the screen under that point.
void placeOnScreen(QWidget* window, QPoint clientTopLeft);
// Centres a window over another one, or over its screen when there is none,
// kept inside the available area as above.
void centreOver(QWidget* window, const QWidget* owner);

// The part of a screen that windows may use: the screen less the task bars
// and docks. Tests stand in a screen of their own; an empty function puts the
// real screens back.
using AvailableArea = std::function<QRect(const QScreen*)>;
void setAvailableArea(AvailableArea area);
QRect availableArea(const QScreen* screen);

// The border a window manager puts round a window. Once a window has been
// shown the window system tells; before that a decorated window is taken to
// have a usual title bar and thin edges where a window manager runs, and a
// borderless one none at all.
QMargins frameMargins(const QWidget* window);
// What a usual window manager adds round a window with a title bar.
inline constexpr QMargins UsualFrame{4, 30, 4, 4};

} // namespace tt::platform
