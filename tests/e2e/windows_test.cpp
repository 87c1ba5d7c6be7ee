// The Windows program as its users get it: its setup.exe installs it silently
// into a fresh Wine prefix, the installed program is used on an X desktop as
// on Linux (the same pictures at the same places), and its uninstaller takes
// every file, the Start menu entry and the registry entries away again.
// The tests run in order in one process: each goes on from the one before.
#include "main_window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef TT_WINDOWS_SETUP
#error "TT_WINDOWS_SETUP names the setup.exe under test"
#endif

namespace {

using namespace places;

const QString WineRun = QStringLiteral(TT_WINE_RUN);
const QString ProgramId = QStringLiteral(TT_DESKTOP_ID);
// Allah, as an Arabic keyboard types it and as an Urdu one does (with the
// Urdu heh, U+06C1, at its end).
const QString AllahArabic = QStringLiteral("\u0627\u0644\u0644\u0647");
const QString AllahUrdu = QStringLiteral("\u0627\u0644\u0644\u06C1");

class WindowsProgram : public testing::Test {
protected:
    static void SetUpTestSuite() { prefixDir = new QTemporaryDir(); }
    static void TearDownTestSuite() {
        wine({QStringLiteral("wineserver"), QStringLiteral("--kill")});
        delete prefixDir;
    }

    static QString prefix() { return prefixDir->filePath(QStringLiteral("wine")); }
    static QString drive() { return prefix() + QStringLiteral("/drive_c"); }
    static QString installed() {
        return drive() + QStringLiteral("/Program Files/Torvane Tallimar");
    }
    static QString shortcut() {
        return drive() + QStringLiteral("/ProgramData/Microsoft/Windows/Start Menu/Programs/"
                                        "Torvane Tallimar (\u062A\u0631\u0648\u0627\u0646\u06D2 "
                                        "\u062A\u0644\u06CC\u0645\u0627\u0631).lnk");
    }
    // The machine-wide registry, as Wine keeps it once every program ended.
    static QByteArray machineRegistry() {
        wine({QStringLiteral("wineserver"), QStringLiteral("--wait")});
        QFile reg(prefix() + QStringLiteral("/system.reg"));
        return reg.open(QIODevice::ReadOnly) ? reg.readAll() : QByteArray();
    }

    // A Windows program (or Wine's own) run to its end in the prefix.
    static int wine(const QStringList& command, int timeoutMs = 180000) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        if (command.constFirst() == QStringLiteral("wineserver")) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("WINEPREFIX"), prefix());
            p.setProcessEnvironment(env);
            p.start(command.constFirst(), command.mid(1));
        } else {
            p.start(WineRun, QStringList{prefix()} + command);
        }
        if (!p.waitForFinished(timeoutMs))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    void startInstalled(Desktop& desktop) {
        desktop.useProgram(WineRun,
                           {prefix(), installed() + QStringLiteral("/torvane-tallimar.exe")});
        // Qt chooses the Windows window system itself.
        ASSERT_TRUE(desktop.startProgram({QStringLiteral("QT_QPA_PLATFORM=")}));
    }

    static QTemporaryDir* prefixDir;
};

QTemporaryDir* WindowsProgram::prefixDir = nullptr;

TEST_F(WindowsProgram, InstallsSilentlyWithItsStartMenuEntry) {
    ASSERT_EQ(wine({QStringLiteral(TT_WINDOWS_SETUP), QStringLiteral("/S")}), 0);
    for (const char* file :
         {"torvane-tallimar.exe", "torvane-tallimar.ico", "copyright.txt", "Uninstall.exe"})
        EXPECT_TRUE(QFile::exists(installed() + '/' + QLatin1String(file))) << file;
    EXPECT_TRUE(QFile::exists(shortcut()));
    const QByteArray registry = machineRegistry();
    EXPECT_TRUE(registry.contains("CurrentVersion\\\\Uninstall\\\\" + ProgramId.toLatin1()));
    EXPECT_TRUE(registry.contains("\"DisplayVersion\"=\"" TT_VERSION "\""));
}

