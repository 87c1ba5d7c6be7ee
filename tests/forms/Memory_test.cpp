// Windows opened and put away a thousand times leave nothing behind: no
// widget survives its window, and the process does not grow. Under
// AddressSanitizer freed memory sits in quarantine, so there only the widgets
// are counted.
#include "BookForm_fixture.h"
#include "forms/Aboutfrm.h"
#include "forms/ResultsForm.h"
#include "forms/Startup.h"
#include "forms/frmAbout.h"

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// Each measured stretch is a thousand rounds; fifty rounds first let one-time allocations happen
// before the baseline, so they are not counted as growth.
constexpr int Rounds = 1000;
constexpr int WarmUpRounds = 50;
// Growth of resident memory allowed over the thousand rounds, 2 MiB, so that allocator noise does
// not fail a round that leaks nothing.
constexpr long Slack = 2L * 1024 * 1024; // bytes

// The second field of /proc/self/statm is the resident size in pages, turned into bytes by the
// page size; if the file cannot be read both fields stay 0 and this gives 0.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Lets the windows paint and the closed ones go, as the event loop would.
void settle() {
    QCoreApplication::processEvents();
    // Deferred deletes are sent here explicitly, so windows closed with deleteLater are really
    // gone before widgets are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Memory : public BookFormTest {
protected:
    // Repeats a round after a warm-up and compares what lives before and after.
    void expectNoGrowth(const char* what, const std::function<void()>& round) {
        for (int i = 0; i < WarmUpRounds; ++i)
            round();
        settle();
        // Baseline taken after the warm-up and a settle, so only what the measured rounds leave
        // behind shows up.
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        const long residentBefore = residentBytes();
        for (int i = 0; i < Rounds; ++i)
            round();
        settle();
        const qsizetype widgetsAfter = QApplication::allWidgets().size();
        const long residentAfter = residentBytes();
        std::printf("%s, %d times: %lld widgets before, %lld after; resident %ld KiB before, "
                    "%ld KiB after\n",
                    what, Rounds, static_cast<long long>(widgetsBefore),
                    static_cast<long long>(widgetsAfter), residentBefore / 1024,
                    residentAfter / 1024);
        // Widgets and top-level windows must match exactly, since one surviving widget per round
        // would add a thousand.
        EXPECT_EQ(widgetsAfter, widgetsBefore) << what;
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << what;
#if !defined(__SANITIZE_ADDRESS__)
        // Without AddressSanitizer the resident size may grow by at most Slack; with it, freed
        // memory stays in quarantine and the count would not fall.
        EXPECT_LE(residentAfter - residentBefore, Slack) << what;
#endif
    }

    // Two letters whose name finds the most Names, so every round builds
    // the most rows.
    static std::vector<int> nameWithMostMatches() {
        std::vector<int> best;
        int most = 0;
        // Tries every ordered pair of letters; only a strictly larger MatchCount replaces the
        // best, so among ties the first pair found is kept, and if nothing matches the vector
        // stays empty.
        for (int a = 0; a < tt::LetterTotal; ++a)
            for (int b = 0; b < tt::LetterTotal; ++b) {
                tt::NameSearch search;
                // Letter numbers are 1-based, hence a + 1; the two FindNo values are summed into
                // the name's value.
                search.FindNames(static_cast<std::int16_t>(tt::FindNo(a + 1) + tt::FindNo(b + 1)));
                if (search.MatchCount > most) {
                    most = search.MatchCount;
                    best = {a, b};
                }
            }
        return best;
    }
};

TEST_F(Memory, ResultsWindowOpenedAndClosedLeavesNothing) {
    const std::vector<int> name = nameWithMostMatches();
    ASSERT_EQ(name.size(), 2u);
    openKeyboard();
    type({name[0], name[1]});
    tt::NameSearch expected;
    expected.FindNames(form->composedName().NameValue());
    const int rows = expected.MatchCount;
    // At least two rows, so the round builds a list rather than a single Name.
    ASSERT_GT(rows, 1);
    expectNoGrowth("results window opened and closed", [this, rows] {
        click(box(C::FindBtn));
        tt::forms::ResultsForm* results = form->resultsWindow();
        ASSERT_NE(results, nullptr);
        ASSERT_TRUE(results->isVisible());
        // The last row's picture must exist and be visible, so every row was built in that round.
        ASSERT_TRUE(results->NamePic(rows) && results->NamePic(rows)->isVisible());
        results->close();
        settle();
        // The closed results window must be deleted after settling, leaving the form's pointer
        // null again.
        ASSERT_EQ(form->resultsWindow(), nullptr);
    });
}

TEST_F(Memory, SectionsOpenedOverAndOverMakeNoNewPages) {
    expectNoGrowth("every section opened", [this] {
        for (C tab : {C::Picture1, C::Picture2, C::Picture3, C::Picture4, C::Picture5})
            click(box(tab));
        settle();
        // A little scrolling on the way, as a reader would.
        click(box(C::Picture1));
        // Holding MovDown while Timer1 ticks once scrolls the booklet by one step.
        QTest::mousePress(box(C::MovDown), Qt::LeftButton);
        emit form->Timer1().tick();
        QTest::mouseRelease(box(C::MovDown), Qt::LeftButton);
    });
    EXPECT_EQ(page(7), nullptr);
    // The test expects page 0 at -20 after a thousand rounds of one tick each, so scrolling does
    // not pile up from round to round.
    EXPECT_EQ(page(0)->y(), -20);
}

TEST_F(Memory, AboutWindowsShownAndHiddenLeaveNothing) {
    tt::forms::BookForm* main = form.get();
    // A Startup given only the main-window callback; the About click is wired to showAbout, as the
    // program does.
    tt::forms::Startup startup([main] { return main; });
    QObject::connect(main, &tt::forms::BookForm::aboutClicked, &startup,
                     &tt::forms::Startup::showAbout);
    expectNoGrowth("About windows shown and hidden", [&startup, this] {
        click(box(C::About));
        tt::forms::Aboutfrm* about = startup.aboutBox();
        tt::forms::frmAbout* programmer = startup.aboutProgrammer();
        ASSERT_TRUE(about && about->isVisible() && programmer && programmer->isVisible());
        // Thirty ticks of the About window's timer run what it does per tick before the windows
        // are dismissed.
        for (int i = 0; i < 30; ++i)
            emit about->Timer1()->tick();
        settle();
        click(programmer);
        click(about->Picture1());
        // Both windows are only hidden, so a steady widget count means the next round reuses them.
        ASSERT_FALSE(about->isVisible() || programmer->isVisible());
    });
}

} // namespace
