#!/usr/bin/env python3
"""Takes the X clipboard and never answers anyone who asks for it, as a hung
program does. Prints "owning" once the clipboard is its own; runs until killed."""
from Xlib import X, display

d = display.Display()
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
clipboard = d.intern_atom("CLIPBOARD")
window.set_selection_owner(clipboard, X.CurrentTime)
d.sync()
if d.get_selection_owner(clipboard) != window:
    raise SystemExit("could not take the clipboard")
print("owning", flush=True)
while True:
    d.next_event()  # requests for the clipboard arrive here and are left unanswered
