#include "platform/windowsystem.h"
#include "assets/identity.h"

#include "platform/deviceratio.h"
#include "platform/onscreen.h"
#include "platform/services.h"

#include <QApplication>
#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tt::platform {

namespace {

bool isX11(const QByteArray& platform) {
    return platform == "xcb";
}

bool isWayland(const QByteArray& platform) {
    return platform.startsWith("wayland");
}

// While the application is being created: the environment whose sentence a
// failing start writes, the handler to go back to, and Qt's messages so far.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
const DisplayEnvironment* starting = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

[[noreturn]] void giveUp(const DisplayEnvironment& env) {
    const QString sentence = cannotStartSentence(env);
    std::fprintf(stderr, "%s\n", qUtf8Printable(sentence));
    std::fflush(stderr);
#ifdef Q_OS_WIN
    // A program started from the Start menu has no console to read it in.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(sentence.utf16()),
                reinterpret_cast<const wchar_t*>(QString::fromUtf8(assets::ProgramTitle).utf16()),
                MB_OK | MB_ICONERROR);
#endif
    // No abort, so no core file; and the half-made application must run no
    // destructors.
    std::_Exit(1);
}

// Qt reports a window system that cannot start with warnings about the
// display and its plugins, then a fatal message that would abort.
void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        giveUp(*starting);
    held.push_back({type, QByteArray(context.category), text});
}

void letHeldMessagesThrough() {
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        previousHandler(m.type, context, m.text);
    }
    held.clear();
}

} // namespace

DisplayEnvironment DisplayEnvironment::current() {
#ifdef Q_OS_WIN
    const QByteArray native = "windows";
#else
    const QByteArray native;
#endif
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), native};
}

QByteArray chooseWindowSystem(const DisplayEnvironment& env) {
    if (!env.userPlatform.isEmpty())
        return env.userPlatform;
    if (!env.nativePlatform.isEmpty())
        return env.nativePlatform;
    if (!env.x11Display.isEmpty())
        return "xcb";
    if (!env.waylandDisplay.isEmpty())
        return "wayland";
    return {};
}

QString cannotStartSentence(const DisplayEnvironment& env) {
    const QString program = QString::fromUtf8(assets::ProgramTitle);
    const QByteArray platform = chooseWindowSystem(env);
    if (platform.isEmpty() || (isX11(platform) && env.x11Display.isEmpty()))
        return QStringLiteral("%1 found no graphical display: run it inside a desktop session, "
                              "or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).")
            .arg(program);
    if (isX11(platform))
        return QStringLiteral("%1 cannot open the X display \"%2\": run it inside a running "
                              "desktop session, or set DISPLAY to a display that is running.")
            .arg(program, QString::fromLocal8Bit(env.x11Display));
    if (platform == env.nativePlatform)
        return QStringLiteral("%1 cannot start on this desktop (Qt's \"%2\" window system): "
                              "install it again, or tell its makers.")
            .arg(program, QString::fromLocal8Bit(platform));
    if (isWayland(platform)) {
        // Wayland's own default when the variable is not set.
        const QByteArray socket =
            env.waylandDisplay.isEmpty() ? QByteArray("wayland-0") : env.waylandDisplay;
        return QStringLiteral("%1 cannot connect to the Wayland display \"%2\": run it inside a "
                              "running desktop session, or set WAYLAND_DISPLAY to the socket "
                              "of a running compositor.")
            .arg(program, QString::fromLocal8Bit(socket));
    }
    return QStringLiteral("%1 cannot start the window-system plugin \"%2\" named by "
                          "QT_QPA_PLATFORM: unset QT_QPA_PLATFORM, or set it to xcb (X11) or "
                          "wayland.")
        .arg(program, QString::fromLocal8Bit(platform));
}

namespace {

// Builds the application, holding Qt's messages back until it stands.
std::unique_ptr<QApplication> buildApplication(int& argc, char** argv,
                                               const DisplayEnvironment& env) {
    starting = &env;
    previousHandler = qInstallMessageHandler(holdOrGiveUp);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    starting = nullptr;
    return app;
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    const DisplayEnvironment env = DisplayEnvironment::current();
    const QByteArray platform = chooseWindowSystem(env);
    if (platform.isEmpty())
        giveUp(env);
    const bool chosenHere = env.userPlatform.isEmpty();
    if (chosenHere)
        qputenv("QT_QPA_PLATFORM", platform);

    auto app = buildApplication(argc, argv, env);
    // Qt takes its scale once, as the application is made: where a window
    // would not fit the screen at the desktop's scale (or the one the user
    // set), the application is made again at the scale at which all fit.
    const QByteArray userScale = qgetenv("QT_SCALE_FACTOR");
    if (const std::optional<QByteArray> fitting = scaleFactorToFit(userScale)) {
        app.reset();
        held.clear();
        qputenv("QT_SCALE_FACTOR", *fitting);
        app = buildApplication(argc, argv, env);
        // What the program starts takes the user's own scale.
        if (userScale.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", userScale);
    }

    // The browser and whatever else the program starts choose for themselves.
    if (chosenHere)
        qunsetenv("QT_QPA_PLATFORM");
    letHeldMessagesThrough();
    QApplication::setStyle(styleForEveryRatio());
    return app;
}

} // namespace tt::platform
