#!/usr/bin/env python3
"""A desktop panel along the bottom edge of the screen: a dock window that
reserves its height with _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, as task bars
do, so that the window manager takes it out of the area windows may use.
Usage: panel.py HEIGHT. Prints "ready" once the panel is mapped, then stays
until it is killed."""
import sys

from Xlib import X, Xatom, Xutil, display

height = int(sys.argv[1])
d = display.Display()
screen = d.screen()
width, screen_height = screen.width_in_pixels, screen.height_in_pixels
grey = screen.default_colormap.alloc_color(0x5000, 0x5000, 0x5000).pixel
panel = screen.root.create_window(
    0, screen_height - height, width, height, 0, screen.root_depth,
    background_pixel=grey, event_mask=X.StructureNotifyMask)
panel.set_wm_name("Panel")
# Its place is its own, not one the window manager chooses.
panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0,
                          y=screen_height - height)
panel.change_property(d.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                      [d.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
# left, right, top, bottom; then the start and end of each edge's extent
panel.change_property(d.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32,
                      [0, 0, 0, height])
panel.change_property(d.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                      [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
panel.map()
while d.next_event().type != X.MapNotify:
    pass
print("ready", flush=True)
while True:
    d.next_event()
