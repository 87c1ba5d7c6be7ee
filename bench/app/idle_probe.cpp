// What the program does while nobody touches it, counted inside the process:
// the pictures decoded before the main window is up, and the timer events
// that reach timers after every window has been opened once, before the About
// box was ever opened and after it was opened and put away. Runs the real
// windows on Qt's offscreen platform with quiet services.
//
//   tt-idle-probe [SECONDS]   (each state is watched this long, 10 by default)
#include "forms/Aboutfrm.h"
#include "forms/BookForm.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "forms/Startup.h"
#include "forms/frmAbout.h"
#include "platform/environment.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "quiet_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using C = tt::assets::BookFormControl;

namespace {

using tt::forms::BookForm;

// Counts the timer events the application delivers: those of QTimer objects
// are the program's own timers, the rest belong to Qt.
class TimerCount : public QObject {
public:
    int ofTimers = 0;
    int others = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++(qobject_cast<QTimer*>(watched) ? ofTimers : others);
        return false;
    }
};

void click(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    QApplication::processEvents();
}

void runEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(milliseconds))
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void report(const char* state, const TimerCount& count, double seconds) {
    std::printf("%s: %.1f QTimer events/s, %.1f other timer events/s\n", state,
                count.ofTimers / seconds, count.others / seconds);
}

void watch(const char* state, int seconds) {
    TimerCount count;
    qApp->installEventFilter(&count);
    runEventsFor(seconds * 1000);
    qApp->removeEventFilter(&count);
    report(state, count, seconds);
}

const char* onOff(bool running) {
    return running ? "running" : "stopped";
}

// Every section, the keyboard, both notices and a results window of seven rows.
void openEveryWindow(BookForm& main) {
    const auto box = [&](C name, int index = -1) { return main.controls().box(name, index); };
    for (C tab : {C::Picture1, C::Picture2, C::Picture3, C::Picture4, C::Picture5})
        click(box(tab));
    click(box(C::FindBtn));
    click(main.noticeWindow()->Picture2());
    click(box(C::Digits, 0));
    click(box(C::FindBtn));
    click(main.noticeWindow()->Picture1());
    for (int k : {11, 11, 4})
        click(box(C::Digits, k));
    click(box(C::FindBtn));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QApplication app(argc, argv);
    QuietServices quiet;
    std::vector<std::string> decoded;
    const tt::platform::EnvironmentScope world(
        {.services = &quiet, .pictures = [&decoded](std::string_view id) {
             decoded.emplace_back(id);
             return tt::platform::loadFromResources(id);
         }});

    tt::forms::Startup startup;
    startup.start();
    QElapsedTimer clock;
    clock.start();
    while (!startup.mainWindow() && !clock.hasExpired(10000))
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    BookForm* main = startup.mainWindow();
    if (!main) {
        std::fprintf(stderr, "the main window never came up\n");
        return 1;
    }
    std::printf("pictures decoded by the time the main window is shown: %zu\n", decoded.size());
    for (const std::string& id : decoded)
        std::printf(" %s", id.c_str());
    std::printf("\n");

    openEveryWindow(*main);
    const auto* results = main->resultsWindow();
    std::printf("results window rows: %d\n",
                results && results->NamePic(7) && !results->NamePic(8) ? 7 : -1);
    std::printf("pictures decoded after opening every window but About: %zu\n", decoded.size());
    watch("before About", seconds);
    std::printf("  Timer1 %s, Timer2 %s\n", onOff(main->Timer1().running()),
                onOff(main->Timer2().running()));

    click(main->controls().box(C::About));
    click(startup.aboutProgrammer());
    click(startup.aboutBox()->Picture1());
    std::printf("About box %s, About Programmer %s\n",
                startup.aboutBox()->isVisible() ? "shown" : "hidden",
                startup.aboutProgrammer()->isVisible() ? "shown" : "hidden");
    watch("after About was opened and hidden", seconds);
    std::printf("  Timer1 %s, Timer2 %s, About's Timer1 %s every %d ms\n",
                onOff(main->Timer1().running()), onOff(main->Timer2().running()),
                onOff(startup.aboutBox()->Timer1()->running()),
                startup.aboutBox()->Timer1()->interval());
    std::printf("pictures decoded in all: %zu\n", decoded.size());
    return 0;
}
