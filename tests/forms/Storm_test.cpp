// A seeded storm of input over every window of the program: presses,
// releases, moves, clicks and drags with any button, typed and pasted text,
// Backspace, Return and copies, delivered through the windows as the window
// system delivers them, with message boxes answered at random. After every
// event the windows must be in a state the program allows.
//
// TT_STORM_SEED replays a storm, TT_STORM_EVENTS sets its length.
#include "BookForm_fixture.h"
#include "assets/identity.h"
#include "core/typing.h"
#include "forms/Aboutfrm.h"
#include "forms/NameStrip.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "forms/Startup.h"
#include "forms/frmAbout.h"
#include "platform/environment.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <sstream>

namespace {

using tt::forms::BookForm;
using tt::platform::IntervalTimer;
using tt::platform::PictureBox;

// The storm's length when TT_STORM_EVENTS is unset or empty; each event is one step followed by
// one full check of the windows.
constexpr int DefaultEvents = 20000;
// The seed used when TT_STORM_SEED is unset or empty, so a plain run repeats the same storm every
// time.
constexpr unsigned DefaultSeed = 20261212;
// The most letters a name holds: the model stops appending at this count, and the slot loops, the
// names in describe and the results of fresh searches all use it as their bound.
constexpr int Slots = tt::ComposedName::NameSlots;
namespace design = tt::assets::bookform;
// The strip's and booklet's designed pixel measures, read through .value so they compare directly
// with widget coordinates.
constexpr int SlotSpacing = design::SlotSpacing.value;
// Slots whose left edge lies between FirstInView and LastInView count as in view for the pixel
// check; the MovRight and MovLeft models also compare against these edges.
constexpr int FirstInView = design::FirstInView.value;
constexpr int LastInView = design::LastInView.value;
// checkSection uses this to bound how far the booklet pages may be scrolled up.
constexpr int ViewportHeight = design::ViewportHeight.value;
// Pages move by this many pixels at a time, so a page top must always be a multiple of it.
constexpr int ScrollStep = 20;
// The only question checkServices accepts from the program; any other asked question fails the
// check.
constexpr const char* DeleteQuestion = "Do you want to delete this character.";

// The offscreen platform cannot raise a window and says so at every showing.
QtMessageHandler otherMessages = nullptr;
// Forwards every message to the handler that was installed before, except the offscreen platform's
// raise complaint; when no earlier handler exists, all messages are dropped.
void quietAboutRaising(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("does not support raise()")) && otherMessages)
        otherMessages(type, context, text);
}

// Reads a decimal number from the environment. An unset or empty variable gives the fallback, and
// text with no leading digits gives 0, as strtoul does: TT_STORM_EVENTS=abc makes a storm of 0
// events.
unsigned long envNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Knows the answers it gave, so the storm knows what the user said.
struct StormServices : FakeServices {
    // Every answer returned, in order. The slot's clicked handler reads its last entry to learn
    // whether the latest delete question was answered yes, and checkServices expects one entry per
    // question recorded.
    std::vector<bool> given;
    // The base class decides the answer; this override only records it before passing it back to
    // the program.
    bool askYesNo(QWidget* parent, const QString& question) override {
        given.push_back(FakeServices::askYesNo(parent, question));
        return given.back();
    }
};

// How far the storm got, for the summary it prints.
struct Reach {
    // These counters are summed over all runs, because every ProgramRun points at the one Reach
    // the Storm keeps, and they feed only the printed summary.
    int runs = 0, longestName = 0, deletions = 0, drags = 0, aboutOpenings = 0;
    int lettersTyped = 0, pastes = 0, resultsCopies = 0;
    // Indexed by the SearchOutcome cast to size_t; the summary prints the entries as empty, no
    // match and matches, in that order.
    std::array<int, 3> searches{}; // empty name, no match, matches
};

// One run of the program, from the main window's start to its end.
struct ProgramRun {
    // The services the run's environment hands the program; a new run starts with no queued
    // answers and empty records.
    StormServices fake;
    // The program's timers never tick by themselves: the storm ticks them
    // when it lets time pass, so one seed always gives the same storm.
    tt::platform::ManualClock time;
    // Optional so that it can be emplaced after fake and time exist. Declared before form and
    // startup, it is destroyed after them, so the windows never outlive the environment they were
    // made in.
    std::optional<tt::platform::EnvironmentScope> world;
    std::unique_ptr<BookForm> form;
    std::unique_ptr<tt::forms::Startup> startup;

    // What the user did, as the controls received it.
    std::vector<int> name; // key indices in the order entered
    // Always zero or negative: MovRight subtracts SlotSpacing and MovLeft adds it back, and any
    // change to the name resets it to zero.
    int scroll = 0;        // pixels the strip was scrolled by its buttons
    // Recorded at the slot's release, so the clicked handler can tell a click on a letter from one
    // on an empty slot.
    std::array<bool, Slots> slotHadLetter{};
    // checkServices expects exactly one tone for each of these searches within the run.
    int noMatchSearches = 0;
    // Which notice the last search without matches showed: true after NoMatch and false after
    // EmptyName; a search with matches leaves it as it was.
    bool noticeSaysNoMatch = false;
    // Points into the Storm's Reach, so handlers connected to the controls can count without
    // holding the Storm.
    Reach* reach = nullptr;
    // The outcome of the last search as recomputed by a fresh NameSearch, against which the form's
    // own search state is compared.
    struct Search {
        int value;
        tt::SearchOutcome outcome;
        int matches;
    };
    // Reset at the start of every step, so checkSearchOutcome judges only a search made by the
    // current event.
    std::optional<Search> searched; // during the current event
    // What the current event's copy must have left on the clipboard.
    enum class Copied { NoCopy, Untouched, Name, Results };
    Copied copied = Copied::NoCopy;
    // The known text placed on the clipboard just before a Ctrl+C, so that a copy that writes
    // nothing can be told from one that does.
    QString clipboardBefore;
    // Set when a typed letter or Backspace reached the name, and then checkKeyboard requires the
    // keyboard panel to be shown.
    bool keyboardOpened = false; // by a typed letter in the current event
};

// Drives seeded random input through the windows, mirrors what the program should hold in
// ProgramRun, and checks the windows against that model after every event.
class Storm : public testing::Test {
protected:
    // The message handler goes in before the first run, so the raise complaints from the first
    // showing are already filtered.
    void SetUp() override {
        otherMessages = qInstallMessageHandler(quietAboutRaising);
        seed = static_cast<unsigned>(envNumber("TT_STORM_SEED", DefaultSeed));
        events = static_cast<int>(envNumber("TT_STORM_EVENTS", DefaultEvents));
        random.seed(seed);
        newRun();
    }
    // The run ends while the quiet handler is still in place, so closing its windows adds no raise
    // messages.
    void TearDown() override {
        endRun();
        qInstallMessageHandler(otherMessages);
    }

    // ------------------------------------------------------------ runs

