// The results window: one row of Name calligraphy per match, printed onto the
// results page, laid out right to left under the value label.
#include "assets/catalogue.h"
#include "assets/copied_names.h"
#include "assets/name_meanings.h"
#include "assets/vowelled_names.h"
#include "core/numerology.h"
#include "fake_services.h"
#include "forms/Accessibility.h"
#include "forms/ResultsForm.h"
#include "listing.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

using tt::NameSearch;
using tt::forms::ResultsForm;
using tt::platform::PictureBox;

namespace {

// One row as the user should see it: Name k, and Name m beside it for a pair.
struct Row {
    int k;
    int m = 0;
};

QSize NameSize(int k) {
    const tt::assets::CatalogueEntry* listed =
        tt::assets::FindPicture(tt::assets::PictureId("AllPic", k));
    return listed ? QSize(listed->width, listed->height) : QSize();
}

QImage Rgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage NameImage(int k) {
    return Rgb(tt::platform::ImageList("AllPic").picture(k));
}

QImage PageImage() {
    return Rgb(tt::platform::Picture("ResultsForm"));
}

NameSearch Found(int value) {
    NameSearch search;
    search.FindNames(static_cast<std::int16_t>(value));
    return search;
}

// Names each case of a table by its title.
struct ByTitle {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& c) const {
        return c.param.title;
    }
};

// The first column of the equals sign printed on the results page.
constexpr int EqualsSignLeft = 207;

bool Shown(const QWidget* w, const QWidget* window) {
    return w && w->isVisibleTo(window);
}

class ResultsFormTest : public FakeServicesFixture {
protected:
    void TearDown() override {
        delete form;
        FakeServicesFixture::TearDown();
    }

    ResultsForm* Open(const NameSearch& search) {
        form = new ResultsForm(search.Matches());
        form->showWindow();
        return form;
    }

    // The window as the find button leaves it: shown, with the value beside the rows.
    void OpenWithValue(const NameSearch& search, int value) {
        Open(search)->CodeL()->setText(QString::number(value));
    }
    void CopyWithCtrlC() const {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    }

    QImage Screen() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // What the window shows over a row picture is the AND of the page under it
    // and the Name: the page wherever the Name is white, black where it is black.
    void ExpectPrinted(const PictureBox* P, const QImage& name) const {
        ASSERT_EQ(P->size(), name.size());
        const QImage screen = Screen();
        const QImage page = PageImage();
        int white = 0, black = 0;
        for (int y = 0; y < name.height(); ++y) {
            for (int x = 0; x < name.width(); ++x) {
                const QPoint at = P->geometry().topLeft() + QPoint(x, y);
                const QRgb n = name.pixel(x, y), p = page.pixel(at), s = screen.pixel(at);
                ASSERT_EQ(s, n & p) << "at " << x << "," << y;
                if ((n & 0xFFFFFF) == 0xFFFFFF) {
                    ++white;
                    ASSERT_EQ(s, p);
                } else if (qGray(n) < 40) {
                    ++black;
                    ASSERT_LT(qGray(s), 40);
                }
            }
        }
        EXPECT_GT(white, 0);
        EXPECT_GT(black, 0);
    }

    void ExpectRows(const std::vector<Row>& rows) const {
        for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i);
            const Row& r = rows[i - 1];
            tt::platform::DigitLabel* label = form->IndxL(i);
            ASSERT_TRUE(Shown(label, form));
            EXPECT_EQ(label->text(), QStringLiteral("(%1").arg(i));
            EXPECT_EQ(label->pos(), QPoint(376, 66 * i + 30));

            PictureBox* first = form->NamePic(i);
            ASSERT_TRUE(Shown(first, form));
            const QSize k = NameSize(r.k);
            EXPECT_EQ(first->geometry(), QRect(QPoint(350 - k.width(), 66 * i + 10), k));
            ExpectPrinted(first, NameImage(r.k));

