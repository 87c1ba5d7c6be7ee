// Places and sizes in the unit of a control's container. The main window and
// its keyboard panel count in twips, the name strip, the booklet viewport and
// the results page in pixels; a window's own place on the screen is in twips.
#pragma once

#include "assets/designs.h"

#include <QWidget>

namespace tt::platform {

inline constexpr int TwipsPerPixel = 15;

void setContainerUnit(QWidget* container, assets::Unit unit);
// The unit a widget places its children in (pixels unless set otherwise).
assets::Unit containerUnit(const QWidget* container);

// A length in the unit of the widget's container, and back.
int toPixels(const QWidget* w, double units);
double fromPixels(const QWidget* w, int pixels);

double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void setLeft(QWidget* w, double left);
void setTop(QWidget* w, double top);
void Move(QWidget* w, double left, double top);
void Move(QWidget* w, double left, double top, double width, double height);

// A window's place on the screen, in twips, of its client area's corner.
double WindowLeft(const QWidget* window);
double WindowTop(const QWidget* window);
void MoveWindow(QWidget* window, double left, double top);

} // namespace tt::platform
