// Drawing on a screen whose device pixels are larger than the program's
// pixels (a device pixel ratio below 1), as where the program draws its
// windows smaller so that they fit a small screen.
//
// Qt lays windows and controls out at such a ratio, but its painter never
// draws smaller than one device pixel per pixel: it draws at ratio 1, from the
// window's corner, and what lies past the window's smaller size is cut off.
// Every drawing of the program's own controls, and of Qt's controls through
// the program's style, is therefore put at the device's ratio here.
#pragma once

class QPainter;
class QStyle;

namespace tt::platform {

// Makes the painter draw at its device's pixel ratio where that is below 1 and
// the painter does not do so itself. Call once after the painter began (or
// after it was saved, so that restoring it undoes this).
void drawAtDeviceRatio(QPainter& painter);

// The application's style, drawing Qt's own controls (the message boxes'
// text, icons and buttons) through drawAtDeviceRatio; otherwise the style
// Qt chose. The application takes it over.
QStyle* styleForEveryRatio();

} // namespace tt::platform
