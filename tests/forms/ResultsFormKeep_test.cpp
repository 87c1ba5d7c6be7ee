// Keeping the Names: the results window's context menu copies them, saves the
// page as a PNG picture or a one-page PDF, and prints it. The kept page carries
// the name, its value and the rows at twice the window's size; a save that
// fails leaves no file and says why.
#include "assets/catalogue.h"
#include "assets/name_meanings.h"
#include "core/numerology.h"
#include "fake_services.h"
#include "forms/KeptPage.h"
#include "forms/ResultsForm.h"
#include "listing.h"
#include "platform/output.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#ifndef Q_OS_WIN
#include "tmpfs_mount.h"
#endif

using tt::NameSearch;
using tt::forms::ResultsForm;

namespace {

// احمد, ahmad: alif 1 + ha 8 + mim 40 + dal 4.
const QString Ahmad = QStringLiteral("\u0627\u062D\u0645\u062F");

#ifdef Q_OS_WIN
// Poppler's tools are Linux programs: on Windows the pages are counted and
// measured in the file itself, whose page objects and sizes Qt writes plain.
QString PdfFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

int PdfPages(const QString& path) {
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    int pages = 0;
    for (auto it = page.globalMatch(PdfFile(path)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

// As pdfinfo writes it: "595 x 842 pts (A4)".
QString PdfPageSize(const QString& path) {
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))"));
    const QRegularExpressionMatch m = box.match(PdfFile(path));
    if (!m.hasMatch())
        return {};
    const int w = qRound(m.captured(1).toDouble()), h = qRound(m.captured(2).toDouble());
    const char* paper = w == 595 && h == 842 ? "(A4)" : w == 612 && h == 792 ? "(letter)" : "";
    return QStringLiteral("%1 x %2 pts %3").arg(w).arg(h).arg(QLatin1String(paper));
}
#else
// A poppler tool's standard output for a PDF file.
QString Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {path}).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QString PdfPageSize(const QString& path) {
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {path}).split('\n'))
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    return {};
}

// The text of a PDF as a reader's search sees it: Arabic letters that the
// page writes in their joined forms fold back to the letters.
QString PdfText(const QString& path) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

#endif

QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class KeepNames : public FakeServicesFixture {
protected:
    void SetUp() override {
        FakeServicesFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        search = Listing({"1", "2:3", "12"});
        form = new ResultsForm(search.Matches());
        form->showWindow();
        form->setSearched(Ahmad, 53);
    }
    void TearDown() override {
        delete form;
        FakeServicesFixture::TearDown();
    }

    // Opens the context menu as the right button does, notes its entries and
    // chooses the one with this text (none: the menu is closed unused).
    QStringList ChooseFromMenu(const QString& entry) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 300),
                                form->mapToGlobal(QPoint(200, 300)));
        QApplication::sendEvent(form, &event);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        QStringList entries;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // The entry as read, without the mark of its letter; it is
            // chosen by its English, which ends it.
            const QString text = a->text().remove(QLatin1Char('&'));
            entries << text;
            if (!entry.isEmpty() && text.endsWith(entry))
                chosen = a;
        }
        // As a click on an entry does: the menu goes, then the entry runs.
        menu->close();
        if (chosen)
            chosen->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(menu.isNull()) << "the menu stays after it closed";
        return entries;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    NameSearch search;
    QPointer<ResultsForm> form;
    QTemporaryDir dir;
};

TEST_F(KeepNames, TheMenuOffersCopySaveAndPrint) {
    const QStringList entries = ChooseFromMenu({});
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("کاپی کریں — Copy"),
                           QStringLiteral("تصویر کے طور پر محفوظ کریں — Save as picture\u2026"),
                           QStringLiteral("پی ڈی ایف کے طور پر محفوظ کریں — Save as PDF\u2026"),
                           QStringLiteral("پرنٹ کریں — Print\u2026")}));
    EXPECT_TRUE(fake.saveQuestions.empty());
    EXPECT_EQ(fake.printDialogs, 0);
}

