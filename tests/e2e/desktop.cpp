/*
 * Builds a private X desktop and drives it through command-line X tools. Each child process,
 * whether Xvfb's clients, openbox, the panel, the program under test or xdotool, xprop, xwininfo,
 * xclip, setxkbmap and ImageMagick's import, is started with environment(): the session's
 * variables with DISPLAY pointed at this server and Qt on xcb. A constructor must leave ready()
 * true before the other calls mean anything; the three-argument one builds on the one-argument one
 * and holds extrasReady_ false until openbox and the panel have settled. Screenshots are kept in
 * last_, which waitUntil, saveLastScreenshot and keepScreenOfFailure share.
 */
#include "desktop.h"

#include "assets/catalogue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#ifndef TT_PROGRAM
#error "TT_PROGRAM names the program under test"
#endif

Desktop::Desktop(QSize screen) {
    // Xvfb picks a free display itself and writes its number once it takes
    // connections, so runs side by side never race for one.
    auto xvfb = std::make_unique<QProcess>();
    // With -displayfd 1 Xvfb writes its display number to its standard output, which this process
    // reads below; the screen is given as WIDTHxHEIGHTx24, e.g. 1024x768x24.
    xvfb->setProgram(QStringLiteral("Xvfb"));
    xvfb->setArguments({"-displayfd", "1", "-screen", "0",
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        "-nolisten", "tcp", "-noreset"});
    xvfb->setStandardErrorFile(QProcess::nullDevice());
    xvfb->start();
    if (xvfb->waitForStarted(5000)) {
        const QDeadlineTimer started(10000);
        // Stops at the first full line, at the ten-second deadline, or when Xvfb has died; each
        // wait is cut at 100 ms so a dead server is noticed.
        while (!started.hasExpired() && !xvfb->canReadLine() && xvfb->state() == QProcess::Running)
            xvfb->waitForReadyRead(100);
        bool number = false;
        const int n = QString::fromLatin1(xvfb->readLine()).trimmed().toInt(&number);
        // Only a parsed number from a still-running server is kept; otherwise xvfb goes out of
        // scope here, display_ stays -1 and ready() is false.
        if (number && xvfb->state() == QProcess::Running) {
            xvfb_ = std::move(xvfb);
            display_ = n;
        }
    }
    // Wait until the server answers before anything talks to it.
    const QDeadlineTimer deadline(5000);
    // The ready() check keeps xdotool from polling a display that was never started; run returns
    // an empty text until the server answers.
    while (ready() && !deadline.hasExpired() && xdotool({"getdisplaygeometry"}).isEmpty())
        QThread::msleep(50);
}

Desktop::Desktop(QSize screen, bool windowManager, int panelHeight) : Desktop(screen) {
    if (!ready())
        return;
    // Cleared first so that each early return below leaves ready() false.
    extrasReady_ = false;
    const auto helper = [this](const QString& program, const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(program, args);
        p->waitForStarted(5000);
        return p;
    };
    // Polls every 50 ms for up to ten seconds, then asks once more, so a condition met right at
    // the deadline still counts.
    const auto waitFor = [](const std::function<bool()>& done) {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !done())
            QThread::msleep(50);
        return done();
    };
    if (windowManager && !startWindowManager())
        return;
    if (panelHeight > 0) {
        // Debian's python3, the one python3-xlib is installed for.
        panel_ = helper(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(TT_PANEL_SCRIPT), QString::number(panelHeight)});
    }
    // The window manager tells the free area once it knows of the panel.
    if (windowManager) {
        // For a 1024x768 screen and a 30-pixel panel the expected work area is (0, 0, 1024, 738);
        // with no panel it is the whole screen.
        const QRect freeArea(0, 0, screen.width(), screen.height() - panelHeight);
        if (!waitFor([&] { return workArea() == freeArea; }))
            return;
    }
    extrasReady_ = true;
}

