#!/usr/bin/env python3
"""Takes the X clipboard and offers the bytes of a file in one form:
clipboard_owner.py FORM FILE, FORM such as text/html or STRING. Asked for
TARGETS it names that form alone, asked for that form it gives the bytes
as they are, anything else it refuses. Prints "owning" once the clipboard is
its own, and "gave" each time it has given the bytes; runs until killed or
until another program takes the clipboard."""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

from xclient import take_clipboard

target_name = sys.argv[1]
with open(sys.argv[2], "rb") as f:
    data = f.read()

d = display.Display()
targets = d.intern_atom("TARGETS")
target = d.intern_atom(target_name)
take_clipboard(d)

while True:
    e = d.next_event()
    if e.type == X.SelectionClear:
        break
    if e.type != X.SelectionRequest:
        continue
    answered = e.property
    if e.target == targets:
        e.requestor.change_property(e.property, Xatom.ATOM, 32, [targets, target])
    elif e.target == target:
        e.requestor.change_property(e.property, target, 8, data)
    else:
        answered = X.NONE
    e.requestor.send_event(
        event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                              target=e.target, property=answered),
        event_mask=0)
    d.flush()
    if answered != X.NONE and e.target == target:
        print("gave", flush=True)
