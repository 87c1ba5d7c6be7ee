#include "platform/units.h"

#include <cmath>

namespace tt::platform {

namespace {
constexpr const char* UnitProperty = "ttUnit";

int roundPixels(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

void setContainerUnit(QWidget* container, assets::Unit unit) {
    container->setProperty(UnitProperty, static_cast<int>(unit));
}

assets::Unit containerUnit(const QWidget* container) {
    const QVariant v = container->property(UnitProperty);
    return v.isValid() ? static_cast<assets::Unit>(v.toInt()) : assets::Unit::Pixels;
}

static bool inTwips(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && containerUnit(parent) == assets::Unit::Twips;
}

int toPixels(const QWidget* w, double units) {
    return roundPixels(inTwips(w) ? units / TwipsPerPixel : units);
}

double fromPixels(const QWidget* w, int pixels) {
    return inTwips(w) ? pixels * double(TwipsPerPixel) : pixels;
}

double Left(const QWidget* w) {
    return fromPixels(w, w->x());
}
double Top(const QWidget* w) {
    return fromPixels(w, w->y());
}
double Width(const QWidget* w) {
    return fromPixels(w, w->width());
}
double Height(const QWidget* w) {
    return fromPixels(w, w->height());
}

void setLeft(QWidget* w, double left) {
    w->move(toPixels(w, left), w->y());
}
void setTop(QWidget* w, double top) {
    w->move(w->x(), toPixels(w, top));
}

void Move(QWidget* w, double left, double top) {
    w->move(toPixels(w, left), toPixels(w, top));
}

void Move(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(toPixels(w, left), toPixels(w, top), toPixels(w, width), toPixels(w, height));
}

double WindowLeft(const QWidget* window) {
    return window->geometry().x() * double(TwipsPerPixel);
}
double WindowTop(const QWidget* window) {
    return window->geometry().y() * double(TwipsPerPixel);
}

void MoveWindow(QWidget* window, double left, double top) {
    QRect g = window->geometry();
    g.moveTopLeft(QPoint(roundPixels(left / TwipsPerPixel), roundPixels(top / TwipsPerPixel)));
    window->setGeometry(g);
}

} // namespace tt::platform
