// The main window keeps answering while the desktop around it misbehaves: a
// program that holds the clipboard and never answers, a paste of 50 MB, a
// sound device that never opens. Answering is measured as a window manager
// measures it, by the window's answers to _NET_WM_PING sent every 10 ms.
#include "desktop.h"
#include "main_window.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TT_E2E_SCRIPTS
#error "TT_E2E_SCRIPTS names the folder of the test's helper scripts"
#endif

namespace {

// Far past what any window could take in one go, to show the window never tries.
constexpr qsizetype FiftyMegabytes = 50 * 1024 * 1024;
// A window manager starts to call a window hung after about 5 s; the window
// stays far from it. Generous, for a loaded machine.
constexpr int LongestSilenceMs = 2000;

// The name strip of the letter keyboard, on the screen.
constexpr QRect Strip{places::Strip, places::StripSize};

QString script(const char* name) {
    return QStringLiteral(TT_E2E_SCRIPTS "/") + QLatin1String(name);
}

class Freeze : public testing::Test {
protected:
    void start(const QStringList& settings = {}) {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        mainWindow = desktop.startToMainWindow(settings);
        ASSERT_FALSE(mainWindow.isEmpty());
    }

    void TearDown() override {
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("e2e-freeze"));
    }

    void key(const char* keys) {
        desktop.xdotool({"windowfocus", "--sync", mainWindow});
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // Pings the main window for the given time, beside whatever the test does
    // meanwhile.
    std::unique_ptr<QProcess> startProbe(int seconds) {
        auto probe =
            desktop.launch(QStringLiteral("/usr/bin/python3"),
                           {script("ping_probe.py"), mainWindow, QString::number(seconds)});
        EXPECT_TRUE(probe->waitForStarted(5000));
        // Python and Xlib take a moment to begin pinging.
        QThread::msleep(500);
        return probe;
    }

    // The longest the window went without answering, in milliseconds.
    static int longestSilence(QProcess& probe) {
        if (!probe.waitForFinished(30000))
            return -1;
        const QString out = QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
        std::cerr << "ping probe: " << out.toStdString() << '\n';
        return out.section(' ', 0, 0).section('=', 1).toInt();
    }

    // The name as the main window copies it.
    QString copiedName() {
        desktop.setClipboardText(QStringLiteral("before the copy"));
        key("ctrl+c");
        const QDeadlineTimer deadline(10000);
        QString text;
        while (!deadline.hasExpired() && (text = desktop.clipboardText()) == "before the copy")
            QThread::msleep(50);
        return text;
    }

    // The most memory the program ever held, from the kernel's count.
    qint64 peakMemoryMegabytes() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(desktop.programId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
        return -1;
    }

    // Whether the program has the file open.
    bool programHolds(const QString& path) const {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(desktop.programId()));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::Files))
            if (fd.symLinkTarget() == path)
                return true;
        return false;
    }

    Desktop desktop;
    QString mainWindow;
};