            PictureBox* second = form->NamePic1(i);
            if (r.m == 0) {
                EXPECT_FALSE(Shown(second, form));
                continue;
            }
            ASSERT_TRUE(Shown(second, form));
            const QSize m = NameSize(r.m);
            EXPECT_EQ(second->geometry(), QRect(QPoint(first->x() - m.width(), first->y()), m));
            ExpectPrinted(second, NameImage(r.m));
        }
        ExpectNoRowFrom(static_cast<int>(rows.size()) + 1);
    }

    void ExpectNoRowFrom(int first) const {
        for (int i = first; i <= tt::MatchLimit + 1; ++i) {
            EXPECT_FALSE(Shown(form->IndxL(i), form)) << "row " << i;
            EXPECT_FALSE(Shown(form->NamePic(i), form)) << "row " << i;
            EXPECT_FALSE(Shown(form->NamePic1(i), form)) << "row " << i;
        }
    }

    QPointer<ResultsForm> form;
};

struct SearchCase {
    const char* title;
    int value;
    std::vector<Row> rows;

    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.title; }
};

class SearchRows : public ResultsFormTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchRows, EachMatchIsARowOfItsNamesOnThePage) {
    Open(Found(GetParam().value));
    ExpectRows(GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchRows,
    testing::Values(
        SearchCase{
            "SinglesThenPairs", 66, {{1}, {52}, {33, 110}, {36, 54}, {54, 94}, {61, 64}, {65, 76}}},
        SearchCase{"OnePair", 24, {{66, 110}}},
        SearchCase{"TwoSinglesAndAPair", 37, {{72}, {120}, {61, 65}}},
        SearchCase{"SevenPairs",
                   92,
                   {{17, 118}, {22, 36}, {22, 94}, {33, 72}, {33, 120}, {45, 65}, {57, 128}}},
        SearchCase{"WidestNames", 1481 + 1286, {{24, 38}}}),
    ByTitle());

// The Name pictures' sizes follow their lettering (the catalogue's rule), so
// the places are reckoned from the catalogue's sizes.
TEST_F(ResultsFormTest, ASingleNameStandsAtTheRightUnderItsNumber) {
    Open(Listing({"1"}));
    const QSize allah = NameSize(1);
    EXPECT_EQ(form->NamePic(1)->geometry(), QRect(QPoint(350 - allah.width(), 76), allah));
    EXPECT_EQ(form->IndxL(1)->pos(), QPoint(376, 96));
    EXPECT_EQ(form->IndxL(1)->text(), QStringLiteral("(1"));
    EXPECT_TRUE(form->NamePic1(1)->isHidden());
    EXPECT_EQ(form->IndxL(2), nullptr);
    EXPECT_EQ(form->NamePic(2), nullptr);
}

TEST_F(ResultsFormTest, APairsSecondNameTouchesTheFirstOnItsLeft) {
    Open(Listing({"1:2"}));
    const QSize first = NameSize(1);
    const QSize second = NameSize(2);
    const int left = 350 - first.width();
    EXPECT_EQ(form->NamePic(1)->geometry(), QRect(QPoint(left, 76), first));
    EXPECT_EQ(form->NamePic1(1)->geometry(), QRect(QPoint(left - second.width(), 76), second));
    EXPECT_EQ(form->IndxL(1)->text(), QStringLiteral("(1"));
}

TEST_F(ResultsFormTest, SevenRowsStepDownThePageBy66Pixels) {
    Open(Found(66));
    const int pictureTops[] = {76, 142, 208, 274, 340, 406, 472};
    const int labelTops[] = {96, 162, 228, 294, 360, 426, 492};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(form->NamePic(i)->y(), pictureTops[i - 1]) << "row " << i;
        EXPECT_EQ(form->IndxL(i)->y(), labelTops[i - 1]) << "row " << i;
        EXPECT_EQ(form->IndxL(i)->text(), QStringLiteral("(%1").arg(i));
    }
}

struct MissingCase {
    const char* title;
    std::vector<std::string_view> entries;
    // The Name that each row's pictures show: the last one shown before.
    std::vector<Row> rows;

    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.title; }
};

class MissingName : public ResultsFormTest, public testing::WithParamInterface<MissingCase> {};

