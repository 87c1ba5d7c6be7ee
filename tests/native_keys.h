// Key presses as the window system delivers them, with the native code that
// names the key itself whatever the layout: the XKB key code on X11 and
// Wayland, the virtual key on Windows.
#pragma once

#include <QKeyEvent>
#include <QString>

namespace native_keys {

#ifdef Q_OS_WIN
constexpr quint32 KeyC = 0x43, KeyV = 0x56, KeyB = 0x42, KeyInsert = 0x2D, KeypadEnter = 0x0D;
#else
constexpr quint32 KeyC = 54, KeyV = 55, KeyB = 56, KeyInsert = 118, KeypadEnter = 104;
#endif

inline QKeyEvent keyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 code,
                          const QString& text) {
#ifdef Q_OS_WIN
    return QKeyEvent(type, key, modifiers, 0, code, 0, text);
#else
    return QKeyEvent(type, key, modifiers, code, 0, 0, text);
#endif
}

} // namespace native_keys
