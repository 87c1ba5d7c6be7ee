#!/usr/bin/env python3
"""Measures how long a window leaves the window manager's ping unanswered.

Sends _NET_WM_PING to the window every 10 ms for the given number of seconds,
as a window manager does to find a hung program, and prints the longest time
the window went without answering, in milliseconds: "gap_ms=<n> answers=<n>".
A window that stops answering for good counts up to the end of the run.

    ping_probe.py <window id> <seconds>
"""
import select
import sys
import time

from Xlib import X, display, protocol

INTERVAL = 0.010

d = display.Display()
root = d.screen().root
# The answer goes back to the root window, to whoever listens there for the
# structure of the root or of its children (toolkits differ in which).
root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
window = d.create_resource_object("window", int(sys.argv[1], 0))
protocols = d.intern_atom("WM_PROTOCOLS")
ping = d.intern_atom("_NET_WM_PING")
duration = float(sys.argv[2])

serial = 0
start = time.monotonic()
last_answer = None
longest = 0.0
answers = 0
next_ping = start
while True:
    now = time.monotonic()
    if now - start >= duration:
        break
    if now >= next_ping:
        serial += 1
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [ping, serial, window.id, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        d.flush()
        next_ping += INTERVAL
    select.select([d.fileno()], [], [], max(0.0, next_ping - time.monotonic()))
    while d.pending_events():
        e = d.next_event()
        if e.type == X.ClientMessage and e.client_type == protocols \
                and e.data[1][0] == ping:
            now = time.monotonic()
            if last_answer is not None:
                longest = max(longest, now - last_answer)
            last_answer = now
            answers += 1

end = time.monotonic()
# A window silent at the end has been silent since its last answer (or ever).
longest = max(longest, end - (last_answer if last_answer is not None else start))
print("gap_ms=%d answers=%d" % (round(longest * 1000), answers), flush=True)
