// Which keys the results window and the notice keep for themselves. Every
// other key pressed in them goes on to the main window, where it acts on the
// name, so the user can go on composing whichever window is in front.
#pragma once

class QKeyEvent;

namespace tt::forms {

enum class FrontWindow { Results, Notice };

// What a window in front does with a key press.
enum class KeyUse {
    PassOn,  // the main window's: it acts on the name
    Dismiss, // closes the results, puts the notice away
    Copy,    // copies the results' Names
};

// The results keep Escape and the copy keys; a notice keeps Escape, Return,
// Enter and Space, but none of them under Ctrl, Alt or the logo key.
KeyUse keyUse(FrontWindow window, const QKeyEvent& event);

} // namespace tt::forms
