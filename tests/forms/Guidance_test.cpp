// What shows a newcomer the way: the first-use hint, tooltips and pointing
// hands, the name's value while it is composed, the whole name on the strip,
// the value a fruitless search looked for, and the word about Latin letters.
#include "BookForm_fixture.h"
#include "assets/designs.h"
#include "assets/guidance.h"
#include "core/typing.h"
#include "forms/NoAl.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <cmath>
#include <cstdlib>
#include <memory>

using tt::platform::PictureBox;

namespace {

// بلال, bilal: 63.
const QString Bilal = QStringLiteral("\u0628\u0644\u0627\u0644");

bool hasUrdu(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}
bool hasEnglish(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Latin)
            return true;
    return false;
}

class Guidance : public BookFormTest {
protected:
    void typeText(const QString& text) { typeInto(form->windowHandle(), text); }
    tt::platform::DigitLabel* value() const { return form->liveValue(); }
};

// The hint is a picture of its words, painted with the program's captions;
// a screen reader says them.
TEST_F(Guidance, TheEmptyPanelTellsWhereToStart) {
    PictureBox* hint = form->firstUseHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->shows(tt::platform::Picture("FirstUseHint")));
    EXPECT_EQ(hint->accessibleName(),
              QString::fromUtf8(tt::assets::FirstUseHintEnglish.data(),
                                std::ssize(tt::assets::FirstUseHintEnglish)));
    EXPECT_EQ(hint->accessibleDescription(),
              QString::fromUtf8(tt::assets::FirstUseHintUrdu.data(),
                                std::ssize(tt::assets::FirstUseHintUrdu)));
    // Whole inside the panel: as the window is drawn smaller, the picture
    // shrinks with it and no word is cut.
    EXPECT_TRUE(box(C::Pictures)->rect().contains(hint->geometry()));
    EXPECT_EQ(hint->size(), tt::platform::Picture("FirstUseHint").deviceIndependentSize().toSize());
}

class AnyTab : public Guidance, public testing::WithParamInterface<C> {};

