// The program on the screens users have: small, large, and scaled by the
// desktop. On each, the main window's close and find buttons and the rows of
// a search for 66 lie on the screen, and the find button works when clicked
// where the user sees it. At a scale the pictures are resampled, so places
// are read from the window system and the rows by their black ink.
//
// A 640 x 480 screen is shorter than the main window (517 pixels): the window
// opens with its top on the screen, and the user lifts it with the right
// button to reach the find button; the results window shows rows 1 to 6.
#include "desktop.h"

#include <gtest/gtest.h>

namespace {

// Places in the windows as designed, in the windows' own pixels.
constexpr QRect CloseButton{504, 8, 15, 15};
constexpr QRect FindButton{312, 464, 128, 39};
constexpr QRect KeyboardTab{8, 360, 182, 56};
constexpr QPoint Panel{208, 104};
constexpr QRect Alif{248, 56, 48, 51}, Lam{8, 112, 51, 52}, Ha{56, 56, 51, 51};
// Row i's Names stand within the widest pair's span, 61 pixels high at most.
QRect NameRow(int i) {
    return {133, 76 + 66 * (i - 1), 217, 61};
}

// A window on the screen: where its client area is and how much larger than
// designed the desktop draws it.
struct Seen {
    QRect client;
    QSize designed;
    double scale() const { return double(client.width()) / designed.width(); }
    QRect onScreen(QRect r) const {
        const double s = scale();
        return QRectF(client.x() + r.x() * s, client.y() + r.y() * s, r.width() * s, r.height() * s)
            .toAlignedRect();
    }
    QPoint centreOf(QRect r) const { return onScreen(r).center(); }
};

struct Case {
    const char* name;
    QSize screen;
    const char* scale; // QT_SCALE_FACTOR, or nullptr for none
    bool designed;     // large enough for the designed places
    int lift;          // how far the user drags the main window up first
    int rows;          // rows of the results on the screen
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

bool hasInk(const QImage& screen, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 60)
                return true;
    return false;
}

class Screens : public testing::TestWithParam<Case> {
protected:
    Screens() : desktop(GetParam().screen) {}

    void TearDown() override {
        if (HasFailure())
            std::cerr << "last screen: "
                      << desktop
                             .saveLastScreenshot(
                                 QStringLiteral("e2e-screens-%1").arg(GetParam().name))
                             .toStdString()
                      << '\n';
    }

    void click(QPoint at) { desktop.click(at.x(), at.y()); }

    Desktop desktop;
};

TEST_P(Screens, EveryControlOfASearchIsOnTheScreenAndTheFindButtonWorks) {
    const Case& c = GetParam();
    ASSERT_TRUE(desktop.ready());
    QStringList settings;
    if (c.scale)
        settings << QStringLiteral("QT_SCALE_FACTOR=%1").arg(c.scale);
    ASSERT_TRUE(desktop.startProgram(settings));
    const QRect screen(QPoint(0, 0), c.screen);

    const QString mainId = desktop.waitForWindow("Melkrin Tallimar", 20000);
    ASSERT_FALSE(mainId.isEmpty());
    Seen main{desktop.windowGeometry(mainId), {529, 517}};
    EXPECT_TRUE(screen.contains(main.client.topLeft()));
    EXPECT_TRUE(screen.contains(main.onScreen(CloseButton))) << c.name;
    EXPECT_EQ(screen.contains(main.onScreen(FindButton)), c.lift == 0) << c.name;
    if (c.designed) {
        EXPECT_EQ(main.client, QRect(240, 138, 529, 517));
    }
    if (c.lift > 0) {
        // The header is the window's own surface, off every control.
        const QPoint grab = main.centreOf({96, 46, 8, 8});
        desktop.press(grab.x(), grab.y(), 3);
        desktop.moveTo(grab.x(), grab.y() - c.lift);
        const int lifted = main.client.y() - c.lift;
        EXPECT_TRUE(desktop.waitUntil(
            [&](const QImage&) { return desktop.windowGeometry(mainId).y() == lifted; }));
        desktop.release(grab.x(), grab.y() - c.lift, 3);
        main.client = desktop.windowGeometry(mainId);
        EXPECT_TRUE(screen.contains(main.onScreen(FindButton))) << "lifted " << main.client.y();
    }

    click(main.centreOf(KeyboardTab));
    // The keyboard is up once alif's letter is drawn on its key.
    ASSERT_TRUE(desktop.waitUntil(
        [&](const QImage& s) { return hasInk(s, main.onScreen(Alif.translated(Panel))); }));
    for (QRect key : {Alif, Lam, Lam, Ha})
        click(main.centreOf(key.translated(Panel)));
    click(main.centreOf(FindButton));

    const QString resultsId = desktop.waitForWindow("Your Tallimar");
    ASSERT_FALSE(resultsId.isEmpty()) << "the find button did nothing";
    const Seen results{desktop.windowGeometry(resultsId), {407, 590}};
    EXPECT_NEAR(results.scale(), main.scale(), 0.01);
    if (c.designed) {
        EXPECT_EQ(results.client, QRect(294, 85, 407, 590));
    }
    EXPECT_TRUE(screen.contains(results.client.topLeft()));
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(screen.contains(results.onScreen(NameRow(i))), i <= c.rows) << "row " << i;
    // Value 66 has seven matches: every row in view carries a Name.
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        for (int i = 1; i <= c.rows; ++i)
            if (!hasInk(s, results.onScreen(NameRow(i)) & screen))
                return false;
        return true;
    })) << "not every row shows its Name";
}

INSTANTIATE_TEST_SUITE_P(Desktops, Screens,
                         testing::Values(Case{"Large", {1600, 1200}, nullptr, true, 0, 7},
                                         Case{"Laptop125", {1366, 768}, "1.25", false, 0, 7},
                                         Case{"Netbook", {1024, 600}, nullptr, false, 0, 7},
                                         Case{"Vga", {640, 480}, nullptr, false, 40, 6},
                                         Case{"FullHd200", {1920, 1080}, "2", false, 0, 7}),
                         [](const testing::TestParamInfo<Case>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
