// Keeping the Names on a real X desktop: the results window's context menu,
// opened with the right button or the Menu key, saves the page through Qt's
// file dialog, typed into with xdotool as a user would; the file appears, and
// nothing of the dialog is remembered on disk.
#include "desktop.h"
#include "tmpfs_mount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every file under a folder, by its path inside it. The desktop's session
// runs no session bus and keeps caches outside HOME (test_session.h), so in
// its HOME only the program writes, and every file there is the program's.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool WaitForFile(const QString& path) {
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && !QFile::exists(path))
        QThread::msleep(100);
    // The file appears whole, by a rename; give the program time to be done.
    return QFile::exists(path);
}

class KeepTheNames : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        ASSERT_TRUE(home.mkpath(QStringLiteral("Documents")));
        ASSERT_TRUE(home.mkpath(QStringLiteral("Pictures")));
        // The user's home is the session's own and empty, so what the program
        // leaves in it shows.
        ASSERT_TRUE(desktop.startProgram());
        mainWindow = desktop.waitForWindow(QStringLiteral("Melkrin Tallimar"), 20000);
        ASSERT_FALSE(mainWindow.isEmpty()) << "main window not shown";
        ASSERT_TRUE(desktop.waitForWindowGone(QStringLiteral("Form1"), 20000));
        ASSERT_TRUE(desktop.setClipboardText(Bilal));
        key(mainWindow, "ctrl+v");
        key(mainWindow, "Return");
        results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
        ASSERT_FALSE(results.isEmpty()) << "no results window";
    }

    void TearDown() override {
        if (HasFailure()) {
            desktop.screenshot();
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            std::cerr << "last screen: "
                      << desktop.saveLastScreenshot(QStringLiteral("e2e-keep-%1").arg(info->name()))
                             .toStdString()
                      << '\n';
        }
    }

    // The visible windows with this title.
    QStringList windowsTitled(const QString& title) {
        return desktop.xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Waits until this many windows with this title show.
    bool waitForWindows(const QString& title, qsizetype count) {
        const QDeadlineTimer deadline(10000);
        while (windowsTitled(title).size() != count) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // The results' menu, shown: its first text loads the desktop's fonts,
    // which on a busy machine takes a moment a key sent at once would miss.
    void openMenu() {
        const auto shown = [this] {
            return desktop
                .xdotool({"search", "--onlyvisible", "--pid", QString::number(desktop.programId())})
                .split('\n', Qt::SkipEmptyParts)
                .size();
        };
        const qsizetype before = shown();
        key(results, "Menu");
        const QDeadlineTimer deadline(10000);
        while (shown() <= before && !deadline.hasExpired())
            QThread::msleep(50);
    }

    void key(const QString& window, const char* keys) {
        desktop.xdotool({"windowfocus", "--sync", window});
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // The menu holds the keyboard while it is open: its entry's underlined
    // letter chooses it. Then the file dialog with that title is given a
    // path, typed a key every `delayMs`, and Return. The dialog's window;
    // empty when no such dialog came.
    QString enterInTheDialog(const char* letter, const QString& title, const QString& path,
                             int delayMs = 20) {
        desktop.xdotool({"key", letter});
        const QString dialog = desktop.waitForWindow(title);
        if (dialog.isEmpty())
            return {};
        key(dialog, "ctrl+a");
        desktop.xdotool({"type", "--delay", QString::number(delayMs), path});
        desktop.xdotool({"key", "Return"});
        return dialog;
    }

    void saveThroughTheDialog(const char* letter, const QString& title, const QString& path) {
        ASSERT_FALSE(enterInTheDialog(letter, title, path).isEmpty())
            << "no dialog titled " << title.toStdString();
        ASSERT_TRUE(desktop.waitForWindowGone(title));
        ASSERT_TRUE(WaitForFile(path)) << path.toStdString();
    }

    // Ends the program as the user does, so the dialog's own keeping, if
    // any, has happened.
    void closeTheProgram() {
        ASSERT_TRUE(desktop.sendCloseRequest(mainWindow));
        EXPECT_EQ(desktop.waitForExit(15000), 0);
    }

    Desktop desktop;
    const QDir home{desktop.home()};
    QString mainWindow;
    QString results;
};

TEST_F(KeepTheNames, TheRightButtonsMenuSavesAOnePagePdf) {
    const QRect window = desktop.windowGeometry(results);
    ASSERT_FALSE(window.isEmpty());
    desktop.click(window.center().x(), window.center().y(), 3);
    const QString pdf = home.filePath(QStringLiteral("Documents/kept names.pdf"));
    saveThroughTheDialog("d", QStringLiteral("پی ڈی ایف محفوظ کریں — Save as PDF"), pdf);
    const QString info = desktop.run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("\\nPages: +1\\n"))))
        << info.toStdString();
    closeTheProgram();
    // The dialog left no trace of its folders: only the saved file is there.
    EXPECT_EQ(FilesUnder(home.path()), QStringList{QStringLiteral("Documents/kept names.pdf")});
}

TEST_F(KeepTheNames, TheMenuKeysMenuSavesThePageAsAPicture) {
    openMenu();
    const QString png = home.filePath(QStringLiteral("Pictures/kept names.png"));
    saveThroughTheDialog("p", QStringLiteral("تصویر محفوظ کریں — Save as picture"), png);
    const QImage saved(png, "PNG");
    // The kept page is 440 pixels of the results page wide, at two pixels
    // each with 48 of white around; its height follows its rows.
    EXPECT_EQ(saved.width(), 2 * 440 + 2 * 48);
    EXPECT_GT(saved.height(), 400);
    closeTheProgram();
    EXPECT_EQ(FilesUnder(home.path()), QStringList{QStringLiteral("Pictures/kept names.png")});
}

