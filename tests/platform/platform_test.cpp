// The layer the windows stand on: units, picture identity, picture boxes'
// mouse reports and drawing buffer, timers, the tone's samples.
#include "assets/catalogue.h"
#include "desktop_settings.h"
#include "platform/closerequests.h"
#include "platform/environment.h"
#include "platform/onscreen.h"
#include "platform/picturebox.h"
#include "platform/pictures.h"
#include "platform/tone.h"
#include "platform/units.h"
#include "platform/windowing.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace tt::platform;
using tt::assets::Unit;

namespace {

QPixmap solid(QSize size, QColor colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// A place carries its unit in its type, so a container in either unit puts a
// child where the place says; the container's own unit says only in which
// unit it reports the mouse.
class UnitsInAContainer : public testing::TestWithParam<Unit> {};

TEST_P(UnitsInAContainer, TwipsBecomePixelsOnceAndPixelsStayAsTheyAre) {
    PictureBox container;
    container.setUnit(GetParam());
    QWidget child(&container);
    Move(&child, Twips{1560}, Twips{5400});
    EXPECT_EQ(child.pos(), QPoint(104, 360));
    EXPECT_EQ(ToTwips(Left(&child)), Twips{1560});
    EXPECT_EQ(ToTwips(Top(&child)), Twips{5400});
    Move(&child, Twips{1000}, Twips{5400});
    EXPECT_EQ(child.x(), 67); // 66.67 pixels, to the nearest pixel
    setLeft(&child, Pixels{-40});
    setTop(&child, Pixels{0});
    EXPECT_EQ(child.pos(), QPoint(-40, 0));
    EXPECT_EQ(Left(&child), Pixels{-40});
}

TEST_P(UnitsInAContainer, TheMouseIsReportedInTheContainersUnit) {
    PictureBox container;
    container.setUnit(GetParam());
    container.resize(100, 100);
    container.show();
    QSignalSpy down(&container, &PictureBox::mouseDown);
    QTest::mousePress(&container, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&container, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_EQ(down.size(), 1);
    const qreal perPixel = GetParam() == Unit::Twips ? TwipsPerPixel : 1;
    EXPECT_EQ(down[0][1].toPointF(), QPointF(10, 20) * perPixel);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitsInAContainer, testing::Values(Unit::Twips, Unit::Pixels),
                         [](const auto& unit) {
                             return std::string(unit.param == Unit::Twips ? "Twips" : "Pixels");
                         });

TEST(Units, AWindowIsPlacedInTwipsOnTheScreen) {
    QWidget window;
    window.resize(100, 100);
    MoveWindow(&window, Twips{3600}, Twips{2070});
    EXPECT_EQ(window.geometry().topLeft(), QPoint(240, 138));
    EXPECT_EQ(WindowLeft(&window), Twips{3600});
    EXPECT_EQ(WindowTop(&window), Twips{2070});
}

// What a dying test child said. Under Wine its last words do not reach the
// test, so there only its stopping is checked.
const char* said(const char* pattern) {
#ifdef Q_OS_WIN
    (void)pattern;
    return "";
#else
    return pattern;
#endif
}

// A window that needs a control its design lacks, or has as another kind,
// stops at once and names it. Another window's control is not this one's,
// though its enumerator counts the same.
TEST(ControlsDeathTest, AMissingOrMistypedControlStopsWithItsName) {
    using tt::assets::BookFormControl;
    using tt::assets::ResultsFormControl;
    static_assert(static_cast<int>(BookFormControl::picFind) ==
                  static_cast<int>(ResultsFormControl::NamePic1));
    PictureBox window;
    Controls controls;
    controls.add(tt::assets::Id(BookFormControl::picFind), -1, new PictureBox(&window));
    controls.add(tt::assets::Id(ResultsFormControl::CodeL), -1,
                 new DigitLabel(tt::assets::ValueDigits, &window));
    EXPECT_EQ(controls.require<PictureBox>(BookFormControl::picFind),
              controls.box(BookFormControl::picFind));
    EXPECT_DEATH(controls.require<PictureBox>(ResultsFormControl::NamePic1),
                 said("no control NamePic1"));
    EXPECT_DEATH(controls.require<PictureBox>(BookFormControl::Digits, 28),
                 said("no control Digits\\(28\\)"));
    EXPECT_DEATH(controls.require<PictureBox>(ResultsFormControl::CodeL), said("no control CodeL"));
}

#ifdef Q_OS_WIN
// Windows hands the close box, Alt+F4 and the task bar's Close window to a
// window as WM_CLOSE, which Qt drops for a window a question blocks.
TEST(CloseRequestWatch, HearsWmCloseForEveryWindowButTheQuestion) {
    QWidget main, question;
    const auto hwnd = [](QWidget& w) { return reinterpret_cast<HWND>(w.winId()); };
    int heard = 0;
    CloseRequestWatch watch(&question, [&heard] { ++heard; });
    MSG toQuestion{hwnd(question), WM_CLOSE, 0, 0, 0, {}};
    MSG paint{hwnd(main), WM_PAINT, 0, 0, 0, {}};
    EXPECT_FALSE(watch.nativeEventFilter("windows_generic_MSG", &toQuestion, nullptr));
    EXPECT_FALSE(watch.nativeEventFilter("windows_generic_MSG", &paint, nullptr));
    EXPECT_EQ(heard, 0);
    MSG toMain{hwnd(main), WM_CLOSE, 0, 0, 0, {}};
    EXPECT_TRUE(watch.nativeEventFilter("windows_generic_MSG", &toMain, nullptr));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(watch.requested(), &main);
}
#endif

TEST(Pictures, OneIdGivesOneAndTheSamePictureObject) {
    const QPixmap a = Picture("CrossL/1");
    ASSERT_FALSE(a.isNull());
    EXPECT_TRUE(SamePicture(a, Picture("CrossL/1")));
    EXPECT_TRUE(SamePicture(ImageList("CrossL").picture(1), a));
    EXPECT_FALSE(SamePicture(a, Picture("CrossL/2")));
    // Equal pixels are not the same picture.
    EXPECT_FALSE(SamePicture(a, QPixmap::fromImage(a.toImage().copy())));
}

// A list let go of keeps only the pictures something holds, small ones
// included, and leaves every other list's pictures decoded.
TEST(Pictures, AListLetGoOfKeepsOnlyItsPicturesStillHeld) {
    const QPixmap held = Picture("CrossL/1");
    const qint64 unheld = Picture("CrossL/2").cacheKey();
    const qint64 otherList = Picture("Digits/1").cacheKey();
    ImageList("CrossL").letGo(2);
    EXPECT_TRUE(SamePicture(held, Picture("CrossL/1")));
    EXPECT_NE(Picture("CrossL/2").cacheKey(), unheld);
    EXPECT_EQ(Picture("Digits/1").cacheKey(), otherList);
}

TEST(Pictures, AMissingPictureIsReportedAsNotFound) {
    const LoadedPicture p = LoadPicture("Pics/99");
    EXPECT_TRUE(p.pixmap.isNull());
    EXPECT_EQ(p.error, PictureError::NotFound);
    EXPECT_FALSE(p.description.isEmpty());
}

TEST(Pictures, ATestLoaderCanMakeOnePictureFail) {
    {
        const EnvironmentScope broken({.pictures = [](std::string_view id) -> LoadedPicture {
            if (id == "Pics/3")
                return {{}, PictureError::Invalid, QStringLiteral("broken")};
            return loadFromResources(id);
        }});
        EXPECT_EQ(LoadPicture("Pics/3").error, PictureError::Invalid);
        EXPECT_FALSE(Picture("Pics/2").isNull());
    }
    EXPECT_FALSE(Picture("Pics/3").isNull());
}

struct Decoding {
    const char* id;
    int depth; // bytes a pixel as decoded, times 8
};

void PrintTo(const Decoding& d, std::ostream* os) {
    *os << d.id;
}

class PictureDecoding : public testing::TestWithParam<Decoding> {};

// Each picture is kept in as few bytes a pixel as hold it exactly, and shows
// the file's pixels unchanged.
TEST_P(PictureDecoding, KeepsThePixelsInTheFewestBytes) {
    const Decoding d = GetParam();
    const QImage kept = Picture(d.id).toImage();
    const QImage file(QString::fromStdString(tt::assets::ResourcePath(d.id)));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(kept.depth(), d.depth);
    EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32),
              file.convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureDecoding,
                         testing::Values(Decoding{"picFind", 8},   // one colour
                                         Decoding{"Digits/3", 8},  // a key: under 256 colours
                                         Decoding{"BookForm", 24}, // thousands of colours
                                         Decoding{"AllPic/84", 8}, // grey levels
                                         Decoding{"Icon", 32}), // the one picture with transparency
                         [](const testing::TestParamInfo<Decoding>& param) {
                             std::string name = param.param.id;
                             std::erase(name, '/');
                             return name;
                         });

// A box that is hidden, or whose window is put away, lets go of a big picture
// and takes the same picture back when shown, at the same size; a small one
// it keeps.
TEST(PictureBox, AHiddenBoxLetsGoOfABigPictureAndTakesItBack) {
    PictureBox window;
    window.setFits(false);
    window.resize(400, 300);
    auto* page = new PictureBox(&window);
    auto* key = new PictureBox(&window);
    page->setPicture(Picture("Pics/9"));
    key->setPicture(Picture("Digits/3"));
    const qint64 keyPicture = key->picture().cacheKey();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qint64 shown = page->picture().cacheKey();

    page->hide();
    const qint64 comeBack = Picture("Pics/9").cacheKey();
    EXPECT_NE(comeBack, shown) << "let go of: decoded anew";
    EXPECT_EQ(page->picture().cacheKey(), comeBack) << "asked for, it comes back";
    page->show();
    EXPECT_EQ(page->picture().cacheKey(), comeBack);
    EXPECT_EQ(page->size(), QSize(305, 393));

    window.hide();
    EXPECT_NE(Picture("Pics/9").cacheKey(), comeBack) << "let go of with its window";
    EXPECT_EQ(key->picture().cacheKey(), keyPicture);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(page->grab().toImage().convertToFormat(QImage::Format_RGB32),
              QImage(QString::fromStdString(tt::assets::ResourcePath("Pics/9")))
                  .convertToFormat(QImage::Format_RGB32));
}

// A box that let go of its picture still answers which picture it shows,
// and so does a copy of it, without the box decoding the picture again.
TEST(PictureBox, ABoxThatLetGoOfItsPictureStillKnowsItsIdentity) {
    PictureBox window;
    window.setFits(false);
    window.resize(400, 300);
    auto* page = new PictureBox(&window);
    page->setPicture(Picture("Pics/9"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    page->hide();

    const QPixmap same = Picture("Pics/9");
    EXPECT_TRUE(page->shows(same));
    EXPECT_FALSE(page->shows(Picture("Digits/3")));
    EXPECT_FALSE(page->shows(QPixmap()));
    PictureBox* copy = page->cloneHidden();
    EXPECT_TRUE(copy->shows(same));
    EXPECT_EQ(copy->size(), page->size());
    EXPECT_EQ(copy->picture().cacheKey(), same.cacheKey());
    EXPECT_EQ(page->picture().cacheKey(), same.cacheKey());
}

TEST(PictureBox, AFittingBoxTakesItsPicturesSizeAndKnowsItsIdentity) {
    PictureBox box;
    box.resize(48, 51);
    const QPixmap key = solid({51, 52}, Qt::blue);
    box.setPicture(key);
    EXPECT_EQ(box.size(), QSize(51, 52));
    EXPECT_TRUE(box.shows(key));
    box.clearPicture();
    EXPECT_FALSE(box.shows(key));
    EXPECT_EQ(box.size(), QSize(51, 52));

    PictureBox fixed;
    fixed.setFits(false);
    fixed.resize(369, 121);
    fixed.setPicture(solid({364, 119}, Qt::red));
    EXPECT_EQ(fixed.size(), QSize(369, 121));
}

// A window put away holds no window-system window and so no drawing buffer;
// shown again it is the same window, where it was, with its picture.
TEST(PictureBox, AHiddenWindowGivesBackItsBufferAndComesBackWhole) {
    PictureBox window;
    window.setPicture(Picture("Logo"));
    window.move(40, 30);
    for (int round = 0; round < 2; ++round) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "round " << round;
        EXPECT_NE(window.backingStore(), nullptr);
        window.hide();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created)) << "round " << round;
        EXPECT_EQ(window.windowHandle(), nullptr);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_EQ(window.grab().toImage().convertToFormat(QImage::Format_RGB32),
              Picture("Logo").toImage().convertToFormat(QImage::Format_RGB32));
    // Shown again before the hiding's clean-up ran: nothing is taken away.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.testAttribute(Qt::WA_WState_Created));
}

TEST(PictureBox, ReportsTheMouseInItsOwnUnitAndClicksOnlyOverItself) {
    PictureBox box;
    box.setUnit(Unit::Twips);
    box.resize(100, 100);
    box.show();
    QSignalSpy down(&box, &PictureBox::mouseDown);
    QSignalSpy up(&box, &PictureBox::mouseUp);
    QSignalSpy click(&box, &PictureBox::clicked);

    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(10, 20));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[0][1].toPointF(), QPointF(150, 300));
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(10, 20));
    EXPECT_EQ(up.size(), 1);
    EXPECT_EQ(click.size(), 1);

    // Pressed here, released elsewhere: a release but no click.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(up.size(), 2);
    EXPECT_EQ(click.size(), 1);
}

