#include "platform/lostwindows.h"

#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>
#ifdef TT_X11
#include <xcb/xcb.h>
#endif

namespace tt::platform {

#ifdef TT_X11
namespace {

// Qt asks for the structure events of its windows, so their destruction is
// reported to the program whoever destroyed them. A window the program
// destroys itself belongs by then to a widget that is gone or holds a new
// window, so only a window destroyed from outside still matches its widget.
class LostWindows final : public QAbstractNativeEventFilter {
public:
    void watch(QWidget* window, std::function<void()> lost) {
        if (watched_.empty())
            QCoreApplication::instance()->installNativeEventFilter(this);
        watched_.push_back({window, std::move(lost)});
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t gone =
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        std::erase_if(watched_, [](const Watched& w) { return !w.window; });
        const auto it = std::find_if(watched_.begin(), watched_.end(), [gone](const Watched& w) {
            return w.window->internalWinId() == gone;
        });
        if (it == watched_.end())
            return false;
        // Heard once: the widget's window is gone for good.
        const std::function<void()> lost = std::move(it->lost);
        watched_.erase(it);
        lost();
        return true;
    }

private:
    struct Watched {
        QPointer<QWidget> window;
        std::function<void()> lost;
    };
    std::vector<Watched> watched_;
};

// Each modal dialog is watched from its first showing on.
class ModalDialogs final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isModal() || dialog->property(Watched).toBool())
            return false;
        dialog->setProperty(Watched, true);
        whenDestroyedFromOutside(dialog, [dialog] { dialog->reject(); });
        return false;
    }

private:
    static constexpr const char* Watched = "tt_cancelledWhenDestroyed";
};

} // namespace

#endif

void cancelDialogsDestroyedFromOutside() {
#ifdef TT_X11
    static ModalDialogs dialogs;
    QCoreApplication::instance()->installEventFilter(&dialogs);
#endif
}

void whenDestroyedFromOutside(QWidget* window, std::function<void()> lost) {
#ifdef TT_X11
    if (!x11Connection())
        return;
    static LostWindows lostWindows;
    lostWindows.watch(window, std::move(lost));
#else
    // Only the program itself can destroy its windows on Windows.
    (void)window;
    (void)lost;
#endif
}

} // namespace tt::platform