// Hpic, hidden, is no row's scratch: it keeps its designed size and no Name.
TEST_P(MissingName, ANumberWithoutAPictureRepeatsTheNameShownBefore) {
    Open(Listing(GetParam().entries));
    ExpectRows(GetParam().rows);
    EXPECT_FALSE(form->Hpic()->hasPicture());
    EXPECT_EQ(form->Hpic()->size(), QSize(73, 41));
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, MissingName,
                         testing::Values(MissingCase{"Above146", {"5", "147"}, {{5}, {5}}},
                                         MissingCase{"Zero", {"9", "0"}, {{9}, {9}}},
                                         MissingCase{"NoDigits", {"30", "--"}, {{30}, {30}}},
                                         MissingCase{"SecondOfAPair", {"2:999"}, {{2, 2}}},
                                         MissingCase{
                                             "FirstOfAPair", {"85", "0:84"}, {{85}, {85, 84}}}),
                         ByTitle());

// The Name shown last stays the window's until it closes: a later search's
// number without a picture shows it again.
TEST_F(ResultsFormTest, ANameShownByAnEarlierSearchIsRepeatedByTheNext) {
    NameSearch search = Listing({"5", "7:12"});
    Open(search);
    search = Listing({"147", "0:3"});
    form->LoadRows(search.Matches());
    ExpectRows({{12}, {12, 3}});
}

TEST_F(ResultsFormTest, APictureThatFailsToLoadRepeatsTheNameShownBefore) {
    alsoInForce({.pictures = [](std::string_view id) -> tt::platform::LoadedPicture {
        if (id == "AllPic/3")
            return {{}, tt::platform::PictureError::Invalid, QStringLiteral("broken")};
        return tt::platform::loadFromResources(id);
    }});
    Open(Listing({"2", "3"}));
    ExpectRows({{2}, {2}});
}

TEST_F(ResultsFormTest, WithoutAnyNameYetARowPictureIsTheBarePage) {
    Open(Listing({"0"}));
    PictureBox* P = form->NamePic(1);
    ASSERT_TRUE(Shown(P, form));
    // The row takes Hpic's designed size, 73 x 41, and has nothing to print.
    EXPECT_EQ(P->geometry(), QRect(350 - 73, 76, 73, 41));
    const QImage page = PageImage().copy(P->geometry());
    EXPECT_EQ(Screen().copy(P->geometry()), page);
}

TEST_F(ResultsFormTest, AsCreatedOnlyTheRowsOfTheMatchesShow) {
    Open(Listing({"4", "8:9"}));
    EXPECT_TRUE(form->Hpic()->isHidden());
    EXPECT_TRUE(form->NamePic1(1)->isHidden());
    EXPECT_FALSE(form->NamePic1(2)->isHidden());
    EXPECT_EQ(form->IndxL(3), nullptr);
    EXPECT_EQ(form->NamePic(3), nullptr);
    EXPECT_EQ(form->NamePic1(3), nullptr);
    EXPECT_TRUE(Shown(form->CodeL(), form));
    EXPECT_TRUE(form->CodeL()->text().isEmpty());
}

TEST_F(ResultsFormTest, WithoutMatchesTheWindowIsThePageAlone) {
    Open(NameSearch{});
    const QImage page = PageImage();
    EXPECT_EQ(Screen().copy(page.rect()), page);
    EXPECT_TRUE(form->NamePic(1)->isHidden());
    EXPECT_TRUE(form->NamePic1(1)->isHidden());
    EXPECT_TRUE(form->IndxL(1)->isHidden());
}

TEST_F(ResultsFormTest, ACountBeyondTheListMakesRowsOnlyForItsEntries) {
    NameSearch search;
    search.MatchCount = 30000;
    Open(search);
    const int last = tt::MatchListSize - 1;
    EXPECT_TRUE(Shown(form->IndxL(last), form));
    EXPECT_EQ(form->IndxL(last)->text(), QStringLiteral("(%1").arg(last));
    EXPECT_EQ(form->IndxL(last + 1), nullptr);
    EXPECT_EQ(form->NamePic(last + 1), nullptr);
}

TEST_F(ResultsFormTest, ANegativeCountMakesNoRows) {
    NameSearch search = Found(66);
    search.MatchCount = -3;
    Open(search);
    ExpectNoRowFrom(1);
}

struct RebuildCase {
    const char* title;
    int first, second;
    std::vector<Row> rows;

    friend void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.title; }
};

class Rebuild : public ResultsFormTest, public testing::WithParamInterface<RebuildCase> {};

