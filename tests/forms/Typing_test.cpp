// The main window's keyboard: typed, pasted and input-method letters go into
// the strip as key clicks put them there; Backspace deletes the newest letter,
// Return searches, Ctrl+C copies the name.
#include "BookForm_fixture.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QPointer>
#include <ostream>
#include <vector>

using tt::forms::BookForm;

namespace {

constexpr int Slots = tt::ComposedName::NameSlots;

class Typing : public BookFormTest {
protected:
    void SetUp() override {
        BookFormTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    // Everything a user or a screen reader can tell of the strip and the name.
    struct StripState {
        std::vector<int> keys; // by picture identity, -1 for none
        std::vector<int> lefts;
        std::vector<QString> spoken;
        int count;
        int value;
        bool operator==(const StripState&) const = default;
        friend void PrintTo(const StripState& st, std::ostream* os) {
            *os << "count " << st.count << ", value " << st.value << ", keys";
            for (int k : st.keys)
                *os << ' ' << k;
            *os << ", lefts";
            for (int l : st.lefts)
                *os << ' ' << l;
            for (const QString& spoken : st.spoken)
                *os << " | " << spoken.toStdString();
        }
    };
    static StripState stripOf(const BookForm& f) {
        StripState st{{}, {}, {}, f.composedName().LetterCount(), f.composedName().NameValue()};
        for (int s = 0; s < Slots; ++s) {
            tt::platform::PictureBox* sl = f.controls().box(C::nDigits, s);
            int held = -1;
            for (int k = 0; k < tt::LetterTotal; ++k)
                if (sl->hasPicture() && sl->shows(f.controls().box(C::Digits, k)->picture()))
                    held = k;
            st.keys.push_back(held);
            st.spoken.push_back(sl->accessibleName());
            // Slots beyond the first empty one keep wherever they were.
            if (s <= st.count)
                st.lefts.push_back(sl->x());
        }
        return st;
    }
    // The same letters clicked on the keys of a second main window.
    static StripState clicked(const std::vector<int>& keys) {
        BookForm other;
        other.show();
        QTest::mouseClick(other.controls().box(C::Picture5), Qt::LeftButton);
        for (int k : keys)
            QTest::mouseClick(other.controls().box(C::Digits, k), Qt::LeftButton);
        return stripOf(other);
    }
    bool keyboardShown() const {
        return !box(C::picFind)->isHidden() && box(C::Picture5)->shows(list("OptList", 10));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void paste(const QString& text) const {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    static std::vector<int> cycling(int count) {
        std::vector<int> keys;
        for (int i = 0; i < count; ++i)
            keys.push_back((i * 5) % tt::LetterTotal);
        return keys;
    }
    static QString textOf(const std::vector<int>& keys) {
        QString text;
        for (int k : keys) {
            const std::string_view letter = tt::Letters()[static_cast<std::size_t>(k)].arabic;
            text += QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size()));
        }
        return text;
    }
};

struct TypedCase {
    const char* title;
    QString text;
    std::vector<int> keys;
};

class TypedText : public Typing, public testing::WithParamInterface<TypedCase> {};

// From a hidden panel: the panel opens as its tab opens it, and the strip, the
// value and what a screen reader says of each slot are those of the clicks.
TEST_P(TypedText, ComposesTheNameAsClicksOnTheKeysWould) {
    ASSERT_TRUE(box(C::picFind)->isHidden());
    typeInto(form->windowHandle(), GetParam().text);
    EXPECT_TRUE(keyboardShown());
    EXPECT_EQ(stripOf(*form), clicked(GetParam().keys));
    EXPECT_TRUE(fake.questions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keyboards, TypedText,
    testing::Values(
        TypedCase{"ArabicBilal", QStringLiteral("بلال"), {1, 11, 0, 11}},
        TypedCase{"VowelledWithTatweel", QStringLiteral("بِلَـالٌ"), {1, 11, 0, 11}},
        TypedCase{"UrduParvezWithSpace", QStringLiteral("پرویز خان"), {1, 19, 5, 9, 6, 23, 0, 13}},
        TypedCase{"ArabicFatima", QStringLiteral("فاطمة"), {16, 0, 8, 12, 4}}),
    [](const auto& p) { return std::string(p.param.title); });

// Latin letters also change nothing, but open the panel to say why (Guidance_test).
TEST_F(Typing, TextWithoutALetterChangesNothing) {
    const StripState before = stripOf(*form);
    typeInto(form->windowHandle(), QStringLiteral(" 63, \u064E\u0651!"));
    paste(QStringLiteral("no letters here 123"));
    EXPECT_EQ(stripOf(*form), before);
    EXPECT_TRUE(box(C::picFind)->isHidden());
}

TEST_F(Typing, LettersBeyondTheTwentyEighthAreIgnored) {
    typeInto(form->windowHandle(), textOf(cycling(Slots + 3)));
    EXPECT_EQ(stripOf(*form), clicked(cycling(Slots)));
}

TEST_F(Typing, BackspaceRemovesTheNewestLetterWithoutAQuestion) {
    typeInto(form->windowHandle(), QStringLiteral("بلال"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(stripOf(*form), clicked({1, 11, 0}));
    EXPECT_TRUE(fake.questions.isEmpty());
    // and on to an empty name, where a further Backspace does nothing
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backspace);
    const StripState empty = stripOf(*form);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.value, 0);
    EXPECT_EQ(empty.keys, std::vector<int>(Slots, -1));
    press(Qt::Key_Backspace);
    EXPECT_EQ(stripOf(*form), empty);
    EXPECT_TRUE(fake.questions.isEmpty());
}

TEST_F(Typing, BackspaceOnAFullNameFreesTheLastSlot) {
    const std::vector<int> full = cycling(Slots);
    typeInto(form->windowHandle(), textOf(full));
    press(Qt::Key_Backspace);
    EXPECT_EQ(stripOf(*form), clicked({full.begin(), full.end() - 1}));
    EXPECT_FALSE(slot(Slots - 1)->hasPicture());
    typeInto(form->windowHandle(), QStringLiteral("غ"));
    std::vector<int> refilled(full.begin(), full.end() - 1);
    refilled.push_back(27);
    EXPECT_EQ(stripOf(*form), clicked(refilled));
}

// Typing after the user scrolled the strip puts it back, as a click does.
TEST_F(Typing, ALetterTypedAfterScrollingLaysTheStripOutAnew) {
    typeInto(form->windowHandle(), QStringLiteral("محمدعلی"));
    click(box(C::MovRight));
    ASSERT_NE(slot(0)->x(), 8 + 48 * 6);
    typeInto(form->windowHandle(), QStringLiteral("خ"));
    EXPECT_EQ(stripOf(*form), clicked({12, 7, 12, 3, 15, 11, 9, 23}));
}

struct PasteCase {
    const char* title;
    int key;
    Qt::KeyboardModifiers modifiers;
};

class Pasting : public Typing, public testing::WithParamInterface<PasteCase> {};

TEST_P(Pasting, AddsTheClipboardsLettersInReadingOrder) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Name: بِلال."));
    press(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(keyboardShown());
    EXPECT_EQ(stripOf(*form), clicked({1, 11, 0, 11}));
}

INSTANTIATE_TEST_SUITE_P(Keys, Pasting,
                         testing::Values(PasteCase{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                                         PasteCase{"ShiftInsert", Qt::Key_Insert,
                                                   Qt::ShiftModifier}),
                         [](const auto& p) { return std::string(p.param.title); });

// What fits goes in; the strip shows the newest letters, as after clicks.
TEST_F(Typing, APasteLongerThanTheStripKeepsWhatFits) {
    typeInto(form->windowHandle(), QStringLiteral("عبد"));
    const std::vector<int> pasted = cycling(Slots);
    paste(textOf(pasted));
    std::vector<int> kept{15, 1, 3};
    kept.insert(kept.end(), pasted.begin(), pasted.begin() + (Slots - 3));
    EXPECT_EQ(stripOf(*form), clicked(kept));
    EXPECT_EQ(slot(Slots - 1)->x(), 8);
}

// Presentation forms and ligatures, as text from a PDF brings them, count as
// the letters they show.
TEST_F(Typing, APastedLigatureCountsAsItsLetters) {
    paste(QStringLiteral("\uFE91\uFEFC")); // initial ba, lam-alif ligature
    EXPECT_EQ(stripOf(*form), clicked({1, 11, 0}));
}

struct ClipboardCase {
    const char* title;
    QString text;
    QString html;
    std::vector<int> keys;
};

class PastedContent : public Typing, public testing::WithParamInterface<ClipboardCase> {};

TEST_P(PastedContent, GivesTheLettersOfItsText) {
    auto* data = new QMimeData;
    if (!GetParam().text.isEmpty())
        data->setText(GetParam().text);
    if (!GetParam().html.isEmpty())
        data->setHtml(GetParam().html);
    QGuiApplication::clipboard()->setMimeData(data);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(stripOf(*form), clicked(GetParam().keys));
}

// The honorifics after a name of the Prophet or of Allah are no part of the
// user's name; a clipboard that holds only HTML gives the text it shows.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PastedContent,
    testing::Values(
        ClipboardCase{"HonorificAfterMuhammad", QStringLiteral("محمد ﷺ"), {}, {12, 7, 12, 3}},
        ClipboardCase{"AllahLigatureWithItsHonorific",
                      QStringLiteral("عبد ﷲ ﷻ"),
                      {},
                      {15, 1, 3, 0, 11, 11, 4}},
        ClipboardCase{
            "OnlyHtml", {}, QStringLiteral("<p>Name: <b>بلال</b><!-- ب --></p>"), {1, 11, 0, 11}},
        ClipboardCase{"TextBeforeHtml",
                      QStringLiteral("فاطمة"),
                      QStringLiteral("<p>بلال</p>"),
                      {16, 0, 8, 12, 4}}),
    [](const auto& p) { return std::string(p.param.title); });

TEST_F(Typing, CtrlCCopiesTheNameAsTheKeysWriteIt) {
    paste(QStringLiteral("پرویز"));
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    // ba for pe, and the keys' own ya
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\u0628\u0631\u0648\u06CC\u0632"));
}

TEST_F(Typing, CtrlCOfAnEmptyNameLeavesTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

class Searching : public Typing, public testing::WithParamInterface<int> {};

TEST_P(Searching, ReturnAndEnterSearchAsTheFindButtonDoes) {
    const int key = GetParam();
    const QPoint pressedLookAway = box(C::FindBtnP)->pos();

    press(key); // empty name
    ASSERT_NE(form->noticeWindow(), nullptr);
    EXPECT_TRUE(form->noticeWindow()->isVisible());
    EXPECT_TRUE(form->noticeWindow()->Picture1()->isHidden());
    EXPECT_TRUE(fake.tones.empty());

    typeInto(form->windowHandle(), QStringLiteral("ا")); // value 1: no Name
    press(key);
    EXPECT_FALSE(form->noticeWindow()->Picture1()->isHidden());
    ASSERT_EQ(fake.tones.size(), 1u);
    EXPECT_EQ(fake.tones[0].hertz, 22050);
    EXPECT_EQ(fake.tones[0].milliseconds, 5);

    press(Qt::Key_Backspace);
    typeInto(form->windowHandle(), QStringLiteral("بلال"));
    press(key);
    ASSERT_NE(form->resultsWindow(), nullptr);
    EXPECT_TRUE(form->resultsWindow()->isVisible());
    EXPECT_EQ(form->resultsWindow()->CodeL()->text(), QStringLiteral("63"));
    tt::NameSearch expected;
    expected.FindNames(63);
    EXPECT_EQ(form->nameSearch().MatchCount, expected.MatchCount);
    EXPECT_EQ(box(C::FindBtnP)->pos(), pressedLookAway);
}

INSTANTIATE_TEST_SUITE_P(Keys, Searching, testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& p) {
                             return std::string(p.param == Qt::Key_Return ? "Return" : "Enter");
                         });

TEST_F(Typing, TheWindowTakesInputMethodText) {
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(form.get(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    const QRect strip(box(C::picName)->mapTo(form.get(), QPoint()), box(C::picName)->size());
    EXPECT_TRUE(strip.contains(query.value(Qt::ImCursorRectangle).toRect()));

    // What the input method is still composing adds nothing.
    QInputMethodEvent composing(QStringLiteral("بل"), {});
    QCoreApplication::sendEvent(form.get(), &composing);
    EXPECT_EQ(form->composedName().LetterCount(), 0);

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("بلال"));
    QCoreApplication::sendEvent(form.get(), &committed);
    EXPECT_TRUE(keyboardShown());
    EXPECT_EQ(stripOf(*form), clicked({1, 11, 0, 11}));
}

// A later search that finds nothing closes the earlier results, so no value
// stays on screen that is not the name's; the next match opens a new window.
class SearchWithoutMatches : public Typing, public testing::WithParamInterface<const char16_t*> {};

TEST_P(SearchWithoutMatches, ClosesTheEarlierResults) {
    typeInto(form->windowHandle(), QStringLiteral("بلال"));
    press(Qt::Key_Return);
    const QPointer<tt::forms::ResultsForm> earlier = form->resultsWindow();
    ASSERT_TRUE(earlier && earlier->isVisible());
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backspace);
    typeInto(form->windowHandle(), QString::fromUtf16(GetParam()));
    press(Qt::Key_Return);
    ASSERT_EQ(form->nameSearch().MatchCount, 0);
    EXPECT_TRUE(form->noticeWindow()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(earlier.isNull() || !earlier->isVisible());
    EXPECT_EQ(form->resultsWindow(), nullptr);

    press(Qt::Key_Escape); // the notice goes
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backspace);
    typeInto(form->windowHandle(), QStringLiteral("بلال"));
    press(Qt::Key_Return);
    ASSERT_NE(form->resultsWindow(), nullptr);
    EXPECT_EQ(form->resultsWindow()->CodeL()->text(), QStringLiteral("63"));
}

INSTANTIATE_TEST_SUITE_P(Names, SearchWithoutMatches, testing::Values(u"ا", u""),
                         [](const auto& p) {
                             return std::string(*p.param ? "NoMatch" : "EmptyName");
                         });

} // namespace

// A paste can open the keyboard over a booklet page that a mouse button still
// holds. The hidden page keeps the pointer, as a shown one would: a further
// press must not reach the find button now under it, whose release would never
// come and whose pressed look would stay behind.
TEST_F(Typing, AHiddenPageThatHoldsThePointerKeepsFurtherPresses) {
    click(box(C::Picture2));
    QWindow* window = form->windowHandle();
    const QPoint find = box(C::FindBtn)->mapTo(form.get(), box(C::FindBtn)->rect().center());
    ASSERT_EQ(form->childAt(find), page(0));
    QTest::mousePress(window, Qt::MiddleButton, {}, find);
    paste(QStringLiteral("بلال"));
    ASSERT_TRUE(keyboardShown());
    ASSERT_EQ(form->childAt(find), box(C::FindBtn));

    QTest::mousePress(window, Qt::LeftButton, {}, find);
    QTest::mouseRelease(window, Qt::LeftButton, {}, find);
    QTest::mouseRelease(window, Qt::MiddleButton, {}, find);
    EXPECT_NE(box(C::FindBtnP)->pos(), box(C::FindBtn)->pos()) << "the find button looks pressed";
    EXPECT_EQ(form->composedName().NameValue(), 63);

    // The pointer is free again: a click on the find button searches.
    QTest::mouseClick(window, Qt::LeftButton, {}, find);
    EXPECT_NE(box(C::FindBtnP)->pos(), box(C::FindBtn)->pos());
}
