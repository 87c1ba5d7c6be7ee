// The main window's shell: where it opens, what it shows at start, its name
// slots, the drag, the three window buttons and the end of the program.
#include "BookForm_fixture.h"
#include "assets/identity.h"
#include "platform/services.h"

#include <QSignalSpy>

using tt::platform::PictureBox;

namespace {

TEST_F(BookFormTest, OpensBorderlessAtItsPlaceWithItsCaption) {
    // The window opens at a fixed screen rectangle, 240 from the left and 138 from the top, 529
    // wide and 517 high, so any move of the designed place shows up here.
    EXPECT_EQ(form->geometry(), QRect(240, 138, 529, 517));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    // A plain window, not a tool window: it has a taskbar button.
    EXPECT_EQ(form->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(form->windowTitle(), "Melkrin Tallimar");
}

TEST_F(BookFormTest, StartsWithNoSectionOpenAndThePlainViewport) {
    for (C hidden : {C::picFind, C::MovUp, C::MovDown})
        EXPECT_FALSE(box(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(page(0)->isVisible());
    for (int tip : KeysWithTips())
        EXPECT_FALSE(box(C::mTips, tip)->isVisible()) << tip;
    // No section is loaded yet, so no booklet pages exist and neither the scroll timer nor the
    // drag timer runs.
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(form->Timer1().running());
    EXPECT_FALSE(form->Timer2().running());

    // Plain light blue around the first-use hint, whose text lies on the
    // viewport without a background of its own.
    const QImage viewport = seen(box(C::Pictures));
    EXPECT_EQ(viewport.size(), QSize(305, 393));
    ASSERT_NE(form->firstUseHint(), nullptr);
    const QRect hint = form->firstUseHint()->geometry();
    const QRgb lightBlue = qRgb(0xB0, 0xDF, 0xFF);
    // Every seventh pixel is sampled in both directions: 44 columns (0 to 301) by 57 rows (0 to
    // 392). Samples inside the hint's rectangle are skipped, since the hint's letters are drawn
    // there.
    for (int y = 0; y < viewport.height(); y += 7) {
        for (int x = 0; x < viewport.width(); x += 7) {
            if (hint.contains(x, y))
                continue;
            // ASSERT stops at the first wrong pixel, so one bad area gives one failure instead of
            // thousands.
            ASSERT_EQ(viewport.pixel(x, y), lightBlue) << x << "," << y;
        }
    }
    // The hint's bottom-left corner lies inside its rectangle but is still light blue, which shows
    // that the hint paints no background of its own.
    EXPECT_EQ(viewport.pixel(hint.bottomLeft()), lightBlue);
}

// A tab, the index of its normal picture in the OptList image list, and its designed rectangle.
struct TabLook {
    C tab;
    int normalPicture;
    QRect rect;
};

class TabsAtStart : public BookFormTest, public testing::WithParamInterface<TabLook> {};

TEST_P(TabsAtStart, ShowTheirNormalLookAtTheirPlace) {
    const TabLook& t = GetParam();
    PictureBox* tab = box(t.tab);
    EXPECT_TRUE(tab->shows(list("OptList", t.normalPicture)));
    EXPECT_EQ(tab->geometry(), t.rect);
    EXPECT_TRUE(tab->isVisible());
}

// The tabs stand 64 pixels apart from y 104 down. The on-screen order is Picture3, 1, 2, 4, 5, not
// the order of their names.
INSTANTIATE_TEST_SUITE_P(Tabs, TabsAtStart,
                         testing::Values(TabLook{C::Picture3, 5, {8, 104, 182, 56}},
                                         TabLook{C::Picture1, 1, {8, 168, 182, 56}},
                                         TabLook{C::Picture2, 3, {8, 232, 182, 56}},
                                         TabLook{C::Picture4, 7, {8, 296, 182, 56}},
                                         TabLook{C::Picture5, 9, {8, 360, 182, 56}}));

// The strip's 28 slots, each 48 pixels left of the one before, empty.
TEST_F(BookFormTest, LoadMakesTwentyEightEmptySlots) {
    // Slot s sits at x = 8 - 48*s: slot 0 at 8, slot 1 at -40, slot 27 at -1288. isVisibleTo
    // checks only the visibility flags up to the strip, not whether the slot lies within the
    // strip's area.
    for (int s = 0; s < 28; ++s) {
        PictureBox* sl = slot(s);
        ASSERT_NE(sl, nullptr) << s;
        EXPECT_EQ(sl->pos(), QPoint(8 - 48 * s, 0)) << s;
        EXPECT_EQ(sl->size(), QSize(48, 51)) << s;
        EXPECT_TRUE(sl->isVisibleTo(box(C::picName))) << s;
        EXPECT_FALSE(sl->hasPicture()) << s;
        EXPECT_EQ(sl->parentWidget(), box(C::picName)) << s;
    }
    // The index one past the last slot yields null, not a box.
    EXPECT_EQ(slot(28), nullptr);
}

struct WindowButton {
    C name;
    int pressed, normal;
};

class WindowButtons : public BookFormTest, public testing::WithParamInterface<WindowButton> {};

TEST_P(WindowButtons, ShowThePressedLookWhileHeld) {
    const WindowButton& b = GetParam();
    PictureBox* button = box(b.name);
    EXPECT_TRUE(button->shows(list("CrossL", b.normal)));
    // The pressed look follows both the left and the right mouse button.
    for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(button, mouse);
        EXPECT_TRUE(button->shows(list("CrossL", b.pressed)));
        // Released away from the button: the normal look, and no action.
        QTest::mouseRelease(button, mouse, {}, QPoint(60, 60));
        EXPECT_TRUE(button->shows(list("CrossL", b.normal)));
    }
    // A release away from the button cancels the action for all three buttons: no page opens,
    // nothing ends and the window is not minimised.
    EXPECT_TRUE(fake.webPages.isEmpty());
    EXPECT_EQ(fake.endings, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isMinimized());
}

INSTANTIATE_TEST_SUITE_P(Buttons, WindowButtons,
                         testing::Values(WindowButton{C::CrossBtn, 2, 1},
                                         WindowButton{C::About, 4, 3},
                                         WindowButton{C::MinBtn, 6, 5}));

TEST_F(BookFormTest, CloseButtonOpensTheMakersPageOnceAndEnds) {
    click(box(C::CrossBtn));
    EXPECT_EQ(fake.webPages, QStringList{QString::fromUtf8(tt::assets::MakersWebPage)});
    EXPECT_EQ(fake.endings, 1);
    // The window going away afterwards is no second request.
    form->close();
    EXPECT_EQ(fake.webPages.size(), 1);
    EXPECT_EQ(fake.endings, 1);
}

TEST_F(BookFormTest, AnyCloseRequestOpensTheMakersPageAndIsNeverRefused) {
    // close() returning true means the close request was accepted.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(fake.webPages, QStringList{QString::fromUtf8(tt::assets::MakersWebPage)});
    EXPECT_EQ(fake.endings, 1);
}

TEST_F(BookFormTest, MinimiseButtonMinimisesAndChangesNothingElse) {
    openKeyboard();
    // Keys 3 and 4 make a two-letter name. The keyboard tab then shows picture 10, not its normal
    // 9, and both must survive minimising and restoring.
    type({3, 4});
    click(box(C::MinBtn));
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    form->showNormal();
    EXPECT_EQ(form->composedName().LetterCount(), 2);
    EXPECT_TRUE(box(C::Picture5)->shows(list("OptList", 10)));
    EXPECT_TRUE(fake.webPages.isEmpty());
}

TEST_F(BookFormTest, AboutButtonAnnouncesItsClick) {
    QSignalSpy about(form.get(), &tt::forms::BookForm::aboutClicked);
    click(box(C::About));
    EXPECT_EQ(about.count(), 1);
    // A press with its release at (40, 40), off the button, is no click, so the count stays at 1.
    QTest::mousePress(box(C::About), Qt::LeftButton);
    QTest::mouseRelease(box(C::About), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(about.count(), 1);
}

// The drag reads the pointer from a source the test controls, as the real
// window reads the cursor's screen position.
class Drag : public BookFormTest, public testing::WithParamInterface<Qt::MouseButton> {
protected:
    void SetUp() override {
        BookFormTest::SetUp();
        // The pointer source is set only after the base SetUp, because the form is created there.
        form->setPointerSource([this] { return pointer; });
    }
    QPoint pointer;
};

TEST_P(Drag, WindowFollowsThePointerAndComesToRestWithIt) {
    const Qt::MouseButton button = GetParam();
    const QPoint grab(100, 50); // the header, off every control
    const QPoint start = form->pos();
    pointer = start + grab;
    QTest::mousePress(form.get(), button, {}, grab);
    // The timer's ticks are emitted by hand below, so the drag never waits on real time.
    EXPECT_EQ(form->Timer2().interval(), 1);
    EXPECT_TRUE(form->Timer2().running());

    // The pointer runs through (137, 29), (17, 93) and (17, 98) relative to the window's start.
    // The window must stay at pointer minus grab after each step.
    const QPoint moves[] = {{37, -21}, {-120, 64}, {0, 5}};
    QPoint expected = start;
    for (QPoint by : moves) {
        pointer += by;
        expected += by;
        // One tick must carry the window through the whole move. Two more ticks with the pointer
        // unchanged must leave it where it is.
        emit form->Timer2().tick();
        EXPECT_EQ(form->pos(), expected);
        // The pointer rests: so does the window, with the grab point under it.
        emit form->Timer2().tick();
        emit form->Timer2().tick();
        EXPECT_EQ(form->pos(), expected);
        EXPECT_EQ(pointer - form->pos(), grab);
    }
    QTest::mouseRelease(form.get(), button, {}, grab);
    EXPECT_FALSE(form->Timer2().running());
}

INSTANTIATE_TEST_SUITE_P(AnyButton, Drag,
                         testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST_F(BookFormTest, AWindowMinimisedInADragOrAScrollStopsItsTimers) {
    click(box(C::Picture2));
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(100, 50));
    // Opening the Picture2 section shows the down chevron. Holding it runs the scroll timer while
    // the header press runs the drag timer.
    QTest::mousePress(box(C::MovDown), Qt::LeftButton);
    ASSERT_TRUE(form->Timer1().running());
    ASSERT_TRUE(form->Timer2().running());
    form->hide();
    EXPECT_FALSE(form->Timer1().running());
    EXPECT_FALSE(form->Timer2().running());
}

TEST_F(BookFormTest, APressOnAControlStartsNoDrag) {
    for (C control : {C::Picture1, C::Pictures, C::CrossBtn}) {
        QTest::mousePress(box(control), Qt::LeftButton);
        EXPECT_FALSE(form->Timer2().running()) << control;
        // The release lands at (300, 300), away from the control, so no click fires; a click on
        // CrossBtn would end the program.
        QTest::mouseRelease(box(control), Qt::LeftButton, {}, QPoint(300, 300));
    }
}

// This test uses no fixture: ShowBookForm makes the window itself. A second call returns the same
// window and shows it again. The test deletes the window at the end.
TEST(ShowBookForm, CreatesTheWindowOnceAndShowsItAtItsPlace) {
    tt::forms::BookForm* first = tt::forms::ShowBookForm();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->geometry(), QRect(240, 138, 529, 517));
    first->hide();
    EXPECT_EQ(tt::forms::ShowBookForm(), first);
    EXPECT_TRUE(first->isVisible());
    delete first;
}

} // namespace