Desktop::~Desktop() {
    // The program, panel and window manager are killed before Xvfb goes, so no client outlives its
    // server; helpers never started are null and skipped.
    for (auto* helper : {program_.get(), panel_.get(), windowManager_.get()})
        if (helper && helper->state() != QProcess::NotRunning) {
            helper->kill();
            helper->waitForFinished(3000);
        }
    if (xvfb_) {
        // Xvfb is first asked to end and only killed if it has not ended within three seconds.
        xvfb_->terminate();
        if (!xvfb_->waitForFinished(3000))
            xvfb_->kill();
    }
}

QProcessEnvironment Desktop::environment() const {
    QProcessEnvironment env = session_.environment();
    env.insert("DISPLAY", display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
}

void Desktop::enter() const {
    const QProcessEnvironment env = environment();
    // Variables this process has but the desktop's environment lacks are removed, so afterwards
    // the process sees exactly environment(); Qt reads DISPLAY and QT_QPA_PLATFORM only when its
    // application starts, hence enter() comes first.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (!env.contains(name))
            qunsetenv(name.toLocal8Bit().constData());
    for (const QString& name : env.keys())
        qputenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit());
}

bool Desktop::startProgram(const QStringList& settings) {
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = environment();
    // Splits at the first '=': "QT_SCALE_FACTOR=2" sets QT_SCALE_FACTOR to 2, a value that itself
    // holds '=' is kept whole, and a setting without '=' gets an empty value.
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program_->setProcessEnvironment(env);
    if (programCommand_.isEmpty()) {
        program_->setProgram(QStringLiteral(TT_PROGRAM));
    } else {
        program_->setProgram(programCommand_.constFirst());
        program_->setArguments(programCommand_.mid(1));
    }
    // The program's output and errors go straight to the test's own, so they appear in its log.
    program_->setProcessChannelMode(QProcess::ForwardedChannels);
    program_->start();
    return program_->waitForStarted(5000);
}

// Openbox says it manages the screen by the root window's supporting-WM mark.
bool Desktop::startWindowManager() {
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(environment());
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    windowManager_->start(QStringLiteral("openbox"), {"--sm-disable"});
    if (!windowManager_->waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && windowManager_->state() == QProcess::Running) {
        // Once openbox has set the mark, xprop prints a line with "window id"; before that run
        // returns text without it. The loop also ends if openbox exits.
        if (run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool Desktop::setKeyboardLayout(const QString& layout) {
    run(QStringLiteral("setxkbmap"), {"-layout", layout});
    const QStringList query = run(QStringLiteral("setxkbmap"), {"-query"}).split('\n');
    // Compares whole lines of `setxkbmap -query`, so the spacing after "layout:" must match
    // exactly what setxkbmap prints.
    return query.contains(QStringLiteral("layout:     ") + layout);
}

int Desktop::waitForExit(int milliseconds) {
    // -1 covers three cases: no program started, not ended in time, or ended by a crash rather
    // than a normal exit.
    if (!program_ || !program_->waitForFinished(milliseconds))
        return -1;
    return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
}

bool Desktop::programRunning() const {
    return program_ && program_->state() == QProcess::Running;
}

qint64 Desktop::programId() const {
    return programRunning() ? program_->processId() : 0;
}

std::unique_ptr<QProcess> Desktop::launch(const QString& program, const QStringList& args) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    p->start(program, args);
    // Closing standard input at once means a program that reads it sees end of input rather than
    // waiting.
    p->closeWriteChannel();
    return p;
}

QString Desktop::run(const QString& program, const QStringList& args, const QByteArray& input,
                     int timeoutMs) {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, args);
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    // On timeout the process is killed and given a second to go, and the caller gets an empty text
    // just as for a program with no output.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    // Trimmed, so the trailing newline of tools like xdotool is gone and callers can compare or
    // split the text directly.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString Desktop::xdotool(const QStringList& args, int timeoutMs) {
    return run(QStringLiteral("xdotool"), args, {}, timeoutMs);
}

void Desktop::typeLentLetters(const QString& text) {
    // The timeout grows with the text: four letters at 400 ms each give 10000 + 1600 = 11600 ms.
    // The size counts UTF-16 units.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("400"), text},
            10000 + 400 * static_cast<int>(text.size()));
}

