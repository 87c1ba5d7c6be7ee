// The program as a user meets it: started on an X desktop, clicked with a real
// pointer, judged by what the screen shows at the places the windows stand.
#include "main_window.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace places;

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        ASSERT_TRUE(desktop.startProgram());
        ASSERT_TRUE(desktop.waitUntil(mainWindowShown, 20000))
            << "main window not shown; screen: " << saved("startup");
    }

    void TearDown() override {
        if (HasFailure())
            std::cerr << "last screen: " << saved("failure") << '\n';
    }

    std::string saved(const char* what) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        return desktop.saveLastScreenshot(QString("e2e-%1-%2").arg(info->name(), what))
            .toStdString();
    }

    void clickTab(int tab) { desktop.click(tabCentre(tab).x(), tabCentre(tab).y()); }

    void openKeyboard() {
        clickTab(5);
        ASSERT_TRUE(desktop.waitUntil(keyboardShown)) << "keyboard not shown";
    }

    void typeKey(const Key& k) { desktop.click(centreOf(k).x(), centreOf(k).y()); }

    void clickFind() { desktop.click(findButtonCentre().x(), findButtonCentre().y()); }

    Desktop desktop;
};

TEST(Startup, TheSplashComesFirstAndGoesOnceTheMainWindowIsUp) {
    Desktop fresh;
    ASSERT_TRUE(fresh.ready());
    ASSERT_TRUE(fresh.startProgram());
    const auto splashShown = [](const QImage& s) {
        return showsPart(s, "Logo", {0, 150, 336, 116}, Splash);
    };
    EXPECT_TRUE(fresh.waitUntil(splashShown, 20000)) << "splash never seen";
    EXPECT_TRUE(fresh.waitUntil(mainWindowShown, 20000));
    // The splash (captioned "Form1") is no longer mapped once the main window is up.
    EXPECT_TRUE(fresh.waitForWindowGone("Form1")) << "splash still shown";
}

// What a developer's desktop session puts in the environment of the
// programs it starts, the tests among them.
const std::pair<const char*, const char*> DevelopersSession[] = {
    {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"},
    {"AT_SPI_BUS_ADDRESS", "unix:path=/run/user/1000/at-spi/bus_0"},
    {"QT_SCALE_FACTOR", "1.5"},
    {"QT_QPA_PLATFORMTHEME", "gtk3"},
    {"QT_IM_MODULE", "ibus"},
    {"XMODIFIERS", "@im=ibus"},
    {"XDG_CURRENT_DESKTOP", "GNOME"},
    {"XDG_CONFIG_HOME", "/home/developer/.config"},
    {"GTK_MODULES", "gail:atk-bridge"},
};

// Sets those variables in this process while it lives, and then puts back
// what was there.
class InADevelopersSession {
public:
    InADevelopersSession() {
        for (const auto& [name, value] : DevelopersSession) {
            before_.emplace_back(name, qgetenv(name));
            qputenv(name, value);
        }
    }
    ~InADevelopersSession() {
        for (const auto& [name, value] : before_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> before_;
};

// The environment a running process was started with.
QProcessEnvironment EnvironmentOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    QProcessEnvironment env;
    if (!file.open(QIODevice::ReadOnly))
        return env;
    for (const QByteArray& entry : file.readAll().split('\0'))
        if (const qsizetype eq = entry.indexOf('='); eq > 0)
            env.insert(QString::fromLocal8Bit(entry.left(eq)),
                       QString::fromLocal8Bit(entry.mid(eq + 1)));
    return env;
}

// Run from a developer's desktop, the tests still give the program a bare
// machine's session: none of the developer's, a HOME of its own and no
// session bus, so that none is started for it either, which would write
// under HOME. Its windows stand where they are designed, unscaled.
TEST(Session, TheDevelopersDesktopSessionDoesNotReachTheProgram) {
    const InADevelopersSession developers;
    Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    ASSERT_FALSE(desktop.startToMainWindow().isEmpty());
    EXPECT_TRUE(desktop.waitUntil(mainWindowShown)) << "the main window is not at its place";
    const QProcessEnvironment seen = EnvironmentOf(desktop.programId());
    ASSERT_FALSE(seen.isEmpty());
    for (const auto& [name, value] : DevelopersSession)
        EXPECT_NE(seen.value(QLatin1String(name)), QLatin1String(value)) << name;
    EXPECT_EQ(seen.value("HOME"), desktop.home());
    EXPECT_EQ(seen.value("DBUS_SESSION_BUS_ADDRESS"), NoSessionBus);
    EXPECT_EQ(
        QDir(desktop.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

TEST_F(Program, ComposesANameRightToLeftAndShowsItsSevenNames) {
    openKeyboard();
    for (const Key& k : {Alif, Lam, Lam, Ha})
        typeKey(k);
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return stripShows({Ha, Lam, Lam, Alif}, s);
    })) << saved("strip");

    clickFind();
    ASSERT_FALSE(desktop.waitForWindow("Your Tallimar").isEmpty());
    EXPECT_TRUE(desktop.waitUntil([](const QImage& s) { return sevenNamesShown(s, Results); }))
        << saved("results");
}

TEST_F(Program, NoticesForAnEmptyNameAndForANameWithoutMatchesGoOnAClick) {
    openKeyboard();
    clickFind();
    const QString notice = desktop.waitForWindow("Form1");
    ASSERT_FALSE(notice.isEmpty());
    const QPoint corner = desktop.windowGeometry(notice).topLeft();
    const int x = corner.x(), y = corner.y();
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPicture(s, picture("NoAl/2"), x, y);
    })) << saved("empty-name");

    // The no-match notice, with the value it searched written under its
    // warning sign, right of its text.
    typeKey(Alif);
    clickFind();
    const QRect text(0, 0, 304, 119), underSign(304, 54, 60, 60);
    const QPoint at(x, y);
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPart(s, "NoAl/1", text, at) && !showsPart(s, "NoAl/1", underSign, at);
    })) << saved("no-match");

    desktop.click(x + 100, y + 60);
    EXPECT_TRUE(
        desktop.waitUntil([&](const QImage& s) { return !showsPart(s, "NoAl/1", text, at); }));
}

