#include "platform/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace tt::platform {

namespace {

enum class PhysicalKey { Other, C, V };

// The key's place on the keyboard, from the code the window system gives
// before any layout is applied.
PhysicalKey physicalKey(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    // Virtual keys of letter keys stay those of their Latin letter on the
    // Arabic and Urdu layouts.
    constexpr quint32 C = 0x43, V = 0x56;
    const quint32 code = event.nativeVirtualKey();
#else
    // X11 and Wayland pass the XKB key code: the Linux key code plus 8.
    constexpr quint32 C = 46 + 8, V = 47 + 8;
    const quint32 code = event.nativeScanCode();
#endif
    if (code == C)
        return PhysicalKey::C;
    if (code == V)
        return PhysicalKey::V;
    return PhysicalKey::Other;
}

} // namespace

KeyCommand clipboardCommand(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy))
        return KeyCommand::Copy;
    if (event.matches(QKeySequence::Paste))
        return KeyCommand::Paste;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return KeyCommand::None;
    switch (physicalKey(event)) {
    case PhysicalKey::C:
        return KeyCommand::Copy;
    case PhysicalKey::V:
        return KeyCommand::Paste;
    case PhysicalKey::Other:
        break;
    }
    return KeyCommand::None;
}

namespace {

bool isChord(Qt::KeyboardModifiers held) {
#if defined(Q_OS_WIN)
    // Windows reports AltGr, which types letters on many layouts, as Ctrl+Alt.
    if (held.testFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
#endif
    return held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

bool isCommandChord(const QKeyEvent& event) {
    return isChord(event.modifiers());
}

bool commandHeld() {
    return isChord(QGuiApplication::queryKeyboardModifiers());
}

} // namespace tt::platform
