"""What the tests' X clients share: taking the clipboard as a program does
when the user copies, and asking a window to close as a window manager does
on Alt+F4."""
from Xlib import X, protocol


def take_clipboard(d):
    """Makes a window of the script's own the owner of the clipboard and
    prints "owning" once it is; ends the script when it could not."""
    window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = d.intern_atom("CLIPBOARD")
    window.set_selection_owner(clipboard, X.CurrentTime)
    d.sync()
    if d.get_selection_owner(clipboard) != window:
        raise SystemExit("could not take the clipboard")
    print("owning", flush=True)


def close_request(d, window_id):
    """The window of that id, and the request to close it: a WM_PROTOCOLS
    client message carrying WM_DELETE_WINDOW, to be sent to it."""
    window = d.create_resource_object("window", window_id)
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    request = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    return window, request
