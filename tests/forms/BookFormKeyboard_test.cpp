// The letter keyboard: the strip as the user composes, scrolls and deletes,
// the hover tips, and what the find button brings up.
#include "BookForm_fixture.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <utility>
#include <vector>

using tt::platform::PictureBox;

namespace {

class Keyboard : public BookFormTest {
protected:
    void SetUp() override {
        BookFormTest::SetUp();
        openKeyboard();
    }
    std::vector<int> lefts(int count) const {
        std::vector<int> l;
        for (int s = 0; s < count; ++s)
            l.push_back(slot(s)->x());
        return l;
    }
    // The keys held by the strip's first slots, told by picture identity.
    std::vector<int> heldKeys(int count) const {
        std::vector<int> held;
        for (int s = 0; s < count; ++s) {
            int found = -1;
            for (int k = 0; k < tt::LetterTotal; ++k)
                if (slot(s)->shows(key(k)->picture()))
                    found = k;
            held.push_back(found);
        }
        return held;
    }
    static int valueOf(const std::vector<int>& keys) {
        int v = 0;
        for (int k : keys)
            v += tt::FindNo(k + 1);
        return v;
    }
    // Letters whose values add up to the value, largest first.
    static std::vector<int> lettersWorth(int value) {
        std::vector<int> keys;
        for (int k = tt::LetterTotal - 1; k >= 0 && value > 0;)
            if (tt::FindNo(k + 1) <= value) {
                keys.push_back(k);
                value -= tt::FindNo(k + 1);
            } else {
                --k;
            }
        return keys;
    }
    void typeKeys(const std::vector<int>& keys) const {
        for (int k : keys)
            click(key(k));
    }
    void releaseFind(QPoint at = QPoint(10, 10)) const {
        QTest::mousePress(box(C::FindBtn), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(box(C::FindBtn), Qt::LeftButton, {}, at);
    }
};

struct Layout {
    std::vector<int> keys;
    std::vector<int> lefts; // slots 0 .. keys.size()
};

class Composing : public Keyboard, public testing::WithParamInterface<Layout> {};

TEST_P(Composing, LaysTheNameOutRightToLeftWithTheKeysPictures) {
    const Layout& l = GetParam();
    typeKeys(l.keys);
    const int n = static_cast<int>(l.keys.size());
    EXPECT_EQ(lefts(n + 1), l.lefts);
    EXPECT_EQ(heldKeys(n), l.keys);
    EXPECT_FALSE(slot(n)->hasPicture());
    EXPECT_EQ(form->composedName().LetterCount(), n);
    EXPECT_EQ(form->composedName().NameValue(), valueOf(l.keys));
    for (int s = 0; s < n; ++s) {
        EXPECT_EQ(slot(s)->size(), key(l.keys[s])->picture().size()) << s;
        EXPECT_EQ(slot(s)->y(), 0) << s;
        EXPECT_EQ(seen(slot(s)), pixels(key(l.keys[s])->picture())) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, Composing,
                         testing::Values(Layout{{7}, {8, -40}},
                                         Layout{{0, 11, 11}, {104, 56, 8, -40}},
                                         Layout{{19, 14, 21, 27, 0}, {200, 152, 104, 56, 8, -40}}));

TEST_F(Keyboard, TheStripShowsTheNewestFourLettersInView) {
    typeKeys({1, 2, 3, 4, 5});
    const QImage strip = seen(box(C::picName));
    // Places in view from the left: newest letter first. Letters 51 pixels
    // wide overlap their neighbours by 3 columns at each side.
    const int inView[] = {5, 4, 3, 2};
    for (int place = 0; place < 4; ++place) {
        const QImage letter = pixels(key(inView[place])->picture());
        const QRect own(3, 0, 45, letter.height());
        EXPECT_EQ(strip.copy(own.translated(8 + 48 * place, 0)), letter.copy(own)) << place;
    }
    // Right of the last place only the strip's own light blue.
    EXPECT_EQ(strip.pixel(199, 3), qRgb(0xB0, 0xDF, 0xFF));
}

TEST_F(Keyboard, AFullNameTakesNoFurtherLetter) {
    typeMany(28);
    const std::vector<int> held = heldKeys(28);
    const std::vector<int> placed = lefts(28);
    const int value = form->composedName().NameValue();
    click(key(9));
    EXPECT_EQ(form->composedName().LetterCount(), 28);
    EXPECT_EQ(form->composedName().NameValue(), value);
    EXPECT_EQ(heldKeys(28), held);
    EXPECT_EQ(lefts(28), placed);
}

struct Scroll {
    int letters;
    C button;
    int clicks;
    int slot0Left;
};

class Scrolling : public Keyboard, public testing::WithParamInterface<Scroll> {};

// Whole names move, one letter per click, until their end is in view.
TEST_P(Scrolling, MovesTheWholeNameWithinItsLimits) {
    const Scroll& s = GetParam();
    typeMany(s.letters);
    const std::vector<int> before = lefts(28);
    for (int i = 0; i < s.clicks; ++i)
        click(box(s.button));
    EXPECT_EQ(slot(0)->x(), s.slot0Left);
    for (int i = 1; i < s.letters; ++i)
        ASSERT_EQ(slot(i)->x(), s.slot0Left - 48 * i) << i;
    // Every slot moved by the same amount, or none moved.
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(slot(i)->x() - before[i], slot(0)->x() - before[0]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, Scrolling,
    testing::Values(Scroll{5, C::MovRight, 1, 152}, Scroll{5, C::MovRight, 3, 152},
                    Scroll{5, C::MovLeft, 2, 200}, Scroll{4, C::MovRight, 2, 152},
                    Scroll{4, C::MovLeft, 2, 152}, Scroll{1, C::MovRight, 1, 8},
                    Scroll{20, C::MovRight, 30, 152}, Scroll{21, C::MovRight, 30, 152},
                    Scroll{24, C::MovRight, 7, 8 + 48 * 16}, Scroll{28, C::MovRight, 40, 152},
                    Scroll{0, C::MovLeft, 2, 8}, Scroll{0, C::MovRight, 2, 8}));

TEST_F(Keyboard, ScrollingBackRestoresTheLayoutAndStopsThere) {
    typeMany(28);
    const std::vector<int> arranged = lefts(28);
    for (int i = 0; i < 24; ++i)
        click(box(C::MovRight));
    ASSERT_EQ(slot(0)->x(), 152);
    ASSERT_EQ(slot(27)->x(), 152 - 48 * 27);
    for (int i = 0; i < 30; ++i)
        click(box(C::MovLeft));
    EXPECT_EQ(lefts(28), arranged);
}

TEST_F(Keyboard, ALetterAddedAfterScrollingRestoresTheLayout) {
    typeKeys({1, 2, 3, 4, 5, 6});
    click(box(C::MovRight));
    click(box(C::MovRight));
    click(key(7));
    EXPECT_EQ(lefts(8), (std::vector<int>{296, 248, 200, 152, 104, 56, 8, -40}));
}

struct Deletion {
    std::vector<int> keys;
    int slot;
    std::vector<int> left; // keys held afterwards
};

class Deleting : public Keyboard, public testing::WithParamInterface<Deletion> {};

TEST_P(Deleting, AsksThenMovesTheLaterLettersDown) {
    const Deletion& d = GetParam();
    typeKeys(d.keys);
    click(box(C::MovRight)); // deletion lays the strip out anew
    click(slot(d.slot));
    EXPECT_EQ(fake.questions, QStringList{"Do you want to delete this character."});
    const int n = static_cast<int>(d.left.size());
    EXPECT_EQ(heldKeys(n), d.left);
    EXPECT_FALSE(slot(n)->hasPicture());
    EXPECT_EQ(form->composedName().LetterCount(), n);
    EXPECT_EQ(form->composedName().NameValue(), valueOf(d.left));
    for (int s = 0; s <= n; ++s)
        EXPECT_EQ(slot(s)->x(), 8 + 48 * (n - 1 - s)) << s;
    for (int s = 0; s < n; ++s)
        EXPECT_EQ(seen(slot(s)), pixels(key(d.left[s])->picture())) << s;
}

std::vector<int> cycle(int count, int skip = -1) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i)
        if (i != skip)
            keys.push_back(i % 28);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Slots, Deleting,
                         testing::Values(Deletion{{3, 9, 20}, 0, {9, 20}},
                                         Deletion{{3, 9, 20}, 1, {3, 20}},
                                         Deletion{{3, 9, 20}, 2, {3, 9}}, Deletion{{12}, 0, {}},
                                         Deletion{cycle(28), 0, cycle(28, 0)},
                                         Deletion{cycle(28), 13, cycle(28, 13)},
                                         Deletion{cycle(28), 27, cycle(28, 27)}));

TEST_F(Keyboard, AnsweringNoKeepsTheName) {
    typeKeys({3, 9, 20});
    const std::vector<int> placed = lefts(4);
    fake.answers = {false};
    click(slot(1));
    EXPECT_EQ(fake.questions.size(), 1);
    EXPECT_EQ(heldKeys(3), (std::vector<int>{3, 9, 20}));
    EXPECT_EQ(lefts(4), placed);
    EXPECT_EQ(form->composedName().NameValue(), valueOf({3, 9, 20}));
}

TEST_F(Keyboard, AnEmptySlotAsksNothing) {
    typeKeys({3});
    click(slot(1));
    click(slot(5));
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_EQ(form->composedName().LetterCount(), 1);
}

// A deletion lets paints and timers run while the letters move down. A press
// that comes among them (a screen reader's, which holding back input does
// not stop) must not act on the half-moved name: it is refused.
TEST_F(Keyboard, PressesWhileADeletionMovesTheLettersAreRefused) {
    typeKeys({3, 9, 20});
    bool pressedMeanwhile = false;
    // The release comes before the click, which starts the deletion.
    QObject::connect(slot(0), &PictureBox::mouseUp, form.get(), [&] {
        if (!std::exchange(pressedMeanwhile, true))
            QTimer::singleShot(0, form.get(), [&] {
                slot(0)->press();
                key(5)->press();
            });
    });
    click(slot(0));
    ASSERT_TRUE(pressedMeanwhile);
    EXPECT_EQ(fake.questions.size(), 1) << "asked again while the letters moved";
    EXPECT_EQ(heldKeys(2), (std::vector<int>{9, 20}));
    EXPECT_FALSE(slot(2)->hasPicture());
    EXPECT_EQ(form->composedName().NameValue(), valueOf({9, 20}));

    // Once the letters have moved, the same presses act again.
    slot(0)->press();
    key(5)->press();
    EXPECT_EQ(fake.questions.size(), 2);
    EXPECT_EQ(heldKeys(2), (std::vector<int>{20, 5}));
}

// Tips: where the pointer goes, which tip shows and where.
class Tips : public Keyboard {
protected:
    void hover(QWidget* w, QPoint at = QPoint(5, 5)) const { QTest::mouseMove(w, at); }
    int visibleTip() const {
        int shown = 0;
        for (int k : KeysWithTips())
            if (box(C::mTips, k)->isVisible())
                shown = shown ? -1 : k;
        return shown;
    }
};

struct TipPlace {
    int key;
    QPoint corner;
};

class TipPlaces : public Tips, public testing::WithParamInterface<TipPlace> {};

TEST_P(TipPlaces, ShowBesideTheirKey) {
    hover(key(GetParam().key));
    EXPECT_EQ(visibleTip(), GetParam().key);
    EXPECT_EQ(box(C::mTips, GetParam().key)->geometry(), QRect(GetParam().corner, QSize(75, 36)));
}

// 380 twips right of and below the key's corner, in the window's twips.
INSTANTIATE_TEST_SUITE_P(Keys, TipPlaces,
                         testing::Values(TipPlace{1, {433, 185}}, TipPlace{2, {385, 185}},
                                         TipPlace{3, {337, 185}}, TipPlace{6, {481, 241}},
                                         TipPlace{10, {289, 241}}, TipPlace{19, {433, 369}},
                                         TipPlace{21, {337, 369}}));

TEST_F(Tips, FollowThePointerFromKeyToKey) {
    hover(key(1));
    EXPECT_EQ(visibleTip(), 1);
    // Moving within the key leaves the tip where it is.
    PictureBox* tip = box(C::mTips, 1);
    tip->move(3, 3);
    hover(key(1), QPoint(30, 40));
    EXPECT_EQ(visibleTip(), 1);
    EXPECT_EQ(tip->pos(), QPoint(3, 3));
    hover(key(2));
    EXPECT_EQ(visibleTip(), 2);
    hover(key(0));
    EXPECT_EQ(visibleTip(), 0);
    hover(key(19));
    EXPECT_EQ(visibleTip(), 19);
    hover(key(20));
    EXPECT_EQ(visibleTip(), 0);
}

TEST_F(Tips, GoAwayOverThePanelTheCaptionTheStripAndTheWindow) {
    // Points on each surface itself, clear of its children.
    const std::pair<QWidget*, QPoint> surfaces[] = {{box(C::picFind), {5, 402}},
                                                    {box(C::AapKaNaam), {1, 1}},
                                                    {box(C::picName), {190, 3}},
                                                    {form.get(), {100, 50}}};
    for (const auto& [surface, at] : surfaces) {
        hover(key(10));
        ASSERT_EQ(visibleTip(), 10);
        hover(surface, at);
        EXPECT_EQ(visibleTip(), 0) << surface->objectName().toStdString() << at.x();
    }
}

// The window hears no further move once the pointer leaves it straight from a
// key, only the leaving itself (which the window system sends it as this
// event): that must put the tip away.
TEST_F(Tips, GoAwayWhenThePointerLeavesTheWindow) {
    hover(key(10));
    ASSERT_EQ(visibleTip(), 10);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.get(), &leave);
    EXPECT_EQ(visibleTip(), 0);
}

// The tip covers the lower right of its key from the middle on: a click there
// still reaches the key.
TEST_F(Tips, DoNotSwallowAClickOnTheirKey) {
    for (int k : KeysWithTips()) {
        PictureBox* tip = box(C::mTips, k);
        const QPoint inKey(32, 32);
        const QPoint onTip = key(k)->mapTo(form.get(), inKey);
        hover(key(k), inKey);
        ASSERT_EQ(visibleTip(), k);
        ASSERT_TRUE(tip->geometry().contains(onTip)) << k;
        const int before = form->composedName().LetterCount();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onTip);
        EXPECT_EQ(form->composedName().LetterCount(), before + 1) << k;
        EXPECT_EQ(form->composedName().FindPic(before), k);
    }
}