TEST_F(KeepNames, CopyFromTheMenuCopiesAsCtrlCDoes) {
    QGuiApplication::clipboard()->clear();
    ChooseFromMenu(QStringLiteral("Copy"));
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("53"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\u2067\u2066(2\u2069 ")));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// The page at twice its size: the sharper page with each row's sharper Name
// ANDed onto it at twice the row's place, as the window prints the smaller ones.
// Pixels darker than mid grey in a part of a picture.
int InkIn(const QImage& image, const QRect& part) {
    int ink = 0;
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The kept page is the search's result: the rows the window was given, the
// name and its value, whatever the window's controls happen to show.
TEST_F(KeepNames, TheKeptPageIsTheResultNotTheWidgets) {
    const tt::forms::KeptNames kept = form->Kept();
    EXPECT_EQ(kept.name, Ahmad);
    EXPECT_EQ(kept.value, 53);
    EXPECT_EQ(kept.rows, search.Matches());
    const QImage before = form->SheetPicture();
    form->NamePic(2)->hide();
    form->CodeL()->setText(QStringLiteral("999"));
    EXPECT_EQ(form->SheetPicture(), before);
}

// The ink of a part of a picture: each pixel's darkness, black counting 1.
double InkMass(const QImage& image, const QRect& part) {
    double ink = 0;
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    return ink;
}

// Each Name on the page is its picture's lettering, drawn from outlines: at a
// pixel a unit it lays down the ink of the picture, where the picture stands
// on the results page, and at three pixels a unit nine times as much.
TEST(KeptPage, DrawsEachNameFromOutlinesThatMatchItsPicture) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        SCOPED_TRACE(testing::Message() << "Name " << n);
        const QImage picture = tt::platform::Picture(tt::assets::PictureId("AllPic", n)).toImage();
        const tt::forms::KeptPage page({Ahmad, 53, {{n, 0, false}}});
        const double pictureInk = InkMass(picture, picture.rect());
        ASSERT_GT(pictureInk, 50);
        // The row's Name stands left of 396, below the heading's rule.
        const QRect row(396 - picture.width(), 80, picture.width(), picture.height());
        EXPECT_NEAR(InkMass(page.picture(1, 0), row), pictureInk, pictureInk * 0.03);
        if (n % 20 == 1) {
            EXPECT_NEAR(InkMass(page.picture(3, 0), QRect(row.topLeft() * 3, row.size() * 3)),
                        9 * pictureInk, 9 * pictureInk * 0.05);
        }
    }
}

// Every Name's Urdu meaning is read at its own size, however long: in the
// narrowest column the page gives a meaning, a pair's, it wraps between its
// words into lines that fit, every word kept, in reading order.
TEST(KeptPage, EveryUrduMeaningWrapsIntoAPairsColumnAtItsSize) {
    const tt::platform::PrintOutlines outlines = tt::platform::PrintOutlines::read();
    ASSERT_FALSE(outlines.empty());
    const qreal room = tt::forms::KeptPage::pairColumnWidth();
    int wrapped = 0;
    for (int n = 1; n <= tt::NameTotal; ++n) {
        SCOPED_TRACE(testing::Message() << "Name " << n);
        const tt::platform::UrduWords* meaning = outlines.urduMeaning(n);
        ASSERT_NE(meaning, nullptr);
        const std::string_view urdu = tt::assets::MeaningOf(n).urdu;
        ASSERT_EQ(meaning->words.size(), QString::fromUtf8(urdu.data(), qsizetype(urdu.size()))
                                             .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                             .size());
        const auto lines = tt::platform::wrapWords(*meaning, room);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().first, 0u);
        EXPECT_EQ(lines.back().end, meaning->words.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].right - lines[i].left, room) << "line " << i;
            if (i > 0) {
                EXPECT_EQ(lines[i].first, lines[i - 1].end);
            }
        }
        wrapped += lines.size() > 1;
    }
    // The longest meanings do need a second line there.
    EXPECT_GT(wrapped, 0);
}