    void newRun() {
        // Replacing run destroys any previous ProgramRun; the test loop always calls endRun first.
        run = std::make_unique<ProgramRun>();
        run->reach = &reach;
        // Everything the program does during this run goes through these services and the manual
        // clock.
        run->world.emplace(tt::platform::Environment{
            .services = &run->fake, .clock = &run->time, .ticks = &run->time});
        run->form = std::make_unique<BookForm>();
        BookForm* form = run->form.get();
        // The drag reads the pointer from Storm::pointer, which pointAt keeps in global
        // coordinates, and never from the real cursor.
        form->setPointerSource([this] { return pointer; });
        // The Startup's maker returns the existing form, so showing the About windows never
        // creates a second main window.
        run->startup = std::make_unique<tt::forms::Startup>([form] { return form; });
        // About clicks open the About windows through Startup, and the second connection counts
        // each opening for the summary.
        QObject::connect(form, &BookForm::aboutClicked, run->startup.get(),
                         &tt::forms::Startup::showAbout);
        QObject::connect(form, &BookForm::aboutClicked, form, [this] { ++reach.aboutOpenings; });
        form->show();
        // Connected after the program's own handlers, so on every signal the program acts first
        // and the model follows what it did.
        watch(form);
        ++reach.runs;
    }

    // Buttons are released while their windows still exist; startup goes before form; deferred
    // deletions are flushed so that windows closed with deleteLater are destroyed before the run's
    // environment goes.
    void endRun() {
        if (!run)
            return;
        releaseAll();
        run->startup.reset();
        run->form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.reset();
    }

    // Releases each held button at its last position, then also clears QTest's own record of
    // pressed buttons, so the next run's first press is not taken as part of a chord.
    void releaseAll() {
        // A release may hide its window, which then gives back its
        // window-system window: the next button has nowhere to go.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if ((held & b) && heldWindow && heldWindow->windowHandle())
                QTest::mouseRelease(heldWindow->windowHandle(), b, {}, heldAt);
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        held = Qt::NoButton;
        heldWindow = nullptr;
        heldOn = nullptr;
    }

    // The model follows what the controls received; the program's own
    // handlers run first, as they were connected first.
    void watch(BookForm* form) {
        // A raw pointer is captured, which is sufficient because every lambda uses the form as its
        // context and so is disconnected when the form is destroyed, before the run is.
        ProgramRun* r = run.get();
        for (int k = 0; k < tt::LetterTotal; ++k)
            QObject::connect(key(k), &PictureBox::clicked, form, [r, k] {
                // A key beyond the Slots-th letter adds nothing, but the longest name is still
                // updated on every key click.
                if (r->name.size() < Slots) {
                    r->name.push_back(k);
                    // Adding a letter puts the strip back at its start, as the program is expected
                    // to do.
                    r->scroll = 0;
                }
                r->reach->longestName =
                    std::max(r->reach->longestName, static_cast<int>(r->name.size()));
            });
        for (int s = 0; s < Slots; ++s) {
            PictureBox* sl = slot(s);
            // Records whether the slot still showed a letter at the release that precedes the
            // click.
            QObject::connect(sl, &PictureBox::mouseUp, form,
                             [r, s, sl] { r->slotHadLetter[s] = sl->hasPicture(); });
            // A slot click removes a letter only when the slot had one and the last answer was
            // yes; with no question asked yet, given is empty and nothing changes. Erasing index s
            // shifts every later letter one place down.
            QObject::connect(sl, &PictureBox::clicked, form, [r, s] {
                if (!r->slotHadLetter[s] || r->fake.given.empty() || !r->fake.given.back())
                    return;
                r->name.erase(r->name.begin() + s);
                r->scroll = 0;
                ++r->reach->deletions;
            });
        }
        // Scrolls by one SlotSpacing only while slot 0's scrolled left edge still lies beyond
        // LastInView, and never when the name is empty.
        QObject::connect(box(C::MovRight), &PictureBox::clicked, form, [r] {
            const int n = static_cast<int>(r->name.size());
            if (n > 0 && tt::forms::SlotLeft(0, n).value + r->scroll > LastInView)
                r->scroll -= SlotSpacing;
        });
        // Scrolls back by one SlotSpacing only while the strip is scrolled at all, that is while
        // scroll is negative, and the name is not empty.
        QObject::connect(box(C::MovLeft), &PictureBox::clicked, form, [r] {
            if (!r->name.empty() && FirstInView + r->scroll < FirstInView)
                r->scroll += SlotSpacing;
        });
        // The model recomputes a search at every release over Find, after the program's own
        // handler has made its search.
        QObject::connect(box(C::FindBtn), &PictureBox::mouseUp, form, [r] { searched(*r); });
    }

    // A fresh NameSearch keeps the model independent of the form's search state. Only EmptyName
    // and NoMatch change noticeSaysNoMatch, to false and true respectively.
    static void searched(ProgramRun& r) {
        const int value = nameValue(r.name);
        tt::NameSearch fresh;
        const tt::SearchOutcome outcome = fresh.FindNames(static_cast<std::int16_t>(value));
        r.searched = ProgramRun::Search{value, outcome, fresh.MatchCount};
        ++r.reach->searches[static_cast<std::size_t>(outcome)];
        if (outcome == tt::SearchOutcome::NoMatch)
            ++r.noMatchSearches;
        if (outcome != tt::SearchOutcome::Matches)
            r.noticeSaysNoMatch = outcome == tt::SearchOutcome::NoMatch;
    }

    // FindNo is indexed from 1 while keys are indexed from 0, so key 0 adds FindNo(1); an empty
    // name is worth 0.
    static int nameValue(const std::vector<int>& name) {
        int sum = 0;
        for (int k : name)
            sum += tt::FindNo(k + 1);
        return sum;
    }

    // ---------------------------------------------------------- controls

    BookForm* form() const { return run->form.get(); }
    // An index of -1 picks a single control; any other index picks an element of a control array.
    PictureBox* box(C control, int index = -1) const {
        return form()->controls().box(control, index);
    }
    // Booklet page box i, or null before the booklet made it.
    tt::platform::PictureBox* page(int i) const { return form()->page(i); }
    // Slots are elements of the nDigits array and keys are elements of the Digits array.
    PictureBox* slot(int s) const { return box(C::nDigits, s); }
    PictureBox* key(int k) const { return box(C::Digits, k); }
    tt::forms::Aboutfrm* aboutBox() const { return run->startup->aboutBox(); }
    tt::forms::frmAbout* aboutProgrammer() const { return run->startup->aboutProgrammer(); }

