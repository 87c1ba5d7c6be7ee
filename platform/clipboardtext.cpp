#include "platform/clipboardtext.h"

#include "platform/htmltext.h"
#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#ifdef TT_X11
#include <xcb/xcb.h>
#endif

namespace tt::platform {

namespace {

// HTML must be read whole to find its text; a name lies in its beginning.
constexpr qsizetype HtmlLimit = 512 * 1024;

// Where Qt's clipboard does not wait on another program.
void readThroughQt(const ClipboardPiece& piece, const ClipboardDone& done) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText() && !data->text().isEmpty())
        piece(data->text());
    else if (data && data->hasHtml())
        piece(visibleTextOfHtml(data->html().left(HtmlLimit)));
    else
        return done(ClipboardEnd::NoText);
    done(ClipboardEnd::Read);
}

#ifdef TT_X11
// The forms of text an owner may offer, best first: plain text, then the
// text of HTML. Plain text is read as UTF-8, STRING too: Latin-1, which it
// should be, holds no Arabic letter to lose, and many owners put UTF-8 in it.
struct Form {
    const char* target;
    bool html;
};
constexpr Form Forms[] = {{"UTF8_STRING", false}, {"text/plain;charset=utf-8", false},
                          {"text/plain", false},  {"TEXT", false},
                          {"STRING", false},      {"text/html", true}};

// One reading through the X selection protocol: the clipboard's owner is
// asked which forms it offers (TARGETS), then to put its text in the best of
// them on a window of the reading's own; each answer is taken from the event
// loop when it comes. Asked for a form it lacks, an owner may answer with
// what it has, HTML markup and all, so only an offered form is asked for. A
// large text comes in pieces (the protocol's INCR transfer), each asked for
// by taking the one before.
class XReading final : public QObject, public QAbstractNativeEventFilter {
public:
    XReading(xcb_connection_t* connection, QObject* receiver, ClipboardPiece piece,
             ClipboardDone done)
        : QObject(receiver), c_(connection), piece_(std::move(piece)), done_(std::move(done)) {
        static const xcb_atom_t clipboard = x11Atom("CLIPBOARD");
        static const xcb_atom_t property = x11Atom("TT_CLIPBOARD_TEXT");
        static const xcb_atom_t incremental = x11Atom("INCR");
        clipboard_ = clipboard;
        property_ = property;
        incremental_ = incremental;
        window_ = xcb_generate_id(c_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        patience_.setSingleShot(true);
        patience_.setInterval(ClipboardPatienceMs);
        connect(&patience_, &QTimer::timeout, this, [this] { finish(ClipboardEnd::NoAnswer); });
        QCoreApplication::instance()->installNativeEventFilter(this);
        ask(x11Atom("TARGETS"));
    }

    ~XReading() override { stopListening(); }
    XReading(const XReading&) = delete;
    XReading& operator=(const XReading&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (finished_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_NOTIFY: {
            const auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (answer->requestor != window_)
                return false;
            answered(answer->property != XCB_ATOM_NONE);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window != window_)
                return false;
            if (inPieces_ && change->atom == property_ && change->state == XCB_PROPERTY_NEW_VALUE)
                nextPiece();
            return true;
        }
        default:
            return false;
        }
    }

private:
    void ask(xcb_atom_t target) {
        xcb_convert_selection(c_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(c_);
        patience_.start();
    }

    // Taking the property also deletes it, which is how the owner of a text
    // sent in pieces learns to send the next one.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> takeProperty() {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4);
        return {xcb_get_property_reply(c_, cookie, nullptr), &std::free};
    }

    void answered(bool offered) {
        if (!form_)
            return offered ? chooseForm() : askForm(0);
        if (!offered)
            return finish(ClipboardEnd::NoText);
        const auto reply = takeProperty();
        if (!reply)
            return finish(ClipboardEnd::NoText);
        if (reply->type == incremental_) {
            inPieces_ = true;
            patience_.start();
            return;
        }
        take(reply.get());
        finish(ClipboardEnd::Read);
    }

    // The best form among the targets offered; none of them is text.
    void chooseForm() {
        const auto reply = takeProperty();
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return askForm(0);
        const auto* offered = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const std::span targets(offered, xcb_get_property_value_length(reply.get()) / 4);
        for (std::size_t i = 0; i < std::size(Forms); ++i)
            if (std::ranges::find(targets, x11Atom(Forms[i].target)) != targets.end())
                return askForm(i);
        finish(ClipboardEnd::NoText);
    }

    // An owner that does not say what it offers is asked for UTF-8 text.
    void askForm(std::size_t form) {
        form_ = &Forms[form];
        ask(x11Atom(form_->target));
    }

    // An empty piece ends a text sent in pieces.
    void nextPiece() {
        const auto reply = takeProperty();
        if (!reply || xcb_get_property_value_length(reply.get()) == 0 || !take(reply.get()))
            return finish(ClipboardEnd::Read);
        patience_.start();
    }

    bool take(const xcb_get_property_reply_t* reply) {
        const QByteArrayView bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                                   static_cast<qsizetype>(xcb_get_property_value_length(reply)));
        if (form_->html) {
            html_ += bytes;
            return html_.size() < HtmlLimit;
        }
        return piece_(decoder_.decode(bytes));
    }

    void finish(ClipboardEnd end) {
        if (finished_)
            return;
        finished_ = true;
        stopListening();
        if (end == ClipboardEnd::Read && form_ && form_->html)
            piece_(visibleTextOfHtml(decodeHtml(html_)));
        done_(end);
        deleteLater();
    }

    // The window goes with the reading: an owner still sending pieces to it
    // is told so by the X server and stops.
    void stopListening() {
        if (!window_)
            return;
        patience_.stop();
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
        window_ = 0;
    }

    xcb_connection_t* c_;
    ClipboardPiece piece_;
    ClipboardDone done_;
    xcb_atom_t clipboard_ = 0, property_ = 0, incremental_ = 0;
    xcb_window_t window_ = 0;
    const Form* form_ = nullptr; // none while the targets are asked for
    bool inPieces_ = false;
    bool finished_ = false;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    QByteArray html_;
    QTimer patience_;
};

#endif

} // namespace

void readClipboardText(QObject* receiver, ClipboardPiece piece, ClipboardDone done) {
#ifdef TT_X11
    if (xcb_connection_t* c = x11Connection()) {
        new XReading(c, receiver, std::move(piece), std::move(done));
        return;
    }
#else
    (void)receiver;
#endif
    // Wayland's clipboard, and Windows', through Qt.
    readThroughQt(piece, done);
}

} // namespace tt::platform
