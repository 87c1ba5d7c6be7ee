// Which window system the program asks Qt for, and what it says when there
// is none it can use.
#include "platform/windowsystem.h"

#include <gtest/gtest.h>

using tt::platform::cannotStartSentence;
using tt::platform::chooseWindowSystem;
using tt::platform::DisplayEnvironment;

namespace {

struct Choice {
    DisplayEnvironment env;
    QByteArray platform;
};

TEST(WindowSystem, XIsPreferredWhereverItIsAndTheUsersOwnChoiceStands) {
    const Choice cases[] = {
        {{"", ":0", ""}, "xcb"},
        // A Wayland desktop with XWayland: X, whose windows go where they are placed.
        {{"", ":1", "wayland-0"}, "xcb"},
        {{"", "", "wayland-0"}, "wayland"},
        {{"", "", ""}, ""},
        {{"wayland", ":1", "wayland-0"}, "wayland"},
        {{"offscreen", "", ""}, "offscreen"},
        {{"xcb", "", ""}, "xcb"},
        // Windows: its own window system, even where an X display is named.
        {{"", "", "", "windows"}, "windows"},
        {{"", ":0", "", "windows"}, "windows"},
        {{"offscreen", "", "", "windows"}, "offscreen"},
    };
    for (const Choice& c : cases)
        EXPECT_EQ(chooseWindowSystem(c.env), c.platform)
            << "QT_QPA_PLATFORM=" << c.env.userPlatform.constData()
            << " DISPLAY=" << c.env.x11Display.constData()
            << " WAYLAND_DISPLAY=" << c.env.waylandDisplay.constData();
}

struct Sentence {
    DisplayEnvironment env;
    QString says;
};

TEST(WindowSystem, TheSentenceNamesWhatIsMissingAndHowToRunTheProgram) {
    const Sentence cases[] = {
        {{"", "", ""},
         "found no graphical display: run it inside a desktop session, or set DISPLAY"},
        {{"xcb", "", "wayland-0"}, "found no graphical display"},
        {{"", ":7", ""}, "cannot open the X display \":7\": run it inside a running desktop"},
        {{"", ":7", "wayland-1"}, "cannot open the X display \":7\""},
        {{"", "", "wayland-1"}, "cannot connect to the Wayland display \"wayland-1\""},
        {{"wayland", "", ""}, "cannot connect to the Wayland display \"wayland-0\""},
        {{"wayland-egl", ":7", "tt"}, "cannot connect to the Wayland display \"tt\""},
        {{"", ":7", "", "windows"},
         "cannot start on this desktop (Qt's \"windows\" window system): install it again"},
        {{"nonexistent", ":7", ""},
         "cannot start the window-system plugin \"nonexistent\" named by QT_QPA_PLATFORM: "
         "unset QT_QPA_PLATFORM"},
    };
    for (const Sentence& c : cases) {
        const QString sentence = cannotStartSentence(c.env);
        EXPECT_TRUE(sentence.contains(c.says)) << sentence.toStdString();
        // One sentence: the program's name first, one line, one full stop.
        EXPECT_TRUE(sentence.startsWith("Torvane Tallimar ")) << sentence.toStdString();
        EXPECT_FALSE(sentence.contains('\n')) << sentence.toStdString();
        EXPECT_EQ(sentence.count('.'), 1) << sentence.toStdString();
        EXPECT_TRUE(sentence.endsWith('.')) << sentence.toStdString();
    }
}

} // namespace
