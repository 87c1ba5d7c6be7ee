// The program on the screens users have: small, large, and scaled by the
// desktop. On each, the main window's close and find buttons and the rows of
// a search for 66 lie on the screen, and the find button works when clicked
// where the user sees it. At a scale the pictures are resampled, so places
// are read from the window system and the rows by their black ink.
//
// A screen shorter than a window (640 x 480 against the main window's 517
// pixels, or 1920 x 1080 at 200 %, where Qt sees 960 x 540, against the
// results window's 590) has the program draw every window smaller, so that
// each is whole on the screen. Under a real window manager (openbox), with
// its frames and a panel, every window of the program, frame included, lies
// inside the area the panel leaves free.
#include "desktop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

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
    const Seen main{desktop.windowGeometry(mainId), {529, 517}};
    EXPECT_TRUE(screen.contains(main.client)) << c.name;
    EXPECT_TRUE(screen.contains(main.onScreen(CloseButton))) << c.name;
    EXPECT_TRUE(screen.contains(main.onScreen(FindButton))) << c.name;
    if (c.designed) {
        EXPECT_EQ(main.client, QRect(240, 138, 529, 517));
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
    EXPECT_TRUE(screen.contains(results.client));
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(screen.contains(results.onScreen(NameRow(i)))) << "row " << i;
    // Value 66 has seven matches: every row carries a Name.
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        for (int i = 1; i <= 7; ++i)
            if (!hasInk(s, results.onScreen(NameRow(i)) & screen))
                return false;
        return true;
    })) << "not every row shows its Name";
}

INSTANTIATE_TEST_SUITE_P(Desktops, Screens,
                         testing::Values(Case{"Large", {1600, 1200}, nullptr, true},
                                         Case{"Laptop125", {1366, 768}, "1.25", false},
                                         Case{"Netbook", {1024, 600}, nullptr, false},
                                         Case{"Vga", {640, 480}, nullptr, false},
                                         Case{"FullHd200", {1920, 1080}, "2", false}),
                         [](const testing::TestParamInfo<Case>& p) {
                             return std::string(p.param.name);
                         });

// Under openbox, with or without a panel of 40 pixels at the bottom.
struct Managed {
    const char* name;
    QSize screen;
    const char* scale; // QT_SCALE_FACTOR, or nullptr for none
    int panel;
    friend void PrintTo(const Managed& c, std::ostream* os) { *os << c.name; }
};

// How far the screen differs from a picture, shrunk or grown to a place,
// there (the mean over the colour channels): a control drawn whole differs by
// less than 25, one drawn cut off or elsewhere by far more.
double differenceThere(const QImage& screen, QRect place, const QImage& picture) {
    const QImage want =
        picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    int counted = 0;
    // A pixel in from each edge, where resampling blends with the neighbours.
    for (int y = 1; y + 1 < place.height(); ++y)
        for (int x = 1; x + 1 < place.width(); ++x) {
            const QRgb a = screen.pixel(place.topLeft() + QPoint(x, y)), b = want.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
            ++counted;
        }
    return counted > 0 ? sum / (3.0 * counted) : 255;
}

class ManagedScreens : public testing::TestWithParam<Managed> {
protected:
    ManagedScreens() : desktop(GetParam().screen, true, GetParam().panel) {}

    void TearDown() override {
        if (HasFailure())
            std::cerr << "last screen: "
                      << desktop
                             .saveLastScreenshot(
                                 QStringLiteral("e2e-managed-%1").arg(GetParam().name))
                             .toStdString()
                      << '\n';
    }

    void click(QPoint at) { desktop.click(at.x(), at.y()); }

    // A window of the program, frame included, wholly in the free area.
    void expectWhole(const QString& title, const QRect& area) {
        const QString id = desktop.waitForWindow(title);
        ASSERT_FALSE(id.isEmpty()) << title.toStdString();
        const QRect client = desktop.windowGeometry(id);
        const QRect framed = client.marginsAdded(desktop.frameExtents(id));
        EXPECT_TRUE(area.contains(framed))
            << title.toStdString() << ": frame " << framed.x() << "," << framed.y() << " "
            << framed.width() << "x" << framed.height() << " in " << area.width() << "x"
            << area.height();
    }

