// What a screen reader finds on the windows: the names, descriptions and
// roles of the picture controls a user acts on, read through QAccessible,
// and controls pressed through their accessible action as a reader does.
#include "BookForm_fixture.h"
#include "assets/name_meanings.h"
#include "forms/Aboutfrm.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "forms/frmAbout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <map>
#include <vector>

using tt::platform::PictureBox;

namespace {

// Builds the QString from the view's pointer and length, so the text needs no terminating zero and
// only the view's own bytes are read; the names and meanings from the asset tables all pass
// through here.
QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Every reading helper goes through this: a widget with no accessible interface records a failure
// in the running test, and the caller still gets null, which it turns into an empty text or NoRole
// rather than dereferencing it.
QAccessibleInterface* reader(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString nameOf(QWidget* w) {
    QAccessibleInterface* iface = reader(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString descriptionOf(QWidget* w) {
    QAccessibleInterface* iface = reader(w);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// NoRole is the fallback when no interface exists, and no expectation in this file asks for it, so
// a missing interface also shows up as a role mismatch.
QAccessible::Role roleOf(QWidget* w) {
    QAccessibleInterface* iface = reader(w);
    return iface ? iface->role() : QAccessible::NoRole;
}

// Presses a control the way a screen reader does: by its "press" action.
void pressByReader(QWidget* w) {
    QAccessibleInterface* iface = reader(w);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Checked first, so a control that does not list the press action stops the test with this
    // assertion before doAction is tried with that name.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The key a Urdu letter rides on, as the hover tips show it.
const std::map<int, QString> UrduOnKey = {
    {1, QStringLiteral("پ")},  {2, QStringLiteral("چ")},  {3, QStringLiteral("ڈ")},
    {6, QStringLiteral("ژ")},  {10, QStringLiteral("گ")}, {19, QStringLiteral("ڑ")},
    {21, QStringLiteral("ٹ")},
};

// Turns accessibility on before the base fixture builds the main window, so the window and its
// picture controls already exist under an active QAccessible when any test queries them.
class Reader : public BookFormTest {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        BookFormTest::SetUp();
    }
    // The main window's control a reader finds by the name it speaks.
    QWidget* byName(const QString& name) const {
        // Walks every PictureBox under the main window and returns the first whose spoken name
        // equals the given one exactly; when there is no match it records a failure and returns
        // null.
        for (PictureBox* b : form->findChildren<PictureBox*>())
            if (nameOf(b) == name)
                return b;
        ADD_FAILURE() << "no control named " << name.toStdString();
        return nullptr;
    }
    // Letter names of the strip's slots, or "empty".
    std::vector<QString> slotNames() const {
        std::vector<QString> names;
        // Reads the slots in strip order, slot 0 first, so the result lines up with the order in
        // which the letters were typed.
        for (int s = 0; s < tt::ComposedName::NameSlots; ++s)
            names.push_back(nameOf(slot(s)));
        return names;
    }
    static std::vector<QString> expectedSlots(const std::vector<int>& keys) {
        // Every slot starts as "empty", and only the first keys.size() are overwritten with letter
        // names; keys {4, 27}, for example, give the names of letters 4 and 27 in slots 0 and 1,
        // then "empty" to the end. The keys must not outnumber NameSlots.
        std::vector<QString> names(tt::ComposedName::NameSlots, QStringLiteral("empty"));
        for (std::size_t s = 0; s < keys.size(); ++s)
            names[s] = utf8(tt::Letters()[static_cast<std::size_t>(keys[s])].name);
        return names;
    }
};

// ------------------------------------------------------------- letter keys

class Keys : public Reader, public testing::WithParamInterface<int> {};

TEST_P(Keys, SpeakTheLettersNameValueAndWhatItDoes) {
    const int k = GetParam();
    const tt::Letter& letter = tt::Letters()[static_cast<std::size_t>(k)];
    // Keys are counted from 0 here while FindNo takes a 1-based number, hence k + 1; the spoken
    // name is the letter's name, a comma and a space, then that value.
    EXPECT_EQ(nameOf(key(k)), utf8(letter.name) + ", " + QString::number(tt::FindNo(k + 1)));
    const QString description = descriptionOf(key(k));
    EXPECT_TRUE(description.startsWith("Adds the letter " + utf8(letter.arabic) + " to your name"))
        << description.toStdString();
    // Only keys listed in UrduOnKey may mention a second letter: their descriptions must contain
    // "also" together with that Urdu letter, and every other key's description must not contain
    // "also".
    const auto urdu = UrduOnKey.find(k);
    if (urdu != UrduOnKey.end())
        EXPECT_TRUE(description.contains("also") && description.contains(urdu->second))
            << description.toStdString();
    else
        EXPECT_FALSE(description.contains("also")) << description.toStdString();
    // The Urdu letters spoken are exactly those the hover tips show.
    EXPECT_EQ(box(C::mTips, k) != nullptr, urdu != UrduOnKey.end());
    EXPECT_EQ(roleOf(key(k)), QAccessible::Button);
}

// Runs once per key, from 0 to LetterTotal - 1.
INSTANTIATE_TEST_SUITE_P(AllLetters, Keys, testing::Range(0, tt::LetterTotal));

TEST_F(Reader, PressingAKeyByItsActionAddsItsLetter) {
    openKeyboard();
    // Two keys pressed through accessibility alone; the name must then hold two letters worth
    // FindNo(5) + FindNo(28), and slots 0 and 1 must speak them in the order typed.
    pressByReader(key(4));
    pressByReader(key(27));
    EXPECT_EQ(form->composedName().LetterCount(), 2);
    EXPECT_EQ(form->composedName().NameValue(), tt::FindNo(5) + tt::FindNo(28));
    EXPECT_EQ(slotNames(), expectedSlots({4, 27}));
}

// ------------------------------------------------------------- name strip

struct Editing {
    std::vector<int> typed;
    // Slots are counted from 0, so 1 names the second letter typed.
    int deleted;           // slot clicked for deletion, -1 for none
    bool confirmed;        // the answer to "delete this character?"
    std::vector<int> left; // the keys the name holds afterwards
};

void PrintTo(const Editing& e, std::ostream* os) {
    *os << "typed " << testing::PrintToString(e.typed) << ", slot " << e.deleted
        << (e.confirmed ? " deleted" : " kept");
}

class Slots : public Reader, public testing::WithParamInterface<Editing> {};

TEST_P(Slots, SpeakTheLetterTheyHoldAfterEveryChange) {
    const Editing& e = GetParam();
    openKeyboard();
    EXPECT_EQ(slotNames(), expectedSlots({}));
    for (int k : e.typed)
        click(key(k));
    EXPECT_EQ(slotNames(), expectedSlots(e.typed));
    if (e.deleted >= 0) {
        // The reply is queued before the click because clicking a filled slot asks for
        // confirmation at once; false keeps the letter.
        fake.answers = {e.confirmed};
        click(slot(e.deleted));
    }
    EXPECT_EQ(slotNames(), expectedSlots(e.left));
    // Filled slots count from 1 in their description, so a name left as {0, 2} gives "Letter 1 …"
    // and "Letter 2 …"; the slots past the name must not offer deletion.
    for (std::size_t s = 0; s < e.left.size(); ++s)
        EXPECT_EQ(descriptionOf(slot(static_cast<int>(s))),
                  QStringLiteral("Letter %1 of your name; click to delete it").arg(s + 1));
    for (int s = static_cast<int>(e.left.size()); s < tt::ComposedName::NameSlots; ++s)
        EXPECT_FALSE(descriptionOf(slot(s)).contains("delete")) << s;
}

// The cases delete the first, middle and last of three letters, the only letter, and the fifth of
// six letters, where the sixth moves down into slot 4, and one case declines so that all three
// stay.
INSTANTIATE_TEST_SUITE_P(
    Names, Slots,
    testing::Values(Editing{{1}, -1, true, {1}}, Editing{{0, 1, 2}, -1, true, {0, 1, 2}},
                    Editing{{0, 1, 2}, 1, true, {0, 2}}, Editing{{0, 1, 2}, 0, true, {1, 2}},
                    Editing{{0, 1, 2}, 2, true, {0, 1}}, Editing{{5}, 0, true, {}},
                    Editing{{0, 1, 2}, 1, false, {0, 1, 2}},
                    Editing{{3, 3, 9, 14, 20, 26}, 4, true, {3, 3, 9, 14, 26}}));

TEST_F(Reader, EveryPlaceOfAFullNameSpeaksItsLetter) {
    openKeyboard();
    std::vector<int> keys;
    // Typing every key from the highest down fills LetterTotal slots, which assumes the strip has
    // at least that many.
    for (int k = tt::LetterTotal - 1; k >= 0; --k)
        keys.push_back(k);
    for (int k : keys)
        click(key(k));
    EXPECT_EQ(slotNames(), expectedSlots(keys));
    click(slot(0));
    // The first letter is dropped and every later letter must now speak from the slot before its
    // old one.
    keys.erase(keys.begin());
    EXPECT_EQ(slotNames(), expectedSlots(keys));
}

// ------------------------------------------------------------------- tabs

struct Tab {
    C control;
    const char* english;
    const char* urdu;
};

void PrintTo(const Tab& t, std::ostream* os) {
    *os << t.control;
}

class Tabs : public Reader, public testing::WithParamInterface<Tab> {};

TEST_P(Tabs, SpeakTheirSectionInEnglishAndUrdu) {
    const Tab& t = GetParam();
    const QString name = nameOf(box(t.control));
    // A tab's name must contain both the English and the Urdu title of its section; the
    // description is only required to be non-empty.
    EXPECT_TRUE(name.contains(QString::fromUtf8(t.english))) << name.toStdString();
    EXPECT_TRUE(name.contains(QString::fromUtf8(t.urdu))) << name.toStdString();
    EXPECT_FALSE(descriptionOf(box(t.control)).isEmpty());
    EXPECT_EQ(roleOf(box(t.control)), QAccessible::Button);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Tabs,
    testing::Values(Tab{C::Picture1, "Research on the Greatest Name", "تحقیقِ اسمِ اعظم"},
                    Tab{C::Picture2, "Collection of the Greatest Name", "مجموعۂ اسمِ اعظم"},
                    Tab{C::Picture3, "What is the Greatest Name?", "اسمِ اعظم کیا ہے؟"},
                    Tab{C::Picture4, "The modern theory of the Greatest Name",
                        "اسمِ اعظم کا جدید نظریہ"},
                    Tab{C::Picture5, "Torvane Tallimar", "تروانے تلیمار"}));

TEST_F(Reader, TheKeyboardTabPressedByItsActionOpensTheKeyboard) {
    // picFind shows only once the keyboard is open, so its visibility tells whether pressing
    // Picture5 opened it.
    ASSERT_FALSE(box(C::picFind)->isVisible());
    pressByReader(box(C::Picture5));
    EXPECT_TRUE(box(C::picFind)->isVisible());
}

// --------------------------------------------------------- other buttons

struct Button {
    C control;
    const char* name;
    const char* description = nullptr; // checked where the purpose is pinned
};

void PrintTo(const Button& b, std::ostream* os) {
    *os << b.control << " \"" << b.name << '"';
}

class Buttons : public Reader, public testing::WithParamInterface<Button> {};

TEST_P(Buttons, SpeakTheirNameAndPurpose) {
    const Button& b = GetParam();
    EXPECT_EQ(nameOf(box(b.control)), QString::fromUtf8(b.name));
    EXPECT_FALSE(descriptionOf(box(b.control)).isEmpty());
    // The exact description is compared only where the case sets one; every case must still have a
    // non-empty description.
    if (b.description) {
        EXPECT_EQ(descriptionOf(box(b.control)), QString::fromUtf8(b.description));
    }
    EXPECT_EQ(roleOf(box(b.control)), QAccessible::Button);
}

INSTANTIATE_TEST_SUITE_P(
    Window, Buttons,
    testing::Values(Button{C::CrossBtn, "Close"}, Button{C::MinBtn, "Minimise"},
                    Button{C::About, "About"}, Button{C::MovUp, "Scroll up"},
                    Button{C::MovDown, "Scroll down"}, Button{C::MovLeft, "Show later letters"},
                    Button{C::MovRight, "Show earlier letters"},
                    Button{C::FindBtn, "Find", "Find the Names of Allah for your name"}));

TEST_F(Reader, TheCloseButtonPressedByItsActionEndsTheProgram) {
    pressByReader(byName("Close"));
    // Only the fake's count of endings can show the press worked, and it must be exactly 1 after a
    // single press.
    EXPECT_EQ(fake.endings, 1);
}

// The strip's arrows do what their names say: earlier letters are those
// nearer the name's start, slot 0, which stands right of the view.
TEST_F(Reader, TheStripArrowsShowTheLettersTheirNamesPromise) {
    openKeyboard();
    // Seven letters are typed so that the strip has letters to move through; one press of either
    // arrow moves slot 0 by 48 pixels, and pressing both in turn brings it back to where it
    // started.
    typeMany(7);
    const int start = slot(0)->x();
    pressByReader(byName("Show earlier letters"));
    EXPECT_EQ(slot(0)->x(), start - 48);
    pressByReader(byName("Show later letters"));
    EXPECT_EQ(slot(0)->x(), start);
}

TEST_F(Reader, PicturesNobodyActsOnAreGraphicsAndTheWindowAWindow) {
    for (C picture : {C::AapKaNaam, C::Pictures})
        EXPECT_EQ(roleOf(box(picture)), QAccessible::Graphic) << picture;
    // The hover tip for key 1 is a Graphic too; it has an action interface, but that interface
    // must not offer the press action.
    EXPECT_EQ(roleOf(box(C::mTips, 1)), QAccessible::Graphic);
    EXPECT_EQ(roleOf(form.get()), QAccessible::Window);
    QAccessibleInterface* tip = reader(box(C::mTips, 1));
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->actionInterface(), nullptr);
    EXPECT_FALSE(
        tip->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// ---------------------------------------------------------- search results

// The Name numbers of the rows, read from the search's entries ("12:130  ").
std::vector<std::vector<int>> rowsOf(const tt::NameSearch& search) {
    std::vector<std::vector<int>> rows;
    // Entries are numbered from 1 to MatchCount.
    for (int i = 1; i <= search.MatchCount; ++i) {
        std::vector<int> numbers;
        int n = 0;
        for (char c : search.entry(i)) {
            if (c >= '0' && c <= '9') {
                // Each run of digits becomes one number and any other character ends the run:
                // "12:130  " gives 12 at the colon and 130 at the first space, and the second
                // space adds nothing because n is 0 by then.
                n = n * 10 + (c - '0');
            } else if (n > 0) {
                numbers.push_back(n);
                n = 0;
            }
        }
        // A number at the very end of an entry has no character after it to end its run, so it is
        // added here.
        if (n > 0)
            numbers.push_back(n);
        rows.push_back(numbers);
    }
    return rows;
}

class Results : public Reader, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(Results, RowsSpeakTheirNamesInEnglishAndArabic) {
    openKeyboard();
    int value = 0;
    for (int k : GetParam()) {
        click(key(k));
        // Accumulates the typed name's value the same 1-based way, to compare with what the rows
        // and the code label speak.
        value += tt::FindNo(k + 1);
    }
    pressByReader(byName("Find"));
    tt::forms::ResultsForm* results = form->resultsWindow();
    ASSERT_NE(results, nullptr);
    const auto rows = rowsOf(form->nameSearch());
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Each row shows at most two Names, in these two pictures, so a row read from the search
        // must hold no more than two numbers.
        PictureBox* pictures[] = {results->NamePic(row), results->NamePic1(row)};
        // A row's Names add up to the name's value, as their descriptions say.
        int spoken = 0;
        for (std::size_t p = 0; p < rows[i].size(); ++p) {
            const tt::DivineName& name = tt::Names()[static_cast<std::size_t>(rows[i][p] - 1)];
            EXPECT_EQ(nameOf(pictures[p]), utf8(name.transliteration) +
                                               QStringLiteral(", Name %1 — ").arg(name.number) +
                                               utf8(name.arabic))
                << "row " << row;
            // What the Name means, in English and in Urdu, then its value.
            const tt::assets::NameMeaning meaning = tt::assets::MeaningOf(name.number);
            const QString description = descriptionOf(pictures[p]);
            EXPECT_TRUE(description.startsWith(utf8(meaning.transliteration) +
                                               QStringLiteral(": ") + utf8(meaning.english)))
                << description.toStdString();
            EXPECT_TRUE(description.contains(utf8(meaning.urdu))) << description.toStdString();
            // The last space-separated word of each description is taken as that Name's value; the
            // values of a row's Names must add up to the typed name's value.
            spoken += description.section(' ', -1).toInt();
        }
        EXPECT_EQ(spoken, value) << "row " << row;
    }
    // The code label of the results window must name the same value.
    EXPECT_TRUE(nameOf(results->CodeL()).contains(QString::number(value)));
}

// Allah (66) alone; a value with pairs of Names; a longer name.
INSTANTIATE_TEST_SUITE_P(Searches, Results,
                         testing::Values(std::vector<int>{0, 11, 11, 4},
                                         std::vector<int>{19, 9, 12, 13},
                                         std::vector<int>{25, 11, 11, 4, 11, 6, 7}));

TEST_F(Reader, ANewSearchRenamesTheRowsItReuses) {
    openKeyboard();
    type({0, 11, 11, 4});
    pressByReader(box(C::FindBtn));
    // Four yes answers, one for each deletion below; clicking slot 0 four times empties the
    // four-letter name before the second search.
    fake.answers = {true, true, true, true};
    for (int i = 0; i < 4; ++i)
        click(slot(0));
    type({19, 9, 12, 13});
    pressByReader(box(C::FindBtn));
    const auto rows = rowsOf(form->nameSearch());
    ASSERT_FALSE(rows.empty());
    const tt::DivineName& first = tt::Names()[static_cast<std::size_t>(rows[0][0] - 1)];
    // The first row's picture is reused for the new search, and its spoken name must now begin
    // with the first Name that search found.
    EXPECT_TRUE(nameOf(form->resultsWindow()->NamePic(1)).startsWith(utf8(first.transliteration)));
}

// ------------------------------------------------------------------ notices

struct Notice {
    std::vector<int> keys;
    tt::assets::NoAlControl control;
    const char* english;
    const char* urdu;
};

void PrintTo(const Notice& n, std::ostream* os) {
    *os << n.control << " after " << testing::PrintToString(n.keys);
}

class Notices : public Reader, public testing::WithParamInterface<Notice> {};

TEST_P(Notices, SpeakTheirMessageInEnglishAndUrdu) {
    const Notice& n = GetParam();
    openKeyboard();
    for (int k : n.keys)
        click(key(k));
    pressByReader(box(C::FindBtn));
    tt::forms::NoAl* notice = form->noticeWindow();
    ASSERT_NE(notice, nullptr);
    // With no letters, the notice's message is expected in Picture2; with key 0 alone, which has
    // value 1, it is expected in Picture1.
    PictureBox* message =
        n.control == tt::assets::NoAlControl::Picture1 ? notice->Picture1() : notice->Picture2();
    const QString name = nameOf(message);
    EXPECT_TRUE(name.contains(QString::fromUtf8(n.english))) << name.toStdString();
    EXPECT_TRUE(name.contains(QString::fromUtf8(n.urdu))) << name.toStdString();
    // Pressing the message through accessibility must hide the notice.
    pressByReader(message);
    EXPECT_FALSE(notice->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Notices,
    testing::Values(
        Notice{{}, tt::assets::NoAlControl::Picture2, "choose the letters", "حروف منتخب کریں"},
        // Value 1: no Name has it.
        Notice{{0}, tt::assets::NoAlControl::Picture1, "not found", "نہیں ملا"}));

// ------------------------------------------------------------- About windows

TEST_F(FakeServicesFixture, TheAboutBoxNamesItsWebAddressAndCloses) {
    // Turned on before the box is built, as in the Reader fixture.
    QAccessible::setActive(true);
    tt::forms::Aboutfrm about;
    about.showWindow();
    EXPECT_EQ(nameOf(about.Label1()), "www.example.org");
    EXPECT_FALSE(descriptionOf(about.Label1()).isEmpty());
    // The turning emblem takes no action, so it reads as a Graphic; pressing the background
    // picture through accessibility hides the box, as a click on it does.
    EXPECT_EQ(roleOf(about.AllahImg()), QAccessible::Graphic);
    pressByReader(about.Picture1());
    EXPECT_FALSE(about.isVisible());
}

TEST_F(FakeServicesFixture, TheProgrammersWindowIsNamed) {
    QAccessible::setActive(true);
    tt::forms::frmAbout programmer;
    // The programmer's window is read without being shown: it must speak its title and have the
    // Window role.
    EXPECT_EQ(nameOf(&programmer), "About the programmer");
    EXPECT_EQ(roleOf(&programmer), QAccessible::Window);
}

} // namespace