// Red text over the strip: the paste's hint that the clipboard did not answer.
bool stripShowsTheHint(const QImage& screen) {
    for (int y = Strip.top(); y <= Strip.bottom(); ++y)
        for (int x = Strip.left(); x <= Strip.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

TEST_F(Freeze, AClipboardOwnerThatNeverAnswersIsGivenUpAndSaidSo) {
    start();
    auto owner =
        desktop.launch(QStringLiteral("/usr/bin/python3"), {script("hung_clipboard_owner.py")});
    ASSERT_TRUE(owner->waitForReadyRead(10000));
    ASSERT_EQ(owner->readLine().trimmed(), "owning");

    auto probe = startProbe(4);
    key("ctrl+v");
    EXPECT_TRUE(desktop.waitUntil(stripShowsTheHint, 3000)) << "the user is not told";
    key("ctrl+v");
    EXPECT_LT(longestSilence(*probe), LongestSilenceMs);
    EXPECT_TRUE(desktop.programRunning());
}

TEST_F(Freeze, AFiftyMegabytePasteIsReadWithoutHoldingTheWindow) {
    start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name at the very end: the whole text is read, a piece at a time.
    QFile text(dir.filePath(QStringLiteral("paste.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    const QByteArray line = QByteArrayLiteral("Lorem ipsum dolor sit amet, consectetur.\n");
    QByteArray filler;
    while (filler.size() < FiftyMegabytes)
        filler += line;
    text.write(filler);
    text.write(Bilal.toUtf8());
    text.close();
    filler.clear();

    auto owner = desktop.launch(QStringLiteral("xclip"),
                                {"-selection", "clipboard", "-in", text.fileName()});
    const QDeadlineTimer owning(20000);
    while (!owning.hasExpired() && !desktop.clipboardTargets().contains("UTF8_STRING"))
        QThread::msleep(100);
    ASSERT_FALSE(owning.hasExpired()) << "xclip did not take the clipboard";

    auto probe = startProbe(5);
    key("ctrl+v");
    EXPECT_LT(longestSilence(*probe), LongestSilenceMs);
    EXPECT_EQ(copiedName(), Bilal);
    // Never the whole text at once: held whole, as bytes and as a decoded
    // string, it alone would take three times its size.
    const qint64 peak = peakMemoryMegabytes();
    ASSERT_GT(peak, 0) << "the program's memory could not be read";
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory aside and maps shadow memory of its
    // own: a sanitizer build's peak is not what a user's program takes.
    EXPECT_LT(peak, 2 * FiftyMegabytes / (1024 * 1024));
#endif
}

// ALSA's file plugin opens its file when the device is opened; a FIFO that no
// one reads keeps that open waiting for as long as no reader comes.
TEST_F(Freeze, ASoundDeviceThatNeverOpensLeavesTheWindowAnswering) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString fifo = home.filePath(QStringLiteral("speaker"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile asoundrc(home.filePath(QStringLiteral(".asoundrc")));
    ASSERT_TRUE(asoundrc.open(QIODevice::WriteOnly));
    asoundrc.write(QStringLiteral("pcm.!default {\n  type file\n  slave.pcm \"null\"\n"
                                  "  file \"%1\"\n  format \"raw\"\n}\n")
                       .arg(fifo)
                       .toUtf8());
    asoundrc.close();
    start({QStringLiteral("HOME=") + home.path()});

    auto probe = startProbe(4);
    // Alif alone matches no Name: the notice comes up with its tone, again
    // and again.
    desktop.xdotool({"windowfocus", "--sync", mainWindow});
    desktop.typeLentLetters(QStringLiteral("\u0627"));
    for (int i = 0; i < 3; ++i) {
        key("Return");
        QThread::msleep(300);
    }
    EXPECT_LT(longestSilence(*probe), LongestSilenceMs);
    EXPECT_FALSE(desktop.waitForWindow(QStringLiteral("Form1"), 5000).isEmpty())
        << "no notice shown";

    // The tone was waiting on the device all along: the program opens it
    // the moment someone listens.
    EXPECT_FALSE(programHolds(fifo)) << "the device was not waiting for a reader";
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && !programHolds(fifo))
        QThread::msleep(20);
    EXPECT_TRUE(programHolds(fifo)) << "the tone never reached the device";
    ::close(reader);
    EXPECT_TRUE(desktop.programRunning());
}

// A sound server or any other pipe that goes away mid-write must not end the
// program with SIGPIPE: the signal is ignored from the start.
TEST_F(Freeze, ABrokenPipeDoesNotEndTheProgram) {
    start();
    QFile status(QStringLiteral("/proc/%1/status").arg(desktop.programId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    quint64 ignored = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    EXPECT_NE(ignored & (quint64(1) << (SIGPIPE - 1)), 0u);
}

} // namespace
