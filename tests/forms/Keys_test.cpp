// Keys on an Arabic or Urdu layout: Ctrl and Alt chords never type, copy and
// paste go by the physical C and V keys; keys typed in the results window or a
// notice act on the name; Escape closes what is in front.
#include "BookForm_fixture.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "forms/WindowKeys.h"
#include "native_keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

using tt::forms::NoAl;
using tt::forms::ResultsForm;

namespace {

using namespace native_keys;

// بلال, bilal: 63.
const QString Bilal = QStringLiteral("\u0628\u0644\u0627\u0644");

// Adds helpers to BookFormTest that hand key events straight to a chosen widget, plus a reader for
// the name's value, so each test can check where a keystroke ended up.
class Keys : public BookFormTest {
protected:
    void SetUp() override {
        BookFormTest::SetUp();
        // An empty clipboard at the start means a paste test cannot pick up text left by an
        // earlier test, and a copy test cannot pass on stale text.
        QGuiApplication::clipboard()->clear();
    }

    // A key press as the window system delivers it, native key code included.
    static void send(QWidget* to, int key, Qt::KeyboardModifiers modifiers, quint32 code,
                     const QString& text = {}) {
        // Press and release both go through sendEvent, so the widget has handled the whole
        // keystroke before send returns. The native code tells the handlers which physical key was
        // struck, apart from the character the layout gives it.
        QKeyEvent press = keyEvent(QEvent::KeyPress, key, modifiers, code, text);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release = keyEvent(QEvent::KeyRelease, key, modifiers, code, text);
        QCoreApplication::sendEvent(to, &release);
    }
    // A plain key with no modifiers and native code 0, so no physical key is named.
    static void press(QWidget* to, int key, const QString& text = {}) {
        send(to, key, Qt::NoModifier, 0, text);
    }
    // Each character goes as its own press with Key_unknown and the character as its text, so the
    // name can only be built from the event's text and not from a key code.
    void typeName(QWidget* to, const QString& text) {
        for (QChar c : text)
            press(to, Qt::Key_unknown, QString(c));
    }
    // Tests compare this with hand-counted values, such as 63 for Bilal.
    int value() const { return form->composedName().NameValue(); }

    // Types Bilal and presses Return to search. The results window may be null if none was shown,
    // so callers assert on it.
    ResultsForm* searchBilal() {
        typeName(form.get(), Bilal);
        press(form.get(), Qt::Key_Return);
        return form->resultsWindow();
    }
};

// One chord as the layout sends it: the Qt key is the layout's character, code is the physical
// key, and text is what the chord would type. The title names the test instance.
struct Chord {
    const char* title;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
    const char16_t* text;
};

class ChordsOnAnArabicLayout : public Keys, public testing::WithParamInterface<Chord> {};

// The clipboard is preloaded with "kept", so a chord that copied or cleared it would show as a
// change. A letter count of 0 shows that nothing was typed.
TEST_P(ChordsOnAnArabicLayout, NeverTypeALetter) {
    openKeyboard();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const Chord& c = GetParam();
    send(form.get(), c.key, c.modifiers, c.code, QString::fromUtf16(c.text));
    EXPECT_EQ(form->composedName().LetterCount(), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Each row puts an Arabic character on its physical key under Ctrl, Alt, Shift or the logo key, as
// in CtrlB, whose text is lam-alef on KeyB. Plain Ctrl on C and V is left out because those chords
// copy and paste.
const Chord Chords[] = {
    {"CtrlB", 0x0644, Qt::ControlModifier, KeyB, u"\u0644\u0627"},
    {"AltC", 0x0624, Qt::AltModifier, KeyC, u"\u0624"},
    {"AltV", 0x0631, Qt::AltModifier, KeyV, u"\u0631"},
#ifndef Q_OS_WIN
    // On Windows Ctrl+Alt is AltGr, which types.
    {"CtrlAltC", 0x0624, Qt::ControlModifier | Qt::AltModifier, KeyC, u"\u0624"},
#endif
    {"CtrlShiftC", 0x0626, Qt::ControlModifier | Qt::ShiftModifier, KeyC, u"\u0626"},
    {"LogoKeyB", 0x0644, Qt::MetaModifier, KeyB, u"\u0644\u0627"},
};

INSTANTIATE_TEST_SUITE_P(Keys, ChordsOnAnArabicLayout, testing::ValuesIn(Chords),
                         [](const auto& p) { return std::string(p.param.title); });

// X's compose table sends the Arabic B key's لا as an input method's text.
TEST_F(Keys, InputMethodTextUnderCtrlOrAltTypesNothing) {
    // The modifier is pressed through QTest on the window handle, so the application's modifier
    // state is Ctrl or Alt when the input method event arrives. The event carries no modifiers of
    // its own.
    QWindow* window = form->windowHandle();
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Control, Qt::ControlModifier},
                                        std::pair{Qt::Key_Alt, Qt::AltModifier}}) {
        QTest::keyPress(window, key, modifier);
        QInputMethodEvent chord;
        chord.setCommitString(QStringLiteral("\u0644\u0627"));
        QCoreApplication::sendEvent(form.get(), &chord);
        QTest::keyRelease(window, key, Qt::NoModifier);
        EXPECT_EQ(value(), 0) << "with " << key;
    }
    // The same commit string with no modifier held must type and give 31. This shows the blocks
    // above came from the modifier and not from the text.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("\u0644\u0627"));
    QCoreApplication::sendEvent(form.get(), &typed);
    EXPECT_EQ(value(), 31);
}