TEST_F(KeepNames, SavesThePageAsAPictureAtTwiceThePagesSize) {
    fake.savePaths.push_back(Path(QStringLiteral("names.png")));
    ChooseFromMenu(QStringLiteral("Save as picture\u2026"));
    ASSERT_EQ(fake.saveQuestions.size(), 1u);
    EXPECT_TRUE(fake.saveQuestions[0].suggestedPath.endsWith(QStringLiteral("Tallimar 53.png")));
    EXPECT_EQ(fake.saveQuestions[0].suffix, QStringLiteral("png"));
    EXPECT_TRUE(fake.criticals.isEmpty()) << fake.criticals.join('\n').toStdString();

    const QImage saved(Path(QStringLiteral("names.png")), "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form->SheetPicture());
    const QSizeF page = tt::forms::KeptPage(form->Kept()).size();
    EXPECT_EQ(saved.size(), (page * 2).toSize() + QSize(96, 96));
    // The heading carries ink: the name and its value.
    EXPECT_GT(InkIn(saved, QRect(48, 48, saved.width() - 96, 120)), 500);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("names.png")});
}

TEST_F(KeepNames, SavesOnePdfPageThatCarriesTheNameAndItsValue) {
    fake.savePaths.push_back(Path(QStringLiteral("names.pdf")));
    ChooseFromMenu(QStringLiteral("Save as PDF\u2026"));
    ASSERT_EQ(fake.saveQuestions.size(), 1u);
    EXPECT_TRUE(fake.saveQuestions[0].suggestedPath.endsWith(QStringLiteral("Tallimar 53.pdf")));
    EXPECT_TRUE(fake.criticals.isEmpty()) << fake.criticals.join('\n').toStdString();
    const QString pdf = Path(QStringLiteral("names.pdf"));
    EXPECT_EQ(PdfPages(pdf), 1);
    // The locale's paper: A4 unless the locale prints on Letter.
    const bool letter = tt::platform::localePaper().id() == QPageSize::Letter;
    EXPECT_TRUE(
        PdfPageSize(pdf).endsWith(letter ? QStringLiteral("(letter)") : QStringLiteral("(A4)")))
        << PdfPageSize(pdf).toStdString();
#ifndef Q_OS_WIN
    // The page's text is Qt's own on either system; read where poppler is.
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(Ahmad)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("53"))) << text.toStdString();
    // Each Name's meaning is written under its row, found by its transliteration.
    for (int n : {1, 2, 3, 12})
        EXPECT_TRUE(text.contains(QString::fromUtf8(tt::assets::MeaningOf(n).transliteration)))
            << "Name " << n << " in " << text.toStdString();
    // Nothing on the page is a picture: the Names are outlines, sharp at any
    // printer's resolution (pdfimages lists only its two heading lines).
    const QStringList images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();
#endif
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("names.pdf")});
}

TEST_F(KeepNames, PrintsOnePageWhereThePrintDialogSendsIt) {
    fake.printToFile = Path(QStringLiteral("printed.pdf"));
    ChooseFromMenu(QStringLiteral("Print\u2026"));
    EXPECT_EQ(fake.printDialogs, 1);
    EXPECT_EQ(fake.printDocument, QStringLiteral("Tallimar 53"));
    // Without a printer the dialog prints to a file, offered where a saved
    // PDF goes rather than in the folder the program started from.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_TRUE(fake.printSuggestedFile.endsWith(QStringLiteral("/Tallimar 53.pdf")))
            << fake.printSuggestedFile.toStdString();
    }
    EXPECT_TRUE(fake.criticals.isEmpty()) << fake.criticals.join('\n').toStdString();
    EXPECT_EQ(PdfPages(fake.printToFile), 1);
#ifndef Q_OS_WIN
    EXPECT_TRUE(PdfText(fake.printToFile).contains(Ahmad));
#endif
}