    // Names a widget for the trace. It tries the main window, then the single named controls, then
    // the first Slots elements of Digits, nDigits and mTips, then the booklet pages, and finally
    // falls back to the class names of the widget's window and of the widget itself.
    std::string describe(const QWidget* w) const {
        if (!w)
            return "nothing";
        static const C names[] = {C::AapKaNaam, C::About,    C::CrossBtn, C::FindBtn,  C::FindBtnP,
                                  C::MinBtn,    C::MovDown,  C::MovLeft,  C::MovRight, C::MovUp,
                                  C::Picture1,  C::Picture2, C::Picture3, C::Picture4, C::Picture5,
                                  C::Pictures,  C::picFind,  C::picName};
        if (w == form())
            return "BookForm";
        for (C n : names)
            if (box(n) == w)
                return std::string(tt::assets::NameOf(n));
        const auto element = [](C array, int i) {
            return std::string(tt::assets::NameOf(array)) + "(" + std::to_string(i) + ")";
        };
        for (C array : {C::Digits, C::nDigits, C::mTips})
            for (int i = 0; i < Slots; ++i)
                if (box(array, i) == w)
                    return element(array, i);
        for (int i = 0; i < Slots; ++i)
            if (page(i) == w)
                return element(C::Pic, i);
        std::string owner = w->window()->metaObject()->className();
        return owner + (w->isWindow() ? "" : " child " + std::string(w->metaObject()->className()));
    }

    // Windows the user can reach now: shown and not minimised.
    std::vector<QWidget*> windowsInReach() const {
        // The main window is always a candidate first; the other windows are added only when they
        // exist, and then hidden or minimised windows are removed. With the main window minimised
        // and nothing else open, the list is empty and step falls back to somethingElse.
        std::vector<QWidget*> all{form()};
        if (QWidget* w = form()->noticeWindow())
            all.push_back(w);
        if (QWidget* w = form()->resultsWindow())
            all.push_back(w);
        if (QWidget* w = aboutBox())
            all.push_back(w);
        if (QWidget* w = aboutProgrammer())
            all.push_back(w);
        std::erase_if(all, [](QWidget* w) { return !w->isVisible() || w->isMinimized(); });
        return all;
    }

    // The window buttons end or minimise the run: rarely chosen, so names grow long.
    int weightOf(const QWidget* control) const {
        // Relative weights for pointOver. With the window surface and ten other controls at 20
        // each, plus CrossBtn at 1, CrossBtn is chosen once in 221 picks.
        if (control == box(C::CrossBtn) || control == box(C::MinBtn))
            return 1;
        if (control == box(C::About))
            return 3;
        return 20;
    }

    // Picks a pixel uniformly over the control's visible area and returns it in window
    // coordinates. With rects 10x2 and 5x4 (20 pixels each), pick 27 skips the first rect, leaving
    // 7 in the second: x = left + 7 % 5 = left + 2, y = top + 7 / 5 = top + 1.
    QPoint pointIn(const QWidget* control, const QWidget* window) {
        const QRegion region = control->visibleRegion();
        std::vector<QRect> rects(region.begin(), region.end());
        long total = 0;
        for (const QRect& r : rects)
            total += static_cast<long>(r.width()) * r.height();
        // A control with no visible pixels gives its own origin.
        if (total == 0)
            return control->mapTo(window, QPoint(0, 0));
        long pick = std::uniform_int_distribution<long>(0, total - 1)(random);
        for (const QRect& r : rects) {
            const long area = static_cast<long>(r.width()) * r.height();
            if (pick < area) {
                const QPoint at(r.left() + static_cast<int>(pick % r.width()),
                                r.top() + static_cast<int>(pick / r.width()));
                return control->mapTo(window, at);
            }
            pick -= area;
        }
        return {};
    }

