// The section tabs and the booklet: which pages a tab opens, how they stack,
// how the arrows scroll them, and a page that cannot be loaded.
#include "BookForm_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

using tt::platform::PictureBox;

namespace {

constexpr int ViewportHeight = 393;
constexpr int ScrollInterval = 50; // milliseconds

class Booklet : public BookFormTest {
protected:
    // The scroll timer ticks only as the test lets time pass: a scroll step
    // lets pending events run, and on a loaded machine a tick of the wall
    // clock could move the pages once more than the test counted.
    void SetUp() override {
        BookFormTest::SetUp();
        alsoInForce({.clock = &time, .ticks = &time});
    }
    // One interval of the scroll timer.
    void tick() { time.advance(ScrollInterval); }

    static int pageHeight(int n) { return list("Pics", n).height(); }

    // Ticks the scroll timer while the arrow is held, until the arrow hides
    // itself; returns the number of ticks that moved the pages.
    // Ticks that come after the arrow hid itself, before its release, change nothing.
    int holdUntilHidden(C arrow, int extraTicks = 0) {
        PictureBox* a = box(arrow);
        QTest::mousePress(a, Qt::LeftButton);
        EXPECT_TRUE(form->Timer1().running());
        EXPECT_EQ(form->Timer1().interval(), ScrollInterval);
        int moves = 0;
        for (int guard = 0; guard < 200 && a->isVisible(); ++guard) {
            const int before = page(0)->y();
            tick();
            moves += page(0)->y() != before;
        }
        EXPECT_FALSE(a->isVisible()) << arrow;
        const QRect rested = page(0)->geometry();
        for (int i = 0; i < extraTicks; ++i)
            tick();
        EXPECT_EQ(page(0)->geometry(), rested);
        QTest::mouseRelease(a, Qt::LeftButton);
        EXPECT_FALSE(form->Timer1().running());
        return moves;
    }
    void ticks(C arrow, int count) {
        QTest::mousePress(box(arrow), Qt::LeftButton);
        for (int i = 0; i < count; ++i)
            tick();
        QTest::mouseRelease(box(arrow), Qt::LeftButton);
    }
    // The seven pages of section 1 touch, from the given Top down.
    void expectFirstSectionStacked(int top) const {
        for (int i = 0; i < 7; ++i) {
            ASSERT_NE(page(i), nullptr) << i;
            EXPECT_TRUE(page(i)->shows(list("Pics", i + 1))) << i;
            EXPECT_EQ(page(i)->geometry(), QRect(0, top, 305, pageHeight(i + 1))) << i;
            EXPECT_TRUE(page(i)->isVisible()) << i;
            top += pageHeight(i + 1);
        }
    }
    void expectHighlighted(C tab) const {
        const C tabs[] = {C::Picture1, C::Picture2, C::Picture3, C::Picture4, C::Picture5};
        for (int t = 0; t < 5; ++t) {
            const bool lit = tabs[t] == tab;
            EXPECT_TRUE(box(tabs[t])->shows(list("OptList", 2 * t + 1 + lit))) << tabs[t];
        }
    }
    tt::platform::ManualClock time;
};

TEST_F(Booklet, FirstSectionStacksItsSevenPagesFromTheTop) {
    ASSERT_EQ(page(1), nullptr);
    click(box(C::Picture1));
    EXPECT_EQ(form->PageCount(), 7);
    expectHighlighted(C::Picture1);
    expectFirstSectionStacked(0);
    EXPECT_EQ(page(1)->y(), 393);
    EXPECT_EQ(page(2)->y(), 755);
    EXPECT_EQ(page(7), nullptr);
    EXPECT_TRUE(box(C::MovDown)->isVisible());
    EXPECT_FALSE(box(C::MovUp)->isVisible());
    EXPECT_FALSE(box(C::picFind)->isVisible());
}

TEST_F(Booklet, ReopeningTheFirstSectionResetsItsPagesAndMakesNoNewOnes) {
    click(box(C::Picture1));
    PictureBox* made[7];
    for (int i = 0; i < 7; ++i)
        made[i] = page(i);
    ticks(C::MovDown, 30);
    ASSERT_LT(page(0)->y(), 0);
    click(box(C::Picture1));
    click(box(C::Picture1));
    expectFirstSectionStacked(0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page(i), made[i]) << i;
    EXPECT_EQ(page(7), nullptr);
    EXPECT_TRUE(box(C::MovDown)->isVisible());
    EXPECT_FALSE(box(C::MovUp)->isVisible());
}

struct SingleSection {
    C tab;
    int pagePicture;
    bool movDownShown;
};

class SingleSections : public Booklet, public testing::WithParamInterface<SingleSection> {};

TEST_P(SingleSections, ShowOnePageFromTheTopAndHideTheFirstSectionsPages) {
    const SingleSection& s = GetParam();
    click(box(C::Picture1));
    ticks(C::MovDown, 12);
    for (int twice = 0; twice < 2; ++twice) {
        click(box(s.tab));
        EXPECT_EQ(form->PageCount(), 1);
        expectHighlighted(s.tab);
        EXPECT_TRUE(page(0)->shows(list("Pics", s.pagePicture)));
        EXPECT_EQ(page(0)->geometry(), QRect(0, 0, 305, pageHeight(s.pagePicture)));
        EXPECT_TRUE(page(0)->isVisible());
        for (int i = 1; i < 7; ++i)
            EXPECT_FALSE(page(i)->isVisible()) << i;
        EXPECT_EQ(box(C::MovDown)->isVisible(), s.movDownShown);
        EXPECT_FALSE(box(C::MovUp)->isVisible());
        EXPECT_FALSE(box(C::picFind)->isVisible());
    }
    click(box(C::Picture1));
    expectFirstSectionStacked(0);
}

INSTANTIATE_TEST_SUITE_P(Tabs, SingleSections,
                         testing::Values(SingleSection{C::Picture2, 8, true},
                                         SingleSection{C::Picture3, 9, false},
                                         SingleSection{C::Picture4, 10, true}));

TEST_F(Booklet, SecondSectionScrollsToItsEndAndBack) {
    click(box(C::Picture2));
    const int height = pageHeight(8);
    const int downMoves = holdUntilHidden(C::MovDown, 3);
    EXPECT_EQ(page(0)->y() + height, 387);
    EXPECT_EQ(page(0)->y(), -20 * downMoves);
    EXPECT_TRUE(box(C::MovUp)->isVisible());

    QTest::mousePress(box(C::MovUp), Qt::RightButton);
    EXPECT_TRUE(form->ScrollUp());
    tick();
    EXPECT_TRUE(box(C::MovDown)->isVisible());
    QTest::mouseRelease(box(C::MovUp), Qt::RightButton);
    holdUntilHidden(C::MovUp);
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_TRUE(box(C::MovDown)->isVisible());
}

TEST_F(Booklet, ThirdSectionFitsAndDoesNotScroll) {
    click(box(C::Picture3));
    EXPECT_FALSE(box(C::MovDown)->isVisible());
    EXPECT_FALSE(box(C::MovUp)->isVisible());
    EXPECT_EQ(pageHeight(9), ViewportHeight);
}

struct Shuttle {
    int down, up;
};

class FirstSectionScrolling : public Booklet, public testing::WithParamInterface<Shuttle> {};

TEST_P(FirstSectionScrolling, KeepsThePagesTouching) {
    click(box(C::Picture1));
    ticks(C::MovDown, GetParam().down);
    ticks(C::MovUp, GetParam().up);
    ticks(C::MovDown, GetParam().up / 2);
    expectFirstSectionStacked(page(0)->y());
    EXPECT_LE(page(0)->y(), 0);
    EXPECT_EQ(page(0)->y() % 20, 0);
    const int bottom = page(6)->y() + page(6)->height();
    EXPECT_GE(bottom, ViewportHeight - 19);
}

INSTANTIATE_TEST_SUITE_P(Shuttles, FirstSectionScrolling,
                         testing::Values(Shuttle{1, 0}, Shuttle{7, 3}, Shuttle{40, 10},
                                         Shuttle{200, 5}, Shuttle{200, 200}));

TEST_F(Booklet, KeyboardTabBeforeAnySectionCreatesNoPages) {
    click(box(C::Picture5));
    expectHighlighted(C::Picture5);
    EXPECT_TRUE(box(C::picFind)->isVisible());
    EXPECT_FALSE(page(0)->isVisible());
    EXPECT_EQ(page(1), nullptr);
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(box(C::MovDown)->isVisible());
    EXPECT_FALSE(box(C::MovUp)->isVisible());
}

TEST_F(Booklet, KeyboardTabKeepsTheArrowsAndTheNextSectionStartsAtTheTop) {
    click(box(C::Picture4));
    ticks(C::MovDown, 4);
    ASSERT_TRUE(box(C::MovUp)->isVisible());
    click(box(C::Picture5));
    EXPECT_TRUE(box(C::picFind)->isVisible());
    EXPECT_FALSE(page(0)->isVisible());
    EXPECT_TRUE(box(C::MovUp)->isVisible());
    EXPECT_TRUE(box(C::MovDown)->isVisible());
    EXPECT_EQ(form->PageCount(), 1);
    click(box(C::Picture4));
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_FALSE(box(C::MovUp)->isVisible());
    EXPECT_FALSE(box(C::picFind)->isVisible());
}

// A click shorter than the first tick moves one step; a hold moves by its
// ticks only, with no step more at the release.
TEST_F(Booklet, AShortClickOnAnArrowMovesOneStep) {
    click(box(C::Picture2));
    click(box(C::MovDown));
    EXPECT_EQ(page(0)->y(), -20);
    EXPECT_TRUE(box(C::MovUp)->isVisible());
    click(box(C::MovDown), Qt::RightButton);
    EXPECT_EQ(page(0)->y(), -40);
    click(box(C::MovUp));
    click(box(C::MovUp));
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_TRUE(box(C::MovUp)->isVisible()) << "hidden only by a step at the stop";
    click(box(C::MovUp));
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_FALSE(box(C::MovUp)->isVisible());
    ticks(C::MovDown, 3);
    EXPECT_EQ(page(0)->y(), -60);
}

// A tick lets pending events run, so that the arrow's release can stop the
// scroll; a tick that falls due among them is let go, and each tick moves
// the pages one step.
TEST_F(Booklet, ATickThatComesWhileATickRunsIsLetGo) {
    click(box(C::Picture2));
    click(box(C::MovDown)); // the up arrow shows: ticks now let events run
    ASSERT_EQ(page(0)->y(), -20);
    QTest::mousePress(box(C::MovDown), Qt::LeftButton);
    int comeMeanwhile = 0;
    QTimer::singleShot(0, form.get(), [&] {
        ++comeMeanwhile;
        emit form->Timer1().tick();
    });
    tick();
    QTest::mouseRelease(box(C::MovDown), Qt::LeftButton);
    EXPECT_EQ(comeMeanwhile, 1);
    EXPECT_EQ(page(0)->y(), -40);
    // Outside a tick the same tick moves the pages.
    emit form->Timer1().tick();
    EXPECT_EQ(page(0)->y(), -60);
}

class Scrolling : public Booklet {
protected:
    // Turns the wheel over the widget by delta eighths of a degree.
    static void wheel(QWidget* over, int delta) {
        QWheelEvent event(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &event);
    }
    void press(Qt::Key key) const { QTest::keyClick(form->windowHandle(), key); }
};

struct Turn {
    std::vector<int> deltas;
    int top; // of the section's page afterwards
};

class WheelTurns : public Scrolling, public testing::WithParamInterface<Turn> {};

// Three steps a notch; a touchpad's small deltas add up to steps.
TEST_P(WheelTurns, MoveTheDesignsSteps) {
    click(box(C::Picture2));
    wheel(page(0), -120 * 4); // four notches down, to start from mid-page
    ASSERT_EQ(page(0)->y(), -240);
    for (int delta : GetParam().deltas)
        wheel(page(0), delta);
    EXPECT_EQ(page(0)->y(), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelTurns,
                         testing::Values(Turn{{-120}, -300}, Turn{{120}, -180},
                                         Turn{{120, 120, 120, 120, 120}, 0}, Turn{{-15, -15}, -240},
                                         Turn{{-15, -15, -15}, -260},
                                         Turn{{-15, -15, -15, -15, -15, -15, -15, -15}, -300},
                                         Turn{{-30, 30}, -240}, Turn{{-30, 30, 30}, -220}));

TEST_F(Scrolling, TheWheelOverTheViewportAndTheArrowsToo) {
    click(box(C::Picture1));
    wheel(box(C::Pictures), -120);
    EXPECT_EQ(page(0)->y(), -60);
    wheel(box(C::MovDown), -120);
    wheel(page(3), -120);
    EXPECT_EQ(page(0)->y(), -180);
    expectFirstSectionStacked(-180);
}

// The wheel and the keys stop where the held arrows stop.
TEST_F(Scrolling, KeysMoveByStepsPagesAndToTheEnds) {
    click(box(C::Picture2));
    press(Qt::Key_Down);
    EXPECT_EQ(page(0)->y(), -20);
    press(Qt::Key_PageDown);
    EXPECT_EQ(page(0)->y(), -20 - 19 * 20);
    press(Qt::Key_Up);
    EXPECT_EQ(page(0)->y(), -380);
    press(Qt::Key_End);
    EXPECT_EQ(page(0)->y() + pageHeight(8), 387);
    EXPECT_FALSE(box(C::MovDown)->isVisible());
    press(Qt::Key_PageDown);
    wheel(page(0), -120);
    EXPECT_EQ(page(0)->y() + pageHeight(8), 387);
    press(Qt::Key_PageUp);
    EXPECT_EQ(page(0)->y() + pageHeight(8), 387 + 380);
    EXPECT_TRUE(box(C::MovDown)->isVisible());
    press(Qt::Key_Home);
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_FALSE(box(C::MovUp)->isVisible());
    EXPECT_TRUE(box(C::MovDown)->isVisible());
}

TEST_F(Scrolling, EndStopsWhereHoldingTheArrowStops) {
    click(box(C::Picture1));
    holdUntilHidden(C::MovDown);
    const int heldTo = page(0)->y();
    press(Qt::Key_Home);
    expectFirstSectionStacked(0);
    press(Qt::Key_End);
    EXPECT_EQ(page(0)->y(), heldTo);
    expectFirstSectionStacked(heldTo);
}

// With the letters shown, or before any section, the keys and the wheel move
// nothing and type nothing.
TEST_F(Scrolling, DoNothingWithoutAnOpenSection) {
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        press(k);
    EXPECT_EQ(page(0)->y(), 0);
    click(box(C::Picture2));
    click(box(C::Picture5));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        press(k);
    wheel(box(C::Pictures), -120);
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_EQ(form->composedName().LetterCount(), 0);
    EXPECT_TRUE(box(C::picFind)->isVisible());
}

// A section that fits moves neither way.
TEST_F(Scrolling, AFittingSectionStaysPut) {
    click(box(C::Picture3));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up, Qt::Key_Home})
        press(k);
    wheel(page(0), -360);
    EXPECT_EQ(page(0)->y(), 0);
    EXPECT_FALSE(box(C::MovDown)->isVisible());
    EXPECT_FALSE(box(C::MovUp)->isVisible());
}

