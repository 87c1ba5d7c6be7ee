// Keeping the Names on a real X desktop: the results window's context menu,
// opened with the right button or the Menu key, saves the page through Qt's
// file dialog, typed into with xdotool as a user would; the file appears, and
// nothing of the dialog is remembered on disk.
#include "desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every file under a folder, by its path inside it.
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
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
        // The user's folders are the test's own, so what is left in them shows.
        ASSERT_TRUE(desktop.startProgram(
            {QStringLiteral("HOME=") + home.path(), QStringLiteral("XDG_CONFIG_HOME=") + Config(),
             QStringLiteral("XDG_DATA_HOME=") + home.filePath(".local/share"),
             QStringLiteral("XDG_CACHE_HOME=") + cache.path()}));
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

    QString Config() const { return home.filePath(QStringLiteral(".config")); }

    void key(const QString& window, const char* keys) {
        desktop.xdotool({"windowfocus", "--sync", window});
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // The menu holds the keyboard while it is open: its entry's underlined
    // letter chooses it. Then the file dialog with that title takes a path.
    void saveThroughTheDialog(const char* letter, const QString& title, const QString& path) {
        desktop.xdotool({"key", letter});
        const QString dialog = desktop.waitForWindow(title);
        ASSERT_FALSE(dialog.isEmpty()) << "no dialog titled " << title.toStdString();
        key(dialog, "ctrl+a");
        desktop.xdotool({"type", "--delay", "20", path});
        desktop.xdotool({"key", "Return"});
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
    QTemporaryDir home;
    QTemporaryDir cache;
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
    key(results, "Menu");
    const QString png = home.filePath(QStringLiteral("Pictures/kept names.png"));
    saveThroughTheDialog("p", QStringLiteral("تصویر محفوظ کریں — Save as picture"), png);
    const QImage saved(png, "PNG");
    EXPECT_EQ(saved.size(), QSize(910, 1421));
    closeTheProgram();
    EXPECT_EQ(FilesUnder(home.path()), QStringList{QStringLiteral("Pictures/kept names.png")});
}

} // namespace
