// The About box with its turning emblem, the About-programmer window, and how
// the main window's About button opens them.
#include "assets/identity.h"
#include "fake_services.h"
#include "forms/Aboutfrm.h"
#include "forms/BookForm.h"
#include "forms/Startup.h"
#include "forms/frmAbout.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QTest>
#include <map>
#include <memory>

using tt::forms::Aboutfrm;
using tt::forms::frmAbout;
using tt::forms::Startup;
using tt::platform::ImageList;
using tt::platform::Picture;
using tt::platform::PictureBox;

namespace {

constexpr int WaitLimit = 10000; // only a guard against a wait that never ends
constexpr int Frames = 27;
constexpr int Cycle = 52; // down from 27 to 1 and up again

void activate(QWidget* window) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window, &event);
}

// The AniL picture a box shows, by identity; 0 when it shows none of them.
int shownFrame(const PictureBox* box) {
    const ImageList aniL("AniL");
    for (int n = 1; n <= Frames; ++n)
        if (box->shows(aniL.picture(n)))
            return n;
    return 0;
}

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// A click where the user clicks: the window system hands it to whatever lies
// at that point of the window.
void clickAt(QWidget* window, QPoint point) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

class AboutBox : public FakeServicesFixture {
protected:
    // Drives the animation by hand and returns the frames the emblem showed.
    std::vector<int> tick(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            emit box.Timer1()->tick();
            shown.push_back(shownFrame(box.AllahImg()));
            EXPECT_EQ(box.aniFrame(), shown.back());
        }
        return shown;
    }
    void showAndWait() {
        box.showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    Aboutfrm box;
};

TEST_F(AboutBox, CreatedStillWithTheDesignedEmblem) {
    EXPECT_FALSE(box.Timer1()->running());
    EXPECT_EQ(box.Timer1()->interval(), 0);
    EXPECT_TRUE(box.AllahImg()->shows(Picture("AllahImg")));
    EXPECT_EQ(shownFrame(box.AllahImg()), 0);
}

TEST_F(AboutBox, ShowingStartsTheTimerAndTheEmblemTurns) {
    showAndWait();
    EXPECT_TRUE(box.Timer1()->running());
    EXPECT_EQ(box.Timer1()->interval(), 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownFrame(box.AllahImg()) != 0; }, WaitLimit));
}

// The emblem runs down from 14 to 1, up to 27 and down again, whether or not
// the box is on screen.
class AboutCycle : public AboutBox, public testing::WithParamInterface<bool> {};

TEST_P(AboutCycle, RunsBackAndForthThroughAllFrames) {
    if (GetParam())
        showAndWait();
    activate(&box);
    const std::vector<int> shown = tick(2 * Cycle);

    // Turning points, counted in ticks since the activation.
    const std::map<int, int> expected = {{1, 13},  {2, 12},  {13, 1},  {14, 2},  {15, 3},
                                         {39, 27}, {40, 26}, {52, 14}, {53, 13}, {65, 1},
                                         {66, 2},  {91, 27}, {92, 26}, {104, 14}};
    for (auto [t, frame] : expected)
        EXPECT_EQ(shown[static_cast<std::size_t>(t - 1)], frame) << "tick " << t;

    int previous = 14;
    std::map<int, int> perCycle;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], 1);
        EXPECT_LE(shown[i], Frames);
        EXPECT_EQ(std::abs(shown[i] - previous), 1) << "tick " << i + 1;
        if (i >= Cycle) {
            EXPECT_EQ(shown[i], shown[i - Cycle]) << "tick " << i + 1;
        } else {
            ++perCycle[shown[i]];
        }
        previous = shown[i];
    }
    // The ends are shown once a cycle, every other frame twice.
    for (int n = 1; n <= Frames; ++n)
        EXPECT_EQ(perCycle[n], n == 1 || n == Frames ? 1 : 2) << "frame " << n;
}

INSTANTIATE_TEST_SUITE_P(HiddenOrShown, AboutCycle, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Shown" : "Hidden");
                         });

TEST_F(AboutBox, EveryActivationRestartsFromFourteenRunningDown) {
    activate(&box);
    for (int before : {0, 5, 13, 14, 30, 51}) {
        tick(before);
        activate(&box);
        EXPECT_EQ(box.aniFrame(), 14);
        EXPECT_EQ(box.aniStep(), -1);
        EXPECT_EQ(tick(2), (std::vector<int>{13, 12})) << "after " << before << " ticks";
    }
}

TEST_F(AboutBox, HiddenBoxHasNoRunningTimer) {
    showAndWait();
    box.hide();
    EXPECT_FALSE(box.Timer1()->running());
    EXPECT_EQ(box.Timer1()->interval(), 10);
    // An activation the window system reports late, after the hiding.
    activate(&box);
    EXPECT_FALSE(box.Timer1()->running());
    EXPECT_EQ(box.aniFrame(), 14);
    box.showWindow();
    EXPECT_TRUE(box.Timer1()->running());
}

