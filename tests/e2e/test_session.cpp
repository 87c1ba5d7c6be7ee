#include "test_session.h"

namespace {

// Families of variables: XDG's folders and session, D-Bus and the
// accessibility bus, Qt's and GTK's settings (scale, font resolution, theme,
// style, input method, accessibility), the desktops' own marks, the X and
// Wayland displays and the cursor theme.
const char* const SessionPrefixes[] = {"XDG_",     "DBUS_",    "AT_SPI_",     "QT_",    "GTK_",
                                       "GDK_",     "GIO_",     "GSETTINGS_",  "KDE_",   "GNOME_",
                                       "WAYLAND_", "XCURSOR_", "CLUTTER_IM_", "SDL_IM_"};
const char* const SessionNames[] = {"HOME",
                                    "DISPLAY",
                                    "XAUTHORITY",
                                    "DESKTOP_SESSION",
                                    "SESSION_MANAGER",
                                    "XMODIFIERS",
                                    "ACCESSIBILITY_ENABLED",
                                    "NO_AT_BRIDGE"};

// Whether a variable is one a desktop session sets for the programs it starts.
bool FromTheDesktopSession(const QString& name) {
    for (const char* prefix : SessionPrefixes)
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    for (const char* session : SessionNames)
        if (name == QLatin1String(session))
            return true;
    return false;
}

} // namespace

QProcessEnvironment TestSession::environment() const {
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment env;
    for (const QString& name : outer.keys())
        if (!FromTheDesktopSession(name))
            env.insert(name, outer.value(name));
    env.insert("HOME", home());
    env.insert("XDG_RUNTIME_DIR", runtimeFolder());
    env.insert("XDG_CACHE_HOME", cache_.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", NoSessionBus);
    env.insert("PATH", browser_.folder() + ':' + outer.value("PATH"));
    return env;
}