TEST_F(Tips, StayOverControlsWithoutAPointerHandler) {
    hover(key(6));
    hover(box(C::FindBtn));
    hover(slot(0));
    EXPECT_EQ(visibleTip(), 6);
}

TEST_F(Keyboard, FindButtonShowsItsPressedLookWhileHeld) {
    PictureBox* pressed = box(C::FindBtnP);
    EXPECT_FALSE(box(C::picFind)->rect().intersects(pressed->geometry()));
    QTest::mousePress(box(C::FindBtn), Qt::LeftButton);
    EXPECT_EQ(pressed->geometry(), box(C::FindBtn)->geometry());
    EXPECT_EQ(pressed->geometry(), QRect(104, 360, 128, 39));
    QTest::mouseRelease(box(C::FindBtn), Qt::LeftButton);
    EXPECT_EQ(pressed->pos(), QPoint(67, 433));
    EXPECT_FALSE(box(C::picFind)->rect().intersects(pressed->geometry()));
}

TEST_F(Keyboard, AnEmptyNameBringsTheChooseLettersNoticeWithoutATone) {
    releaseFind();
    tt::forms::NoAl* notice = form->noticeWindow();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->Picture1()->isVisible());
    EXPECT_TRUE(fake.tones.empty());
    EXPECT_EQ(form->resultsWindow(), nullptr);
    EXPECT_EQ(notice->geometry().center(), form->geometry().center());
}

