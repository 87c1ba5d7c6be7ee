// The splash window and the start-up: the splash comes first, the main window
// follows after half a second, and the main window's activation puts the
// splash away.
#include "fake_services.h"
#include "forms/Aboutfrm.h"
#include "forms/BookForm.h"
#include "forms/Logo.h"
#include "forms/Startup.h"
#include "platform/clocks.h"
#include "platform/environment.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using C = tt::assets::BookFormControl;

using tt::forms::BookForm;
using tt::forms::Logo;
using tt::forms::Startup;
using tt::platform::Picture;
using tt::platform::PictureBox;

namespace {

constexpr int WaitLimit = 10000; // only a guard against a wait that never ends

void activate(QWidget* window) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window, &event);
}

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Swallows the activation of one window, as a window system does that keeps
// a new window from taking the focus.
class ActivationBlocker : public QObject {
public:
    explicit ActivationBlocker(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == window_ && event->type() == QEvent::WindowActivate;
    }

private:
    QWidget* window_;
};

// The splash and the About box share one look: the same picture layout, the
// emblem near the top-left corner and the web address in red.
struct LookCase {
    const char* name;
    std::function<std::unique_ptr<PictureBox>()> make;
    const char* picture;
    QPoint emblem;
    QPoint label;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashLook : public FakeServicesFixture, public testing::WithParamInterface<LookCase> {};

TEST_P(SplashLook, ShowsItsPictureEmblemAndAddressAsLaidOut) {
    const LookCase& c = GetParam();
    std::unique_ptr<PictureBox> window = c.make();
    auto* picture1 = window->findChild<PictureBox*>();
    ASSERT_NE(picture1, nullptr);
    // The emblem, and the address: a label whose text is a picture.
    PictureBox* emblem = nullptr;
    PictureBox* label = nullptr;
    for (auto* child : picture1->findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
        (child->shows(Picture("WebAddress")) ? label : emblem) = child;
    ASSERT_NE(emblem, nullptr);
    ASSERT_NE(label, nullptr);

    EXPECT_EQ(window->size(), QSize(336, 266));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool)); // no taskbar button
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(picture1->geometry(), QRect(0, 0, 336, 266));
    EXPECT_TRUE(picture1->shows(Picture(c.picture)));
    EXPECT_EQ(picture1->unit(), tt::assets::Unit::Pixels);
    EXPECT_EQ(emblem->geometry(), QRect(c.emblem, QSize(51, 50)));
    EXPECT_TRUE(emblem->shows(Picture("AllahImg")));
    EXPECT_EQ(label->geometry(), QRect(c.label, QSize(97, 25)));
    EXPECT_EQ(label->accessibleName(), "www.example.org");
    // Its clear ground lets the picture under it be drawn first.
    EXPECT_FALSE(label->testAttribute(Qt::WA_OpaquePaintEvent));

    // What the user sees: the picture, with the emblem at its place.
    const QImage seen = pixels(window->grab());
    EXPECT_EQ(seen.copy(QRect(c.emblem, QSize(51, 50))), pixels(Picture("AllahImg")));
    const QImage back = pixels(Picture(c.picture));
    for (QPoint p : {QPoint(5, 5), QPoint(300, 20), QPoint(200, 250), QPoint(100, 150)})
        EXPECT_EQ(seen.pixel(p), back.pixel(p)) << p.x() << "," << p.y();
    // The address is drawn in red over the picture, which shows round its
    // letters.
    const QImage address = seen.copy(label->geometry());
    QImage over = back.copy(label->geometry());
    QPainter(&over).drawPixmap(0, 0, Picture("WebAddress"));
    EXPECT_EQ(address, over);
    bool red = false;
    for (int y = 0; y < address.height() && !red; ++y)
        for (int x = 0; x < address.width() && !red; ++x) {
            const QColor px = address.pixelColor(x, y);
            red = px.red() > 200 && px.green() < 80 && px.blue() < 80;
        }
    EXPECT_TRUE(red);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SplashLook,
    testing::Values(LookCase{"Logo", [] { return std::unique_ptr<PictureBox>(new Logo); }, "Logo",
                             QPoint(18, 14), QPoint(160, 104)},
                    LookCase{"Aboutfrm",
                             [] { return std::unique_ptr<PictureBox>(new tt::forms::Aboutfrm); },
                             "Aboutfrm", QPoint(16, 14), QPoint(152, 104)}),
    [](const testing::TestParamInfo<LookCase>& param) { return std::string(param.param.name); });

