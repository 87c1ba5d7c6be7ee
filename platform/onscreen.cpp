#include "platform/onscreen.h"

#include "assets/designs.h"
#include "platform/environment.h"
#include "platform/windowing.h"
#include "platform/x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tt::platform {

namespace {

const QScreen* screenFor(const QWidget* window, QPoint at) {
    if (const QScreen* under = QGuiApplication::screenAt(at))
        return under;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QRect availableArea(const QScreen* screen) {
    return environment().screenArea(screen);
}

QRect screensOwnArea(const QScreen* screen) {
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const std::optional<QMargins> told = frameExtents(window))
        return *told;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->testAttribute(Qt::WA_WState_Created) && frame != client) {
        const double ratio = window->devicePixelRatioF();
        const QMargins m(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
        return QMargins(qRound(m.left() * ratio), qRound(m.top() * ratio),
                        qRound(m.right() * ratio), qRound(m.bottom() * ratio));
    }
    return windowManagerRunning() ? UsualFrame : QMargins();
}

namespace {

// One side of clientPlace, in device pixels from `areaStart` to `areaEnd`;
// gives back the place in pixels. Qt puts pixel t at device pixel
// round(t * ratio).
int clientAlong(int start, int length, int before, int after, int areaStart, int areaEnd,
                double ratio) {
    const auto device = [ratio](int t) { return int(std::lround(t * ratio)); };
    const int lowest = areaStart + before;
    const int highest = areaEnd - after - int(std::lround(length * ratio));
    if (lowest <= device(start) && device(start) <= highest)
        return start;
    // The first pixel at or past the lowest device place.
    int first = int(std::ceil(lowest / ratio));
    while (device(first - 1) >= lowest)
        --first;
    while (device(first) < lowest)
        ++first;
    if (highest < lowest || device(start) < lowest)
        return first;
    // Too far on: the last pixel at or before the highest device place.
    int last = int(std::floor(highest / ratio));
    while (device(last + 1) <= highest)
        ++last;
    while (device(last) > highest)
        --last;
    return std::max(last, first);
}

} // namespace

QPoint clientPlace(const QRect& client, const QMargins& frame, const QRect& area, double ratio) {
    // The area inwards to whole device pixels: a part of one is not free.
    const int left = int(std::ceil(area.left() * ratio - 1e-6));
    const int top = int(std::ceil(area.top() * ratio - 1e-6));
    const int right = int(std::floor((area.left() + area.width()) * ratio + 1e-6));
    const int bottom = int(std::floor((area.top() + area.height()) * ratio + 1e-6));
    return {
        clientAlong(client.left(), client.width(), frame.left(), frame.right(), left, right, ratio),
        clientAlong(client.top(), client.height(), frame.top(), frame.bottom(), top, bottom,
                    ratio)};
}

void placeOnScreen(QWidget* window, QPoint clientTopLeft) {
    const QScreen* screen = screenFor(window, clientTopLeft);
    const QRect area = availableArea(screen);
    QRect client(clientTopLeft, window->size());
    if (area.isValid()) {
        const double ratio = screen ? screen->devicePixelRatio() : 1.0;
        client.moveTopLeft(clientPlace(client, frameMargins(window), area, ratio));
    }
    window->setGeometry(client);
}

double fittingRatio(QSize area, std::span<const WindowOnScreen> windows, double ratio) {
    // A device pixel to spare each way, for the rounding of places and sizes.
    constexpr int Spare = 2;
    double fitting = ratio;
    for (const WindowOnScreen& w : windows) {
        const int wide = area.width() - w.frame.left() - w.frame.right() - Spare;
        const int high = area.height() - w.frame.top() - w.frame.bottom() - Spare;
        fitting =
            std::min({fitting, double(wide) / w.client.width(), double(high) / w.client.height()});
    }
    return fitting;
}

namespace {

// Every window the program shows, at its designed client size, with the
// frame the window manager gives a window of its kind.
std::vector<WindowOnScreen> programWindows() {
    std::vector<WindowOnScreen> windows;
    std::optional<QMargins> decorated;
    for (const assets::WindowDesign* d :
         {&assets::BookFormDesign(), &assets::ResultsFormDesign(), &assets::NoAlDesign(),
          &assets::LogoDesign(), &assets::AboutfrmDesign(), &assets::frmAboutDesign()}) {
        QMargins frame;
        if (d->border != assets::Border::None) {
            // A window of that kind, never shown, to ask the window manager.
            if (!decorated) {
                QWidget probe;
                setupWindow(&probe, *d);
                decorated = frameMargins(&probe);
            }
            frame = *decorated;
        }
        windows.push_back({QSize(assets::ToPixels(assets::Twips{double(d->clientWidth)}).value,
                                 assets::ToPixels(assets::Twips{double(d->clientHeight)}).value),
                           frame});
    }
    return windows;
}

} // namespace

std::optional<QByteArray> scaleFactorToFit(const QByteArray& inForce) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const double ratio = screen->devicePixelRatio();
    const QRect area = availableArea(screen);
    const QSize device(int(std::floor(area.width() * ratio)),
                       int(std::floor(area.height() * ratio)));
    const std::vector<WindowOnScreen> windows = programWindows();
    const double fitting = fittingRatio(device, windows, ratio);
    // Below a quarter nothing can be read any more; a screen that small is
    // left as it is.
    if (fitting >= ratio || fitting < 0.25 * ratio)
        return std::nullopt;
    bool given = false;
    double factor = inForce.toDouble(&given);
    if (!given || factor <= 0)
        factor = 1;
    // In hundredths, rounded down, so it still fits.
    const double shrunk = std::floor(factor * fitting / ratio * 100) / 100;
    return QByteArray::number(shrunk, 'f', 2);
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
