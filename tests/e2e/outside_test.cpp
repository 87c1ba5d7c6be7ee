// Windows destroyed from outside the program, as `xdotool windowclose` or a
// crashing window manager destroys them: the program never runs on without
// a way forward. The main window gone ends the program as its close button
// does; the delete question gone is answered No; the results, notice and
// About windows gone come back anew the next time they are shown.
#include "desktop.h"
#include "main_window.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QPoint KeyboardTab = places::tabCentre(5);
const QPoint NewestLetter = places::newestLetterCentre();
const QPoint AboutButton = places::aboutButtonCentre();

const QString Alif = QStringLiteral("\u0627");

class FromOutside : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        mainWindow = desktop.startToMainWindow();
        ASSERT_FALSE(mainWindow.isEmpty());
    }

    void TearDown() override {
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("e2e-outside"));
    }

    void destroy(const QString& window) { desktop.xdotool({"windowclose", window}); }

    void type(const QString& text) {
        desktop.xdotool({"windowfocus", "--sync", mainWindow});
        desktop.typeLentLetters(text);
    }
    void key(const char* keys) {
        desktop.xdotool({"windowfocus", "--sync", mainWindow});
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // The name as the main window copies it; "before the copy" when the
    // window did not take the key.
    QString copiedName(int waitMs = 3000) {
        desktop.setClipboardText(QStringLiteral("before the copy"));
        key("ctrl+c");
        const QDeadlineTimer deadline(waitMs);
        QString text;
        while (!deadline.hasExpired() && (text = desktop.clipboardText()) == "before the copy")
            QThread::msleep(50);
        return text;
    }

    // Whether the main window takes keys again within a few seconds: a
    // dialog destroyed from outside ends in the program a moment after its
    // window is gone from the screen.
    bool takesKeysAgain() {
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired())
            if (copiedName(500) != QStringLiteral("before the copy"))
                return true;
        return false;
    }

    Desktop desktop;
    QString mainWindow;
};

TEST_F(FromOutside, TheMainWindowGoneEndsTheProgramWithTheMakersPageOnce) {
    destroy(mainWindow);
    EXPECT_EQ(desktop.waitForExit(10000), 0) << "the program runs on without its window";
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

TEST_F(FromOutside, TheDeleteQuestionGoneIsAnsweredNoAndTheMainWindowWorksOn) {
    desktop.click(KeyboardTab.x(), KeyboardTab.y());
    type(Alif);
    ASSERT_EQ(copiedName(), Alif);
    desktop.click(NewestLetter.x(), NewestLetter.y());
    const QString question = desktop.waitForWindow(QStringLiteral("Torvane Tallimar"));
    ASSERT_FALSE(question.isEmpty()) << "no question asked";

    destroy(question);
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Torvane Tallimar")));
    type(Ba);
    EXPECT_EQ(copiedName(), Alif + Ba) << "the letter was deleted, or the window stays locked";
    EXPECT_TRUE(desktop.programRunning());
}

TEST_F(FromOutside, TheResultsWindowGoneComesBackWithTheNextSearch) {
    type(Bilal);
    key("Return");
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty()) << "no results window";

    destroy(results);
    ASSERT_TRUE(desktop.waitForWindowGone(QStringLiteral("Your Tallimar")));
    key("Return");
    EXPECT_FALSE(desktop.waitForWindow(QStringLiteral("Your Tallimar")).isEmpty())
        << "the results never came back";
}

// Alif alone matches no Name: the notice, titled as the splash was.
TEST_F(FromOutside, TheNoticeGoneComesBackWithTheNextSearch) {
    type(Alif);
    key("Return");
    const QString notice = desktop.waitForWindow(QStringLiteral("Form1"));
    ASSERT_FALSE(notice.isEmpty()) << "no notice";

    destroy(notice);
    ASSERT_TRUE(desktop.waitForWindowGone(QStringLiteral("Form1")));
    key("Return");
    EXPECT_FALSE(desktop.waitForWindow(QStringLiteral("Form1")).isEmpty())
        << "the notice never came back";
}

TEST_F(FromOutside, TheAboutWindowsGoneComeBackWithTheNextClick) {
    const QStringList titles{QStringLiteral("About Torvane Tallimar"),
                             QStringLiteral("About Programmer")};
    desktop.click(AboutButton.x(), AboutButton.y());
    for (const QString& title : titles) {
        const QString window = desktop.waitForWindow(title);
        ASSERT_FALSE(window.isEmpty()) << title.toStdString() << " not shown";
        destroy(window);
        ASSERT_TRUE(desktop.waitForWindowGone(title));
    }
    desktop.click(AboutButton.x(), AboutButton.y());
    for (const QString& title : titles)
        EXPECT_FALSE(desktop.waitForWindow(title).isEmpty())
            << title.toStdString() << " never came back";
}