// Put away, the box keeps only the frame its emblem shows; shown again, it
// turns on through frames decoded anew. (Its timer runs on the real clock,
// so the frames are read from the box rather than foretold.)
TEST_F(AboutBox, PutAwayItKeepsOnlyTheFrameItShows) {
    showAndWait();
    tick(3);
    const ImageList aniL("AniL");
    const int shown = box.aniFrame();
    const int notShown = shown > Frames / 2 ? 1 : Frames;
    const qint64 shownKey = aniL.picture(shown).cacheKey();
    const qint64 notShownKey = aniL.picture(notShown).cacheKey();
    box.hide();
    EXPECT_EQ(aniL.picture(shown).cacheKey(), shownKey);
    EXPECT_NE(aniL.picture(notShown).cacheKey(), notShownKey);
    showAndWait();
    for (int frame : tick(2))
        EXPECT_NE(frame, 0) << "the emblem shows no AniL frame";
}

// A box put away and shown again, on a clock the test moves: the box's timer
// ticks as the clock passes its ticks. The reference box is never shown, so
// its timer stays paused; the test ticks it by hand.
struct AwayCase {
    const char* name;
    int ticksBefore; // ticks between activation and hiding
    int sinceTick;   // milliseconds from the last of them to the hiding
    int away;        // milliseconds hidden
    int ticksMissed; // ticks a timer left running would have given meanwhile
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutAway : public AboutBox, public testing::WithParamInterface<AwayCase> {
protected:
    void SetUp() override {
        AboutBox::SetUp();
        alsoInForce({.clock = &clock, .ticks = &clock});
    }
    // Lets time pass up to the box's next tick, count times: a tick a
    // resumed timer gives early, on the beat it kept, counts as one.
    void tickOnTime(int count) {
        for (int i = 0; i < count; ++i) {
            const int frame = box.aniFrame();
            for (int ms = 0; ms < 10 && box.aniFrame() == frame; ++ms)
                clock.advance(1);
            EXPECT_NE(box.aniFrame(), frame) << "no tick within 10 ms";
        }
    }
    // The box whose timer never stopped: the same ticks, and those missed.
    void tickReference(int count) {
        for (int i = 0; i < count; ++i)
            emit reference.Timer1()->tick();
    }
    void expectSameAsReference(const char* when) {
        EXPECT_EQ(box.aniFrame(), reference.aniFrame()) << when;
        EXPECT_EQ(box.aniStep(), reference.aniStep()) << when;
        EXPECT_EQ(shownFrame(box.AllahImg()), shownFrame(reference.AllahImg())) << when;
    }
    void awayFor(int sinceTick, int away) {
        clock.advance(sinceTick);
        box.hide();
        EXPECT_FALSE(box.Timer1()->running());
        clock.advance(away);
        box.show();
        EXPECT_TRUE(box.Timer1()->running());
    }

    tt::platform::ManualClock clock;
    Aboutfrm reference;
};

TEST_P(AboutAway, ShownAgainWhereTheRunningTimerWouldBe) {
    const AwayCase& c = GetParam();
    box.show();
    activate(&box);
    activate(&reference);
    tickOnTime(c.ticksBefore);
    tickReference(c.ticksBefore);

    awayFor(c.sinceTick, c.away);
    tickReference(c.ticksMissed);
    expectSameAsReference("shown without activation");

    // Ten milliseconds away always hold exactly one tick, whatever the
    // rhythm the box had reached.
    awayFor(4, 6);
    tickReference(1);
    expectSameAsReference("shown again");
    tickOnTime(1);
    tickReference(1);
    expectSameAsReference("a tick later");

    // 43 milliseconds after a tick: four ticks. Activation resets the count
    // but leaves the frame last shown until the next tick.
    awayFor(3, 40);
    tickReference(4);
    activate(&box);
    activate(&reference);
    expectSameAsReference("shown with activation");
    EXPECT_EQ(box.aniFrame(), 14);
    EXPECT_EQ(tick(1), (std::vector<int>{13}));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, AboutAway,
    testing::Values(AwayCase{"NoWait", 5, 0, 0, 0}, AwayCase{"LessThanATick", 5, 3, 6, 0},
                    AwayCase{"OneTick", 5, 0, 10, 1}, AwayCase{"TickDueWhileAway", 5, 7, 3, 1},
                    AwayCase{"AtTheLowerTurn", 13, 0, 10, 1},
                    AwayCase{"JustShortOfACycle", 20, 0, 510, 51},
                    AwayCase{"ACycle", 20, 9, 520, 52},
                    AwayCase{"ACycleBeforeAnyTick", 0, 0, 520, 52},
                    AwayCase{"TenThousandTicks", 7, 4, 100000, 10000}),
    [](const testing::TestParamInfo<AwayCase>& param) { return std::string(param.param.name); });

struct ClickCase {
    const char* name;
    std::function<QPoint(Aboutfrm&)> where;
    bool staysOpen;
    int webPages;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutClick : public AboutBox, public testing::WithParamInterface<ClickCase> {};

TEST_P(AboutClick, OpensThePageHidesOrDoesNothing) {
    const ClickCase& c = GetParam();
    showAndWait();
    activate(&box);
    tick(3);
    const int frame = box.aniFrame();
    clickAt(&box, c.where(box));
    EXPECT_EQ(box.isVisible(), c.staysOpen);
    EXPECT_EQ(fake.webPages.size(), c.webPages);
    for (const QString& page : fake.webPages)
        EXPECT_EQ(page, QString::fromUtf8(tt::assets::MakersWebPage));
    EXPECT_EQ(box.aniFrame(), frame);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AboutClick,
    testing::Values(
        ClickCase{"WebAddress", [](Aboutfrm& b) { return b.Label1()->geometry().center(); }, true,
                  1},
        ClickCase{"Emblem", [](Aboutfrm& b) { return b.AllahImg()->geometry().center(); }, true, 0},
        ClickCase{"Background", [](Aboutfrm&) { return QPoint(300, 240); }, false, 0},
        ClickCase{"BackgroundCorner", [](Aboutfrm&) { return QPoint(2, 2); }, false, 0}),
    [](const testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.name); });

class AboutProgrammer : public FakeServicesFixture {
protected:
    frmAbout window;
};

TEST_F(AboutProgrammer, ShowsOnlyTheCard) {
    EXPECT_EQ(window.size(), QSize(458, 198));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    const QImage picture = pixels(Picture("frmAbout"));
    ASSERT_EQ(picture.size(), QSize(458, 250));
    EXPECT_EQ(pixels(window.grab()), picture.copy(0, 0, 458, 198));
}

class ProgrammerClick : public AboutProgrammer, public testing::WithParamInterface<QPoint> {};

TEST_P(ProgrammerClick, AnywhereHidesIt) {
    window.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    clickAt(&window, GetParam());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fake.webPages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Points, ProgrammerClick,
                         testing::Values(QPoint(0, 0), QPoint(229, 99), QPoint(457, 197),
                                         QPoint(400, 60)));

// Escape hides each About window as a click does; other keys leave it up.
TEST_F(AboutProgrammer, EscapeHidesIt) {
    window.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fake.webPages.isEmpty());
}