TEST_F(Keyboard, ANameWithoutMatchBringsTheNoticeAndTheTone) {
    typeKeys({0}); // alif alone: value 1, which no Name has
    // Released away from the button: the search runs all the same.
    releaseFind(QPoint(-200, 300));
    tt::forms::NoAl* notice = form->noticeWindow();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->Picture1()->isVisible());
    ASSERT_EQ(fake.tones.size(), 1u);
    EXPECT_EQ(fake.tones[0].hertz, 22050);
    EXPECT_EQ(fake.tones[0].milliseconds, 5);
    EXPECT_EQ(form->resultsWindow(), nullptr);
}

TEST_F(Keyboard, TheNoticeWindowIsReusedAndSwitchesItsNotice) {
    typeKeys({0});
    releaseFind();
    tt::forms::NoAl* notice = form->noticeWindow();
    click(slot(0));
    releaseFind();
    EXPECT_EQ(form->noticeWindow(), notice);
    EXPECT_FALSE(notice->Picture1()->isVisible());
    EXPECT_EQ(fake.tones.size(), 1u);
}

TEST_F(Keyboard, MatchesBringTheResultsWithTheNamesValue) {
    const std::vector<int> letters = lettersWorth(tt::NameValueTable[1]);
    typeKeys(letters);
    releaseFind();
    tt::forms::ResultsForm* results = form->resultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->CodeL()->text(), QString::number(tt::NameValueTable[1]));
    EXPECT_GE(form->nameSearch().MatchCount, 1);
    EXPECT_TRUE(fake.tones.empty());
    EXPECT_EQ(form->noticeWindow(), nullptr);
}