TEST_F(Program, DeletingALetterAsksFirstAndTheStripClosesUp) {
    openKeyboard();
    typeKey(Alif);
    typeKey(BaKey);
    ASSERT_TRUE(desktop.waitUntil([&](const QImage& s) { return stripShows({BaKey, Alif}, s); }));

    const auto answer = [&](const char* key) {
        desktop.click(Strip.x() + 8 + 24, Strip.y() + 25); // ba, the newest letter
        const QString box = desktop.waitForWindow("Torvane Tallimar");
        ASSERT_FALSE(box.isEmpty()) << "no question asked";
        // Typed keys, as a user types them: the question has the keyboard.
        desktop.xdotool({"key", key});
    };
    // Escape and Return answer No, the safer answer; Y answers Yes.
    for (const char* no : {"Escape", "Return"}) {
        answer(no);
        EXPECT_TRUE(desktop.waitForWindowGone("Torvane Tallimar")) << no;
        EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
            return stripShows({BaKey, Alif}, s);
        })) << no;
    }
    answer("y");
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return stripShows({Alif}, s) &&
               !showsPicture(s, keyPicture(BaKey), Strip.x() + 56, Strip.y());
    })) << saved("after-delete");
}

TEST_F(Program, EachSectionOpensAtItsFirstPageAndScrollsWhileTheArrowIsHeld) {
    const struct {
        int tab;
        const char* page;
    } sections[] = {{1, "Pics/1"}, {2, "Pics/8"}, {3, "Pics/9"}, {4, "Pics/10"}};
    for (const auto& section : sections) {
        clickTab(section.tab);
        EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
            return showsPart(s, section.page, {0, 0, 305, 393}, Panel);
        })) << "section "
            << section.tab << ": " << saved("section");
    }
    clickTab(2);
    ASSERT_TRUE(desktop.waitUntil([](const QImage& s) {
        return showsPart(s, "Pics/8", {0, 0, 305, 393}, Panel);
    }));
    const QPoint down = onMain(320 + 43, 504 + 5);
    desktop.press(down.x(), down.y());
    // Held, the page moves up 20 pixels a step; the up arrow then covers
    // the viewport's top rows, so the rows below it are compared.
    const bool scrolled = desktop.waitUntil([](const QImage& s) {
        const QImage page = picture("Pics/8");
        for (int shift = 20; shift + 393 <= page.height(); shift += 20)
            if (showsPicture(s, page.copy(0, shift + 8, 305, 380), Panel.x(), Panel.y() + 8))
                return true;
        return false;
    });
    desktop.release(down.x(), down.y());
    EXPECT_TRUE(scrolled) << saved("scroll");
}