TEST_F(KeepNames, ACancelledDialogWritesNothing) {
    ChooseFromMenu(QStringLiteral("Save as PDF\u2026"));
    ChooseFromMenu(QStringLiteral("Save as picture\u2026"));
    ChooseFromMenu(QStringLiteral("Print\u2026"));
    EXPECT_EQ(fake.saveQuestions.size(), 2u);
    EXPECT_EQ(fake.printDialogs, 1);
    EXPECT_TRUE(fake.criticals.isEmpty());
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
}

// Root may write anywhere it has permission bits against it, so the folder
// that refuses is one that cannot exist: under a file, or not made.
struct Refusal {
    const char* title;
    const char* entry;
    const char* path; // under the test's folder, which holds a file "plain"
};

class RefusedSave : public KeepNames, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSave, SaysSoAndLeavesNoFile) {
    QFile plain(Path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString target = Path(QString::fromUtf8(GetParam().path));
    fake.savePaths.push_back(target);
    ChooseFromMenu(QString::fromUtf8(GetParam().entry));
    ASSERT_EQ(fake.criticals.size(), 1);
    // The path as the system writes it (backslashes on Windows).
    EXPECT_TRUE(fake.criticals[0].contains(QDir::toNativeSeparators(target)))
        << fake.criticals[0].toStdString();
    EXPECT_TRUE(fake.criticals[0].contains(QStringLiteral("Nothing was written")));
    EXPECT_FALSE(fake.criticals[0].contains(QStringLiteral(".."))) << "one full stop";
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("plain")});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedSave,
    testing::Values(Refusal{"PdfUnderAFile", "Save as PDF\u2026", "plain/names.pdf"},
                    Refusal{"PictureUnderAFile", "Save as picture\u2026", "plain/names.png"},
                    Refusal{"PdfInAMissingFolder", "Save as PDF\u2026", "missing/names.pdf"},
                    Refusal{"PictureInAMissingFolder", "Save as picture\u2026",
                            "missing/names.png"}),
    [](const testing::TestParamInfo<Refusal>& c) { return std::string(c.param.title); });

TEST_F(KeepNames, APrintToAFileThatCannotBeMadeSaysSo) {
    QFile plain(Path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    fake.printToFile = Path(QStringLiteral("plain/printed.pdf"));
    ChooseFromMenu(QStringLiteral("Print\u2026"));
    ASSERT_EQ(fake.criticals.size(), 1);
    // The path as the system writes it (backslashes on Windows).
    EXPECT_TRUE(fake.criticals[0].contains(QDir::toNativeSeparators(fake.printToFile)))
        << fake.criticals[0].toStdString();
    EXPECT_FALSE(QFile::exists(fake.printToFile));
}

#ifndef Q_OS_WIN
// A disk too full for the page: a tmpfs of 64 KiB, which only root may mount
// (CI runs as root), holding an older file the user chose to replace. The
// older file stays as it was, nothing is left beside it, and the message
// gives the system's reason.
struct FullDiskCase {
    const char* title;
    const char* entry;
    const char* file;
};

// Named in the test list by its case, not its bytes.
void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.title;
}

class FullDisk : public KeepNames, public testing::WithParamInterface<FullDiskCase> {
protected:
    void SetUp() override {
        if (!CanMount())
            GTEST_SKIP() << MountTakesRoot;
        KeepNames::SetUp();
        ASSERT_TRUE(disk.mount(dir.path(), QStringLiteral("64k")));
    }
    void TearDown() override {
        disk.unmount();
        KeepNames::TearDown();
    }
    TmpfsMount disk;
};

TEST_P(FullDisk, LeavesTheOlderFileAsItWasAndSaysWhy) {
    const QString target = Path(QString::fromUtf8(GetParam().file));
    const QByteArray older(2000, 'o');
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(older), older.size());
    file.close();
    fake.savePaths.push_back(target);
    fake.printToFile = target;
    ChooseFromMenu(QString::fromUtf8(GetParam().entry));
    ASSERT_EQ(fake.criticals.size(), 1);
    EXPECT_TRUE(fake.criticals[0].contains(QStringLiteral(": No space left on device.")))
        << fake.criticals[0].toStdString();
    EXPECT_TRUE(fake.criticals[0].contains(target)) << fake.criticals[0].toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), older);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QString::fromUtf8(GetParam().file)});
}