class SplashWait : public FakeServicesFixture {
protected:
    SplashWait() {
        QObject::connect(&logo, &Logo::waitOver, [this] {
            ++overs;
            overAfter = sinceStart.elapsed();
        });
    }
    bool waitForOver() {
        return QTest::qWaitFor([this] { return overs > 0; }, WaitLimit);
    }

    Logo logo;
    QElapsedTimer sinceStart;
    int overs = 0;
    qint64 overAfter = -1;
};

// The activation starts the half second and returns at once; the main window
// is called for no sooner than half a second later.
TEST_F(SplashWait, ActivationStartsHalfASecondAfterWhichTheMainWindowComes) {
    sinceStart.start();
    activate(&logo);
    EXPECT_EQ(overs, 0);
    ASSERT_TRUE(waitForOver());
    EXPECT_EQ(overs, 1);
    EXPECT_GE(overAfter, Logo::WaitMilliseconds);
}

// The main window is made ready within the half second, which counts from
// the wait's beginning: however long the making takes, the main window is
// called for half a second after the wait began, and never while it is
// still being made.
class SplashWaitWhilePreparing : public SplashWait, public testing::WithParamInterface<int> {
protected:
    tt::platform::ManualClock clock;
    const tt::platform::EnvironmentScope scope{{.clock = &clock, .ticks = &clock}};
};

TEST_P(SplashWaitWhilePreparing, TheHalfSecondCountsFromTheWaitsBeginning) {
    const int preparing = GetParam();
    int oversWhilePreparing = -1;
    QObject::connect(&logo, &Logo::waitBegun, [&] {
        clock.advance(preparing);
        oversWhilePreparing = overs;
    });
    activate(&logo);
    ASSERT_EQ(oversWhilePreparing, 0);
    const int left = Logo::WaitMilliseconds - preparing;
    if (left > 0) {
        EXPECT_EQ(overs, 0);
        clock.advance(left - 1);
        EXPECT_EQ(overs, 0) << "a millisecond early";
        clock.advance(1);
    }
    EXPECT_EQ(overs, 1);
    clock.advance(2 * Logo::WaitMilliseconds);
    EXPECT_EQ(overs, 1);
}

INSTANTIATE_TEST_SUITE_P(MillisecondsOfPreparation, SplashWaitWhilePreparing,
                         testing::Values(0, 1, 300, 499, 500, 800));

TEST_F(SplashWait, WindowEventsRunDuringTheWait) {
    int ticks = 0;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (overs == 0)
            ++ticks;
    });
    during.start(20);
    activate(&logo);
    ASSERT_TRUE(waitForOver());
    EXPECT_GT(ticks, 0);
}

// A wait begun again would end a whole wait later: the test looks for twice
// that long, so even a late timer is seen.
TEST_F(SplashWait, ShownSplashWaitsOnceThoughActivatedAndPaintedAgain) {
    QSignalSpy begun(&logo, &Logo::waitBegun);
    sinceStart.start();
    logo.showWindow();
    ASSERT_TRUE(waitForOver());
    EXPECT_GE(overAfter, Logo::WaitMilliseconds);
    activate(&logo);
    logo.hide();
    logo.show();
    logo.Picture1()->repaint();
    EXPECT_FALSE(QTest::qWaitFor([this] { return overs > 1; }, 2 * Logo::WaitMilliseconds));
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(begun.size(), 1);
}

TEST_F(SplashWait, StartsWithoutActivationOnceShownAndPainted) {
    ActivationBlocker blocker(&logo);
    sinceStart.start();
    logo.showWindow();
    ASSERT_TRUE(waitForOver());
    EXPECT_EQ(overs, 1);
    EXPECT_GE(overAfter, Logo::WaitMilliseconds);
}

// Its paints kept from the splash, as when the window manager lost the
// splash's map request.
class PaintBlocker : public QObject {
public:
    explicit PaintBlocker(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == widget_ && event->type() == QEvent::Paint;
    }

private:
    QWidget* widget_;
};

