// Keys on a user's desktop with only an Arabic or an Urdu keyboard layout,
// under a window manager: Ctrl on the physical C and V keys copies and pastes,
// Ctrl on another key types nothing, keys typed in the results window act on
// the name, and Escape closes the results window.
#include "desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The X key codes of the keys marked C, V and B, whatever letters the layout
// puts on them.
const QString KeyC = QStringLiteral("54");
const QString KeyV = QStringLiteral("55");
const QString KeyB = QStringLiteral("56");

class Layouts : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        ASSERT_TRUE(desktop.startWindowManager()) << "openbox did not start";
        ASSERT_TRUE(desktop.setKeyboardLayout(QString::fromLatin1(GetParam())));
        mainWindow = desktop.startToMainWindow();
        ASSERT_FALSE(mainWindow.isEmpty());
    }

    void TearDown() override {
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("e2e-layouts"));
    }

    void focus(const QString& window) { desktop.xdotool({"windowactivate", "--sync", window}); }
    // Keys by their key code or key name, to the window in front.
    void key(const QString& window, const QString& keys) {
        focus(window);
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // What Ctrl on the key marked C leaves on the X clipboard, once it
    // differs from what was there before; empty when nothing was copied.
    QString copiedFrom(const QString& window) {
        desktop.setClipboardText(QStringLiteral("before the copy"));
        key(window, QStringLiteral("ctrl+") + KeyC);
        const QDeadlineTimer deadline(5000);
        QString text;
        while (!deadline.hasExpired() && (text = desktop.clipboardText()) == "before the copy")
            QThread::msleep(50);
        return text == "before the copy" ? QString() : text;
    }

    Desktop desktop;
    QString mainWindow;
};

TEST_P(Layouts, CtrlOnTheKeysMarkedCAndVCopiesAndPastes) {
    ASSERT_TRUE(desktop.setClipboardText(Bilal));
    key(mainWindow, QStringLiteral("ctrl+") + KeyV);
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);

    // Ctrl on another letter key types none of its letters (لا on Arabic B).
    key(mainWindow, QStringLiteral("ctrl+") + KeyB);
    key(mainWindow, QStringLiteral("alt+") + KeyC);
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);

    key(mainWindow, QStringLiteral("Return"));
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty()) << "no results window";
    const QStringList lines = copiedFrom(results).split('\n');
    ASSERT_GE(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("63"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\u2067\u2066(1\u2069 ")))
        << lines[1].toStdString();
}

// The user goes on typing with the results window in front; Return there
// shows the new value's Names, and Escape closes the window.
TEST_P(Layouts, TypingAfterASearchActsOnTheNameAndEscapeCloses) {
    focus(mainWindow);
    desktop.xdotool({"type", "--delay", "60", Bilal});
    key(mainWindow, QStringLiteral("Return"));
    const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
    ASSERT_FALSE(results.isEmpty()) << "no results window";

    focus(results);
    desktop.xdotool({"type", "--delay", "60", Ba});
    EXPECT_EQ(copiedFrom(mainWindow), Bilal + Ba);
    key(results, QStringLiteral("BackSpace"));
    key(results, QStringLiteral("BackSpace"));
    key(results, QStringLiteral("Return"));
    EXPECT_EQ(copiedFrom(results).section('\n', 0, 0), QStringLiteral("33"));

    key(results, QStringLiteral("Escape"));
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Your Tallimar")));
    EXPECT_EQ(copiedFrom(mainWindow), Bilal.left(3));
}

INSTANTIATE_TEST_SUITE_P(Keyboards, Layouts, testing::Values("ara", "pk"),
                         [](const auto& p) { return std::string(p.param); });

} // namespace