// A page picture that cannot be loaded ends the program with a message.
struct BrokenPage {
    const char* id;
    C tab;
    tt::platform::PictureError kind;
    int page;
};

class BrokenPages : public FakeServicesFixture, public testing::WithParamInterface<BrokenPage> {};

TEST_P(BrokenPages, AreReportedOnceAndEndTheProgram) {
    const BrokenPage& b = GetParam();
    const QString why = QStringLiteral("the page went missing");
    alsoInForce({.pictures = [&b, why](std::string_view id) {
        if (id == b.id)
            return tt::platform::LoadedPicture{{}, b.kind, why};
        return tt::platform::loadFromResources(id);
    }});
    tt::forms::BookForm form;
    form.show();
    QTest::mouseClick(form.controls().box(b.tab), Qt::LeftButton);

    const QString ending = QStringLiteral("\r\n\r\nEnding the program ...");
    const QString expected = b.kind == tt::platform::PictureError::Invalid
                                 ? "Invalid file: " + QCoreApplication::applicationDirPath() +
                                       "\\Page" + QString::number(b.page) + ".dll" + ending
                                 : why + ending;
    EXPECT_EQ(fake.criticals, QStringList{expected});
    EXPECT_EQ(fake.endings, 1);
    EXPECT_TRUE(fake.webPages.isEmpty());
    EXPECT_TRUE(fake.tones.empty());
    // The pages after the broken one were not reached.
    if (b.page < 7) {
        EXPECT_EQ(form.page(b.page), nullptr);
    }
    // The close that follows the end opens no web page.
    form.close();
    EXPECT_TRUE(fake.webPages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BrokenPages,
    testing::Values(BrokenPage{"Pics/3", C::Picture1, tt::platform::PictureError::Invalid, 3},
                    BrokenPage{"Pics/3", C::Picture1, tt::platform::PictureError::NotFound, 3},
                    BrokenPage{"Pics/1", C::Picture1, tt::platform::PictureError::Invalid, 1},
                    BrokenPage{"Pics/10", C::Picture4, tt::platform::PictureError::Invalid, 10},
                    BrokenPage{"Pics/8", C::Picture2, tt::platform::PictureError::NotFound, 8}));

} // namespace
