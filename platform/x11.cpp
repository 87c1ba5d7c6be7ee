/*
 * Answers the program's few questions about the X server through xcb, on the connection Qt's
 * application already holds. Every function gets that connection from x11Connection, so nothing
 * works before the application exists, and without it each gives its not-on-X answer. frameExtents
 * first reads the frame the window manager has already set on the window. If none is set and the
 * window manager lists _NET_REQUEST_FRAME_EXTENTS as supported, it sends that request to the root
 * window and polls for the answer for up to 300 ms. Built without TT_X11, fixed answers stand in:
 * no connection, atom 0, a window manager present, no frame.
 */
#include "platform/x11.h"

#ifdef TT_X11
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace tt::platform {

xcb_connection_t* x11Connection() {
    // qApp is null before the application is created, and the native interface is null when Qt
    // runs on a platform other than X.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

xcb_window_t rootOf(xcb_connection_t* c) {
    // The root window of the first screen the server lists.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A property of 32-bit values of a window, or nothing when it is not set.
std::optional<std::vector<std::uint32_t>> cardinals(xcb_connection_t* c, xcb_window_t window,
                                                    xcb_atom_t property, xcb_atom_t type) {
    // Asks for at most 64 values of 32 bits from the start of the property.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::optional<std::vector<std::uint32_t>> values;
    // The format check turns away 8- and 16-bit properties. An empty or unset property gives
    // nothing rather than an empty vector.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) > 0) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes, so 16 bytes make 4 values.
        values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool supported(xcb_connection_t* c, const char* name) {
    const auto atoms = cardinals(c, rootOf(c), x11Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const std::uint32_t wanted = x11Atom(name);
    return atoms && std::find(atoms->begin(), atoms->end(), wanted) != atoms->end();
}

std::optional<QMargins> readFrameExtents(xcb_connection_t* c, xcb_window_t window) {
    const auto v = cardinals(c, window, x11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!v || v->size() < 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int((*v)[0]), int((*v)[2]), int((*v)[1]), int((*v)[3]));
}

} // namespace

std::uint32_t x11Atom(const char* name) {
    xcb_connection_t* c = x11Connection();
    if (!c)
        return XCB_ATOM_NONE;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// A window manager that follows the desktop conventions names its own
// window on the root window.
bool windowManagerRunning() {
    xcb_connection_t* c = x11Connection();
    // No X means the usual desktop answer, so frameExtents and the callers go on as if a window
    // manager ran.
    if (!c)
        return true;
    const xcb_window_t root = rootOf(c);
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, root, x11Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    const bool running = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return running;
}

} // namespace tt::platform

namespace tt::platform {

std::optional<QMargins> frameExtents(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !windowManagerRunning())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // A mapped window normally carries the property already, so no request is needed.
    if (auto known = readFrameExtents(c, id))
        return known;
    if (!supported(c, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    xcb_client_message_event_t request;
    // Zeroing leaves every data word of the message 0, and the window manager reads the target
    // from request.window.
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = x11Atom("_NET_REQUEST_FRAME_EXTENTS");
    // Client messages for the window manager go to the root window with these masks, so the window
    // manager receives them.
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    // The window manager answers by setting the property; a round trip or
    // two. Asking for it again does not take Qt's events from it.
    const QDeadlineTimer deadline(300);
    // The read comes before the deadline check, so at least one read follows the flush. At 2 ms a
    // pause, 300 ms allows roughly 150 tries.
    do {
        if (auto answered = readFrameExtents(c, id))
            return answered;
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace tt::platform

#else

// Built without X (Windows): the answers of a desktop that is not X.
namespace tt::platform {

xcb_connection_t* x11Connection() {
    return nullptr;
}

std::uint32_t x11Atom(const char*) {
    return 0;
}

bool windowManagerRunning() {
    return true;
}

std::optional<QMargins> frameExtents(QWidget*) {
    return std::nullopt;
}

} // namespace tt::platform

#endif