// The value of a Name whose search finds a different number of rows than
// the given value's search.
int valueWithOtherRowCount(int value) {
    tt::NameSearch first;
    first.FindNames(static_cast<std::int16_t>(value));
    for (int k = 2; k <= tt::NameTotal; ++k) {
        tt::NameSearch other;
        other.FindNames(tt::NameValueTable[k]);
        if (other.MatchCount != first.MatchCount)
            return tt::NameValueTable[k];
    }
    return 0;
}

TEST_F(Keyboard, ASecondSearchRebuildsTheOpenResults) {
    const int firstValue = tt::NameValueTable[1];
    const int secondValue = valueWithOtherRowCount(firstValue);
    ASSERT_NE(secondValue, 0);
    typeKeys(lettersWorth(firstValue));
    releaseFind();
    tt::forms::ResultsForm* results = form->resultsWindow();
    ASSERT_NE(results, nullptr);

    for (int s = form->composedName().LetterCount() - 1; s >= 0; --s)
        click(slot(s));
    typeKeys(lettersWorth(secondValue));
    releaseFind();
    EXPECT_EQ(form->resultsWindow(), results);
    EXPECT_EQ(results->CodeL()->text(), QString::number(secondValue));
    const int rows = form->nameSearch().MatchCount;
    for (int i = 1; i <= tt::MatchLimit; ++i) {
        const PictureBox* row = results->NamePic(i);
        EXPECT_EQ(row && row->isVisible(), i <= rows) << "row " << i << " of " << rows;
    }
}

