/*
 * Decides which key presses the window in front keeps: keyUse picks the results' rules or the
 * notice's, and any key not kept is passed on.
 */
#include "forms/WindowKeys.h"

#include "platform/keys.h"

#include <QKeyEvent>

namespace tt::forms {

namespace {

KeyUse resultsKeyUse(const QKeyEvent& event) {
    // Only the key is checked, so Escape with a modifier held dismisses the results too.
    if (event.key() == Qt::Key_Escape)
        return KeyUse::Dismiss;
    if (platform::clipboardCommand(event) == platform::KeyCommand::Copy)
        return KeyUse::Copy;
    return KeyUse::PassOn;
}

KeyUse noticeKeyUse(const QKeyEvent& event) {
    // Checked first, so Ctrl+Return passes on although Return alone dismisses.
    if (platform::isCommandChord(event))
        return KeyUse::PassOn;
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return KeyUse::Dismiss;
    default:
        return KeyUse::PassOn;
    }
}

} // namespace

KeyUse keyUse(FrontWindow window, const QKeyEvent& event) {
    return window == FrontWindow::Results ? resultsKeyUse(event) : noticeKeyUse(event);
}

} // namespace tt::forms
