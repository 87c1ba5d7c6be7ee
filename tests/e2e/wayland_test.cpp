// The program on Wayland itself, with no X for it anywhere: weston as the
// desktop, Qt's Wayland plugin as the window system. Weston tells which
// windows it shows (its scene graph, through weston-debug) and what the
// screen looks like (weston-screenshooter); both need weston's debugging
// protocols, so it runs with --debug.
//
// Weston's headless backend has no seat: no pointer, no keyboard, so nothing
// there can close a window. For the ending, weston runs instead as a window
// of its own Xvfb, whose pointer it hands to its Wayland clients; the
// program itself never sees that X server.
#include "desktop.h"
#include "test_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#ifndef TT_DESKTOP_ID
#error "TT_DESKTOP_ID is the program's id on the desktop"
#endif

namespace {

const QString Socket = QStringLiteral("tt-wayland");
// Weston's screen as a window on an X screen of 1024 x 768.
constexpr QSize InnerScreen(960, 720);

// A window as weston's scene graph lists it.
struct View {
    QString title;
    QString appId;
    qint64 pid = 0;
    QPoint position;
};

// Toplevel views: "View 0 (role xdg_toplevel, PID 25097, surface ID 3,
// top-level window 'simple-shm' of org.freedesktop.weston.simple-shm, ...):"
// and on the next line "position: (531, 273) -> (781, 523)".
std::vector<View> toplevels(const QString& sceneGraph) {
    static const QRegularExpression view(
        QStringLiteral("role xdg_toplevel, PID (\\d+),[^\\n]*top-level window '([^']*)' of "
                       "([^,\\n]*),[^\\n]*\\n\\s*position: \\((-?\\d+), (-?\\d+)\\)"));
    std::vector<View> views;
    for (const auto& m : view.globalMatch(sceneGraph))
        views.push_back({m.captured(2), m.captured(3), m.captured(1).toLongLong(),
                         QPoint(m.captured(4).toInt(), m.captured(5).toInt())});
    return views;
}

class Weston {
public:
    // Headless, or, given an X display, as a window on it with its pointer.
    explicit Weston(const QString& x11Display = {}) {
        if (!session_.ready())
            return;
        QProcessEnvironment env = environment();
        if (!x11Display.isEmpty())
            env.insert("DISPLAY", x11Display);
        weston_.setProcessEnvironment(env);
        weston_.setWorkingDirectory(session_.runtimeFolder());
        weston_.setStandardOutputFile(runtimeFile("weston.log"));
        weston_.setStandardErrorFile(runtimeFile("weston.log"));
        // On X, weston's window leaves room at the right and bottom of the
        // screen, for the pointer to come into it from outside.
        const bool onX = !x11Display.isEmpty();
        const QSize screen = onX ? InnerScreen : QSize(1024, 768);
        weston_.start(
            QStringLiteral("weston"),
            {QStringLiteral("--backend=%1-backend.so").arg(onX ? "x11" : "headless"),
             "--use-pixman", "--socket=" + Socket, QStringLiteral("--width=%1").arg(screen.width()),
             QStringLiteral("--height=%1").arg(screen.height()), "--idle-time=0", "--debug"});
        if (!weston_.waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && weston_.state() == QProcess::Running &&
               !QFile::exists(runtimeFile(Socket)))
            QThread::msleep(20);
    }

    ~Weston() {
        weston_.terminate();
        if (!weston_.waitForFinished(3000))
            weston_.kill();
    }

    bool ready() const {
        return weston_.state() == QProcess::Running && QFile::exists(runtimeFile(Socket));
    }

    // The environment of a Wayland desktop without X, with a stand-in browser
    // first on PATH.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = session_.environment();
        env.insert("WAYLAND_DISPLAY", Socket);
        return env;
    }

