// The program's keyboard and clipboard on a real X desktop: a name typed with
// xdotool as an Arabic keyboard sends it, or pasted from the X clipboard, is
// composed and searched with Return; Ctrl+C in the results window leaves the
// value and the Names on the X clipboard, with the page as a picture.
#include "desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString BilalValue = QStringLiteral("63");

class KeyboardAndClipboard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        mainWindow = desktop.startToMainWindow();
        ASSERT_FALSE(mainWindow.isEmpty());
    }

    void TearDown() override {
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("e2e-keyboard"));
    }

    // Keys go to the window that has the X input focus.
    void focus(const QString& window) { desktop.xdotool({"windowfocus", "--sync", window}); }
    void key(const QString& window, const char* keys) {
        focus(window);
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // The text a copy leaves on the X clipboard, once it differs from what
    // was there before.
    QString copiedFrom(const QString& window) {
        desktop.setClipboardText(QStringLiteral("before the copy"));
        key(window, "ctrl+c");
        const QDeadlineTimer deadline(10000);
        QString text;
        while (!deadline.hasExpired() && (text = desktop.clipboardText()) == "before the copy")
            QThread::msleep(50);
        return text;
    }

    // Return searches; the results window comes up with the value on its
    // first copied line.
    void searchShowsTheValue(const QString& value) {
        key(mainWindow, "Return");
        const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
        ASSERT_FALSE(results.isEmpty()) << "no results window";
        const QStringList lines = copiedFrom(results).split('\n');
        ASSERT_GE(lines.size(), 2) << lines.join('|').toStdString();
        EXPECT_EQ(lines.first(), value);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("(1 "))) << lines[1].toStdString();
        EXPECT_TRUE(desktop.clipboardTargets().contains(QStringLiteral("image/png")))
            << desktop.clipboardTargets().join(' ').toStdString();
    }

    Desktop desktop;
    QString mainWindow;
};

// xdotool types a character that the keyboard map lacks by lending it a
// spare key code for the moment, as an Arabic keyboard layout would send it.
TEST_F(KeyboardAndClipboard, ANameTypedInArabicIsComposedAndReturnShowsItsNames) {
    focus(mainWindow);
    desktop.typeLentLetters(Bilal);
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    searchShowsTheValue(BilalValue);
}

TEST_F(KeyboardAndClipboard, ANamePastedFromTheClipboardIsComposedAndReturnShowsItsNames) {
    ASSERT_TRUE(desktop.setClipboardText(QStringLiteral("Name: ") + Bilal + '.'));
    key(mainWindow, "ctrl+v");
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    searchShowsTheValue(BilalValue);
}

TEST_F(KeyboardAndClipboard, BackspaceTakesTheNewestLetterBack) {
    ASSERT_TRUE(desktop.setClipboardText(Bilal + QStringLiteral("\u0628")));
    key(mainWindow, "ctrl+v");
    key(mainWindow, "BackSpace");
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    // No question was asked: the only window titled so is the main window's
    // question box, and there is none.
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Torvane Tallimar"), 2000));
}

} // namespace