    // A point over one of the window's controls, or over its own surface.
    QPoint pointOver(QWidget* window) {
        // The window itself is a candidate, standing for a point on its bare surface; only
        // children with some visible region may be chosen.
        std::vector<QWidget*> controls{window};
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && !w->visibleRegion().isEmpty())
                controls.push_back(w);
        std::vector<int> weights;
        for (QWidget* w : controls)
            weights.push_back(weightOf(w));
        QWidget* control = controls[std::discrete_distribution<std::size_t>(weights.begin(),
                                                                            weights.end())(random)];
        return pointIn(control, window);
    }

    // ----------------------------------------------------------- events

    int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    // Each of the three buttons is equally likely.
    Qt::MouseButton anyButton() {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        return buttons[chance(3)];
    }
    // The vector must not be empty; every caller ensures this, since step checks inReach and
    // heldButton runs only with a button held.
    template <class T> T& oneOf(std::vector<T>& items) {
        return items[static_cast<std::size_t>(chance(static_cast<int>(items.size())))];
    }

    // Only the last 24 actions are kept, and a failure prints them after the seed and event
    // number.
    void note(std::string what) {
        trace.push_back(std::move(what));
        if (trace.size() > 24)
            trace.pop_front();
    }

    void pointAt(QWidget* window, QPoint at) { pointer = window->mapToGlobal(at); }

    // The first press of a chord fixes heldWindow and heldOn; further presses keep them, so a
    // chord's later buttons belong to the first press's target. Whenever that target is the main
    // window's surface, grab moves to the newest press point.
    void press(QWidget* window, QPoint at, Qt::MouseButton button) {
        if (!held) {
            heldWindow = window;
            QWidget* under = window->childAt(at);
            heldOn = under ? under : window;
        }
        if (heldOn == form())
            grab = at;
        note("press " + std::to_string(button) + " on " + describe(window->childAt(at)));
        held |= button;
        heldAt = at;
        pointAt(window, at);
        QTest::mousePress(window->windowHandle(), button, {}, at);
    }

    // Always released on the window that took the first press; once the last button is up, the
    // held target is forgotten.
    void release(QPoint at, Qt::MouseButton button) {
        note("release " + std::to_string(button) + " over " + describe(heldWindow->childAt(at)));
        held &= ~button;
        pointAt(heldWindow, at);
        QTest::mouseRelease(heldWindow->windowHandle(), button, {}, at);
        if (!held) {
            heldWindow = nullptr;
            heldOn = nullptr;
        }
    }

    // Called only when no button is held, so the held state is left alone.
    void click(QWidget* window, QPoint at, Qt::MouseButton button, bool twice) {
        note(std::string(twice ? "double click " : "click ") + std::to_string(button) + " on " +
             describe(window->childAt(at)));
        pointAt(window, at);
        if (twice)
            QTest::mouseDClick(window->windowHandle(), button, {}, at);
        else
            QTest::mouseClick(window->windowHandle(), button, {}, at);
    }

    // Tracks the pointer while buttons are held, so releaseAll lets go where the pointer last was.
    void move(QWidget* window, QPoint at) {
        note("move over " + describe(window->childAt(at)));
        pointAt(window, at);
        QTest::mouseMove(window->windowHandle(), at);
        if (held)
            heldAt = at;
    }

    // ------------------------------------------------------ keyboard

    // What a user may type or paste: letters in their Arabic and Urdu forms,
    // marks, tatweel, joiners, Latin letters, digits, spaces and punctuation.
    QString someText(int longest) {
        static const QString pool =
            QStringLiteral("ابجدهوزحطیکلمنسعفصقرشتثخذضظغ"
                           "پچڈژگڑٹآأإٱءؤئںةۃيىےكہھ"
                           "\u064B\u064E\u064F\u0650\u0651\u0652\u0670\u0640\u200C\u200D"
                           "aZ7 .,\n\u060C\u061F");
        // Between 1 and longest characters, each drawn uniformly from the pool with repeats
        // allowed.
        QString text;
        for (int i = 1 + chance(longest); i > 0; --i)
            text += pool[chance(static_cast<int>(pool.size()))];
        return text;
    }

    // A Click sends a key press and a key release to the window-system window.
    void sendKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 const QString& text = {}) {
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
    }

    // Keys typed in the main window, the results window or a notice reach
    // the name; the About windows keep theirs.
    bool reachesName(const QWidget* window) const {
        return window == form() || window == form()->resultsWindow() ||
               window == form()->noticeWindow();
    }
    bool noticeShown() const {
        return form()->noticeWindow() && form()->noticeWindow()->isVisible();
    }

    // Letters reach the name as a click on their key would put them there.
    void typed(QWidget* window, const QString& text) {
        // Letters typed into an About window are ignored; elsewhere KeysOfText gives the key
        // indices the text stands for. Each of those letters counts as typed and opens the
        // keyboard, even once the name is full.
        if (!reachesName(window))
            return;
        const QList<uint> characters = text.toUcs4();
        for (int k : tt::KeysOfText(std::u32string(characters.begin(), characters.end()))) {
            run->keyboardOpened = true;
            ++reach.lettersTyped;
            if (run->name.size() < Slots) {
                run->name.push_back(k);
                run->scroll = 0;
            }
        }
        reach.longestName = std::max(reach.longestName, static_cast<int>(run->name.size()));
    }

    // Six equal cases: typing (cases 0 and 1, so one chance in three), paste, Backspace, Enter or
    // Return, and Ctrl+C.
    void keyboard(QWidget* window) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const std::string to = " to " + describe(window);
        switch (chance(6)) {
        case 0:
        case 1: {
            // Typed one character at a time, so only the characters delivered before the window
            // went away are given to the model.
            const QString text = someText(6);
            note("type \"" + text.toStdString() + "\"" + to);
            // A key can put its window away (a notice goes with the first key
            // that reaches the name): the rest of the text has nowhere to go.
            QString delivered;
            for (const QChar c : text) {
                if (!window->isVisible() || !window->windowHandle())
                    break;
                typeInto(window->windowHandle(), QString(c));
                delivered += c;
            }
            typed(window, delivered);
            break;
        }
        case 2: {
            // Up to 40 characters are pasted, and the model assumes the whole pasted text reaches
            // the name.
            const QString text = someText(40);
            const bool shiftInsert = chance(2) == 0;
            note(std::string(shiftInsert ? "Shift+Insert" : "Ctrl+V") + " of \"" +
                 text.toStdString() + "\"" + to);
            clipboard->setText(text);
            ++reach.pastes;
            if (shiftInsert)
                sendKey(window, Qt::Key_Insert, Qt::ShiftModifier);
            else
                sendKey(window, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            typed(window, text);
            break;
        }
        case 3:
            note("Backspace" + to);
            sendKey(window, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            // The model drops the newest letter, as the program's Backspace is expected to do, and
            // counts it as a deletion.
            if (reachesName(window) && !run->name.empty()) {
                run->name.pop_back();
                run->scroll = 0;
                run->keyboardOpened = true;
                ++reach.deletions;
            }
            break;
        case 4: {
            const bool enter = chance(2) == 0;
            note(std::string(enter ? "Enter" : "Return") + to);
            // A notice in front takes the key to go away.
            const bool searches = reachesName(window) && !noticeShown();
            sendKey(window, enter ? Qt::Key_Enter : Qt::Key_Return, Qt::NoModifier,
                    QStringLiteral("\r"));
            if (searches)
                searched(*run);
            break;
        }
        default:
            note("Ctrl+C" + to);
            // Any known text serves here; the check only needs to tell whether the copy replaced
            // it.
            run->clipboardBefore = QStringLiteral("before the copy");
            clipboard->setText(run->clipboardBefore);
            sendKey(window, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
            // A copy in the results window must copy the results; in a name window it copies the
            // name only when there is one; a copy in an About window must leave the clipboard
            // alone.
            if (window == form()->resultsWindow())
                run->copied = ProgramRun::Copied::Results;
            else if (reachesName(window))
                run->copied =
                    run->name.empty() ? ProgramRun::Copied::Untouched : ProgramRun::Copied::Name;
            else
                run->copied = ProgramRun::Copied::Untouched;
            break;
        }
    }

    // Time passes: every running timer of the program ticks a few times.
    void letTimePass() {
        // The form's two timers, plus the About box's timer while the About box exists. Each of 1
        // to 4 rounds ticks every running timer once.
        std::vector<IntervalTimer*> timers{&form()->Timer1(), &form()->Timer2()};
        if (aboutBox())
            timers.push_back(aboutBox()->Timer1());
        const int ticks = 1 + chance(4);
        note("time passes, " + std::to_string(ticks) + " ticks");
        for (int i = 0; i < ticks; ++i)
            for (IntervalTimer* t : timers) {
                if (!t->running())
                    continue;
                // Taken before the tick, so checkAnimationStep can require a move of exactly one
                // frame.
                const int frameBefore = aboutBox() ? aboutBox()->aniFrame() : 0;
                emit t->tick();
                if (aboutBox() && t == aboutBox()->Timer1())
                    checkAnimationStep(frameBefore);
                // Each drag tick checks that the window followed the pointer, and counts toward
                // the summary.
                if (t == &form()->Timer2()) {
                    checkDragFollows();
                    ++reach.drags;
                }
            }
    }

    void somethingElse() {
        // Six equal cases; the three that fall to default queue answers, so questions are usually
        // answered from the queue.
        switch (chance(6)) {
        case 0: // the user restores the main window from the taskbar
            if (form()->isMinimized()) {
                note("restore");
                form()->showNormal();
            }
            break;
        case 1: // a close request through the window system, rarely
            // Only one chance in eight even when this case comes up, and never with a button held,
            // so runs last long.
            if (!held && chance(8) == 0) {
                note("close request to the main window");
                form()->close();
            }
            break;
        case 2:
            if (QWidget* results = form()->resultsWindow(); results && !held) {
                note("close box of the results window");
                results->close();
                // The closed results window is destroyed at once, so resultsWindow reads as gone
                // for the checks.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            break;
        default: { // the next answers to come
            // Queues 1 to 3 answers for the fake services, each yes or no with even odds.
            const int count = 1 + chance(3);
            for (int i = 0; i < count; ++i)
                run->fake.answers.push_back(chance(2) == 0);
            break;
        }
        }
    }

    // Per-event model fields are cleared first, so the checks after this step see only what this
    // event did.
    void step() {
        run->searched.reset();
        run->copied = ProgramRun::Copied::NoCopy;
        run->clipboardBefore.clear();
        run->keyboardOpened = false;
        // A held window that was destroyed or hidden ends the chord, and QTest's record of pressed
        // buttons is cleared with it.
        if (held && (!heldWindow || !heldWindow->isVisible())) {
            // The window went away under the held buttons, and the grab with it.
            note("the held window went away");
            QTestPrivate::qtestMouseButtons = Qt::NoButton;
            held = Qt::NoButton;
            heldWindow = nullptr;
            heldOn = nullptr;
        }
        if (held) {
            // With buttons held: 35 % move, 30 % release, 5 % press another button, 5 % keyboard
            // and 25 % time. With all three buttons down, rolls 65 to 69 also go to the keyboard.
            const int roll = chance(100);
            if (roll < 35)
                move(heldWindow, pointOver(heldWindow));
            else if (roll < 65)
                release(pointOver(heldWindow), heldButton());
            else if (roll < 70 && held != (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
                press(heldWindow, pointOver(heldWindow), buttonNotHeld());
            else if (roll < 75)
                keyboard(heldWindow);
            else
                letTimePass();
            // A held chord takes the whole step, so no other window is touched while buttons are
            // down.
            return;
        }
        std::vector<QWidget*> inReach = windowsInReach();
        if (inReach.empty()) {
            somethingElse();
            return;
        }
        QWidget* window = oneOf(inReach);
        // Over a randomly chosen window: 35 % click (one in 20 a double click), 20 % press, 20 %
        // move, 10 % keyboard, 7 % time, 8 % something else.
        const int roll = chance(100);
        if (roll < 35)
            click(window, pointOver(window), anyButton(), chance(20) == 0);
        else if (roll < 55)
            press(window, pointOver(window), anyButton());
        else if (roll < 75)
            move(window, pointOver(window));
        else if (roll < 85)
            keyboard(window);
        else if (roll < 92)
            letTimePass();
        else
            somethingElse();
    }

    // Draws until the drawn button is free; it is called only when at least one button is free, so
    // the loop ends.
    Qt::MouseButton buttonNotHeld() {
        Qt::MouseButton b = anyButton();
        while (held & b)
            b = anyButton();
        return b;
    }

    // Called only while some button is held, so down is never empty.
    Qt::MouseButton heldButton() {
        std::vector<Qt::MouseButton> down;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & b)
                down.push_back(b);
        return oneOf(down);
    }

    // ------------------------------------------------------- invariants

    std::ostringstream problems;
    // Problems accumulate separated by "; ", and check returns them joined; an empty result means
    // every rule held.
    void fail(const std::string& what) { problems << what << "; "; }
    void expect(bool ok, const std::string& what) {
        if (!ok)
            fail(what);
    }

    // Compares the form's ComposedName and the strip with the model: count, value, the letter in
    // each slot (NoLetter beyond the name), each filled slot's picture and its place at SlotLeft
    // plus scroll with y 0, no picture in an empty slot, and no slot hidden.
    void checkName() {
        const tt::ComposedName& core = form()->composedName();
        const std::vector<int>& name = run->name;
        const int n = static_cast<int>(name.size());
        expect(core.LetterCount() == n, "LetterCount " + std::to_string(core.LetterCount()) +
                                            ", letters entered " + std::to_string(n));
        expect(core.NameValue() == nameValue(name),
               "NameValue " + std::to_string(core.NameValue()) + " is not the sum of its letters");
        for (int s = 0; s < Slots; ++s) {
            const int letter = s < n ? name[static_cast<std::size_t>(s)] : tt::NoLetter;
            expect(core.FindPic(s) == letter, "FindPic(" + std::to_string(s) + ")");
            PictureBox* sl = slot(s);
            if (s < n) {
                expect(sl->shows(key(letter)->picture()),
                       "slot " + std::to_string(s) + " does not show key " +
                           std::to_string(letter) + "'s picture");
                const int left = tt::forms::SlotLeft(s, n).value + run->scroll;
                expect(sl->pos() == QPoint(left, 0), "slot " + std::to_string(s) + " at " +
                                                         std::to_string(sl->x()) + ", expected " +
                                                         std::to_string(left));
            } else {
                expect(!sl->hasPicture(), "empty slot " + std::to_string(s) + " shows a picture");
            }
            expect(!sl->isHidden(), "slot " + std::to_string(s) + " hidden");
        }
    }

    // Now and then, what the user sees: each letter in view shows its key's
    // picture, pixel for pixel, where no neighbour or scroll button lies on it.
    void checkStripPixels() {
        // Compares pixels of the strip's grab with each in-view letter's key picture, only over
        // the part of the slot that no other slot and neither scroll button covers.
        const QImage seen = box(C::picName)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int n = static_cast<int>(run->name.size());
        for (int s = 0; s < n; ++s) {
            const QRect place = slot(s)->geometry();
            // Only slots whose left edge lies within FirstInView and LastInView are compared.
            if (place.left() < FirstInView || place.left() > LastInView)
                continue;
            QRegion own = QRegion(place) & QRegion(seen.rect());
            // Neighbouring letters overlap by a few pixels; an empty slot
            // must never lie over a letter.
            for (int t = 0; t < n; ++t)
                if (t != s)
                    own -= slot(t)->geometry();
            for (C button : {C::MovLeft, C::MovRight})
                own -= box(button)->geometry();
            const QImage letter = key(run->name[static_cast<std::size_t>(s)])
                                      ->picture()
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            // Each rect is moved into the slot's own coordinates to pick the matching part of the
            // letter's picture.
            for (const QRect& r : own)
                expect(seen.copy(r) == letter.copy(r.translated(-place.topLeft())),
                       "the strip does not show letter " + std::to_string(s));
        }
    }

    // Tips from key 1 onward are checked: each shown tip must lie within 15 twips of its key's
    // place plus TipOffset plus picFind's place, counted in twips as the program places it, and at
    // most one tip may show.
    void checkTips() {
        int shown = 0;
        for (int k = 1; k < tt::LetterTotal; ++k) {
            PictureBox* tip = box(C::mTips, k);
            if (!tip || tip->isHidden())
                continue;
            ++shown;
            // In twips, as the tip is placed.
            const auto twips = [](tt::assets::Pixels p) { return tt::assets::ToTwips(p).value; };
            const double left = twips(tt::platform::Left(key(k))) + design::TipOffset.value +
                                twips(tt::platform::Left(box(C::picFind)));
            const double top = twips(tt::platform::Top(key(k))) + design::TipOffset.value +
                               twips(tt::platform::Top(box(C::picFind)));
            expect(std::abs(twips(tt::platform::Left(tip)) - left) < 15 &&
                       std::abs(twips(tt::platform::Top(tip)) - top) < 15,
                   "tip " + std::to_string(k) + " is not beside its key");
        }
        expect(shown <= 1, std::to_string(shown) + " tips visible");
    }

    bool heldOnBox(C name) const { return held && heldOn == box(name); }

    void checkButtonsAndTimers() {
        // FindBtnP is the pressed look. Sitting on FindBtn, it needs a press held on FindBtn;
        // placed anywhere else, it must be out of picFind's rect.
        const QRect pressedLook = box(C::FindBtnP)->geometry();
        const QRect button = box(C::FindBtn)->geometry();
        if (pressedLook.topLeft() == button.topLeft())
            expect(heldOnBox(C::FindBtn), "FindBtnP over FindBtn with no press on it");
        else
            expect(!pressedLook.intersects(box(C::picFind)->rect()),
                   "FindBtnP in sight but not over FindBtn");

        const tt::platform::ImageList crossL("CrossL");
        // In the CrossL list each button's normal look is at its index and its pressed look at the
        // next one; a pressed look needs a press held on that button.
        const std::pair<C, int> buttons[] = {{C::CrossBtn, 1}, {C::About, 3}, {C::MinBtn, 5}};
        for (const auto& [name, normal] : buttons) {
            PictureBox* b = box(name);
            const bool pressed = b->shows(crossL.picture(normal + 1));
            expect(pressed || b->shows(crossL.picture(normal)),
                   std::string(tt::assets::NameOf(name)) + " shows neither look");
            if (pressed)
                expect(heldOnBox(name),
                       std::string(tt::assets::NameOf(name)) + " pressed with no press on it");
        }

        // The drag timer runs only while the main window's surface is held, ticking every 1; the
        // arrow timer runs only while an arrow is held, ticking every 50.
        if (form()->Timer2().running()) {
            expect(held && heldOn == form(), "Timer2 runs with no drag press");
            expect(form()->Timer2().interval() == 1, "Timer2 interval");
        }
        if (form()->Timer1().running()) {
            expect(heldOnBox(C::MovUp) || heldOnBox(C::MovDown),
                   "Timer1 runs with no arrow held (held on " + describe(heldOn) + ")");
            expect(form()->Timer1().interval() == 50, "Timer1 interval");
        }
    }

    // The tab lit last and what the booklet viewport shows.
    void checkBooklet() {
        // Tab t (counted from 0) shows OptList picture 2t+1 when plain and 2t+2 when lit; at most
        // one is lit, and lit records it counted from 1.
        const C tabs[] = {C::Picture1, C::Picture2, C::Picture3, C::Picture4, C::Picture5};
        const tt::platform::ImageList optList("OptList");
        int lit = 0;
        for (int t = 0; t < 5; ++t) {
            PictureBox* tab = box(tabs[t]);
            if (tab->shows(optList.picture(2 * t + 2))) {
                expect(lit == 0, "two tabs lit");
                lit = t + 1;
            } else {
                expect(tab->shows(optList.picture(2 * t + 1)),
                       std::string(tt::assets::NameOf(tabs[t])) + " shows neither look");
            }
        }
        // The keyboard panel shows exactly when tab 5 is lit, and never together with a page;
        // arrows need at least one section opened.
        const bool keyboard = !box(C::picFind)->isHidden();
        bool anyPage = false;
        for (int i = 0; i < 7; ++i)
            if (page(i) && !page(i)->isHidden())
                anyPage = true;
        expect(!(keyboard && anyPage), "keyboard and pages both shown");
        const bool arrows = !box(C::MovUp)->isHidden() || !box(C::MovDown)->isHidden();
        if (arrows)
            expect(form()->PageCount() >= 1, "an arrow shows but no section was opened");
        expect(keyboard == (lit == 5), "keyboard shown without its tab lit, or hidden with it");
        // With no tab lit, no page, arrow or section may be present.
        if (lit == 0) {
            expect(!anyPage && !arrows && form()->PageCount() == 0, "pages shown with no tab lit");
            return;
        }
        if (lit == 5)
            return;
        checkSection(lit);
    }

    // Section 1 shows Pics pictures 1 to 7 in seven stacked boxes; sections 2, 3 and 4 each show
    // one picture, 8, 9 and 10; firstPage's entry 0 is not used.
    void checkSection(int section) {
        static const int firstPage[] = {0, 1, 8, 9, 10};
        const int pages = section == 1 ? 7 : 1;
        expect(form()->PageCount() == pages, "PageCount " + std::to_string(form()->PageCount()) +
                                                 " in section " + std::to_string(section));
        if (form()->PageCount() != pages)
            return;
        const tt::platform::ImageList pics("Pics");
        int total = 0;
        for (int i = 0; i < pages; ++i) {
            PictureBox* p = page(i);
            expect(p && !p->isHidden(), "page box " + std::to_string(i) + " hidden");
            if (!p)
                return;
            expect(p->shows(pics.picture(firstPage[section] + i)),
                   "page box " + std::to_string(i) + " shows the wrong page");
            // Each page's top must be exactly one pixel below the previous page's bottom.
            if (i > 0)
                expect(p->y() == page(i - 1)->geometry().bottom() + 1,
                       "pages not touching at " + std::to_string(i));
            total += p->height();
        }
        // Boxes left over from section 1 must be hidden in the sections with a single page.
        for (int i = pages; i < 7; ++i)
            if (PictureBox* p = page(i))
                expect(p->isHidden(), "page box " + std::to_string(i) + " of another section");
        const int top = page(0)->y();
        // The stack scrolls only upward, in whole ScrollSteps.
        expect(top <= 0 && top % ScrollStep == 0, "pages at Top " + std::to_string(top));
        // The stack may not scroll further than ViewportHeight - 19 pixels of it remaining in
        // view, or its whole height when shorter. If the viewport were 400 and the pages 1000
        // high, the top could reach -619, and as a multiple of 20, -600.
        expect(top + total >= std::min(total, ViewportHeight - (ScrollStep - 1)),
               "pages scrolled past their end");
        // Section 3's single page fits, so neither arrow may show.
        if (section == 3)
            expect(box(C::MovUp)->isHidden() && box(C::MovDown)->isHidden(),
                   "an arrow shows on a page that fits");
    }

    // MatchCount must always stay within 0 and MatchLimit. The rest applies only after a search
    // made in this event: a notice for an empty name or no match, and otherwise a visible results
    // window whose CodeL shows the searched value.
    void checkSearchOutcome() {
        const tt::NameSearch& search = form()->nameSearch();
        expect(search.MatchCount >= 0 && search.MatchCount <= tt::MatchLimit,
               "MatchCount " + std::to_string(search.MatchCount));
        if (!run->searched)
            return;
        const ProgramRun::Search& s = *run->searched;
        expect(search.MatchCount == s.matches, "MatchCount of the search");
        tt::forms::NoAl* notice = form()->noticeWindow();
        switch (s.outcome) {
        case tt::SearchOutcome::EmptyName:
        case tt::SearchOutcome::NoMatch:
            expect(notice && notice->isVisible(), "no notice after a search without matches");
            break;
        case tt::SearchOutcome::Matches:
            expect(form()->resultsWindow() && form()->resultsWindow()->isVisible(),
                   "no results window after a search with matches");
            if (form()->resultsWindow())
                expect(form()->resultsWindow()->CodeL()->text() == QString::number(s.value),
                       "CodeL does not show the name's value");
            break;
        }
    }

    // The empty-name picture never hides. On a visible notice, Picture1 shows exactly when the
    // last search without matches found no match, and stays hidden after an empty name.
    void checkNotice() {
        const tt::forms::NoAl* notice = form()->noticeWindow();
        if (!notice)
            return;
        expect(!notice->Picture2()->isHidden(), "empty-name notice hidden");
        if (notice->isVisible())
            expect(notice->Picture1()->isHidden() != run->noticeSaysNoMatch,
                   "the notice is not that of the last search");
    }

    // The results window shows the matches of the value it carries.
    void checkResults() {
        // A search without matches closes the window; it goes at the next turn
        // of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Rows are recomputed from CodeL's value. Rows one past MatchLimit are also checked, so a
        // row beyond the matches must be absent or hidden.
        tt::forms::ResultsForm* results = form()->resultsWindow();
        if (!results)
            return;
        expect(results->isVisible(), "results window hidden but not closed");
        bool number = false;
        const int value = results->CodeL()->text().toInt(&number);
        expect(number && value > 0, "CodeL shows no value");
        tt::NameSearch fresh;
        fresh.FindNames(static_cast<std::int16_t>(value));
        for (int i = 1; i <= tt::MatchLimit + 1; ++i) {
            const bool row = i <= fresh.MatchCount;
            tt::platform::DigitLabel* label = results->IndxL(i);
            PictureBox* first = results->NamePic(i);
            PictureBox* second = results->NamePic1(i);
            const std::string which = "results row " + std::to_string(i);
            if (!row) {
                expect((!label || label->isHidden()) && (!first || first->isHidden()) &&
                           (!second || second->isHidden()),
                       which + " shown beyond the matches");
                continue;
            }
            // Row i's label reads "(" and i; its first Name ends at x 349 and stands at y 66i +
            // 10, so row 2 is at y 142.
            expect(label && !label->isHidden() && label->text() == "(" + QString::number(i),
                   which + " label");
            expect(first && !first->isHidden() && first->geometry().right() + 1 == 350 &&
                       first->y() == 66 * i + 10,
                   which + " first Name");
            // An entry containing ':' has a second Name, placed directly left of the first at the
            // same height; any other entry must not show one.
            const bool pair = fresh.entry(i).find(':') != std::string_view::npos;
            expect(pair == (second && !second->isHidden()), which + " second Name");
            if (pair && second && first)
                expect(second->geometry().right() + 1 == first->x() && second->y() == first->y(),
                       which + " second Name's place");
        }
    }

    // A typed letter or a Backspace brings the keyboard panel up; a copy
    // leaves what the window shows on the clipboard, and nothing else does.
    void checkKeyboard() {
        // Only a typed letter or a Backspace that reached the name sets keyboardOpened.
        if (run->keyboardOpened)
            expect(!box(C::picFind)->isHidden(), "a typed letter did not open the keyboard");
        const QClipboard* clipboard = QGuiApplication::clipboard();
        switch (run->copied) {
        case ProgramRun::Copied::NoCopy:
            return;
        case ProgramRun::Copied::Untouched:
            expect(clipboard->text() == run->clipboardBefore,
                   "a copy of nothing changed the clipboard");
            return;
        case ProgramRun::Copied::Name: {
            QString text;
            for (int k : run->name) {
                // The expected copy is each letter's Arabic form from the letter table, in entry
                // order, decoded from UTF-8.
                const std::string_view letter = tt::Letters()[static_cast<std::size_t>(k)].arabic;
                text += QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size()));
            }
            expect(clipboard->text() == text, "the copied name is not the name composed");
            return;
        }
        case ProgramRun::Copied::Results:
            checkCopiedResults(*clipboard);
            return;
        }
    }

    // The first line is CodeL's text; then there is one line per visible row, counted from
    // IndxL(1) until a row is missing or hidden; each line opens with the fixed marks and "(" plus
    // its row number; the clipboard must also carry an image.
    void checkCopiedResults(const QClipboard& clipboard) {
        ++reach.resultsCopies;
        tt::forms::ResultsForm* results = form()->resultsWindow();
        const QStringList lines = clipboard.text().split(QLatin1Char('\n'));
        expect(lines.first() == results->CodeL()->text(), "the copy's first line is not the value");
        int rows = 0;
        while (results->IndxL(rows + 1) && !results->IndxL(rows + 1)->isHidden())
            ++rows;
        expect(lines.size() == rows + 1, "the copy has " + std::to_string(lines.size() - 1) +
                                             " Name lines for " + std::to_string(rows) + " rows");
        for (int i = 1; i < lines.size(); ++i)
            expect(lines[i].startsWith(QStringLiteral("\u2067\u2066(%1\u2069 ").arg(i)),
                   "copied line " + std::to_string(i));
        const QMimeData* both = clipboard.mimeData();
        expect(both && both->hasImage(), "the copy has no picture");
    }

    // While the About box exists, its frame stays in 1 to 27, its step is +1 or -1, and its timer
    // runs exactly when the box is visible. The two About windows exist together or not at all.
    void checkAbout() {
        if (tt::forms::Aboutfrm* about = aboutBox()) {
            expect(about->aniFrame() >= 1 && about->aniFrame() <= 27,
                   "AniFrame " + std::to_string(about->aniFrame()));
            expect(about->aniStep() == 1 || about->aniStep() == -1, "AniStep");
            expect(about->Timer1()->running() == about->isVisible(),
                   about->isVisible() ? "the emblem stopped turning"
                                      : "the hidden box's timer wakes the program");
        }
        expect(!aboutProgrammer() == !aboutBox(), "only one About window exists");
    }

    // Every tick of the About timer moves the frame by exactly one, and the emblem shows the AniL
    // picture of the new frame.
    void checkAnimationStep(int before) {
        tt::forms::Aboutfrm* about = aboutBox();
        const int after = about->aniFrame();
        expect(std::abs(after - before) == 1,
               "emblem jumped from " + std::to_string(before) + " to " + std::to_string(after));
        const tt::platform::ImageList aniL("AniL");
        expect(about->AllahImg()->shows(aniL.picture(after)),
               "emblem does not show frame " + std::to_string(after));
    }

    // The grab point comes back under the pointer.
    void checkDragFollows() {
        // While the surface is held, the point grabbed in the window must lie under the pointer
        // after every drag tick.
        if (held && heldOn == form())
            expect(form()->geometry().topLeft() + grab == pointer,
                   "the window did not follow the pointer");
    }

    // No critical message; one answer for each question and every question the delete question;
    // only the maker's web page opened; one tone of 22050 Hz for 5 ms per search without a match;
    // at most one ending per run.
    void checkServices() {
        const StormServices& f = run->fake;
        expect(f.criticals.isEmpty(), "a critical message");
        expect(f.questions.size() == static_cast<qsizetype>(f.given.size()), "questions");
        for (const QString& q : f.questions)
            expect(q == DeleteQuestion, "question " + q.toStdString());
        for (const QString& page : f.webPages)
            expect(page == QString::fromUtf8(tt::assets::MakersWebPage),
                   "web page " + page.toStdString());
        expect(static_cast<int>(f.tones.size()) == run->noMatchSearches,
               std::to_string(f.tones.size()) + " tones for " +
                   std::to_string(run->noMatchSearches) + " searches without a match");
        for (const auto& tone : f.tones)
            expect(tone.hertz == 22050 && tone.milliseconds == 5, "tone");
        expect(f.endings <= 1, "ended twice");
    }

    // The strip's pixels are compared only at events 0, 500, 1000 and so on; every other check
    // runs after every event.
    std::string check(int event) {
        problems.str({});
        checkName();
        if (event % 500 == 0)
            checkStripPixels();
        checkTips();
        checkButtonsAndTimers();
        checkBooklet();
        checkSearchOutcome();
        checkNotice();
        checkResults();
        checkKeyboard();
        checkAbout();
        checkServices();
        return problems.str();
    }

    std::string traceText() const {
        std::string text;
        for (const std::string& t : trace)
            text += "\n  " + t;
        return text;
    }

    unsigned seed = DefaultSeed;
    int events = DefaultEvents;
    // Seeded once in SetUp, and every choice of the storm draws from it in order, so the seed and
    // the event count define the storm.
    std::mt19937 random;
    std::unique_ptr<ProgramRun> run;
    std::deque<std::string> trace;
    Reach reach;

    // The global point the storm last pointed at, which the form's pointer source returns.
    QPoint pointer;
    // The buttons currently down; step and releaseAll read it to know whether a chord is in
    // progress.
    Qt::MouseButtons held;
    // QPointer, so a destroyed window reads as null, which step treats as the window having gone
    // away.
    QPointer<QWidget> heldWindow;
    QPointer<QWidget> heldOn; // what the first press of the held buttons hit
    QPoint heldAt;
    // Set only by a press whose held target is the main window's surface, and read by
    // checkDragFollows.
    QPoint grab; // where the main window was grabbed, in its own pixels
};

TEST_F(Storm, EveryEventLeavesTheWindowsInAStateTheProgramAllows) {
    for (int event = 0; event < events; ++event) {
        // Counted before the step so that an ending can be required to open exactly one new web
        // page.
        const int pagesBefore = static_cast<int>(run->fake.webPages.size());
        step();
        // The results window's menu, which a right press or the Menu key
        // opens, would take all input while it is up: the storm's user closes
        // it unused at once. Its entries have tests of their own.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            note("the menu that opened is closed");
            menu->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const std::string problem = check(event);
        // A failure prints the seed, the event and the run, followed by the last actions, which is
        // enough to replay the storm with TT_STORM_SEED and TT_STORM_EVENTS.
        ASSERT_EQ(problem, "") << "seed " << seed << ", event " << event << ", run " << reach.runs
                               << traceText();
        // The program has not ended, so the same run goes on.
        if (run->fake.endings == 0)
            continue;
        // The end opened the maker's page once; the storm goes on in a new run.
        ASSERT_EQ(run->fake.webPages.size(), pagesBefore + 1)
            << "seed " << seed << ", event " << event << traceText();
        // After an ending the run's windows are torn down, and a fresh run counts toward runs.
        endRun();
        newRun();
    }
    // The summary shows how far the storm reached, added up over all its runs.
    std::printf("storm of %d events, seed %u: %d runs, longest name %d letters, %d letters "
                "deleted, searches %d empty / %d without match / %d with matches, %d drag "
                "ticks, About opened %d times, %d letters typed, %d pastes, %d copies of "
                "results\n",
                events, seed, reach.runs, reach.longestName, reach.deletions, reach.searches[0],
                reach.searches[1], reach.searches[2], reach.drags, reach.aboutOpenings,
                reach.lettersTyped, reach.pastes, reach.resultsCopies);
}

// Found by the storm: an arrow held until it hides itself at the end of the
// page lost its release to the page under the pointer, and the pages went on
// scrolling by themselves in the next section opened.
TEST_F(BookFormTest, AnArrowThatHidItselfStillHearsItsRelease) {
    // Opens section 4, holds the right button on MovDown, and ticks until the arrow hides at the
    // end of the page; the release then lands on whatever lies under the pointer.
    QWindow* window = form->windowHandle();
    const auto centreOf = [this](C name) {
        return box(name)->mapTo(form.get(), box(name)->rect().center());
    };
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(C::Picture4));
    const QPoint arrow = centreOf(C::MovDown);
    QTest::mousePress(window, Qt::RightButton, {}, arrow);
    ASSERT_TRUE(form->Timer1().running());
    // At most 200 ticks, so a page that never ends fails the assertion below instead of looping.
    for (int guard = 0; guard < 200 && box(C::MovDown)->isVisible(); ++guard)
        emit form->Timer1().tick();
    ASSERT_FALSE(box(C::MovDown)->isVisible());
    // Confirms that the release will not reach the arrow through position alone.
    ASSERT_NE(form->childAt(arrow), box(C::MovDown));
    QTest::mouseRelease(window, Qt::RightButton, {}, arrow);
    EXPECT_FALSE(form->Timer1().running());

    // The next section stays at its start.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(C::Picture2));
    // After the release the timer must have stopped, and the newly opened section 2 must begin
    // with its first page at the top.
    EXPECT_FALSE(form->Timer1().running());
    EXPECT_EQ(page(0)->y(), 0);
}