TEST_F(WindowsProgram, FindsTheSevenNamesOfAllahAsOnLinux) {
    Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    startInstalled(desktop);
    EXPECT_TRUE(desktop.waitUntil(
        [](const QImage& s) {
            return showsPart(s, "Logo", {0, 150, 336, 116}, Splash);
        },
        60000))
        << "splash never seen";
    ASSERT_TRUE(desktop.waitUntil(mainWindowShown, 30000)) << "main window not at its place";
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Form1"), 20000)) << "splash stays";

    desktop.click(tabCentre(5).x(), tabCentre(5).y());
    ASSERT_TRUE(desktop.waitUntil(keyboardShown)) << "keyboard not shown";
    for (const Key& k : {Alif, Lam, Lam, Ha})
        desktop.click(centreOf(k).x(), centreOf(k).y());
    EXPECT_TRUE(desktop.waitUntil([](const QImage& s) {
        return stripShows({Ha, Lam, Lam, Alif}, s);
    }));
    desktop.click(findButtonCentre().x(), findButtonCentre().y());
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty());
    const QPoint page = desktop.windowGeometry(results).topLeft();
    EXPECT_TRUE(desktop.waitUntil([page](const QImage& s) { return sevenNamesShown(s, page); }));
    if (HasFailure())
        desktop.keepScreenOfFailure(QStringLiteral("windows"));
}

// Wine, as Windows, reads the keyboard layout as the program starts: each
// layout's name is typed in a program started on it.
TEST_F(WindowsProgram, TypedArabicAndUrduComposeTheSameName) {
    for (const auto& [layout, allah] : {std::pair{QStringLiteral("ara"), AllahArabic},
                                        std::pair{QStringLiteral("pk"), AllahUrdu}}) {
        Desktop desktop;
        ASSERT_TRUE(desktop.ready());
        ASSERT_TRUE(desktop.setKeyboardLayout(layout));
        startInstalled(desktop);
        const QString main = desktop.waitForWindow(QStringLiteral("Melkrin Tallimar"), 60000);
        ASSERT_FALSE(main.isEmpty());
        ASSERT_TRUE(desktop.waitUntil(mainWindowShown, 30000));
        desktop.click(tabCentre(5).x(), tabCentre(5).y());
        ASSERT_TRUE(desktop.waitUntil(keyboardShown));
        desktop.xdotool({"windowfocus", "--sync", main});
        desktop.xdotool({"type", "--delay", "80", allah});
        EXPECT_TRUE(desktop.waitUntil([](const QImage& s) {
            return stripShows({Ha, Lam, Lam, Alif}, s);
        })) << "typed "
            << allah.toStdString() << " on " << layout.toStdString();
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("windows-") + layout);
    }
}

TEST_F(WindowsProgram, TheCloseButtonOpensTheMakersPageOnceAndEnds) {
    Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    startInstalled(desktop);
    ASSERT_TRUE(desktop.waitUntil(mainWindowShown, 60000));
    desktop.click(closeButtonCentre().x(), closeButtonCentre().y());
    EXPECT_EQ(desktop.waitForExit(20000), 0);
    // Wine hands the page to the desktop's opener: the stand-in records it.
    EXPECT_TRUE(desktop.waitUntil([&](const QImage&) { return !desktop.openedPages().isEmpty(); }));
    EXPECT_EQ(desktop.openedPages(), QStringList{QStringLiteral("http://www.example.org/")});
}

TEST_F(WindowsProgram, TheUninstallerLeavesNothingBehind) {
    ASSERT_EQ(wine({installed() + QStringLiteral("/Uninstall.exe"), QStringLiteral("/S")}), 0);
    const QByteArray registry = machineRegistry();
    EXPECT_FALSE(QDir(installed()).exists());
    EXPECT_FALSE(QFile::exists(shortcut()));
    EXPECT_FALSE(registry.contains("Uninstall\\\\" + ProgramId.toLatin1()));
}

} // namespace