// A name longer than the folder allows: Qt's dialog would stay open without
// a word; a message says why, and the dialog stays for a shorter name.
TEST_F(KeepTheNames, AFileNameTooLongIsSaidSoAndTheDialogStays) {
    openMenu();
    const QString title = QStringLiteral(".* Save as PDF");
    const QString path =
        home.filePath(QStringLiteral("Documents/") + QString(300, QLatin1Char('n')));
    const QString dialog = enterInTheDialog("d", title, path, 5);
    ASSERT_FALSE(dialog.isEmpty()) << "no save dialog";
    const QString message = desktop.waitForWindow(QStringLiteral("Torvane Tallimar"));
    ASSERT_FALSE(message.isEmpty()) << "nothing says why the dialog stays";
    key(message, "Return");
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Torvane Tallimar")));
    EXPECT_FALSE(desktop.waitForWindow(title).isEmpty()) << "the dialog went";
    key(dialog, "Escape");
    EXPECT_TRUE(desktop.waitForWindowGone(title));
    closeTheProgram();
    EXPECT_EQ(FilesUnder(home.path()), QStringList());
}

// Qt's own question in the save dialog, whether to replace a file,
// destroyed from outside: it counts as No, and the dialog and the program
// go on taking the keyboard.
TEST_F(KeepTheNames, TheReplaceQuestionDestroyedFromOutsideCountsAsNo) {
    const QString kept = home.filePath(QStringLiteral("Documents/keep.pdf"));
    QFile older(kept);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
    older.close();
    openMenu();
    const QString title = QStringLiteral(".* Save as PDF");
    const QString dialog = enterInTheDialog("d", title, kept);
    ASSERT_FALSE(dialog.isEmpty()) << "no save dialog";
    ASSERT_TRUE(waitForWindows(title, 2)) << "not asked whether to replace the file";
    QString question;
    for (const QString& id : windowsTitled(title))
        if (id != dialog)
            question = id;
    ASSERT_FALSE(question.isEmpty()) << "not asked whether to replace the file";
    desktop.xdotool({"windowclose", question});
    ASSERT_TRUE(waitForWindows(title, 1)) << "the question stays";
    // The dialog takes the keyboard again: Escape closes it.
    key(dialog, "Escape");
    EXPECT_TRUE(desktop.waitForWindowGone(title)) << "the dialog is locked";
    closeTheProgram();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("older"));
}

// A save that finds the disk full: a tmpfs of 64 KiB, which only root may
// mount (CI runs as root), holding an older file the user chose to replace.
// The older file stays as it was, nothing else is left there, and a message
// says so.
struct FullDiskSave {
    const char* letter;
    const char* title;
    const char* folder;
    const char* file;
};

// Named in the test list by its case, not its bytes.
void PrintTo(const FullDiskSave& c, std::ostream* os) {
    *os << c.title;
}

class KeepOnAFullDisk : public KeepTheNames, public testing::WithParamInterface<FullDiskSave> {
protected:
    void SetUp() override {
        if (!CanMount())
            GTEST_SKIP() << MountTakesRoot;
        KeepTheNames::SetUp();
        if (HasFatalFailure())
            return;
        folder = home.filePath(QString::fromLatin1(GetParam().folder));
        // Room for the older file, and not for a kept page: a page of two rows
        // takes some 40 KB as a picture and more as a PDF.
        ASSERT_TRUE(disk.mount(folder, QStringLiteral("16k")));
        QFile older(kept());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        ASSERT_EQ(older.write(Older), Older.size());
    }
    void TearDown() override {
        KeepTheNames::TearDown();
        disk.unmount();
    }
    QString kept() const { return QDir(folder).filePath(QString::fromLatin1(GetParam().file)); }

    const QByteArray Older = QByteArray(2000, 'o');
    QString folder;
    TmpfsMount disk;
};

TEST_P(KeepOnAFullDisk, LeavesTheOlderFileAsItWasAndSaysWhy) {
    const QString title = QString::fromLatin1(GetParam().title);
    openMenu();
    ASSERT_FALSE(enterInTheDialog(GetParam().letter, title, kept()).isEmpty())
        << "no dialog titled " << GetParam().title;
    // Qt's dialog asks, under its own title, whether to replace the file; Y
    // answers Yes in the question, which has the keyboard.
    ASSERT_TRUE(waitForWindows(title, 2)) << "not asked whether to replace the file";
    desktop.xdotool({"key", "y"});
    ASSERT_TRUE(desktop.waitForWindowGone(title));
    const QString message = desktop.waitForWindow(QStringLiteral("Torvane Tallimar"));
    EXPECT_FALSE(message.isEmpty()) << "no message said the save failed";
    QFile file(kept());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Older);
    EXPECT_EQ(FilesUnder(folder), QStringList{QString::fromLatin1(GetParam().file)});
    if (!message.isEmpty()) {
        key(message, "Return");
        EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Torvane Tallimar")));
    }
    closeTheProgram();
}

INSTANTIATE_TEST_SUITE_P(
    PdfAndPicture, KeepOnAFullDisk,
    testing::Values(FullDiskSave{"d", ".* Save as PDF", "Documents", "keep.pdf"},
                    FullDiskSave{"p", ".* Save as picture", "Pictures", "keep.png"}),
    [](const testing::TestParamInfo<FullDiskSave>& c) {
        return std::string(c.param.letter) == "d" ? "Pdf" : "Picture";
    });

} // namespace
