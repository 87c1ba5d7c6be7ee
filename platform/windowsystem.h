// Which window system the program shows its windows on, and the one clear
// sentence it leaves on standard error when it finds none it can use.
//
// Qt's own answer to a missing or dead display is a fatal message and an
// abort, with a core file and several lines about plugins; a user who started
// the program from a terminal by mistake needs to hear what is missing and
// what to do instead.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QApplication;

namespace tt::platform {

// What the environment says about the displays there are.
struct DisplayEnvironment {
    QByteArray userPlatform;   // QT_QPA_PLATFORM, as the user set it
    QByteArray x11Display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    // The one window system of a desktop that always has it ("windows" on
    // Windows); empty where it depends on the session.
    QByteArray nativePlatform = {};

    static DisplayEnvironment current();
};

// The Qt platform plugin to start: the user's own choice stands; otherwise the
// system's own where it has one (Windows); otherwise X,
// also through XWayland on a Wayland desktop, since only X lets the windows
// open at their designed places; Wayland itself only where there is no X.
// Empty when there is no display at all.
QByteArray chooseWindowSystem(const DisplayEnvironment& env);

// The sentence for standard error when the chosen window system cannot start:
// what is missing, and how to run the program.
QString cannotStartSentence(const DisplayEnvironment& env);

// Creates the application on the chosen window system. When there is no
// display, or the window system cannot start, it writes the one sentence to
// standard error and ends the process with status 1, without an abort. Qt's
// messages while the window system starts are held back and let through only
// when it did start.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace tt::platform