TEST_P(AnyTab, TakesTheFirstUseHintAway) {
    click(box(GetParam()));
    EXPECT_EQ(form->firstUseHint(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tabs, AnyTab,
                         testing::Values(C::Picture1, C::Picture2, C::Picture3, C::Picture4,
                                         C::Picture5));

TEST_F(Guidance, TypingANameTakesTheHintAwayToo) {
    typeText(Bilal);
    EXPECT_EQ(form->firstUseHint(), nullptr);
}

// The five tabs, the three caption buttons, the chevrons and the find button.
class TipAndHand : public Guidance, public testing::WithParamInterface<C> {};

TEST_P(TipAndHand, InUrduAndEnglish) {
    const QWidget* control = box(GetParam());
    EXPECT_TRUE(hasUrdu(control->toolTip())) << control->toolTip().toStdString();
    EXPECT_TRUE(hasEnglish(control->toolTip())) << control->toolTip().toStdString();
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
}

INSTANTIATE_TEST_SUITE_P(Controls, TipAndHand,
                         testing::Values(C::Picture1, C::Picture2, C::Picture3, C::Picture4,
                                         C::Picture5, C::About, C::MinBtn, C::CrossBtn, C::MovUp,
                                         C::MovDown, C::MovLeft, C::MovRight, C::FindBtn));

TEST_F(Guidance, KeysAndLettersInTheStripShowAPointingHand) {
    for (int k = 0; k < tt::LetterTotal; ++k)
        EXPECT_EQ(key(k)->cursor().shape(), Qt::PointingHandCursor) << "key " << k;
    EXPECT_NE(slot(0)->cursor().shape(), Qt::PointingHandCursor) << "an empty slot";
    typeText(Bilal);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(slot(s)->cursor().shape(), Qt::PointingHandCursor) << "slot " << s;
    EXPECT_NE(slot(4)->cursor().shape(), Qt::PointingHandCursor);
    // The window's own surface drags, it does not click.
    EXPECT_NE(form->cursor().shape(), Qt::PointingHandCursor);
}

// Every key names its letter and value in both languages, and takes in its
// tip each letter that types it, and no letter of another key.
TEST_F(Guidance, EveryKeySaysWhatItTakes) {
    for (int k = 0; k < tt::LetterTotal; ++k) {
        const tt::Letter& letter = tt::Letters()[static_cast<std::size_t>(k)];
        const QString tip = key(k)->toolTip();
        const QString value = QString::number(tt::FindNo(letter.number));
        EXPECT_TRUE(tip.contains(QString::fromUtf8(tt::assets::LetterNamesUrdu[letter.keyIndex])))
            << k;
        QString english = QString::fromUtf8(letter.name);
        english[0] = english[0].toUpper();
        EXPECT_TRUE(tip.contains(english + " " + QString::fromUtf8(letter.arabic))) << k;
        // Not a longer number that starts alike: 1 is not 10.
        const QString urduValue = QStringLiteral("\u0627\u0639\u062F\u0627\u062F ") + value;
        EXPECT_TRUE(tip.contains(QRegularExpression(urduValue + "(?!\\d)"))) << k;
        EXPECT_TRUE(tip.contains(QRegularExpression("value " + value + "(?!\\d)"))) << k;
        QStringList expected;
        for (const tt::TypedLetter& t : tt::TypedLetters()) {
            const QString c = QString::fromUcs4(&t.character, 1);
            if (t.keyIndex == k && c != QString::fromUtf8(letter.arabic))
                expected << c;
        }
        const QRegularExpressionMatch also =
            QRegularExpression(QStringLiteral("also takes ([^<]*)<")).match(tip);
        EXPECT_EQ(also.hasMatch() ? also.captured(1).split(' ') : QStringList(), expected)
            << "key " << k << ": " << tip.toStdString();
        EXPECT_EQ(tip.count(QStringLiteral("\u0634\u0627\u0645\u0644")), expected.isEmpty() ? 0 : 1)
            << "the Urdu line lists them too";
    }
}

// The letters a newcomer cannot place, each on its key's tip.
struct Placed {
    const char* letter;
    int key;
};

class LettersNewcomersLookFor : public Guidance, public testing::WithParamInterface<Placed> {};

TEST_P(LettersNewcomersLookFor, AreOnTheirKeysTip) {
    const QString tip = key(GetParam().key)->toolTip();
    EXPECT_TRUE(tip.contains(QString::fromUtf8(GetParam().letter))) << tip.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Letters, LettersNewcomersLookFor,
                         testing::Values(Placed{"ے", 9}, Placed{"ں", 13}, Placed{"ہ", 4},
                                         Placed{"ھ", 4}, Placed{"ء", 0}, Placed{"آ", 0},
                                         Placed{"گ", 10}, Placed{"پ", 1}));

// A key with a picture tip gives it up when its tooltip comes, and does not
// show it again while the tooltip stays.
TEST_F(Guidance, NeverTwoTipsOverOneKey) {
    openKeyboard();
    QWidget* ba = key(1);
    QTest::mouseMove(ba, QPoint(5, 5));
    ASSERT_TRUE(box(C::mTips, 1)->isVisible());
    const QPoint at(10, 10);
    QHelpEvent help(QEvent::ToolTip, at, ba->mapToGlobal(at));
    QCoreApplication::sendEvent(ba, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), ba->toolTip());
    EXPECT_FALSE(box(C::mTips, 1)->isVisible());
    QTest::mouseMove(ba, QPoint(20, 20));
    EXPECT_FALSE(box(C::mTips, 1)->isVisible());
    QToolTip::hideText();
}

TEST_F(Guidance, TheNoticeShowsAPointingHand) {
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    ASSERT_NE(form->noticeWindow(), nullptr);
    EXPECT_EQ(form->noticeWindow()->Picture1()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->noticeWindow()->Picture2()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Guidance, TheValueFollowsTheNameAndIsSpoken) {
    openKeyboard();
    EXPECT_FALSE(value()->isVisible()) << "an empty name has no value to show";
    typeText(Bilal);
    ASSERT_TRUE(value()->isVisible());
    EXPECT_EQ(value()->text(), QStringLiteral("63"));
    EXPECT_TRUE(value()->accessibleName().contains(QStringLiteral("63")));
    QTest::keyClick(form->windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(value()->text(), QStringLiteral("33"));
    EXPECT_TRUE(value()->accessibleName().contains(QStringLiteral("33")));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form->windowHandle(), Qt::Key_Backspace);
    EXPECT_FALSE(value()->isVisible());
}

// WCAG's relative luminance of a colour, and the contrast of two.
double luminance(QColor c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The results window's face and size, in a colour that reads on the light
// blue; its word is the painted caption over the digits.
TEST_F(Guidance, TheValueIsTheResultsWindowsValueLineMadeReadable) {
    const tt::assets::ControlDesign* codeL = nullptr;
    for (const auto& d : tt::assets::ResultsFormDesign().controls)
        if (d.id == tt::assets::Id(tt::assets::ResultsFormControl::CodeL))
            codeL = &d;
    ASSERT_NE(codeL, nullptr);
    const std::unique_ptr<tt::platform::DigitLabel> made(tt::platform::makeLabel(nullptr, *codeL));
    EXPECT_EQ(&value()->face(), &made->face());
    const QColor lightBlue(0xB0, 0xDF, 0xFF);
    EXPECT_LT(contrast(made->colour(), lightBlue), 4.5)
        << "the results window keeps its own colour";
    EXPECT_GE(contrast(value()->colour(), lightBlue), 4.5);
    auto* caption = value()->findChild<PictureBox*>(QStringLiteral("liveValueCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->shows(tt::platform::Picture("LiveValueCaption")));
    EXPECT_LE(caption->geometry().bottom(), value()->contentsRect().top());
}

// Neither the longest value nor its caption reaches a designed control of the
// panel, and both fit the label.
TEST_F(Guidance, TheValueCoversNoControl) {
    openKeyboard();
    typeText(QString(tt::ComposedName::NameSlots, QChar(0x063A))); // 28 ghayn: 28000
    ASSERT_TRUE(value()->text().endsWith(QStringLiteral("28000")));
    const QRect line = value()->geometry();
    EXPECT_TRUE(box(C::picFind)->rect().contains(line));
    for (QObject* child : box(C::picFind)->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == value() || control->isHidden())
            continue;
        EXPECT_FALSE(line.intersects(control->geometry()))
            << control->objectName().toStdString() << " at " << control->x() << "," << control->y();
    }
    EXPECT_LE(value()->sizeHint().width(), line.width());
    EXPECT_LE(value()->sizeHint().height(), line.height());
}

TEST_F(Guidance, TheStripGivesTheWholeNameAndItsValue) {
    const QWidget* strip = box(C::picName);
    EXPECT_TRUE(hasUrdu(strip->toolTip()) && hasEnglish(strip->toolTip()));
    const QString sixLetters = QStringLiteral("\u0639\u0628\u062F\u0627\u0644\u0644\u0647");
    typeText(sixLetters); // عبدالله: 70+2+4+1+30+30+5 = 142
    EXPECT_TRUE(strip->toolTip().contains(sixLetters)) << strip->toolTip().toStdString();
    EXPECT_TRUE(strip->toolTip().contains(QStringLiteral("142")));
    EXPECT_TRUE(strip->accessibleDescription().contains(sixLetters));
    EXPECT_TRUE(strip->accessibleDescription().contains(QStringLiteral("value 142")));
}

TEST_F(Guidance, TheNoMatchNoticeSaysTheValueItSearched) {
    typeText(QStringLiteral("\u0627")); // alif: 1, no Name
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    tt::forms::NoAl* notice = form->noticeWindow();
    ASSERT_TRUE(notice && notice->Picture1()->isVisible());
    EXPECT_TRUE(notice->valueLabel()->isVisible());
    EXPECT_TRUE(notice->valueLabel()->text().contains(QStringLiteral("1")));
    EXPECT_TRUE(notice->Picture1()->accessibleDescription().contains(QStringLiteral("value 1")));
    // The value sits in the picture's empty corner and fits there.
    EXPECT_LE(notice->valueLabel()->sizeHint().width(), notice->valueLabel()->width());

    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    typeText(QStringLiteral("\u0627\u063A\u063A\u063A")); // 3002
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(notice->Picture1()->isVisible());
    EXPECT_TRUE(notice->valueLabel()->text().contains(QStringLiteral("3002")));
    EXPECT_LE(notice->valueLabel()->sizeHint().width(), notice->valueLabel()->width());
}

// Once a run, just below the strip, after Latin letters; the name stays as it
// was, and the first letter that reaches it takes the hint away.
TEST_F(Guidance, LatinLettersAreAnsweredOnceWithAHint) {
    typeText(QStringLiteral("Ali"));
    EXPECT_EQ(form->composedName().LetterCount(), 0);
    EXPECT_TRUE(box(C::picFind)->isVisible()) << "the letters the hint points to are shown";
    QLabel* hint = form->latinLettersHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    const QString said = QString::fromUtf8(tt::assets::LatinLettersHint.data());
    EXPECT_TRUE(hint->text().contains(said.section('\n', 0, 0)));
    EXPECT_TRUE(hint->text().contains(said.section('\n', 1)));
    EXPECT_TRUE(hasUrdu(hint->text()) && hasEnglish(hint->text()));
    const QRect strip(box(C::picName)->mapTo(form.get(), QPoint()), box(C::picName)->size());
    EXPECT_LE(std::abs(hint->y() - strip.bottom()), 4) << "the hint is not by the strip";
    EXPECT_TRUE(form->rect().contains(hint->geometry()));
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "clipped";
    // Typing on stays possible and says nothing new.
    typeText(QStringLiteral("Bilal"));
    EXPECT_EQ(form->findChildren<QLabel*>(QStringLiteral("latinLettersHint")).size(), 1);
    typeText(Bilal);
    EXPECT_EQ(form->latinLettersHint(), nullptr);
    typeText(QStringLiteral("Ali"));
    EXPECT_EQ(form->latinLettersHint(), nullptr) << "said twice";
    EXPECT_EQ(form->composedName().NameValue(), 63);
}

// It lies over two rows of keys: a tab takes it away with the keyboard, and
// any click sooner than its time.
// No control: the window itself.
class LatinHintGoesWith : public Guidance, public testing::WithParamInterface<std::optional<C>> {};

TEST_P(LatinHintGoesWith, AClickOn) {
    typeText(QStringLiteral("Ali"));
    ASSERT_NE(form->latinLettersHint(), nullptr);
    QWidget* target = GetParam() ? box(*GetParam()) : form.get();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->latinLettersHint(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, LatinHintGoesWith,
                         testing::Values(C::Picture2, C::Picture5, C::picName, C::picFind,
                                         std::nullopt));

// Clicks go through it to the keys it lies over.
TEST_F(Guidance, TheLatinHintLetsClicksThrough) {
    typeText(QStringLiteral("x"));
    QLabel* hint = form->latinLettersHint();
    ASSERT_NE(hint, nullptr);
    int k = 0;
    auto centreOf = [this](int i) { return key(i)->mapTo(form.get(), key(i)->rect().center()); };
    while (k < tt::LetterTotal && !hint->geometry().contains(centreOf(k)))
        ++k;
    ASSERT_LT(k, tt::LetterTotal) << "the hint lies over no key";
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, centreOf(k));
    EXPECT_EQ(form->composedName().LetterCount(), 1);
    EXPECT_EQ(form->composedName().FindPic(0), k);
}

// Arabic letters, digits and a chord say nothing.
TEST_F(Guidance, NoHintWithoutLatinLetters) {
    typeText(Bilal + QStringLiteral(" 63"));
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCoreApplication::sendEvent(form.get(), &ctrlA);
    EXPECT_EQ(form->latinLettersHint(), nullptr);
}

} // namespace