TEST(PictureBox, AndingAPictureLetsThePageShowWhereThePictureIsWhite) {
    QImage page(4, 1, QImage::Format_RGB32);
    const QRgb gold = qRgb(0xF0, 0xC8, 0x40);
    page.fill(gold);
    QImage name(2, 1, QImage::Format_RGB32);
    name.setPixel(0, 0, qRgb(255, 255, 255));
    name.setPixel(1, 0, qRgb(0, 0, 0));

    PictureBox box;
    box.setKeepsDrawing(true);
    box.resize(2, 1);
    box.copyIntoDrawing(page, QRect(1, 0, 2, 1));
    box.andIntoDrawing(name);
    EXPECT_EQ(box.drawing().pixel(0, 0) & 0xFFFFFF, gold & 0xFFFFFF);
    EXPECT_EQ(box.drawing().pixel(1, 0) & 0xFFFFFF, 0u);
}

// On a screen of twice the pixel density the pictures have ratio 2: the
// drawing takes it and combines their device pixels, so nothing is blurred.
TEST(PictureBox, ADrawingOfSharpPicturesCombinesTheirDevicePixels) {
    QImage page(8, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            page.setPixel(x, y, qRgb(0x10 + 0x1E * x, 0x50 + 0x60 * y, 0xC3));
    page.setDevicePixelRatio(2);
    QImage name(4, 2, QImage::Format_RGB32);
    const QRgb ink[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0xF0, 0x0F, 0xFF),
                        qRgb(255, 255, 255)};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            name.setPixel(x, y, ink[(x + y) % 4]);
    name.setDevicePixelRatio(2);

    PictureBox box;
    box.setKeepsDrawing(true);
    box.resize(2, 1);
    box.copyIntoDrawing(page, QRect(1, 0, 2, 1));
    box.andIntoDrawing(name);
    ASSERT_EQ(box.drawing().size(), QSize(4, 2));
    EXPECT_EQ(box.drawing().devicePixelRatio(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(box.drawing().pixel(x, y) & 0xFFFFFF,
                      page.pixel(2 + x, y) & name.pixel(x, y) & 0xFFFFFF)
                << x << "," << y;

    // A picture of the ordinary density covers two device pixels each way
    // with each of its pixels.
    QImage plain(2, 1, QImage::Format_RGB32);
    plain.setPixel(0, 0, qRgb(0, 0, 0));
    plain.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage before = box.drawing().copy();
    box.andIntoDrawing(plain);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(box.drawing().pixel(x, y) & 0xFFFFFF,
                      x < 2 ? 0u : before.pixel(x, y) & 0xFFFFFF)
                << x << "," << y;
}

QImage solidImage(QSize size, QColor colour, qreal ratio) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.fill(colour);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A widget as a screen of the given device pixel ratio shows it.
QImage renderedAt(QWidget& widget, qreal ratio) {
    QImage screen((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    widget.render(&screen);
    return screen;
}

// Where a device-independent edge lands among device pixels.
int deviceEdge(int pixels, qreal ratio) {
    return int(std::round(pixels * ratio));
}

// At a fractional device pixel ratio the boxes' edges fall inside device
// pixels. Two boxes side by side, one showing a picture and one a drawing,
// must be seen as their pictures right to their edges: neither back colour
// may show through as a thin line, nor the container's between them, and
// neither picture may spill past its box.
class PictureBoxAtScale : public testing::TestWithParam<qreal> {};

TEST_P(PictureBoxAtScale, PicturesReachTheEdgesOfTheirBoxes) {
    const qreal ratio = GetParam();
    const QColor container(Qt::red), back(Qt::blue), left(Qt::green), right(Qt::yellow);
    // Every corner and width modulo four meets every fraction of a device
    // pixel these ratios give; pictures come at either density.
    for (qreal density : {1.0, 2.0})
        for (int corner = 0; corner < 4; ++corner)
            for (int width = 5; width < 9; ++width) {
                PictureBox page;
                page.setUnit(Unit::Pixels);
                page.setBackColour(container);
                page.resize(30, 20);
                const QSize size(width, 7);
                auto* shown = new PictureBox(&page);
                shown->setBackColour(back);
                shown->setPicture(QPixmap::fromImage(solidImage(size, left, density)));
                shown->move(corner, corner);
                auto* drawn = new PictureBox(&page);
                drawn->setBackColour(back);
                drawn->setKeepsDrawing(true);
                drawn->setGeometry(QRect(shown->geometry().topRight() + QPoint(1, 0), size));
                drawn->copyIntoDrawing(solidImage(size, right, density), QRect({}, size));

                const QImage screen = renderedAt(page, ratio);
                const int top = deviceEdge(corner, ratio), bottom = deviceEdge(corner + 7, ratio);
                const int start = deviceEdge(corner, ratio);
                const int meet = deviceEdge(corner + width, ratio);
                const int end = deviceEdge(corner + 2 * width, ratio);
                for (int y = 0; y < screen.height(); ++y)
                    for (int x = 0; x < screen.width(); ++x) {
                        const bool inside = y >= top && y < bottom && x >= start && x < end;
                        const QColor expected = !inside ? container : x < meet ? left : right;
                        ASSERT_EQ(QColor(screen.pixel(x, y)).name(), expected.name())
                            << "ratio " << ratio << " density " << density << " corner " << corner
                            << " width " << width << " at " << x << "," << y;
                    }
            }
}

INSTANTIATE_TEST_SUITE_P(FractionalAndDouble, PictureBoxAtScale,
                         testing::Values(1.25, 1.5, 1.75, 2.0));

TEST(PictureBox, AHiddenCloneCopiesPlacePictureAndSettings) {
    PictureBox strip;
    strip.setUnit(Unit::Pixels);
    auto* slot = new PictureBox(&strip);
    slot->setGeometry(8, 0, 48, 51);
    slot->setBackColour(QColor(0xB0, 0xDF, 0xFF));
    slot->setKeepsDrawing(true);
    PictureBox* copy = slot->cloneHidden();
    EXPECT_EQ(copy->parentWidget(), &strip);
    EXPECT_EQ(copy->geometry(), slot->geometry());
    EXPECT_EQ(copy->backColour(), slot->backColour());
    EXPECT_TRUE(copy->keepsDrawing());
    EXPECT_TRUE(copy->isHidden());
}

TEST(IntervalTimer, ZeroMeansStopped) {
    IntervalTimer timer;
    EXPECT_FALSE(timer.running());
    timer.setInterval(1);
    EXPECT_TRUE(timer.running());
    QSignalSpy ticks(&timer, &IntervalTimer::tick);
    EXPECT_TRUE(ticks.wait(1000));
    timer.setInterval(0);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.interval(), 0);
}

// Under a manual clock the timers tick only as the test lets time pass, in
// the order their ticks fall due, with the clock at each tick's time; a
// timer stopped in another's tick gives no more.
TEST(IntervalTimer, AManualClockTicksTimersInTheOrderTheyFallDue) {
    ManualClock time;
    const EnvironmentScope manual({.clock = &time, .ticks = &time});
    IntervalTimer fast, slow;
    std::vector<std::pair<char, qint64>> ticks;
    QObject::connect(&fast, &IntervalTimer::tick,
                     [&] { ticks.emplace_back('f', monotonicClock().milliseconds()); });
    QObject::connect(&slow, &IntervalTimer::tick, [&] {
        ticks.emplace_back('s', monotonicClock().milliseconds());
        fast.setInterval(0);
    });
    fast.setInterval(10);
    slow.setInterval(25);
    QTest::qWait(40); // the wall clock gives no tick
    EXPECT_TRUE(ticks.empty());
    time.advance(24);
    time.advance(20);
    EXPECT_EQ(ticks, (std::vector<std::pair<char, qint64>>{{'f', 10}, {'f', 20}, {'s', 25}}));
    EXPECT_FALSE(fast.running());
    EXPECT_TRUE(slow.running());
    EXPECT_EQ(time.milliseconds(), 44);
}

// Scopes put parts of the world in force over the one before, which comes
// back whole at their end.
TEST(Environment, ScopesNestAndPutTheWorldBefore) {
    const Environment outside = environment();
    ManualClock time;
    {
        const EnvironmentScope outer(
            {.screenArea = [](const QScreen*) { return QRect(0, 0, 9, 9); }, .clock = &time});
        {
            const EnvironmentScope inner(
                {.screenArea = [](const QScreen*) { return QRect(0, 0, 5, 5); }});
            EXPECT_EQ(availableArea(nullptr), QRect(0, 0, 5, 5));
            EXPECT_EQ(&monotonicClock(), &time);
        }
        EXPECT_EQ(availableArea(nullptr), QRect(0, 0, 9, 9));
        EXPECT_EQ(&services(), outside.services);
    }
    EXPECT_EQ(&monotonicClock(), outside.clock);
    EXPECT_EQ(availableArea(nullptr), outside.screenArea(nullptr));
}

TEST(Tone, SamplesAreASineAtTheAskedFrequencyAndLength) {
    const QByteArray s = Tone::samples(22050, 5, 48000);
    ASSERT_EQ(s.size(), 240 * 2);
    const auto* v = reinterpret_cast<const qint16*>(s.constData());
    // The tone is audible (not silenced at a Nyquist rate) and kept quiet.
    int peak = 0, crossings = 0;
    for (int i = 0; i < 240; ++i) {
        peak = std::max(peak, std::abs(int(v[i])));
        if (i > 0 && ((v[i - 1] < 0) != (v[i] < 0)))
            ++crossings;
    }
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 16384);
    // 22050 Hz over 5 ms is 110 periods, two sign changes each.
    EXPECT_NEAR(crossings, 220, 6);
}

// The tone through ALSA: its "null" device takes sound on any machine, so the
// whole way to a device is walked without a sound card. Windows has no such
// device; there the ways to silence are walked.
struct ToneCase {
    const char* name;
    const char* library;
    const char* device;
    bool sounds;
};

void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << c.name;
}

class ToneOutput : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneOutput, SoundsWhereADeviceTakesItAndIsQuietlySilentElsewhere) {
    const ToneCase& c = GetParam();
    Tone tone(QString::fromLatin1(c.library), c.device);
    // Again and again, as the user finds name after name without a match.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tone.play(22050, 5).get(), c.sounds) << "tone " << i + 1;
}