// Arabic ؤ and ر sit on C and V; the Urdu layout has چ and ط there.
class CopyAndPasteByTheKey : public Keys,
                             public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CopyAndPasteByTheKey, OnTheKeysMarkedCAndV) {
    // onC and onV are the characters the layout puts on the C and V keys. KeyC and KeyV in the
    // events name those keys physically.
    const auto [onC, onV] = GetParam();
    QGuiApplication::clipboard()->setText(Bilal);
    // Ctrl on the V key pastes Bilal, giving 63.
    send(form.get(), onV, Qt::ControlModifier, KeyV, QString(QChar(onV)));
    EXPECT_EQ(value(), 63);
    // The clipboard is cleared so the check below passes only if Ctrl on the C key copies the
    // name.
    QGuiApplication::clipboard()->clear();
    send(form.get(), onC, Qt::ControlModifier, KeyC, QString(QChar(onC)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Bilal);
    EXPECT_EQ(value(), 63);

    // In the results window Ctrl+C copies the Names.
    press(form.get(), Qt::Key_Return);
    ASSERT_NE(form->resultsWindow(), nullptr);
    send(form->resultsWindow(), onC, Qt::ControlModifier, KeyC, QString(QChar(onC)));
    // The copied Names begin with the value 63 and a first entry wrapped in Unicode bidi isolate
    // controls (U+2067, U+2066, closed by U+2069).
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("63\n\u2067\u2066(1\u2069 ")))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(value(), 63);
}

// The first character of the pair picks the instance name: 0x0624 gives Arabic, anything else
// gives Urdu.
INSTANTIATE_TEST_SUITE_P(Layouts, CopyAndPasteByTheKey,
                         testing::Values(std::pair{0x0624, 0x0631}, std::pair{0x0686, 0x0637}),
                         [](const auto& p) {
                             return std::string(p.param.first == 0x0624 ? "Arabic" : "Urdu");
                         });

// The user need not click back: letters, Backspace and Return typed with the
// results window in front act on the name, and Return shows its Names there.
TEST_F(Keys, KeysTypedInTheResultsWindowActOnTheName) {
    ResultsForm* results = searchBilal();
    ASSERT_NE(results, nullptr);
    typeName(results, QStringLiteral("\u0628")); // ba: 65
    EXPECT_EQ(value(), 65);
    press(results, Qt::Key_Backspace);
    // The two Backspaces drop the added ba and Bilal's last lam, leaving bila, 33.
    press(results, Qt::Key_Backspace); // bila: 33
    EXPECT_EQ(value(), 33);
    typeName(results, QStringLiteral("\u0644\u0644")); // 93
    press(results, Qt::Key_Return);
    // Return typed in the results window reuses that same window object for the new search.
    ASSERT_EQ(form->resultsWindow(), results) << "the same window shows the new search";
    EXPECT_EQ(results->CodeL()->text(), QStringLiteral("93"));
    // Its own Escape still closes it.
    press(results, Qt::Key_Escape);
    // Escape hides the results window but leaves the name at 93.
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(value(), 93);
}

TEST_F(Keys, KeysTypedInANoticeActOnTheNameAndDismissIt) {
    // Return with nothing typed raises the notice, and no results window opens.
    press(form.get(), Qt::Key_Return); // the empty-name notice
    NoAl* notice = form->noticeWindow();
    ASSERT_TRUE(notice && notice->isVisible());
    // Typing into the notice adds to the name and hides the notice, and the picFind box shows
    // again.
    typeName(notice, Bilal);
    EXPECT_EQ(value(), 63);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(form->controls().box(C::picFind)->isVisible());

    // Four Backspaces clear the four letters of Bilal, leaving an empty name.
    for (int i = 0; i < 4; ++i)
        press(form.get(), Qt::Key_Backspace);
    typeName(form.get(), QStringLiteral("\u0627\u0627")); // 2: no Name
    press(form.get(), Qt::Key_Return);
    ASSERT_TRUE(notice->isVisible());
    ASSERT_FALSE(notice->Picture1()->isHidden());
    // Backspace in the notice removes one alef, from 2 to 1, and dismisses the notice.
    press(notice, Qt::Key_Backspace);
    EXPECT_EQ(value(), 1);
    EXPECT_FALSE(notice->isVisible());
}

// Escape, Return and Space dismiss a notice, typed in it or in the main window
// behind it; none of them searches again or changes the name.
struct Dismissal {
    const char* title;
    int key;
    const char16_t* text;
    bool inNotice;
};

class DismissingANotice : public Keys, public testing::WithParamInterface<Dismissal> {};

