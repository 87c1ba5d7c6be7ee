// Files written whole or not at all, the paper of a size, and the command line.
#include "platform/commandline.h"
#include "platform/output.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace tt::platform;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(SaveWhole, WritesTheFileAndNothingBesideIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    EXPECT_EQ(saveWhole(path, [](QIODevice& f) { return f.write("names") == 5; }), QString());
    EXPECT_EQ(Contents(path), QByteArray("names"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("kept.txt")});
}

// A writer that stops half-way, as one does on a full disk, leaves an older
// file as it was and no temporary file beside it.
TEST(SaveWhole, AWriteThatFailsHalfWayLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    ASSERT_EQ(saveWhole(path, [](QIODevice& f) { return f.write("older") == 5; }), QString());
    const QString reason = saveWhole(path, [](QIODevice& f) {
        f.write("half");
        return false;
    });
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Contents(path), QByteArray("older"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("kept.txt")});
}

TEST(SaveWhole, AFolderThatCannotExistIsReportedWithItsReason) {
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    bool written = false;
    const QString reason = saveWhole(dir.filePath(QStringLiteral("plain/kept.txt")),
                                     [&written](QIODevice&) { return written = true; });
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(written);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("plain")});
}

struct PaperCase {
    int width, height;
    QPageSize::PageSizeId paper;
};

// Qt's file dialog remembers its folders in the user's settings as it
// closes; the program leaves nothing behind, in a file or (Windows) the
// registry.
TEST(DialogSettings, AreGoneOnceTheDialogIsGone) {
    keepNoDialogSettings();
    const QString lastVisited = QStringLiteral("FileDialog/lastVisited");
    {
        const DialogSettingsAsFound keptAsFound;
        QSettings dialog(QSettings::UserScope, QStringLiteral("QtProject"));
        dialog.setValue(lastVisited, QStringLiteral("file:///C:/Users/someone"));
    }
    const QSettings again(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(again.contains(lastVisited));
}

TEST(Paper, TheLocalesMillimetresNameAStandardPaper) {
    for (const PaperCase& c :
         {PaperCase{210, 297, QPageSize::A4}, PaperCase{216, 279, QPageSize::Letter},
          PaperCase{216, 356, QPageSize::Legal}, PaperCase{0, 0, QPageSize::A4},
          PaperCase{-1, 297, QPageSize::A4}})
        EXPECT_EQ(paperOfSize(c.width, c.height).id(), c.paper) << c.width << " x " << c.height;
}

struct Answer {
    std::vector<const char*> arguments;
    int status;
    const char* out; // the start of what goes to standard output
    const char* err; // the start of what goes to standard error
};

TEST(CommandLine, AnswersHelpAndVersionAndRefusesAnythingElse) {
    const Answer answers[] = {
        {{}, -1, "", ""},
        {{"--version"}, 0, "torvane-tallimar " TT_VERSION "\n", ""},
        {{"--help"}, 0, "Usage: torvane-tallimar [--help | --version]\n", ""},
        {{"--name"}, 2, "", "torvane-tallimar: unknown argument '--name' (try --help)\n"},
        {{"-platform"}, 2, "", "torvane-tallimar: unknown argument '-platform'"},
        {{""}, 2, "", "torvane-tallimar: unknown argument ''"},
        {{"--help", "--version"}, 2, "", "torvane-tallimar: give --help or --version alone\n"},
        {{"--version", "x"}, 2, "", "torvane-tallimar: unknown argument 'x'"},
    };
    for (const Answer& a : answers) {
        std::ostringstream out, err;
        EXPECT_EQ(answerCommandLine(a.arguments, out, err), a.status);
        EXPECT_EQ(out.str().rfind(a.out, 0), 0u) << out.str();
        EXPECT_EQ(err.str().rfind(a.err, 0), 0u) << err.str();
        if (a.status != 0)
            EXPECT_EQ(out.str(), "");
        else
            EXPECT_EQ(err.str(), "");
    }
}

} // namespace