TEST_F(AboutBox, EscapeHidesIt) {
    showAndWait();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(fake.webPages.isEmpty());
}

// Whatever acts on a click shows the pointing hand; the background does too,
// as a click on it hides the box.
TEST_F(AboutBox, TheWebAddressShowsAPointingHand) {
    EXPECT_EQ(box.Label1()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.Picture1()->cursor().shape(), Qt::PointingHandCursor);
}

// The About windows as the main window's About button opens them.
class AboutWindows : public FakeServicesFixture {
protected:
    Startup startup{[]() -> tt::forms::BookForm* { return nullptr; }};
};

TEST_F(AboutWindows, SecondOpeningShowsTheSameTwoWindowsProgrammerOnTop) {
    std::vector<std::pair<Aboutfrm*, frmAbout*>> opened;
    for (int round = 0; round < 2; ++round) {
        startup.showAbout();
        Aboutfrm* box = startup.aboutBox();
        frmAbout* programmer = startup.aboutProgrammer();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(programmer, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(programmer)) << "round " << round;
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(QApplication::topLevelAt(programmer->geometry().center()), programmer);
        opened.emplace_back(box, programmer);
        // Put both away as the user does, then open them again.
        clickAt(programmer, QPoint(10, 10));
        clickAt(box, QPoint(300, 240));
        ASSERT_FALSE(programmer->isVisible());
        ASSERT_FALSE(box->isVisible());
    }
    EXPECT_EQ(opened[1], opened[0]);
}

TEST_F(AboutWindows, BoxActivatedAgainAfterTheProgrammerWindowRestarts) {
    startup.showAbout();
    Aboutfrm* box = startup.aboutBox();
    ASSERT_TRUE(QTest::qWaitForWindowActive(startup.aboutProgrammer()));
    clickAt(startup.aboutProgrammer(), QPoint(100, 100));
    ASSERT_FALSE(startup.aboutProgrammer()->isVisible());
    // Stopped, so only the ticks below move it: up past the turn at 1.
    box->Timer1()->setInterval(0);
    for (int i = 0; i < 2 * Cycle && (box->aniStep() != 1 || box->aniFrame() < 5); ++i)
        emit box->Timer1()->tick();
    ASSERT_EQ(box->aniStep(), 1);
    // What the activation left, before any tick moves it on.
    std::vector<std::pair<int, int>> atActivation;
    QObject::connect(box, &PictureBox::activated,
                     [&] { atActivation.emplace_back(box->aniFrame(), box->aniStep()); });
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    ASSERT_FALSE(atActivation.empty());
    EXPECT_EQ(atActivation.back(), std::make_pair(14, -1));
}

} // namespace
