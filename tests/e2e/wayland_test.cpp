// The program on Wayland itself, with no X anywhere: weston's headless
// backend as the desktop, Qt's Wayland plugin as the window system. Weston
// tells which windows it shows (its scene graph, through weston-debug) and
// what the screen looks like (weston-screenshooter); both need weston's
// debugging protocols, so it runs with --debug.
#include "desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

#ifndef TT_DESKTOP_ID
#error "TT_DESKTOP_ID is the program's id on the desktop"
#endif

namespace {

const QString Socket = QStringLiteral("tt-wayland");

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
    Weston() {
        if (!dir_.isValid())
            return;
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        weston_.setProcessEnvironment(environment());
        weston_.setWorkingDirectory(dir_.path());
        weston_.setStandardOutputFile(dir_.filePath("weston.log"));
        weston_.setStandardErrorFile(dir_.filePath("weston.log"));
        weston_.start(QStringLiteral("weston"),
                      {"--backend=headless-backend.so", "--use-pixman", "--socket=" + Socket,
                       "--width=1024", "--height=768", "--idle-time=0", "--debug"});
        if (!weston_.waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && weston_.state() == QProcess::Running &&
               !QFile::exists(dir_.filePath(Socket)))
            QThread::msleep(20);
    }

    ~Weston() {
        weston_.terminate();
        if (!weston_.waitForFinished(3000))
            weston_.kill();
    }

    bool ready() const {
        return weston_.state() == QProcess::Running && QFile::exists(dir_.filePath(Socket));
    }

    // The environment of a Wayland desktop without X, with a stand-in browser
    // first on PATH.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("XDG_RUNTIME_DIR", dir_.path());
        env.insert("WAYLAND_DISPLAY", Socket);
        env.insert("PATH", dir_.path() + ':' + env.value("PATH"));
        return env;
    }

    QString run(const QString& program, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(dir_.path());
        p.start(program, args);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(1000);
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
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
        QDir here(dir_.path());
        for (const QString& old : here.entryList({"wayland-screenshot-*.png"}))
            here.remove(old);
        run("weston-screenshooter", {});
        const QStringList shots = here.entryList({"wayland-screenshot-*.png"});
        if (shots.isEmpty())
            return {};
        return QImage(here.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    }

    QString log() const {
        QFile f(dir_.filePath("weston.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QProcess weston_;
};

TEST(Wayland, WithoutXTheProgramShowsItsMainWindowOnWaylandItself) {
    Weston weston;
    ASSERT_TRUE(weston.ready()) << "weston did not start:\n" << weston.log().toStdString();

    QProcess program;
    QProcessEnvironment env = weston.environment();
    env.insert("QT_QPA_PLATFORM", "wayland");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));

    // The main window, mapped by weston for our process, under the id its
    // launcher carries, so a dock shows the two as one.
    const std::optional<View> main = weston.waitForToplevel("Melkrin Tallimar", 30000);
    ASSERT_TRUE(main) << "weston shows no main window:\n"
                      << weston.run("weston-debug", {"scene-graph"}).toStdString();
    EXPECT_EQ(main->pid, program.processId());
    EXPECT_EQ(main->appId, QStringLiteral(TT_DESKTOP_ID));

    // And it is painted where weston placed it: its header, as in the picture.
    const QImage header = picture("BookForm").copy(0, 0, 460, 90);
    bool shown = false;
    const QDeadlineTimer deadline(20000);
    QImage screen;
    while (!shown && !deadline.hasExpired()) {
        screen = weston.screenshot();
        shown = showsPicture(screen, header, main->position.x(), main->position.y());
        if (!shown)
            QThread::msleep(100);
    }
    if (!shown)
        screen.save(QDir::current().filePath("wayland-main-window.png"));
    EXPECT_TRUE(shown) << "main window not painted at " << main->position.x() << ", "
                       << main->position.y() << "; screen saved as wayland-main-window.png";

    program.kill();
    program.waitForFinished(3000);
}

} // namespace