// xclip stays behind, in the background, as the clipboard's owner until
// another program takes the clipboard or the X server goes.
bool Desktop::setClipboardText(const QString& text) {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-in"});
    p.write(text.toUtf8());
    p.closeWriteChannel();
    // xclip leaves a background copy as the clipboard's owner, so the process started here ends on
    // its own; a nonzero exit code means the text was not taken.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return false;
    // The xclip left behind takes the selection a moment after the one
    // started has ended; on a loaded machine that moment can be long.
    const QDeadlineTimer deadline(5000);
    while (clipboardText() != text) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

QString Desktop::clipboardText() {
    return run(QStringLiteral("xclip"),
               {"-selection", "clipboard", "-out", "-target", "UTF8_STRING"});
}

QStringList Desktop::clipboardTargets() {
    // Empty parts are skipped, so a clipboard with no owner gives an empty list rather than one
    // empty entry.
    return run(QStringLiteral("xclip"), {"-selection", "clipboard", "-out", "-target", "TARGETS"})
        .split('\n', Qt::SkipEmptyParts);
}

// xdotool's own --sync waits for a motion, which never comes when the
// pointer already rests there; poll the pointer's place instead.
void Desktop::moveTo(int x, int y) {
    xdotool({"mousemove", QString::number(x), QString::number(y)});
    // `getmouselocation --shell` prints X=, Y=, SCREEN= and WINDOW= lines, so only its start is
    // compared; for (10, 20) that is "X=10\nY=20".
    const QString there = QStringLiteral("X=%1\nY=%2").arg(x).arg(y);
    const QDeadlineTimer deadline(2000);
    // After two seconds the wait ends silently and the caller's button action goes ahead anyway.
    while (!deadline.hasExpired() && !xdotool({"getmouselocation", "--shell"}).startsWith(there))
        QThread::msleep(10);
}

void Desktop::press(int x, int y, int button) {
    // Each button action first waits for the pointer to arrive, so the press lands where it was
    // asked for.
    moveTo(x, y);
    xdotool({"mousedown", QString::number(button)});
}

void Desktop::release(int x, int y, int button) {
    moveTo(x, y);
    xdotool({"mouseup", QString::number(button)});
}

void Desktop::click(int x, int y, int button) {
    moveTo(x, y);
    xdotool({"click", QString::number(button)});
}

QString Desktop::waitForWindow(const QString& title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The title is anchored at both ends so only an exact match counts; each search may take
        // two seconds, and of several matching windows the first listed is returned.
        const QString ids = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, 2000);
        if (!ids.isEmpty())
            return ids.split('\n').first();
        QThread::msleep(50);
    }
    return {};
}

bool Desktop::waitForWindowGone(const QString& title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, 2000).isEmpty())
            return true;
        QThread::msleep(50);
    }
    return false;
}

// xwininfo tells where the client area lies on the screen also when a window
// manager has put it inside a frame of its own.
QRect Desktop::windowGeometry(const QString& windowId) {
    QRect place;
    for (const QString& line : run("xwininfo", {"-id", windowId}).split('\n')) {
        const QString label = line.section(':', 0, 0).trimmed();
        // A line such as "  Width: 300" splits at its first ':'. moveLeft and moveTop keep the
        // size and setWidth and setHeight keep the corner, so the order of xwininfo's lines does
        // not matter; if none is found the result is a default, empty QRect.
        const int value = line.section(':', 1).trimmed().toInt();
        if (label == "Absolute upper-left X")
            place.moveLeft(value);
        else if (label == "Absolute upper-left Y")
            place.moveTop(value);
        else if (label == "Width")
            place.setWidth(value);
        else if (label == "Height")
            place.setHeight(value);
    }
    return place;
}