// One alef gives 1, and the test asserts that Return raises a notice for it.
TEST_P(DismissingANotice, LeavesTheNameAsItWas) {
    typeName(form.get(), QStringLiteral("\u0627"));
    press(form.get(), Qt::Key_Return);
    NoAl* notice = form->noticeWindow();
    ASSERT_TRUE(notice && notice->isVisible());
    // Tones are cleared after the first search, so any tone recorded during the dismissing key
    // means a new search ran.
    fake.tones.clear();
    // The cast gives both branches of the conditional the common type QWidget*.
    press(GetParam().inNotice ? static_cast<QWidget*>(notice) : form.get(), GetParam().key,
          QString::fromUtf16(GetParam().text));
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(value(), 1);
    EXPECT_TRUE(fake.tones.empty()) << "searched again";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DismissingANotice,
    testing::Values(Dismissal{"EscapeInNotice", Qt::Key_Escape, u"\x1b", true},
                    Dismissal{"ReturnInNotice", Qt::Key_Return, u"\r", true},
                    Dismissal{"EnterInNotice", Qt::Key_Enter, u"\r", true},
                    Dismissal{"SpaceInNotice", Qt::Key_Space, u" ", true},
                    Dismissal{"EscapeInMainWindow", Qt::Key_Escape, u"\x1b", false},
                    Dismissal{"ReturnInMainWindow", Qt::Key_Return, u"\r", false},
                    Dismissal{"SpaceInMainWindow", Qt::Key_Space, u" ", false}),
    [](const auto& p) { return std::string(p.param.title); });

// Which keys the window in front keeps, and which go on to act on the name.
struct Kept {
    const char* title;
    tt::forms::FrontWindow window;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
    tt::forms::KeyUse use;
};

// This uses no form fixture: keyUse is decided from the front window's kind and the event alone.
class KeysTheFrontWindowKeeps : public testing::TestWithParam<Kept> {};

TEST_P(KeysTheFrontWindowKeeps, AreDecidedOnce) {
    const Kept& k = GetParam();
    // The press carries no text, so the decision can rest only on key, modifiers and native code.
    const QKeyEvent press = keyEvent(QEvent::KeyPress, k.key, k.modifiers, k.code, {});
    EXPECT_EQ(tt::forms::keyUse(k.window, press), k.use);
}

using tt::forms::FrontWindow;
using tt::forms::KeyUse;
constexpr auto Results = FrontWindow::Results;
constexpr auto Notice = FrontWindow::Notice;
constexpr auto Ctrl = Qt::ControlModifier;

// The results window keeps Escape and copy chords, including Ctrl on the key whose native code is
// KeyC while its key is ؤ. A notice keeps only unmodified Escape, Return, Space and keypad Enter.
// Every other key is passed on to act on the name.
const Kept KeptKeys[] = {
    {"ResultsEscape", Results, Qt::Key_Escape, {}, 0, KeyUse::Dismiss},
    {"ResultsCtrlC", Results, Qt::Key_C, Ctrl, KeyC, KeyUse::Copy},
    {"ResultsCtrlOnTheKeyMarkedC", Results, 0x0624, Ctrl, KeyC, KeyUse::Copy},
    {"ResultsCtrlInsert", Results, Qt::Key_Insert, Ctrl, KeyInsert, KeyUse::Copy},
    {"ResultsReturn", Results, Qt::Key_Return, {}, 0, KeyUse::PassOn},
    {"ResultsSpace", Results, Qt::Key_Space, {}, 0, KeyUse::PassOn},
    {"ResultsCtrlV", Results, Qt::Key_V, Ctrl, KeyV, KeyUse::PassOn},
    {"ResultsBackspace", Results, Qt::Key_Backspace, {}, 0, KeyUse::PassOn},
    {"NoticeEscape", Notice, Qt::Key_Escape, {}, 0, KeyUse::Dismiss},
    {"NoticeReturn", Notice, Qt::Key_Return, {}, 0, KeyUse::Dismiss},
    {"NoticeEnter", Notice, Qt::Key_Enter, Qt::KeypadModifier, KeypadEnter, KeyUse::Dismiss},
    {"NoticeSpace", Notice, Qt::Key_Space, {}, 0, KeyUse::Dismiss},
    {"NoticeCtrlReturn", Notice, Qt::Key_Return, Ctrl, 0, KeyUse::PassOn},
    {"NoticeAltSpace", Notice, Qt::Key_Space, Qt::AltModifier, 0, KeyUse::PassOn},
    {"NoticeCtrlC", Notice, Qt::Key_C, Ctrl, KeyC, KeyUse::PassOn},
    {"NoticeBackspace", Notice, Qt::Key_Backspace, {}, 0, KeyUse::PassOn},
    {"NoticeLetter", Notice, 0x0628, {}, 0, KeyUse::PassOn},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeysTheFrontWindowKeeps, testing::ValuesIn(KeptKeys),
                         [](const auto& p) { return std::string(p.param.title); });

// Escape typed in the main window does not close the results window, though the same key there
// dismisses a notice (see DismissingANotice).
TEST_F(Keys, EscapeInTheMainWindowLeavesTheResultsOpen) {
    ResultsForm* results = searchBilal();
    ASSERT_TRUE(results && results->isVisible());
    press(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(value(), 63);
}

} // namespace
