// A modal question blocks the program's other windows, and Qt drops the
// window manager's request to close a blocked window. The program never
// refuses a close request, so while a question is open this watch catches the
// request itself and hands it on.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tt::platform {

class CloseRequestWatch : public QAbstractNativeEventFilter {
public:
    // Calls `heard` at a close request for any of the program's windows but
    // `exempt`, whose own requests Qt delivers as usual. Watches until destroyed.
    CloseRequestWatch(const QWidget* exempt, std::function<void()> heard);
    ~CloseRequestWatch() override;
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    // The window whose close was asked for, once a request came.
    QWidget* requested() const { return requested_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* windowOfRequest(const QByteArray& eventType, void* message) const;

    const QWidget* exempt_;
    std::function<void()> heard_;
    QPointer<QWidget> requested_;
};

} // namespace tt::platform