// The close request and the search may come one after the other, or in the
// same moment, before the closed window has gone: either way the search ends
// with its results shown, in a window of their own.
struct CloseThenSearch {
    const char* name;
    bool closedWindowGoneFirst;
};

class ClosingResults : public Keyboard, public testing::WithParamInterface<CloseThenSearch> {};

TEST_P(ClosingResults, ClosedResultsAreMadeAnewByTheNextSearch) {
    typeKeys(lettersWorth(tt::NameValueTable[1]));
    releaseFind();
    QPointer<tt::forms::ResultsForm> closed = form->resultsWindow();
    ASSERT_NE(closed, nullptr);
    closed->close();
    if (GetParam().closedWindowGoneFirst) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->resultsWindow(), nullptr);
    }
    releaseFind();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, nullptr);
    ASSERT_NE(form->resultsWindow(), nullptr);
    EXPECT_TRUE(form->resultsWindow()->isVisible());
    EXPECT_EQ(form->resultsWindow()->CodeL()->text(), QString::number(tt::NameValueTable[1]));
}

// The window system's close request, as the window manager's close sends it.
bool askedToClose(QWidget* window) {
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    // Straight to notify: sending would mark it the program's own.
    QApplication::instance()->notify(window, &request);
    return request.isAccepted();
}

// The search first and the window system's close request in the same
// moment: the search's results stay on screen. Once they can have been
// seen, the request closes the window.
TEST_F(Keyboard, AResultsWindowAskedToCloseAsASearchShowsItStays) {
    typeKeys(lettersWorth(tt::NameValueTable[1]));
    releaseFind();
    QCoreApplication::processEvents();
    releaseFind();
    QPointer<tt::forms::ResultsForm> shown = form->resultsWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(askedToClose(shown));
    EXPECT_FALSE(shown->closing());
    EXPECT_TRUE(shown->isVisible());
    QTest::qWait(tt::forms::ResultsForm::UnseenMilliseconds + 50);
    EXPECT_TRUE(askedToClose(shown));
    EXPECT_TRUE(shown->closing());
}

// Only rows refilled on screen hold a close request off; a window a search
// has just opened closes at once when the user asks.
TEST_F(Keyboard, AResultsWindowJustOpenedClosesAtOnceWhenAsked) {
    typeKeys(lettersWorth(tt::NameValueTable[1]));
    releaseFind();
    QPointer<tt::forms::ResultsForm> shown = form->resultsWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(askedToClose(shown));
    EXPECT_TRUE(shown->closing());
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingResults,
                         testing::Values(CloseThenSearch{"OneAfterTheOther", true},
                                         CloseThenSearch{"Together", false}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
