// Where the windows open on screens of every size: at their designed places
// where they fit, else moved the least distance onto the screen, never with
// their top-left corner off it. The screen's available area is a stand-in the
// test sets, as a desktop with task bars and a scale would report it.
#include "BookForm_fixture.h"
#include "forms/Logo.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "platform/onscreen.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

using tt::platform::clientPlace;
using tt::platform::UsualFrame;

class OnScreen : public BookFormTest {
protected:
    void SetUp() override {}
    void TearDown() override {
        form.reset();
        BookFormTest::TearDown();
    }
    void openOn(QRect area) {
        alsoInForce({.screenArea = [area](const QScreen*) { return area; }});
        BookFormTest::SetUp();
    }
};

TEST(ClientPlace, MovesAFrameTheLeastDistanceOntoTheArea) {
    const struct {
        QRect frame, area;
        QPoint expected;
    } cases[] = {
        {{240, 138, 529, 517}, {0, 0, 1600, 1200}, {240, 138}}, // fits: stays
        {{240, 138, 529, 517}, {0, 0, 1093, 614}, {240, 97}},   // bottom off: up
        {{700, 138, 529, 517}, {0, 0, 1093, 614}, {564, 97}},   // corner off: both
        {{-50, -20, 300, 200}, {0, 0, 800, 600}, {0, 0}},       // left and top off
        {{10, 10, 300, 200}, {64, 32, 736, 568}, {64, 32}},     // under task bars
        {{240, 138, 529, 517}, {0, 0, 640, 480}, {111, 0}},     // taller than the area
        {{290, 55, 415, 624}, {0, 0, 1024, 600}, {290, 0}},     // taller: top at the top
        {{100, 100, 700, 100}, {0, 0, 640, 480}, {0, 100}},     // wider: left at the left
        {{0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0}},           // exactly the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientPlace(c.frame, {}, c.area, 1.0), c.expected)
            << c.frame.x() << "," << c.frame.y() << " in " << c.area.width() << "x"
            << c.area.height();
}

// The frame is counted in device pixels, which the window manager draws
// whatever the program's scale; the places that come back are pixels, which
// Qt puts at device pixel round(pixel * ratio).
TEST(ClientPlace, CountsTheFrameInDevicePixelsAtAnyRatio) {
    const QMargins openbox(1, 22, 1, 1);
    const struct {
        const char* name;
        QRect client, area;
        double ratio;
        QPoint expected;
    } cases[] = {
        // 1366 x 768 at 125 % (767 device pixels counted whole): the results
        // window, 738 device pixels high and 761 framed, fits just above
        // the bottom edge.
        {"Laptop125", {294, 85, 407, 590}, {0, 0, 1093, 614}, 1.25, {294, 22}},
        // The same with a panel of 40 device pixels: 728 free, too few for
        // 761, so its title bar stays at the top.
        {"Laptop125Panel", {294, 85, 407, 590}, {0, 0, 1093, 582}, 1.25, {294, 18}},
        // Drawn smaller to fit 640 x 480 (ratio 0.77): 454 high, 477 framed.
        {"Vga", {294, 85, 407, 590}, {0, 0, 831, 623}, 0.77, {294, 31}},
        // 1920 x 1080 at 200 % with room: the designed place stands.
        {"FullHd200", {294, 85, 407, 590}, {0, 0, 960, 800}, 2.0, {294, 85}},
    };
    for (const auto& c : cases) {
        const QPoint place = clientPlace(c.client, openbox, c.area, c.ratio);
        EXPECT_EQ(place, c.expected) << c.name;
        // Where it fits, the frame lies in the area's device pixels.
        const int top = int(std::lround(place.y() * c.ratio)) - openbox.top();
        const int bottom =
            int(std::lround(place.y() * c.ratio)) + int(std::lround(590 * c.ratio)) + 1;
        EXPECT_GE(top, 0) << c.name;
        if (std::string_view(c.name) != "Laptop125Panel") {
            EXPECT_LE(bottom, int(c.area.height() * c.ratio)) << c.name;
        }
    }
}

// The ratio at which every window, frame included, fits the area; never more
// than the desktop's own.
TEST(FittingRatio, IsTheLargestAtWhichEveryWindowFits) {
    const tt::platform::WindowOnScreen windows[] = {
        {{529, 517}, {}},            // the main window, without a border
        {{407, 590}, {1, 22, 1, 1}}, // the results window, framed
    };
    const struct {
        QSize area;
        double ratio, expected;
    } cases[] = {
        {{1600, 1200}, 1.0, 1.0},                  // room to spare: unchanged
        {{640, 480}, 1.0, (480 - 23 - 2) / 590.0}, // the results window is the tallest
        {{1920, 1080}, 2.0, (1080 - 23 - 2) / 590.0},
        {{1366, 728}, 1.25, (728 - 23 - 2) / 590.0}, // a panel takes 40
        {{600, 1200}, 2.0, (600 - 2) / 529.0},       // narrow: the main window's width
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tt::platform::fittingRatio(c.area, windows, c.ratio), c.expected)
            << c.area.width() << "x" << c.area.height();
}

// The scale chosen at start for the program's windows on the screen's free
// area (here at ratio 1, with a usual frame round the results window): none
// where they fit, else the one in force shrunk, in hundredths rounded down.
TEST(ScaleFactorToFit, ShrinksTheScaleInForceJustEnoughForEveryWindow) {
    const struct {
        QRect area;
        const char* inForce;
        std::optional<QByteArray> expected;
    } cases[] = {
        {{0, 0, 1600, 1200}, "", std::nullopt},
        {{0, 0, 1024, 700}, "", std::nullopt},         // 590 + 34 fits in 700
        {{0, 0, 640, 480}, "", QByteArray("0.75")},    // (480 - 36) / 590
        {{0, 0, 640, 480}, "1.5", QByteArray("1.12")}, // the user's 1.5, times that
        {{0, 0, 1366, 560}, "", QByteArray("0.88")},   // (560 - 36) / 590
        {{0, 0, 100, 100}, "", std::nullopt},          // too small to read: as it is
    };
    for (const auto& c : cases) {
        const tt::platform::EnvironmentScope screen(
            {.screenArea = [&c](const QScreen*) { return c.area; }});
        EXPECT_EQ(tt::platform::scaleFactorToFit(c.inForce), c.expected)
            << c.area.width() << "x" << c.area.height() << " " << c.inForce;
    }
}

// The designed places: main window at (240, 138), results at (294, 85), the
// results window under a usual title bar until the window system tells.
struct Screen {
    const char* name;
    QRect area;
    QPoint main, results;
    friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
};

class Places : public OnScreen, public testing::WithParamInterface<Screen> {};

TEST_P(Places, TheMainAndResultsWindowsOpenOnTheScreen) {
    const Screen& s = GetParam();
    openOn(s.area);
    EXPECT_EQ(form->geometry().topLeft(), s.main);
    EXPECT_TRUE(s.area.contains(form->geometry()) || form->y() == s.area.y());

    openKeyboard();
    type({0, 11, 11, 4}); // alif lam lam ha: 66, seven matches
    QTest::mousePress(box(C::FindBtn), Qt::LeftButton);
    QTest::mouseRelease(box(C::FindBtn), Qt::LeftButton);
    tt::forms::ResultsForm* results = form->resultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->geometry().topLeft(), s.results);
    const QRect framed = results->geometry().marginsAdded(UsualFrame);
    EXPECT_GE(framed.left(), s.area.left());
    EXPECT_GE(framed.top(), s.area.top());
    EXPECT_LE(framed.right(), s.area.right());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Places,
    testing::Values(Screen{"Large", {0, 0, 1600, 1200}, {240, 138}, {294, 85}},
                    Screen{"Laptop125", {0, 0, 1093, 614}, {240, 97}, {294, 30}},
                    Screen{"Netbook", {0, 0, 1024, 600}, {240, 83}, {294, 30}},
                    Screen{"Vga", {0, 0, 640, 480}, {111, 0}, {229, 30}},
                    Screen{"FullHd200", {0, 0, 960, 540}, {240, 23}, {294, 30}},
                    Screen{"TaskBars", {300, 100, 1300, 1100}, {300, 138}, {304, 130}}),
    [](const testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

TEST_F(OnScreen, CentredWindowsStayCentredWhereTheyFitAndComeOnScreenWhereNot) {
    openOn({0, 0, 1600, 1200});
    tt::forms::Logo logo;
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((logo.geometry().center() - centre).manhattanLength(), 1);

    // A notice centred over a main window dragged towards the bottom right.
    form->move(700, 500);
    alsoInForce({.screenArea = [](const QScreen*) { return QRect(0, 0, 1024, 600); }});
    tt::forms::NoAl notice;
    notice.showWindow(form.get());
    EXPECT_EQ(notice.geometry(), QRect(1024 - 364, 600 - 119, 364, 119));
}

// A message box's size is known only as it opens; it opens over the window
// that asks, on the screen however far that window was dragged.
TEST_F(OnScreen, TheDeleteQuestionOpensOverItsWindowAndOnTheScreen) {
    const QRect area(0, 0, 1024, 600);
    openOn(area);
    const struct {
        QPoint owner;
        bool centred;
    } cases[] = {{{240, 40}, true}, {{800, 400}, false}, {{-300, -200}, false}};
    for (const auto& c : cases) {
        form->move(c.owner);
        QRect opened;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            opened = box->frameGeometry();
            box->done(QMessageBox::No);
        });
        EXPECT_FALSE(tt::platform::realServices().askYesNo(
            form.get(), QStringLiteral("Do you want to delete this character.")));
        EXPECT_TRUE(area.contains(opened)) << c.owner.x() << "," << c.owner.y();
        if (c.centred) {
            EXPECT_LE((opened.center() - form->geometry().center()).manhattanLength(), 4);
        }
    }
}

// Only the opening place is kept on the screen: the user may drag the main
// window partly off it, as before.
TEST_F(OnScreen, TheMainWindowsDragIsNotHeldOnTheScreen) {
    openOn({0, 0, 1024, 600});
    QPoint pointer;
    form->setPointerSource([&pointer] { return pointer; });
    const QPoint grab(100, 50);
    pointer = form->pos() + grab;
    QTest::mousePress(form.get(), Qt::RightButton, {}, grab);
    pointer += QPoint(700, 400);
    emit form->Timer2().tick();
    QTest::mouseRelease(form.get(), Qt::RightButton, {}, grab);
    EXPECT_EQ(form->pos(), QPoint(940, 483));
}

} // namespace