    QString run(const QString& program, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(session_.runtimeFolder());
        p.start(program, args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(1000);
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Waits until weston shows no window of that title.
    bool waitForToplevelGone(const QString& title, int timeoutMs) const {
        const QDeadlineTimer deadline(timeoutMs);
        do {
            const std::vector<View> views = toplevels(run("weston-debug", {"scene-graph"}));
            if (std::none_of(views.begin(), views.end(),
                             [&](const View& v) { return v.title == title; }))
                return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return false;
    }

    std::optional<View> waitForToplevel(const QString& title, int timeoutMs) const {
        const QDeadlineTimer deadline(timeoutMs);
        do {
            for (const View& v : toplevels(run("weston-debug", {"scene-graph"})))
                if (v.title == title)
                    return v;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return std::nullopt;
    }

    // weston-screenshooter writes its picture into the working directory.
    QImage screenshot() const {
        QDir here(session_.runtimeFolder());
        for (const QString& old : here.entryList({"wayland-screenshot-*.png"}))
            here.remove(old);
        run("weston-screenshooter", {});
        const QStringList shots = here.entryList({"wayland-screenshot-*.png"});
        if (shots.isEmpty())
            return {};
        return QImage(here.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    }

    // Whether weston gives the pointer to this process: the client under the
    // pointer sets the cursor's picture, which weston lists as its view.
    bool pointerIsWith(qint64 pid) const {
        static const QRegularExpression cursor(
            QStringLiteral("role wl_pointer-cursor, PID (\\d+)"));
        const auto m = cursor.match(run("weston-debug", {"scene-graph"}));
        return m.hasMatch() && m.captured(1).toLongLong() == pid;
    }

    // Whether the screen shows the main window's header, as in its picture,
    // where weston placed the window; the last screen is kept for a failure.
    bool waitUntilPainted(const View& main) const {
        const QImage header = picture("BookForm").copy(0, 0, 460, 90);
        const QDeadlineTimer deadline(20000);
        QImage screen;
        do {
            screen = screenshot();
            if (showsPicture(screen, header, main.position.x(), main.position.y()))
                return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        screen.save(QDir::current().filePath("wayland-main-window.png"));
        return false;
    }

    // Starts the program on this Wayland desktop.
    // Ending through the close button, a sanitizer build's program reports
    // one allocation made by a system library that Qt's Wayland plugin loads
    // and unloads (an unknown module by then, so no suppression can name it);
    // such a test asks for no leak report at the end.
    bool startProgram(QProcess& program, bool reportLeaks = true) const {
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "wayland");
        if (!reportLeaks)
            env.insert("ASAN_OPTIONS",
                       env.value("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TT_PROGRAM), {});
        return program.waitForStarted(5000);
    }

    QStringList openedPages() const { return session_.openedPages(); }

    QString log() const {
        QFile f(runtimeFile("weston.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // Weston's socket, log and screenshots are kept in the runtime folder.
    QString runtimeFile(const QString& name) const {
        return QDir(session_.runtimeFolder()).filePath(name);
    }

    TestSession session_;
    QProcess weston_;
};

TEST(Wayland, WithoutXTheProgramShowsItsMainWindowOnWaylandItself) {
    Weston weston;
    ASSERT_TRUE(weston.ready()) << "weston did not start:\n" << weston.log().toStdString();

    QProcess program;
    ASSERT_TRUE(weston.startProgram(program));

    // The main window, mapped by weston for our process, under the id its
    // launcher carries, so a dock shows the two as one.
    const std::optional<View> main = weston.waitForToplevel("Melkrin Tallimar", 30000);
    ASSERT_TRUE(main) << "weston shows no main window:\n"
                      << weston.run("weston-debug", {"scene-graph"}).toStdString();
    EXPECT_EQ(main->pid, program.processId());
    EXPECT_EQ(main->appId, QStringLiteral(TT_DESKTOP_ID));

    // And it is painted where weston placed it.
    EXPECT_TRUE(weston.waitUntilPainted(*main))
        << "main window not painted at " << main->position.x() << ", " << main->position.y()
        << "; screen saved as wayland-main-window.png";

    // Weston gives a window without a seat no focus, so the main window is
    // never activated: the splash ("Form1") must go all the same.
    EXPECT_TRUE(weston.waitForToplevelGone("Form1", 10000))
        << "the splash stays beside the main window:\n"
        << weston.run("weston-debug", {"scene-graph"}).toStdString();

    program.kill();
    program.waitForFinished(3000);
}

TEST(Wayland, OnWaylandTheCloseButtonOpensTheMakersPageOnceAndEnds) {
    Desktop x11; // weston's own screen and pointer
    ASSERT_TRUE(x11.ready()) << "no X server could be started";
    Weston weston(x11.display());
    ASSERT_TRUE(weston.ready()) << "weston did not start:\n" << weston.log().toStdString();
    QProcess program;
    ASSERT_TRUE(weston.startProgram(program, false));
    const std::optional<View> main = weston.waitForToplevel("Melkrin Tallimar", 30000);
    ASSERT_TRUE(main) << "weston shows no main window";

    // Weston's window stands at the corner of its X screen, so its places
    // are the X screen's. The close button: 15 x 15 at (504, 8).
    ASSERT_TRUE(weston.waitUntilPainted(*main)) << "main window not painted";
    const QPoint close = main->position + QPoint(504 + 7, 8 + 7);
    // Weston follows the X pointer from the moment it enters weston's window:
    // bring it in from outside, and move until the program has it.
    x11.moveTo(InnerScreen.width() + 20, InnerScreen.height() + 20);
    const QDeadlineTimer deadline(10000);
    for (int nudge = 0; !weston.pointerIsWith(program.processId()) && !deadline.hasExpired();
         nudge = 1 - nudge)
        x11.moveTo(close.x() + nudge, close.y());
    ASSERT_TRUE(weston.pointerIsWith(program.processId())) << "weston keeps the pointer";
    x11.click(close.x(), close.y());
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(weston.openedPages(), QStringList{"http://www.example.org/"});
}

} // namespace
