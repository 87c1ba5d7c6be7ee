#include "platform/closerequests.h"

#include "platform/x11.h"

#include <QApplication>
#ifdef TT_X11
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tt::platform {

namespace {

#ifdef TT_X11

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
#endif

// The native window a close request is for, or 0 when the event is none.
WId closeRequestWindow(const QByteArray& eventType, void* message) {
#ifdef TT_X11
    if (eventType == "xcb_generic_event_t")
        return closeRequestTarget(static_cast<xcb_generic_event_t*>(message));
#endif
#ifdef Q_OS_WIN
    // The close box, Alt+F4 and the task bar's Close window all come as WM_CLOSE.
    if (eventType == "windows_generic_MSG") {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_CLOSE)
            return reinterpret_cast<WId>(msg->hwnd);
    }
#endif
    (void)eventType;
    (void)message;
    return 0;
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
    const WId target = closeRequestWindow(eventType, message);
    if (!target)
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
