// Places and sizes of controls and windows, with their unit in their type.
// Controls are placed in pixels within their container, or in twips, which
// are turned into pixels here; a window's own place on the screen is in twips.
// A container's own unit places nothing: it says only in which unit the
// container reports the mouse.
#pragma once

#include "assets/designs.h"

#include <QWidget>

namespace tt::platform {

using assets::Pixels;
using assets::Twips;

inline constexpr int TwipsPerPixel = assets::TwipsPerPixel;

void setContainerUnit(QWidget* container, assets::Unit unit);
// The unit a widget places its children in (pixels unless set otherwise).
assets::Unit containerUnit(const QWidget* container);

Pixels Left(const QWidget* w);
Pixels Top(const QWidget* w);
Pixels Height(const QWidget* w);
void setLeft(QWidget* w, Pixels left);
void setTop(QWidget* w, Pixels top);
void Move(QWidget* w, Pixels left, Pixels top);
void Move(QWidget* w, Twips left, Twips top);

// A window's place on the screen, in twips, of its client area's corner.
Twips WindowLeft(const QWidget* window);
Twips WindowTop(const QWidget* window);
void MoveWindow(QWidget* window, Twips left, Twips top);

} // namespace tt::platform
