#!/usr/bin/env python3
"""Asks a window to close as a window manager does on Alt+F4: a
WM_PROTOCOLS client message carrying WM_DELETE_WINDOW."""
import sys

from Xlib import X, display

from xclient import close_request

d = display.Display()
window, request = close_request(d, int(sys.argv[1]))
window.send_event(request, event_mask=X.NoEventMask)
d.sync()