    Desktop desktop;
};

TEST_P(ManagedScreens, EveryWindowOpensWholeInTheFreeAreaWithEveryControlDrawn) {
    const Managed& c = GetParam();
    ASSERT_TRUE(desktop.ready()) << "no X server, openbox or panel";
    const QRect area(0, 0, c.screen.width(), c.screen.height() - c.panel);
    ASSERT_EQ(desktop.workArea(), area);
    QStringList settings;
    if (c.scale)
        settings << QStringLiteral("QT_SCALE_FACTOR=%1").arg(c.scale);
    ASSERT_TRUE(desktop.startProgram(settings));

    const QString mainId = desktop.waitForWindow("Melkrin Tallimar", 20000);
    ASSERT_FALSE(mainId.isEmpty());
    expectWhole("Melkrin Tallimar", area);
    const Seen main{desktop.windowGeometry(mainId), {529, 517}};
    // The tabs, top to bottom, each drawn whole at its place.
    const char* tabs[] = {"OptList/5", "OptList/1", "OptList/3", "OptList/7", "OptList/9"};
    std::vector<double> differences;
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        differences.clear();
        for (int t = 0; t < 5; ++t)
            differences.push_back(
                differenceThere(s, main.onScreen({8, 104 + 64 * t, 182, 56}), picture(tabs[t])));
        return std::ranges::all_of(differences, [](double d) { return d < 25; });
    })) << "a tab is not drawn whole: "
        << testing::PrintToString(differences);

    // A search for 66: seven rows.
    click(main.centreOf(KeyboardTab));
    ASSERT_TRUE(desktop.waitUntil(
        [&](const QImage& s) { return hasInk(s, main.onScreen(Alif.translated(Panel))); }));
    for (QRect key : {Alif, Lam, Lam, Ha})
        click(main.centreOf(key.translated(Panel)));
    EXPECT_TRUE(area.contains(main.onScreen(FindButton)));
    click(main.centreOf(FindButton));
    const QString resultsId = desktop.waitForWindow("Your Tallimar");
    ASSERT_FALSE(resultsId.isEmpty()) << "the find button did nothing";
    expectWhole("Your Tallimar", area);
    const Seen results{desktop.windowGeometry(resultsId), {407, 590}};
    EXPECT_TRUE(desktop.waitUntil([&](const QImage& s) {
        for (int i = 1; i <= 7; ++i)
            if (!hasInk(s, results.onScreen(NameRow(i))))
                return false;
        // The credit line at the foot of the page.
        return area.contains(results.onScreen({120, 570, 280, 14}));
    })) << "not every row shows its Name, or the page's foot is hidden";

    // The delete question, over the main window once the results are closed.
    ASSERT_TRUE(desktop.sendCloseRequest(resultsId));
    ASSERT_TRUE(desktop.waitForWindowGone("Your Tallimar"));
    click(main.centreOf(QRect(8, 0, 48, 51).translated(Panel)));
    expectWhole("Torvane Tallimar", area);
    desktop.xdotool({"key", "Escape"});
    ASSERT_TRUE(desktop.waitForWindowGone("Torvane Tallimar"));

    // The About box with the programmer's card on top of it.
    click(main.centreOf({472, 8, 15, 15}));
    expectWhole("About Torvane Tallimar", area);
    expectWhole("About Programmer", area);
}

INSTANTIATE_TEST_SUITE_P(Openbox, ManagedScreens,
                         testing::Values(Managed{"Laptop125", {1366, 768}, "1.25", 0},
                                         Managed{"Laptop125Panel", {1366, 768}, "1.25", 40},
                                         Managed{"NetbookPanel", {1024, 600}, nullptr, 40},
                                         Managed{"Vga", {640, 480}, nullptr, 0},
                                         Managed{"FullHd200", {1920, 1080}, "2", 0}),
                         [](const testing::TestParamInfo<Managed>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
