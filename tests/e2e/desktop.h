// A real desktop for end-to-end tests: its own Xvfb on a display it picks, no
// window manager (so every window sits exactly where it places itself) unless
// asked for one (openbox, with a panel along the bottom if wished), the real
// program started in it, xdotool for the user's hands and screenshots for
// the user's eyes. Everything on it runs in a session of the test's own
// (test_session.h): its own HOME, no session bus, none of the developer's
// desktop settings; a stand-in `xdg-open` first on PATH records every web
// page the program opens, so no browser starts.
#pragma once

#include "test_session.h"

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

// The sample name the suites type, paste and copy: بلال, bilal, ba 2 + lam
// 30 + alif 1 + lam 30 = 63, a name with Names to show; and its first letter.
inline const QString Bilal = QStringLiteral("\u0628\u0644\u0627\u0644");
inline const QString Ba = QStringLiteral("\u0628");

class Desktop {
public:
    explicit Desktop(QSize screen = {1024, 768});
    // With openbox as the window manager, and a panel of that height along
    // the bottom edge (0: none), which takes it out of the windows' area.
    Desktop(QSize screen, bool windowManager, int panelHeight);
    ~Desktop();
    bool ready() const { return session_.ready() && xvfb_ && display_ >= 0 && extrasReady_; }
    QString display() const { return QStringLiteral(":%1").arg(display_); }
    // The home folder of the session's user, empty until a program writes.
    QString home() const { return session_.home(); }
    // The environment of every program on this desktop: the session's, on
    // this display, on X.
    QProcessEnvironment environment() const;
    // Gives this process that environment, for a test whose windows run in
    // the test itself: before its application starts.
    void enter() const;

    // Starts the program, with settings such as "QT_SCALE_FACTOR=2" added
    // to its environment; false when it could not be started.
    bool startProgram(const QStringList& settings = {});
    // The command that starts the program from now on, in place of the
    // Linux program built with the tests: the Windows one under Wine.
    void useProgram(const QString& program, const QStringList& arguments) {
        programCommand_ = QStringList{program} + arguments;
    }
    // Openbox, as a user's desktop has a window manager; false when it did
    // not come up.
    bool startWindowManager();
    // The keyboard layout, as `setxkbmap LAYOUT` sets it ("ara", "pk").
    bool setKeyboardLayout(const QString& layout);
    // Waits for the program to end; its exit status, or -1 if it did not end.
    int waitForExit(int milliseconds);
    bool programRunning() const;
    // The program's process id, 0 when it is not running.
    qint64 programId() const;

    // A program on this desktop, given the input on its standard input; its
    // output, or an empty result on failure.
    QString run(const QString& program, const QStringList& args, const QByteArray& input = {},
                int timeoutMs = 10000);
    // A program on this desktop left running beside the test; QProcess
    // kills it when the result goes.
    std::unique_ptr<QProcess> launch(const QString& program, const QStringList& args);
    // xdotool, with its output; an empty result on failure.
    QString xdotool(const QStringList& args, int timeoutMs = 10000);
    // Types text the keyboard map lacks, as an input method sends it: xdotool
    // lends each letter a spare key code for a moment. The program reads the
    // new map when the server says it changed; a loaded machine can make it
    // read it only after xdotool gave the key code back, and the letter is
    // lost. The lending lasts about a quarter of each letter's delay, so the
    // delay is long enough for a busy program.
    void typeLentLetters(const QString& text);
    // The X clipboard as the user's other programs see it, through xclip.
    bool setClipboardText(const QString& text);
    QString clipboardText();
    // The forms the clipboard's owner offers (UTF8_STRING, image/png, ...).
    QStringList clipboardTargets();
    void click(int x, int y, int button = 1);
    void press(int x, int y, int button = 1);
    void release(int x, int y, int button = 1);
    void moveTo(int x, int y);
    // The id of a visible window with this exact title, waiting for it.
    QString waitForWindow(const QString& title, int timeoutMs = 10000);
    // Waits until no visible window has this exact title.
    bool waitForWindowGone(const QString& title, int timeoutMs = 10000);
    // A window's client area on the screen, in device pixels.
    QRect windowGeometry(const QString& windowId);
    // The frame the window manager put round a window (none without one).
    QMargins frameExtents(const QString& windowId);
    // The area windows may use: the screen less the panel.
    QRect workArea();
    // Asks the main window to close as a window manager does on Alt+F4.
    bool sendCloseRequest(const QString& windowId);

    QImage screenshot();
    // Polls screenshots until the check holds; the last one is kept.
    bool waitUntil(const std::function<bool(const QImage&)>& check, int timeoutMs = 10000);
    const QImage& lastScreenshot() const { return last_; }
    // Keeps the last screenshot beside the test's log, for a failure.
    QString saveLastScreenshot(const QString& name) const;
    // For a test that failed: a screenshot kept as "<prefix>-<test name>.png",
    // its path said on standard error.
    void keepScreenOfFailure(const QString& prefix);

    // Starts the program and waits until its main window shows and the
    // splash has gone; the main window's id, or empty (the step that failed
    // said on standard error).
    QString startToMainWindow(const QStringList& settings = {});

    // The web pages the stand-in browser was asked to open.
    QStringList openedPages() const { return session_.openedPages(); }

private:
    // First, so that it goes last, after every program that used its folders.
    TestSession session_;
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> panel_;
    bool extrasReady_ = true;
    QStringList programCommand_;
    int display_ = -1;
    QImage last_;
};

// A text in a failure's message as its letters, not its bytes: the files
// found under a folder, a window's title.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Whether the screen shows exactly this picture with its corner at (x, y).
bool showsPicture(const QImage& screen, const QImage& picture, int x, int y);
// The compiled-in picture of a catalogue id, as the program shows it.
QImage picture(const char* id);
