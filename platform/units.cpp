/*
 * Reads and moves widgets in pixels, turns twips into pixels through assets::ToPixels, and records
 * on each container, as a Qt dynamic property, the unit it reports the mouse in.
 */
#include "platform/units.h"

namespace tt::platform {

namespace {
constexpr const char* UnitProperty = "ttUnit";

int pixels(Twips twips) {
    return assets::ToPixels(twips).value;
}
} // namespace

void setContainerUnit(QWidget* container, assets::Unit unit) {
    container->setProperty(UnitProperty, static_cast<int>(unit));
}

assets::Unit containerUnit(const QWidget* container) {
    const QVariant v = container->property(UnitProperty);
    // A widget never given a unit has no valid property, so it reads as pixels.
    return v.isValid() ? static_cast<assets::Unit>(v.toInt()) : assets::Unit::Pixels;
}

Pixels Left(const QWidget* w) {
    return {w->x()};
}
Pixels Top(const QWidget* w) {
    return {w->y()};
}
Pixels Height(const QWidget* w) {
    return {w->height()};
}

void setLeft(QWidget* w, Pixels left) {
    w->move(left.value, w->y());
}
void setTop(QWidget* w, Pixels top) {
    w->move(w->x(), top.value);
}

void Move(QWidget* w, Pixels left, Pixels top) {
    w->move(left.value, top.value);
}

void Move(QWidget* w, Twips left, Twips top) {
    w->move(pixels(left), pixels(top));
}

Twips WindowLeft(const QWidget* window) {
    // geometry() gives the client area's corner, where x() of a window would include its frame.
    return assets::ToTwips(Pixels{window->geometry().x()});
}
Twips WindowTop(const QWidget* window) {
    return assets::ToTwips(Pixels{window->geometry().y()});
}

void MoveWindow(QWidget* window, Twips left, Twips top) {
    // Only the corner moves; the window keeps its size.
    QRect g = window->geometry();
    g.moveTopLeft(QPoint(pixels(left), pixels(top)));
    window->setGeometry(g);
}

} // namespace tt::platform