INSTANTIATE_TEST_SUITE_P(
    Keeping, FullDisk,
    testing::Values(FullDiskCase{"Pdf", "Save as PDF\u2026", "keep.pdf"},
                    FullDiskCase{"Picture", "Save as picture\u2026", "keep.png"},
                    FullDiskCase{"PrintToFile", "Print\u2026", "printed.pdf"}),
    [](const testing::TestParamInfo<FullDiskCase>& c) { return std::string(c.param.title); });
#endif

// The window closed while one of its own dialogs is open (the dialog runs
// a loop of its own, in which the close arrives): the dialog returns first,
// cancelled, and the window goes after it, freeing nothing twice.
enum class ClosedIn { SaveDialog, PrintDialog, Message };

struct ClosingServices : FakeServices {
    explicit ClosingServices(ClosedIn in) : closedIn(in) {}
    QString askSavePath(QWidget* parent, const tt::platform::SaveQuestion& question) override {
        if (closedIn != ClosedIn::SaveDialog)
            return FakeServices::askSavePath(parent, question);
        runDialog(parent);
        return {};
    }
    bool askPrint(QWidget* parent, QPrinter&) override { return runDialog(parent); }
    void showCritical(QWidget* parent, const QString& text) override {
        FakeServices::showCritical(parent, text);
        runDialog(parent);
    }
    // A real dialog on the window, during which the window is closed.
    bool runDialog(QWidget* parent) {
        QDialog dialog(parent);
        QTimer::singleShot(0, parent, [parent] { parent->window()->close(); });
        ++dialogs;
        return dialog.exec() == QDialog::Accepted;
    }
    ClosedIn closedIn;
    int dialogs = 0;
};

struct ClosingCase {
    const char* title;
    const char* entry;
    ClosedIn in;
};

// Named in the test list by its case, not its bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.title;
}

class ClosedUnderItsDialog : public KeepNames, public testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosedUnderItsDialog, GoesOnceTheDialogHasReturnedCancelled) {
    ClosingServices closing(GetParam().in);
    // The picture's folder cannot exist: the save fails and its message opens.
    closing.savePaths.push_back(QStringLiteral("/dev/null/kept.png"));
    alsoInForce({.services = &closing});
    form->show();
    ChooseFromMenu(QString::fromUtf8(GetParam().entry));
    EXPECT_EQ(closing.dialogs, 1);
    EXPECT_TRUE(form.isNull()) << "the closed window stays";
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ClosedUnderItsDialog,
    testing::Values(ClosingCase{"SaveDialog", "Save as PDF\u2026", ClosedIn::SaveDialog},
                    ClosingCase{"PrintDialog", "Print\u2026", ClosedIn::PrintDialog},
                    ClosingCase{"FailureMessage", "Save as picture\u2026", ClosedIn::Message}),
    [](const testing::TestParamInfo<ClosingCase>& c) { return std::string(c.param.title); });

// A name as long as the strip holds still fits the page's width, whole.
TEST_F(KeepNames, ALongNameFitsAcrossThePage) {
    QString longName;
    for (int i = 0; i < tt::LetterTotal; ++i)
        longName += QString::fromUtf8(
            tt::Letters()[static_cast<std::size_t>(i)].arabic.data(),
            static_cast<qsizetype>(tt::Letters()[static_cast<std::size_t>(i)].arabic.size()));
    form->setSearched(longName, 5995);
    const QImage sheet = form->SheetPicture();
    // Ink lies only within the page's width, not in the margins beside it.
    int inkLeft = sheet.width(), inkRight = -1;
    for (int y = 48; y < 48 + 120; ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkRight, 0) << "no heading drawn";
    EXPECT_GE(inkLeft, 48);
    EXPECT_LT(inkRight, sheet.width() - 48);
}

} // namespace