// Found by the storm: a slot that was emptied keeps the width of its letter,
// three pixels more than the spacing, and lay over the newest letter's edge.
TEST_F(BookFormTest, TheFirstEmptySlotDoesNotCoverTheNewestLetter) {
    // Three letters are entered, slot 2 is clicked and the queued yes deletes its letter, leaving
    // the name {1, 2}; slot 1 is at x 8, and the now-empty slot 2 still reaches past slot 1's left
    // edge.
    openKeyboard();
    type({1, 2, 3});
    fake.answers = {true};
    click(slot(2));
    ASSERT_EQ(form->composedName().LetterCount(), 2);
    ASSERT_EQ(slot(1)->x(), 8);
    ASSERT_GT(slot(2)->geometry().right(), slot(1)->x());

    // Slot 1 holds key 2, so its picture is what the uncovered edge must show.
    const QImage letter = pixels(key(2)->picture());
    // The overlap in slot 1's own coordinates: from its left edge to slot 2's right edge, over the
    // full height of the letter.
    const QRect edge(0, 0, slot(2)->geometry().right() + 1 - slot(1)->x(), letter.height());
    const QImage strip = seen(box(C::picName));
    // The strip's top-right pixel is taken as its background.
    const QRgb background = strip.pixel(box(C::picName)->width() - 1, 0);
    bool edgeDrawn = false;
    for (int y = 0; y < edge.height(); ++y)
        for (int x = 0; x < edge.width(); ++x)
            edgeDrawn |= letter.pixel(x, y) != background;
    // If the edge held only background pixels, a covering empty slot could not be seen, and the
    // comparison below would prove nothing.
    ASSERT_TRUE(edgeDrawn) << "the letter's edge would not show anyway";
    // The overlap is moved to slot 1's place in the strip, clipped to the strip, and compared with
    // the same part of the letter.
    const QRect shownEdge = edge.translated(slot(1)->pos()).intersected(strip.rect());
    EXPECT_TRUE(strip.copy(shownEdge) == letter.copy(shownEdge.translated(-slot(1)->pos())))
        << "the newest letter's left edge is covered";
}

} // namespace
