// The real program started where it cannot show a window: no display at all,
// an X display nobody serves, a Wayland socket nobody serves, a window-system
// plugin that does not exist. Each time it must say so in one sentence on
// standard error and end with status 1, not abort and leave a core file.
#include "test_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

#ifndef TT_PROGRAM
#error "TT_PROGRAM names the program under test"
#endif

namespace {

// An X display number that no server answers on.
QString deadDisplay() {
    for (int n = 500 + QCoreApplication::applicationPid() % 300;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

struct Start {
    const char* what;
    // Variables to set; an empty value removes the variable.
    std::map<QString, QString> env;
    QString says;
};

struct Outcome {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Started in a session of the test's own, which has no display, Wayland
// socket or window-system plugin until a case names one.
Outcome run(const std::map<QString, QString>& changes, const TestSession& session,
            const QStringList& arguments = {}) {
    QProcessEnvironment env = session.environment();
    for (const auto& [name, value] : changes)
        value.isEmpty() ? env.remove(name) : env.insert(name, value);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TT_PROGRAM), arguments);
    Outcome o;
    o.ended = p.waitForFinished(30000);
    if (!o.ended) {
        p.kill();
        p.waitForFinished(3000);
        return o;
    }
    o.status = p.exitStatus();
    o.code = p.exitCode();
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

TEST(StartFailure, WithoutAUsableDisplayTheProgramSaysSoInOneSentenceAndEndsWithStatusOne) {
    const TestSession session;
    ASSERT_TRUE(session.ready());
    const QString dead = deadDisplay();
    const Start cases[] = {
        {"no display at all", {}, "found no graphical display: run it inside a desktop session"},
        {"X asked for, no display", {{"QT_QPA_PLATFORM", "xcb"}}, "found no graphical display"},
        {"a display nobody serves",
         {{"DISPLAY", dead}},
         QStringLiteral("cannot open the X display \"%1\"").arg(dead)},
        {"a Wayland socket nobody serves",
         {{"WAYLAND_DISPLAY", "tt-nobody-serves-this"}},
         "cannot connect to the Wayland display \"tt-nobody-serves-this\""},
        {"a plugin that does not exist",
         {{"QT_QPA_PLATFORM", "nonexistent"}, {"DISPLAY", dead}},
         "cannot start the window-system plugin \"nonexistent\""},
    };
    for (const Start& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = run(c.env, session);
        ASSERT_TRUE(o.ended);
        // A normal exit: no abort, so no core file.
        EXPECT_EQ(o.status, QProcess::NormalExit);
        EXPECT_EQ(o.code, 1);
        EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
        // Exactly one line, the sentence, and none of Qt's own messages.
        EXPECT_EQ(o.err.count('\n'), 1) << o.err.toStdString();
        EXPECT_TRUE(o.err.endsWith(".\n")) << o.err.toStdString();
        EXPECT_TRUE(o.err.startsWith("Torvane Tallimar ")) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(c.says)) << o.err.toStdString();
    }
}

// --help and --version answer on standard output without any display; any
// other argument is refused in one line on standard error with status 2.
TEST(StartFailure, TheCommandLineIsAnsweredWithoutADisplay) {
    const TestSession session;
    ASSERT_TRUE(session.ready());
    struct Call {
        QStringList arguments;
        int code;
        QString out; // the start of standard output
        QString err; // the whole of standard error
    };
    const Call calls[] = {
        {{"--version"}, 0, "torvane-tallimar " TT_VERSION "\n", ""},
        {{"--help"}, 0, "Usage: torvane-tallimar [--help | --version]\n", ""},
        {{"--hepl"}, 2, "", "torvane-tallimar: unknown argument '--hepl' (try --help)\n"},
        {{"name.txt"}, 2, "", "torvane-tallimar: unknown argument 'name.txt' (try --help)\n"},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome o = run({}, session, c.arguments);
        ASSERT_TRUE(o.ended);
        EXPECT_EQ(o.status, QProcess::NormalExit);
        EXPECT_EQ(o.code, c.code);
        if (c.out.isEmpty())
            EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
        else
            EXPECT_TRUE(o.out.startsWith(c.out)) << o.out.toStdString();
        EXPECT_EQ(o.err, c.err);
    }
}

// An answer lost on a full output is not a success.
TEST(StartFailure, AVersionWrittenToAFullDeviceEndsWithStatusOne) {
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(TT_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              QStringLiteral("torvane-tallimar: the answer could not be written: No space left on "
                             "device\n"));
}

} // namespace