#ifdef Q_OS_WIN
const ToneCase ToneCases[] = {{"NoSuchDevice", "winmm", "tt_no_such_device", false},
                              {"NoSoundLibrary", "tt-no-such-sound-library", "default", false}};
#else
const ToneCase ToneCases[] = {{"NullDevice", "asound", "null", true},
                              {"NoSuchDevice", "asound", "tt_no_such_device", false},
                              {"NoSoundLibrary", "tt-no-such-sound-library", "null", false}};
#endif

INSTANTIATE_TEST_SUITE_P(Devices, ToneOutput, testing::ValuesIn(ToneCases),
                         [](const testing::TestParamInfo<ToneCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Labels, AreTransparentInTheirDesignedFaceAndColour) {
    tt::assets::ControlDesign d{tt::assets::Id(tt::assets::ResultsFormControl::CodeL),
                                -1,
                                {},
                                2400,
                                240,
                                855,
                                375,
                                true,
                                ""};
    d.kind = tt::assets::ControlKind::Label;
    d.textColour = 0xFF8080;
    d.fontPoints = 13.5;
    d.bold = true;
    QWidget parent;
    d.text = "66";
    DigitLabel* label = makeLabel(&parent, d);
    EXPECT_EQ(label->colour(), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(&label->face(), &tt::assets::ValueDigits);
    EXPECT_EQ(label->text(), QStringLiteral("66"));
    EXPECT_TRUE(label->testAttribute(Qt::WA_TranslucentBackground));
    d.fontPoints = 9.75;
    EXPECT_EQ(&makeLabel(&parent, d)->face(), &tt::assets::RowDigits);
}

} // namespace

int main(int argc, char** argv) {
    LeaveTheDesktopsQtSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadProgramFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
