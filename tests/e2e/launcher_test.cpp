// The program's windows as a dock or task bar sees them: on a desktop that
// offers both X and a Wayland socket the program comes up on X, and its main
// window names the class and desktop id that its installed launcher gives, so
// the two are shown as one.
#include "desktop.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifndef TT_DESKTOP_ENTRY
#error "TT_DESKTOP_ENTRY names the program's desktop entry"
#endif

namespace {

// A key of the desktop entry's [Desktop Entry] group.
QString entryValue(const QString& key) {
    QFile f(QStringLiteral(TT_DESKTOP_ENTRY));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

// The strings of an X property of a window, as xprop prints them.
std::vector<std::string> property(const Desktop& desktop, const QString& window, const char* name) {
    QProcess p;
    p.setProcessEnvironment(desktop.environment());
    p.start(QStringLiteral("xprop"), {"-id", window, name});
    if (!p.waitForFinished(10000))
        return {};
    std::vector<std::string> values;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (const auto& m : quoted.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
        values.push_back(m.captured(1).toStdString());
    return values;
}

class Launcher : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(desktop.ready()) << "no X server could be started"; }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    // Started as a Wayland desktop with XWayland starts it: both displays
    // there, no window system chosen by the user.
    void startOnADesktopWithXAndWayland() {
        QProcessEnvironment env = desktop.environment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("WAYLAND_DISPLAY", "tt-wayland-beside-x");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TT_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    Desktop desktop;
    QProcess program;
};

TEST_F(Launcher, TheMainWindowComesUpOnXAndNamesItsLauncher) {
    const QString wmClass = entryValue("StartupWMClass");
    ASSERT_FALSE(wmClass.isEmpty()) << "the desktop entry has no StartupWMClass";
    startOnADesktopWithXAndWayland();
    const QString main = desktop.waitForWindow("Melkrin Tallimar", 20000);
    ASSERT_FALSE(main.isEmpty()) << "no main window on the X display";

    // Instance and class: the command of the entry's Exec, and StartupWMClass.
    const std::vector<std::string> expected{entryValue("Exec").toStdString(),
                                            wmClass.toStdString()};
    EXPECT_EQ(property(desktop, main, "WM_CLASS"), expected);

    // And it ends as it should on the window manager's close request.
    ASSERT_TRUE(desktop.sendCloseRequest(main));
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

} // namespace