// "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 1": left, right, top, bottom.
QMargins Desktop::frameExtents(const QString& windowId) {
    const QStringList v =
        run("xprop", {"-id", windowId, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (v.size() != 4)
        return {};
    // xprop lists left, right, top, bottom while QMargins takes left, top, right, bottom: "1, 1,
    // 22, 1" becomes QMargins(1, 22, 1, 1). Without the property the split yields one part and no
    // margins are returned.
    return {v[0].toInt(), v[2].toInt(), v[1].toInt(), v[3].toInt()};
}

// "_NET_WORKAREA(CARDINAL) = 0, 0, 1366, 728, ..." once per desktop.
QRect Desktop::workArea() {
    const QStringList v = run("xprop", {"-root", "_NET_WORKAREA"}).section('=', 1).split(',');
    if (v.size() < 4)
        return {};
    // Only the first desktop's x, y, width and height are read; fewer than four values give an
    // empty rectangle.
    return {v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()};
}

bool Desktop::sendCloseRequest(const QString& windowId) {
    QProcess p;
    p.setProcessEnvironment(environment());
    // Debian's python3, the one python3-xlib is installed for.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(TT_CLOSE_REQUEST_SCRIPT), windowId});
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

QImage Desktop::screenshot() {
    QProcess p;
    p.setProcessEnvironment(environment());
    // ImageMagick's import writes the whole root window as PNG to standard output; on a timeout
    // last_ keeps the previous screenshot.
    p.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    if (!p.waitForFinished(15000))
        return {};
    last_ =
        QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    return last_;
}

bool Desktop::waitUntil(const std::function<bool(const QImage&)>& check, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // A do-while loop, so at least one screenshot is checked even when the deadline is already
    // past.
    do {
        if (check(screenshot()))
            return true;
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

QString Desktop::saveLastScreenshot(const QString& name) const {
    // Written in the current working folder, replacing any earlier file of that name.
    const QString path = QDir::current().filePath(name + QStringLiteral(".png"));
    last_.save(path);
    return path;
}

void Desktop::keepScreenOfFailure(const QString& prefix) {
    screenshot();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised test names contain '/', which would otherwise be read as a folder in the
    // file's path.
    const QString test = QString::fromLatin1(info->name()).replace('/', '-');
    std::cerr << "last screen: "
              << saveLastScreenshot(prefix + QLatin1Char('-') + test).toStdString() << '\n';
}

QString Desktop::startToMainWindow(const QStringList& settings) {
    if (!startProgram(settings)) {
        std::cerr << "the program could not be started\n";
        return {};
    }
    // The main window is awaited first, and only then the splash's disappearance, since the splash
    // stays up until the main window is up.
    const QString main = waitForWindow(QStringLiteral("Melkrin Tallimar"), 20000);
    if (main.isEmpty()) {
        std::cerr << "main window not shown\n";
        return {};
    }
    // The splash goes once the main window is active or painted.
    if (!waitForWindowGone(QStringLiteral("Form1"), 20000)) {
        std::cerr << "the splash stays\n";
        return {};
    }
    return main;
}

bool showsPicture(const QImage& screen, const QImage& pic, int x, int y) {
    if (screen.isNull() || pic.isNull())
        return false;
    const QImage want = pic.convertToFormat(QImage::Format_RGB32);
    // A picture that would reach past the screen's edge never matches.
    if (!QRect(QPoint(0, 0), screen.size()).contains(QRect(QPoint(x, y), want.size())))
        return false;
    for (int row = 0; row < want.height(); ++row)
        for (int col = 0; col < want.width(); ++col)
            if ((screen.pixel(x + col, y + row) & 0xFFFFFF) != (want.pixel(col, row) & 0xFFFFFF))
                return false;
    return true;
}

QImage picture(const char* id) {
    // A catalogue id without a file gives a null image, for which showsPicture answers false.
    return QImage(QString::fromStdString(tt::assets::ResourcePath(id)));
}