TEST_P(Rebuild, ANewSearchLaysTheRowsOutAnew) {
    NameSearch search = Found(GetParam().first);
    Open(search);
    search.FindNames(static_cast<std::int16_t>(GetParam().second));
    form->LoadRows(search.Matches());
    ExpectRows(GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, Rebuild,
    testing::Values(RebuildCase{"SevenThenOnePair", 66, 24, {{66, 110}}},
                    RebuildCase{"PairThenSingles",
                                24,
                                66,
                                {{1}, {52}, {33, 110}, {36, 54}, {54, 94}, {61, 64}, {65, 76}}},
                    RebuildCase{"SevenPairsThenThree", 92, 37, {{72}, {120}, {61, 65}}}),
    ByTitle());

TEST_F(ResultsFormTest, RowsHiddenByASmallerSearchLeaveThePageBare) {
    NameSearch search = Found(92);
    Open(search);
    search.FindNames(24);
    form->LoadRows(search.Matches());
    const QImage page = PageImage();
    const QImage screen = Screen();
    const QRect belowFirstRow(0, 66 * 2, page.width(), page.height() - 66 * 2);
    EXPECT_EQ(screen.copy(belowFirstRow), page.copy(belowFirstRow));
}

TEST_F(ResultsFormTest, TheWindowIsAFixedTitledWindowWithTheProgramIcon) {
    Open(Listing({"1"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Your Tallimar"));
    EXPECT_EQ(form->minimumSize(), QSize(407, 590));
    EXPECT_EQ(form->maximumSize(), QSize(407, 590));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_NE(form->windowType(), Qt::Tool);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->BPic()->geometry(), QRect(0, 0, 407, 589));
    EXPECT_TRUE(
        tt::platform::SamePicture(form->BPic()->picture(), tt::platform::Picture("ResultsForm")));
}

TEST_F(ResultsFormTest, TheLabelsCarryTheirDesignedColourAndFace) {
    Open(Found(66));
    tt::platform::DigitLabel* code = form->CodeL();
    // The designed top and height; the width holds the largest value and the
    // right edge stays left of the page's equals sign (see below).
    EXPECT_EQ(code->y(), 16);
    EXPECT_EQ(code->height(), 25);
    EXPECT_LT(code->geometry().right(), EqualsSignLeft);
    EXPECT_EQ(code->colour(), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(code->face().pixelSize, 18);
    EXPECT_TRUE(code->face().bold);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(form->IndxL(i)->face().pixelSize, 13) << "row " << i;
        EXPECT_TRUE(form->IndxL(i)->face().bold) << "row " << i;
        EXPECT_EQ(form->IndxL(i)->colour(), QColor(Qt::black)) << "row " << i;
        EXPECT_EQ(form->IndxL(i)->size(), QSize(25, 17)) << "row " << i;
    }
}

// Every value a name can have, 1 to 28000, reads whole just left of the
// equals sign without touching it. What the value adds to the page is found
// by comparing the window with the bare page along the top band.
TEST_F(ResultsFormTest, EveryValueReadsWholeLeftOfTheEqualsSign) {
    Open(Found(66));
    tt::platform::DigitLabel* code = form->CodeL();
    // The ink the face's glyphs take, as Qt measures them in the font.
    const QFontMetrics font(tt::platform::labelFont(13.5, true));
    const QImage page = PageImage();
    for (int value : {1, 66, 1581, 9999, 28000}) {
        const QString text = QString::number(value);
        code->setText(text);
        const QImage screen = Screen();
        int left = page.width(), right = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (screen.pixel(x, y) != page.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << value << " shows nothing";
        EXPECT_LT(right, EqualsSignLeft - 1) << value << " touches the equals sign";
        EXPECT_GT(left, code->x()) << value << " is cut at the left";
        const int inked = right - left + 1;
        const int whole = font.tightBoundingRect(text).width();
        EXPECT_NEAR(inked, whole, 2) << value << " does not read whole";
        EXPECT_EQ(code->colour(), QColor(0x80, 0x80, 0xFF));
    }
}

TEST_F(ResultsFormTest, ShowingPlacesTheWindowOnceWithoutBlocking) {
    Open(Listing({"1"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->geometry().topLeft(), QPoint(294, 85));
    form->move(40, 50);
    form->hide();
    form->showWindow();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), QPoint(40, 50));
}

TEST_F(ResultsFormTest, TheCloseBoxDestroysTheWindow) {
    Open(Found(66));
    ASSERT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// ------------------------------------------------------------ Ctrl+C

QString Vowelled(int n) {
    const std::string_view v = tt::assets::VowelledName(n);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

QString Said(int n) {
    const std::string_view t = tt::assets::MeaningOf(n).transliteration;
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A Name as the copied text writes it: as its picture does, then as it is said.
QString Copied(int n) {
    return Vowelled(n) + QLatin1Char(' ') + Said(n);
}

// The Name a screen reader says a row picture shows.
int SpokenName(const QWidget* picture) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        QWidget probe;
        tt::forms::describeNameRow(&probe, n);
        if (probe.accessibleName() == picture->accessibleName())
            return n;
    }
    return 0;
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The copied lines as read, without the isolates that keep each row right to
// left (the copied-names tests check those).
QStringList CopiedLines() {
    return QGuiApplication::clipboard()
        ->text()
        .remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")))
        .split(QLatin1Char('\n'));
}

TEST_F(ResultsFormTest, CopiesTheValueAndEachRowsNamesAsTheirPicturesWriteThem) {
    const NameSearch search = Listing({"1", "2:3", "12", "40:130"});
    OpenWithValue(search, 171);
    CopyWithCtrlC();
    const QStringList expected{
        QStringLiteral("171"),
        QStringLiteral("(1 ") + Copied(1),
        QStringLiteral("(2 ") + Copied(2) + QLatin1Char(' ') + Copied(3),
        QStringLiteral("(3 ") + Copied(12),
        QStringLiteral("(4 ") + Copied(40) + QLatin1Char(' ') + Copied(130),
    };
    EXPECT_EQ(CopiedLines(), expected);
    ASSERT_FALSE(Vowelled(130).isEmpty());
    EXPECT_EQ(Said(2), QStringLiteral("ar-Raḥmān"));
}

// The copied spelling of every Name is Unicode's composed form, as Qt makes
// it, and says the same letters and marks as the picture's text.
TEST(CopiedSpelling, IsTheComposedFormOfEachNamesVowelledText) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const QString copied = QString::fromStdString(tt::assets::SearchableName(n));
        EXPECT_EQ(copied, copied.normalized(QString::NormalizationForm_C)) << "Name " << n;
        // Decomposed, ئ is the Arabic ي with hamza, which the pictures write
        // on the tooth without dots ى: the yehs are one letter here.
        const auto apart = [](const QString& text) {
            return text.normalized(QString::NormalizationForm_D)
                .replace(QChar(0x064A), QChar(0x06CC))
                .replace(QChar(0x0649), QChar(0x06CC));
        };
        EXPECT_EQ(apart(copied), apart(Vowelled(n))) << "Name " << n;
    }
}

// Pasted into a document, the Names are found by a search for the words as
// Urdu keyboards type them: hamza joined to its seat inside the word, and a
// word that begins with a vowel on a bare alif, as the pictures write it.
TEST_F(ResultsFormTest, CopiesHamzaJoinedToItsSeat) {
    OpenWithValue(Listing({"7", "13:66", "85:128", "101", "104"}), 1);
    CopyWithCtrlC();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
    EXPECT_FALSE(text.contains(QChar(0x0654)) || text.contains(QChar(0x0655)))
        << text.toStdString();
    const QString withoutMarks =
        QString(text).remove(QRegularExpression(QStringLiteral("[\\x{064B}-\\x{0652}\\x{0670}]")));
    EXPECT_FALSE(text.contains(QChar(0x0623)) || text.contains(QChar(0x0625)))
        << text.toStdString();
    for (const char* word : {"مؤمن", "باری", "احد", "والاکرام", "اله", "اکبر", "دائم"})
        EXPECT_TRUE(withoutMarks.contains(QString::fromUtf8(word)))
            << word << " in " << withoutMarks.toStdString();
}

// The copied text names the same Names, in the same order, as a screen
// reader reads from the row pictures.
TEST_F(ResultsFormTest, TheTextSaysTheNamesAScreenReaderReads) {
    tt::NameSearch found;
    found.FindNames(66);
    ASSERT_GE(found.MatchCount, 2);
    OpenWithValue(found, 66);
    CopyWithCtrlC();
    const QStringList lines = CopiedLines();
    ASSERT_EQ(lines.size(), found.MatchCount + 1);
    EXPECT_EQ(lines[0], QStringLiteral("66"));
    bool pairSeen = false;
    for (int i = 1; i <= found.MatchCount; ++i) {
        QString names = Copied(SpokenName(form->NamePic(i)));
        if (form->NamePic1(i) && form->NamePic1(i)->isVisibleTo(form)) {
            names += QLatin1Char(' ') + Copied(SpokenName(form->NamePic1(i)));
            pairSeen = true;
        }
        EXPECT_EQ(lines[i], QStringLiteral("(%1 ").arg(i) + names);
    }
    EXPECT_TRUE(pairSeen) << "66 should bring a pair among its Names";
}

// The picture is the page as the user sees it: the value, the numbers and the
// Names printed on it.
TEST_F(ResultsFormTest, CopiesThePageAsShownInTheSameCopy) {
    OpenWithValue(Listing({"5", "7:9"}), 123);
    CopyWithCtrlC();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasText());
    ASSERT_TRUE(copied->hasImage());
    const QImage image = Rgb(qvariant_cast<QImage>(copied->imageData()));
    EXPECT_EQ(image.size(), form->BPic()->size());
    EXPECT_EQ(image, Rgb(form->BPic()->grab().toImage()));
    for (QWidget* name : {form->NamePic(1), form->NamePic(2), form->NamePic1(2)}) {
        const QRect place(name->mapTo(form->BPic(), QPoint()), name->size());
        EXPECT_EQ(image.copy(place), Rgb(name->grab().toImage()));
    }
    // The value is written on the page.
    const QRect value(form->CodeL()->mapTo(form->BPic(), QPoint()), form->CodeL()->size());
    EXPECT_NE(image.copy(value), Rgb(form->BPic()->picture().toImage()).copy(value));
}

// Laid out anew for another search, the window copies its new rows only.
TEST_F(ResultsFormTest, RowsLaidOutAnewAreTheRowsCopied) {
    NameSearch search = Listing({"1", "2:3", "12"});
    OpenWithValue(search, 66);
    search = Listing({"4"});
    form->LoadRows(search.Matches());
    form->CodeL()->setText(QStringLiteral("30"));
    CopyWithCtrlC();
    EXPECT_EQ(CopiedLines(),
              (QStringList{QStringLiteral("30"), QStringLiteral("(1 ") + Copied(4)}));
}

// ------------------------------------------------------------ meanings

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hovering a Name shows what it means: the Urdu first, then how the Name is
// said and its English.
void ExpectExplains(const QWidget* picture, int n) {
    const tt::assets::NameMeaning meaning = tt::assets::MeaningOf(n);
    const QString tip = picture->toolTip();
    const qsizetype urdu = tip.indexOf(Utf8(meaning.urdu));
    const qsizetype said = tip.indexOf(Utf8(meaning.transliteration));
    const qsizetype english = tip.indexOf(Utf8(meaning.english));
    EXPECT_NE(urdu, -1) << "Name " << n << ": " << tip.toStdString();
    EXPECT_LT(urdu, said) << "Name " << n;
    EXPECT_LT(said, english) << "Name " << n;
}

TEST_F(ResultsFormTest, EachNamePictureExplainsItsNameInItsTooltip) {
    Open(Listing({"21:22", "141", "122", "6:132"}));
    ExpectExplains(form->NamePic(1), 21);
    ExpectExplains(form->NamePic1(1), 22);
    ExpectExplains(form->NamePic(2), 141);
    ExpectExplains(form->NamePic(3), 122);
    ExpectExplains(form->NamePic(4), 6);
    ExpectExplains(form->NamePic1(4), 132);
    // Shown over the results while the user composes in the main window.
    EXPECT_TRUE(form->testAttribute(Qt::WA_AlwaysShowToolTips));
}

// A row reused by a later search explains its new Name; a number without a
// Name leaves no earlier meaning behind.
TEST_F(ResultsFormTest, ARowLaidOutAnewExplainsItsNewName) {
    NameSearch search = Listing({"2:3", "93"});
    Open(search);
    search = Listing({"141", "147"});
    form->LoadRows(search.Matches());
    ExpectExplains(form->NamePic(1), 141);
    EXPECT_TRUE(form->NamePic(2)->toolTip().isEmpty());
}

} // namespace
