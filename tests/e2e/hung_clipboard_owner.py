#!/usr/bin/env python3
"""Takes the X clipboard and never answers anyone who asks for it, as a hung
program does. Prints "owning" once the clipboard is its own; runs until killed."""
from Xlib import display

from xclient import take_clipboard

d = display.Display()
take_clipboard(d)
while True:
    d.next_event()  # requests for the clipboard arrive here and are left unanswered
