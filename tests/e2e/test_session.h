// A desktop session of the test's own, the same on a bare build machine and
// on a developer's desktop. A developer's session passes its programs its
// session bus, accessibility bus, input method, the theme, scale and fonts of
// Qt and GTK, and where its user keeps settings; any of them changes what
// the program under test does, and a session bus that D-Bus starts on
// demand (dbus-x11's X11 autolaunch) writes under HOME and stays running.
// So the programs of a test get none of it: a HOME and a runtime folder of
// their own, empty at first, no session bus at all, and a stand-in browser
// first on PATH. Their caches, which libraries fill as they please (fonts,
// shaders), are kept in a folder of the session's own outside HOME, so that
// HOME holds only what a program keeps.
#pragma once

#include "stand_in_browser.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// An address no session bus can ever be at (/dev/null is no folder): a
// program given it finds no bus, and D-Bus starts none for it as it would
// for a program given no address. Without a bus Qt opens web pages through
// xdg-open, the stand-in browser.
inline const QString NoSessionBus = QStringLiteral("unix:path=/dev/null/no-session-bus");

class TestSession {
public:
    // QTemporaryDir makes the home private to this user, as a home is.
    bool ready() const { return home_.isValid() && cache_.isValid() && browser_.ready(); }
    // The user's home folder.
    QString home() const { return home_.path(); }
    // Private to this user: XDG_RUNTIME_DIR.
    QString runtimeFolder() const { return browser_.folder(); }
    // For the session's programs; the caller names the display.
    QProcessEnvironment environment() const;
    // The web pages the stand-in browser was asked to open.
    QStringList openedPages() const { return browser_.openedPages(); }

private:
    QTemporaryDir home_;
    QTemporaryDir cache_;
    StandInBrowser browser_;
};
