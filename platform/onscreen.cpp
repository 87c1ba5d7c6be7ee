#include "platform/onscreen.h"

#include "platform/x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tt::platform {

namespace {

AvailableArea& areaOverride() {
    static AvailableArea area;
    return area;
}

// One side of keptInside.
int along(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

const QScreen* screenFor(const QWidget* window, QPoint at) {
    if (const QScreen* under = QGuiApplication::screenAt(at))
        return under;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QPoint keptInside(const QRect& frame, const QRect& area) {
    return {along(frame.left(), frame.width(), area.left(), area.width()),
            along(frame.top(), frame.height(), area.top(), area.height())};
}

void setAvailableArea(AvailableArea area) {
    areaOverride() = std::move(area);
}

QRect availableArea(const QScreen* screen) {
    if (areaOverride())
        return areaOverride()(screen);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->testAttribute(Qt::WA_WState_Created) && frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    return windowManagerRunning() ? UsualFrame : QMargins();
}

void placeOnScreen(QWidget* window, QPoint clientTopLeft) {
    const QRect area = availableArea(screenFor(window, clientTopLeft));
    const QMargins frame = frameMargins(window);
    QRect client(clientTopLeft, window->size());
    if (area.isValid()) {
        const QRect framed = client.marginsAdded(frame);
        client.moveTopLeft(keptInside(framed, area) + QPoint(frame.left(), frame.top()));
    }
    window->setGeometry(client);
}

void centreOver(QWidget* window, const QWidget* owner) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QPoint centre = owner    ? owner->geometry().center()
                          : screen ? screen->geometry().center()
                                   : QPoint();
    QRect client(QPoint(), window->size());
    client.moveCenter(centre);
    placeOnScreen(window, client.topLeft());
}

} // namespace tt::platform
