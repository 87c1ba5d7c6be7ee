#!/usr/bin/env python3
"""Presses Return for the window that has the keyboard and asks another
window to close as a window manager does, in one flush to the X server, so
the program receives both in the same moment: search_and_close.py WINDOW
sends the key first, search_and_close.py WINDOW --close-first the request."""
import sys

from Xlib import X, XK, display
from Xlib.ext import xtest

from xclient import close_request

d = display.Display()
window, request = close_request(d, int(sys.argv[1]))
enter = d.keysym_to_keycode(XK.string_to_keysym("Return"))


def search():
    xtest.fake_input(d, X.KeyPress, enter)
    xtest.fake_input(d, X.KeyRelease, enter)


def close():
    window.send_event(request, event_mask=X.NoEventMask)


if "--close-first" in sys.argv:
    close()
    search()
else:
    search()
    close()
d.sync()
print("sent")
