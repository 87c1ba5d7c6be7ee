// The notice window: the no-match notice over the empty-name notice; a click
// anywhere dismisses it, and it opens over the window that asked for it.
#include "fake_services.h"
#include "forms/NoAl.h"
#include "platform/pictures.h"

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using tt::forms::NoAl;

namespace {

// Both sides go to RGB32, so that a grab and a decoded picture compare pixel by pixel whatever
// their stored format.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Names each case of a table by its title.
struct ByTitle {
    // Used as the test name generator, so each title must be unique and made only of letters and
    // digits.
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& c) const {
        return c.param.title;
    }
};

class NoAlTest : public FakeServicesFixture {
protected:
    QImage Screen() const { return Rgb(noal->grab().toImage()); }
    // A fresh notice window for each test, destroyed with the fixture.
    std::unique_ptr<NoAl> noal = std::make_unique<NoAl>();
};

struct NoticeCase {
    const char* title;
    // Visible: Picture1 (NoAl/1) covers the window; hidden: Picture2 (NoAl/2) beneath it is what
    // shows.
    bool picture1Visible;
    const char* picture;

    friend void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.title; }
};

class Notice : public NoAlTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(Notice, TheWindowShowsExactlyItsNotice) {
    noal->Picture1()->setVisible(GetParam().picture1Visible);
    noal->showWindow(nullptr);
    const QImage notice = Rgb(tt::platform::Picture(GetParam().picture).toImage());
    // The window takes exactly the size of its notice's picture, so the grab can equal the
    // picture.
    ASSERT_EQ(noal->size(), notice.size());
    EXPECT_EQ(Screen(), notice);
}

TEST_P(Notice, ShowingItAgainSwitchesToTheNoticeOfTheNewCase) {
    // Shown first with the other notice, then shown again while still visible, so the second
    // showWindow must switch what is shown.
    noal->Picture1()->setVisible(!GetParam().picture1Visible);
    noal->showWindow(nullptr);
    noal->Picture1()->setVisible(GetParam().picture1Visible);
    noal->showWindow(nullptr);
    EXPECT_TRUE(noal->isVisible());
    EXPECT_EQ(Screen(), Rgb(tt::platform::Picture(GetParam().picture).toImage()));
}

INSTANTIATE_TEST_SUITE_P(Notices, Notice,
                         testing::Values(NoticeCase{"NoMatch", true, "NoAl/1"},
                                         NoticeCase{"EmptyName", false, "NoAl/2"}),
                         ByTitle());

struct ClickCase {
    const char* title;
    bool picture1Visible;
    QPoint at;

    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.title; }
};

class Dismiss : public NoAlTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(Dismiss, AClickAnywhereHidesTheWindowAndKeepsItsNotice) {
    noal->Picture1()->setVisible(GetParam().picture1Visible);
    noal->showWindow(nullptr);
    const QPoint at = GetParam().at;
    // childAt gives the topmost child; a visible Picture1 covers the whole window, otherwise
    // Picture2 is hit.
    QWidget* hit = noal->childAt(at);
    ASSERT_EQ(hit, GetParam().picture1Visible ? noal->Picture1() : noal->Picture2());
    // The click is given in the child's own coordinates, mapped from the window's.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(noal.get(), at));
    EXPECT_FALSE(noal->isVisible());
    // isVisibleTo reports Picture1's own state even though the window itself is hidden.
    EXPECT_EQ(noal->Picture1()->isVisibleTo(noal.get()), GetParam().picture1Visible);
    // Hidden, not gone: it shows again as it was.
    noal->showWindow(nullptr);
    EXPECT_TRUE(noal->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Clicks, Dismiss,
                         testing::Values(ClickCase{"NoMatchCentre", true, {182, 60}},
                                         ClickCase{"NoMatchCorner", true, {363, 118}},
                                         ClickCase{"EmptyNameCentre", false, {182, 60}},
                                         ClickCase{"EmptyNameCorner", false, {363, 118}},
                                         ClickCase{"EmptyNameOrigin", false, {0, 0}}),
                         ByTitle());

TEST_F(NoAlTest, APressDraggedOffTheNoticeDoesNotDismissIt) {
    noal->showWindow(nullptr);
    QWidget* notice = noal->Picture1();
    QTest::mousePress(notice, Qt::LeftButton, {}, QPoint(100, 50));
    // Released far outside the notice, the press does not count as a click, so the window stays.
    QTest::mouseRelease(notice, Qt::LeftButton, {}, QPoint(500, 300));
    EXPECT_TRUE(noal->isVisible());
}

struct OwnerCase {
    const char* title;
    QRect owner;

    friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.title; }
};

class Centred : public NoAlTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(Centred, ItOpensCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(GetParam().owner);
    noal->showWindow(&owner);
    const QPoint offset = noal->geometry().center() - owner.geometry().center();
    // One pixel of slack, since an odd size such as 505 by 377 has no whole-pixel centre.
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

INSTANTIATE_TEST_SUITE_P(Owners, Centred,
                         testing::Values(OwnerCase{"MainWindow", {200, 150, 640, 480}},
                                         OwnerCase{"SmallerThanTheNotice", {300, 700, 100, 60}},
                                         OwnerCase{"OddSize", {11, 23, 505, 377}}),
                         ByTitle());

TEST_F(NoAlTest, WithoutAnOwnerItOpensCentredOnTheScreen) {
    noal->showWindow(nullptr);
    const QPoint offset = noal->geometry().center() - noal->screen()->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

TEST_F(NoAlTest, TheWindowIsABorderlessNoticeWithoutTaskbarButton) {
    EXPECT_TRUE(noal->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(noal->windowType(), Qt::Tool);
    // Equal minimum and maximum sizes fix the window at its picture's size.
    EXPECT_EQ(noal->minimumSize(), QSize(364, 119));
    EXPECT_EQ(noal->maximumSize(), QSize(364, 119));
    EXPECT_EQ(noal->Picture1()->geometry(), QRect(0, 0, 364, 119));
    // Larger than its picture and the window: the excess is clipped away.
    EXPECT_EQ(noal->Picture2()->geometry(), QRect(0, 0, 369, 121));
    EXPECT_TRUE(
        tt::platform::SamePicture(noal->Picture1()->picture(), tt::platform::Picture("NoAl/1")));
    EXPECT_TRUE(
        tt::platform::SamePicture(noal->Picture2()->picture(), tt::platform::Picture("NoAl/2")));
    // Not modal, so the window it opens over still takes input.
    EXPECT_FALSE(noal->isModal());
}

} // namespace