TEST_F(Program, TheAboutButtonOpensTheAboutBoxWithTheProgrammersCardOnTop) {
    const QPoint about = aboutButtonCentre();
    desktop.click(about.x(), about.y());
    const QPoint card{(1024 - 458) / 2, (768 - 198) / 2};
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPart(s, "frmAbout", {0, 0, 458, 198}, card);
    })) << saved("card");
    desktop.click(card.x() + 10, card.y() + 10);
    // The About box under it: its lower part has no animated or text control.
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPart(s, "Aboutfrm", {0, 150, 336, 116}, Splash);
    })) << saved("about-box");
    desktop.click(Splash.x() + 300, Splash.y() + 240);
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return !showsPart(s, "Aboutfrm", {0, 150, 336, 116}, Splash);
    })) << saved("about-hidden");
}

// The font files and fontconfig caches a process has mapped: FreeType and
// fontconfig map every file they read, and keep it while a face is in use.
QStringList fontFilesMapped(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no maps of process %1)").arg(pid)};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString file = QString::fromUtf8(line.mid(path));
        if (file.contains(QLatin1String("/fonts/")) ||
            file.contains(QLatin1String("fontconfig/")) || file.endsWith(QLatin1String(".ttf")) ||
            file.endsWith(QLatin1String(".otf")) || file.endsWith(QLatin1String(".ttc")))
            found << file;
    }
    found.removeDuplicates();
    return found;
}

// A session draws every number and the web address from pictures: no font
// and no fontconfig file is opened until a tooltip (or a dialog) needs one.
// The pointer leaves each control at once, before a tooltip could come.
TEST_F(Program, ASessionOpensNoFontUntilATooltipNeedsOne) {
    const auto clickAway = [this](QPoint at) {
        desktop.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                         "1", "mousemove", "1", "1"});
    };
    clickAway(tabCentre(5));
    ASSERT_TRUE(desktop.waitUntil(keyboardShown)) << "keyboard not shown";
    clickAway(findButtonCentre());
    const QString notice = desktop.waitForWindow("Form1");
    ASSERT_FALSE(notice.isEmpty());
    const QPoint corner = desktop.windowGeometry(notice).topLeft();
    clickAway(centreOf(Alif));
    clickAway(findButtonCentre()); // no Name has the value 1: the notice says it
    QThread::msleep(500);
    clickAway(corner + QPoint(100, 60));
    ASSERT_TRUE(desktop.waitForWindowGone("Form1"));
    for (const Key& k : {Lam, Lam, Ha})
        clickAway(centreOf(k));
    clickAway(findButtonCentre());
    ASSERT_FALSE(desktop.waitForWindow("Your Tallimar").isEmpty());
    ASSERT_TRUE(desktop.waitUntil([](const QImage& s) { return sevenNamesShown(s, Results); }))
        << saved("results");
    clickAway(aboutButtonCentre());
    ASSERT_FALSE(desktop.waitForWindow("About Programmer").isEmpty());
    clickAway({(1024 - 458) / 2 + 10, (768 - 198) / 2 + 10});
    ASSERT_TRUE(desktop.waitForWindowGone("About Programmer"));
    ASSERT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPart(s, "Aboutfrm", {0, 150, 336, 116}, Splash);
    })) << saved("about-box");
    EXPECT_EQ(fontFilesMapped(desktop.programId()), QStringList{});

    // The meaning of a Name, the tooltip of its row below the About box, is
    // text in the desktop's font: now fonts come, and are seen to come.
    const QPoint seventhName = Results + QPoint(320, 66 * 7 + 30);
    desktop.moveTo(seventhName.x(), seventhName.y());
    QDeadlineTimer deadline(10000);
    while (fontFilesMapped(desktop.programId()).isEmpty() && !deadline.hasExpired())
        QThread::msleep(100);
    EXPECT_FALSE(fontFilesMapped(desktop.programId()).isEmpty()) << "a tooltip loaded no font";
}

TEST_F(Program, TheCloseButtonOpensTheMakersPageOnceAndEnds) {
    desktop.click(closeButtonCentre().x(), closeButtonCentre().y());
    EXPECT_EQ(desktop.waitForExit(10000), 0);
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

TEST_F(Program, ACloseRequestFromTheWindowManagerDoesTheSame) {
    const QString main = desktop.waitForWindow("Melkrin Tallimar");
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(desktop.sendCloseRequest(main));
    EXPECT_EQ(desktop.waitForExit(10000), 0);
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

} // namespace