TEST_F(SplashWait, ANeverSeenSplashWaitsAllTheSameAfterABound) {
    ActivationBlocker activation(&logo);
    PaintBlocker paints(logo.Picture1());
    logo.showWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(overs, 0) << "the splash did not wait to be seen";
    ASSERT_TRUE(waitForOver()) << "the main window never comes";
    EXPECT_EQ(overs, 1);
}

TEST_F(SplashWait, LabelReactsToNothing) {
    logo.showWindow();
    ASSERT_TRUE(waitForOver());
    QTest::mouseClick(logo.windowHandle(), Qt::LeftButton, {}, logo.Label1()->geometry().center());
    EXPECT_TRUE(fake.webPages.isEmpty());
    EXPECT_TRUE(logo.isVisible());
}

// The program's start: the splash, then after half a second the main window,
// whose activation takes the splash off the screen.
class StartUp : public FakeServicesFixture {
protected:
    StartUp()
        : startup([this] {
              if (!main) {
                  main = std::make_unique<BookForm>();
                  if (neverActivated)
                      blocker = std::make_unique<ActivationBlocker>(main.get());
              }
              main->show();
              main->raise();
              if (!neverActivated)
                  main->activateWindow();
              return main.get();
          }) {}

    bool mainActive() {
        return QTest::qWaitFor(
            [this] { return main && QApplication::activeWindow() == main.get(); }, WaitLimit);
    }

    // As a Wayland compositor without a seat, or a window manager that
    // keeps new windows from taking the focus, does with the main window.
    bool neverActivated = false;
    std::unique_ptr<BookForm> main;
    std::unique_ptr<ActivationBlocker> blocker;
    Startup startup;
};

TEST_F(StartUp, SplashFirstMainWindowAfterHalfASecondThenSplashHidden) {
    struct Sample {
        qint64 at;
        bool splash, mainShown;
    };
    std::vector<Sample> samples;
    QElapsedTimer clock;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        samples.push_back({clock.elapsed(), startup.logo().isVisible(), main && main->isVisible()});
    });
    clock.start();
    sampler.start(20);
    startup.start();
    EXPECT_TRUE(startup.logo().isVisible());
    EXPECT_EQ(startup.mainWindow(), nullptr);
    ASSERT_TRUE(mainActive());
    sampler.stop();

    EXPECT_EQ(startup.mainWindow(), main.get());
    EXPECT_FALSE(startup.logo().isVisible());
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(samples.front().splash);
    EXPECT_FALSE(samples.front().mainShown);
    for (const Sample& s : samples) {
        if (s.mainShown) {
            EXPECT_GE(s.at, Logo::WaitMilliseconds);
        }
    }
}

TEST_F(StartUp, TheSplashGoesWhenTheMainWindowIsShownThoughNeverActivated) {
    neverActivated = true;
    startup.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main && main->isVisible(); }, WaitLimit));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !startup.logo().isVisible(); }, WaitLimit));
    EXPECT_TRUE(main->isVisible());
}

TEST_F(StartUp, EveryActivationOfTheMainWindowHidesTheSplash) {
    startup.start();
    ASSERT_TRUE(mainActive());
    for (int round = 0; round < 2; ++round) {
        startup.logo().show();
        ASSERT_TRUE(startup.logo().isVisible());
        activate(main.get());
        EXPECT_FALSE(startup.logo().isVisible()) << "round " << round;
    }
}

TEST_F(StartUp, AboutButtonOfTheMainWindowOpensTheAboutWindows) {
    startup.start();
    ASSERT_TRUE(mainActive());
    EXPECT_EQ(startup.aboutBox(), nullptr);
    PictureBox* about = main->controls().box(C::About);
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                      about->mapTo(main.get(), about->rect().center()));
    ASSERT_NE(startup.aboutBox(), nullptr);
    ASSERT_NE(startup.aboutProgrammer(), nullptr);
    EXPECT_TRUE(startup.aboutBox()->isVisible());
    EXPECT_TRUE(startup.aboutProgrammer()->isVisible());
    EXPECT_FALSE(startup.logo().isVisible());
}

} // namespace
