// What a key press asks of the program beyond typing. Copy and paste are told
// by the physical key as well as by its letter: on an Arabic or Urdu layout
// the key marked C sends ؤ and the one marked V sends ر, yet Ctrl on them
// copies and pastes, as in the desktop's other programs.
#pragma once

class QKeyEvent;

namespace tt::platform {

enum class KeyCommand { None, Copy, Paste };

// Copy: Ctrl+C, Ctrl+Insert, the Copy key; Paste: Ctrl+V, Shift+Insert, the
// Paste key; C and V counted by their place on the keyboard.
KeyCommand clipboardCommand(const QKeyEvent& event);

// A press with Ctrl, Alt or the logo key held is a command, never a letter,
// whatever text the layout gives it (Ctrl+B on an Arabic layout sends لا).
bool isCommandChord(const QKeyEvent& event);

// Whether Ctrl, Alt or the logo key is held now, for text that arrives
// without its key: X's compose table sends a layout's two-letter key (لا on
// the Arabic B) as an input method's text, Ctrl or not.
bool commandHeld();

} // namespace tt::platform
