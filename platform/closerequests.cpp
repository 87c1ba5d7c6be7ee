#include "platform/closerequests.h"

#include "platform/x11.h"

#include <QApplication>
#include <xcb/xcb.h>

namespace tt::platform {

namespace {

// Whether an X event is a window manager's close request (WM_DELETE_WINDOW
// sent as WM_PROTOCOLS), and to which window.
xcb_window_t closeRequestTarget(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return XCB_WINDOW_NONE;
    static const xcb_atom_t protocols = x11Atom("WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = x11Atom("WM_DELETE_WINDOW");
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (message->format != 32 || message->type != protocols ||
        message->data.data32[0] != deleteWindow)
        return XCB_WINDOW_NONE;
    return message->window;
}

} // namespace

CloseRequestWatch::CloseRequestWatch(const QWidget* exempt, std::function<void()> heard)
    : exempt_(exempt), heard_(std::move(heard)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestWatch::~CloseRequestWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

QWidget* CloseRequestWatch::windowOfRequest(const QByteArray& eventType, void* message) const {
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const xcb_window_t target = closeRequestTarget(static_cast<xcb_generic_event_t*>(message));
    if (target == XCB_WINDOW_NONE)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != exempt_ && w->testAttribute(Qt::WA_WState_Created) && w->winId() == target)
            return w;
    return nullptr;
}

bool CloseRequestWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    QWidget* target = windowOfRequest(eventType, message);
    if (!target || requested_)
        return false;
    requested_ = target;
    heard_();
    return true;
}

} // namespace tt::platform