// A search and the results window's close request in the same moment, in
// either order: the search ends with its results on screen.
class SearchAndClose : public FromOutside, public testing::WithParamInterface<bool> {};

TEST_P(SearchAndClose, TheSearchsResultsStayOnScreen) {
    type(Bilal);
    key("Return");
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty()) << "no results window";
    desktop.xdotool({"windowfocus", "--sync", mainWindow});
    QStringList arguments{QStringLiteral(TT_E2E_SCRIPTS "/search_and_close.py"), results};
    if (GetParam())
        arguments << QStringLiteral("--close-first");
    ASSERT_EQ(desktop.run(QStringLiteral("/usr/bin/python3"), arguments), QStringLiteral("sent"));
    // Whatever was to happen has happened once the program answers a copy.
    EXPECT_EQ(copiedName(), Bilal);
    EXPECT_FALSE(desktop.waitForWindow(QStringLiteral("Your Tallimar"), 3000).isEmpty())
        << "the search ended without its results";
}

INSTANTIATE_TEST_SUITE_P(Orders, SearchAndClose, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& c) {
                             return std::string(c.param ? "CloseFirst" : "SearchFirst");
                         });

// The results window's own dialogs, and the window under them, destroyed
// from outside: a dialog gone counts as cancelled and the program takes the
// keyboard again; the window gone closes its dialog first and comes back
// with the next search.
struct DialogCase {
    const char* name;
    const char* letter;        // the menu entry that opens the dialog
    const char* title;         // the dialog's title, as a pattern (Urdu, then English)
    bool failedSave;           // the dialog is the message of a save that failed
    bool destroyResultsWindow; // otherwise the dialog itself
};

// Named in the test list by its case, not its bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogFromOutside : public FromOutside, public testing::WithParamInterface<DialogCase> {
protected:
    // Opens the dialog of the case; its window's id, empty when none showed.
    QString openDialog(const QString& results) {
        desktop.xdotool({"windowfocus", "--sync", results});
        desktop.xdotool({"key", "--clearmodifiers", "Menu"});
        desktop.xdotool({"key", GetParam().letter});
        if (!GetParam().failedSave)
            return desktop.waitForWindow(QString::fromLatin1(GetParam().title));
        const QString saveDialog = desktop.waitForWindow(QStringLiteral(".* Save as PDF"));
        if (saveDialog.isEmpty())
            return {};
        // A folder under a file cannot exist: the save fails and says so.
        desktop.xdotool({"windowfocus", "--sync", saveDialog});
        desktop.xdotool({"key", "--clearmodifiers", "ctrl+a"});
        desktop.xdotool({"type", "--delay", "20", "/dev/null/kept.pdf"});
        desktop.xdotool({"key", "Return"});
        return desktop.waitForWindow(QString::fromLatin1(GetParam().title));
    }
};

TEST_P(DialogFromOutside, NeitherCrashesNorLocksTheProgram) {
    const QString title = QString::fromLatin1(GetParam().title);
    type(Bilal);
    key("Return");
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty()) << "no results window";
    const QString dialog = openDialog(results);
    ASSERT_FALSE(dialog.isEmpty()) << "no window titled " << GetParam().title;

    destroy(GetParam().destroyResultsWindow ? results : dialog);
    EXPECT_TRUE(desktop.waitForWindowGone(title)) << "the dialog stays";
    if (GetParam().destroyResultsWindow) {
        EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Your Tallimar")));
    }
    ASSERT_TRUE(desktop.programRunning()) << "the program ended";
    ASSERT_TRUE(takesKeysAgain()) << "the main window takes no keys";
    type(Ba);
    EXPECT_EQ(copiedName(), Bilal + Ba) << "the main window takes no keys";
    key("Return");
    EXPECT_FALSE(desktop.waitForWindow(QStringLiteral("Your Tallimar")).isEmpty())
        << "the results never came back";
    EXPECT_TRUE(desktop.programRunning()) << "the program ended";
}

INSTANTIATE_TEST_SUITE_P(
    ResultsDialogs, DialogFromOutside,
    testing::Values(DialogCase{"WindowUnderSaveDialog", "d", ".* Save as PDF", false, true},
                    DialogCase{"WindowUnderPrintDialog", "r", "Print", false, true},
                    DialogCase{"WindowUnderFailureMessage", "d", "Torvane Tallimar", true, true},
                    DialogCase{"SaveDialog", "d", ".* Save as PDF", false, false},
                    DialogCase{"PrintDialog", "r", "Print", false, false},
                    DialogCase{"FailureMessage", "d", "Torvane Tallimar", true, false}),
    [](const testing::TestParamInfo<DialogCase>& c) { return std::string(c.param.name); });

} // namespace
