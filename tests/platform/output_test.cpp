// Files written whole or not at all, the paper of a size, and the command line.
#include "platform/commandline.h"
#include "platform/output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#ifndef _WIN32
#include "tmpfs_mount.h"
#endif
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

// A disk that takes at most `chunk` bytes a write, as a pipe or a busy disk
// does, and holds `room` bytes: the write that meets its end is cut short,
// and the one after is refused with the system's reason.
class FillingDevice : public QIODevice {
public:
    FillingDevice(qint64 chunk, qint64 room) : chunk_(chunk), room_(room) { open(WriteOnly); }
    QByteArray held;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 taken = std::min({length, chunk_, room_ - held.size()});
        if (taken <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        held.append(data, taken);
        return taken;
    }

private:
    qint64 chunk_, room_;
};

struct FillingCase {
    qint64 room;
    bool whole;
};

// Ten thousand bytes in writes of 4096: the last write refused outright, cut
// short by one byte, or taken whole.
TEST(WriteAllOut, SeesTheLastWriteFailAndWritesOnAfterAShortOne) {
    QByteArray bytes(10000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    for (const FillingCase c :
         {FillingCase{8192, false}, FillingCase{9999, false}, FillingCase{10000, true}}) {
        FillingDevice device(4096, c.room);
        const QString reason = writeAllOut(device, bytes);
        EXPECT_EQ(reason, c.whole ? QString() : QStringLiteral("No space left on device"))
            << c.room;
        EXPECT_EQ(device.held, bytes.left(c.room)) << c.room;
    }
}

#ifndef _WIN32
// A real full disk: a tmpfs of 64 KiB, which only root may mount.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        if (!CanMount())
            GTEST_SKIP() << MountTakesRoot;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(disk.mount(dir.path(), QStringLiteral("64k")));
        QFile older(Kept());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        ASSERT_EQ(older.write(Older), Older.size());
    }
    QString Kept() const { return dir.filePath(QStringLiteral("keep.pdf")); }

    const QByteArray Older = QByteArray(2000, 'o');
    const QByteArray TooBig = QByteArray(100 * 1024, 'n');
    QTemporaryDir dir;
    TmpfsMount disk; // goes before the folder it is mounted on
};

TEST_F(FullDisk, ASaveThatDoesNotFitLeavesTheOldFileAndSaysWhy) {
    const QString reason =
        saveWhole(Kept(), [this](QIODevice& f) { return f.write(TooBig) == TooBig.size(); });
    EXPECT_EQ(reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(Contents(Kept()), Older);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("keep.pdf")});
}

// The printer wrote what fitted and said nothing: the cut file is not kept,
// and the disk is asked why.
TEST_F(FullDisk, APrintedFileCutShortIsNotKeptAndTheDiskSaysWhy) {
    QString why;
    const QString printed = printTarget(Kept(), &why);
    ASSERT_FALSE(printed.isEmpty()) << why.toStdString();
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    file.write(TooBig);
    file.close();
    EXPECT_EQ(keepPrintedPdf(printed, Kept()), QStringLiteral("No space left on device"));
    EXPECT_EQ(Contents(Kept()), Older);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("keep.pdf")});
}

#endif

QByteArray APdf() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        QPainter painter(&pdf);
        painter.drawText(QPointF(100, 100), QStringLiteral("Tallimar"));
        painter.drawRect(200, 200, 300, 300);
    }
    return buffer.data();
}

TEST(PrintedPdf, AWholeOneIsPutInPlaceAndTheOldOneReplaced) {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("keep.pdf"));
    ASSERT_EQ(saveWhole(kept, [](QIODevice& f) { return f.write("older") == 5; }), QString());
    QString why;
    const QString printed = printTarget(kept, &why);
    ASSERT_FALSE(printed.isEmpty()) << why.toStdString();
    EXPECT_EQ(QFileInfo(printed).dir(), QFileInfo(kept).dir());
    // One PDF: each carries the second it was made in.
    const QByteArray pdf = APdf();
    ASSERT_EQ(saveWhole(printed, [&pdf](QIODevice& f) { return f.write(pdf) == pdf.size(); }),
              QString());
    EXPECT_EQ(keepPrintedPdf(printed, kept), QString());
    EXPECT_EQ(Contents(kept), pdf);
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("keep.pdf")});
}

TEST(PrintedPdf, AFolderThatRefusesGivesNoFileToPrintInto) {
    QString why;
    EXPECT_EQ(printTarget(QStringLiteral("/dev/null/keep.pdf"), &why), QString());
    EXPECT_FALSE(why.isEmpty());
}

struct Cut {
    const char* what;
    std::function<QByteArray(const QByteArray&)> cut;
};

TEST(PrintedPdf, IsWholeOnlyToItsLastByte) {
    const QByteArray pdf = APdf();
    ASSERT_TRUE(pdfIsWhole(pdf));
    const qsizetype middle = pdf.size() / 2;
    for (const Cut& c : std::initializer_list<Cut>{
             {"nothing", [](const QByteArray&) { return QByteArray(); }},
             {"last byte gone", [](const QByteArray& p) { return p.chopped(1); }},
             {"end of line gone", [](const QByteArray& p) { return p.trimmed().chopped(1); }},
             {"cut in half", [=](const QByteArray& p) { return p.left(middle); }},
             {"a block lost inside",
              [=](const QByteArray& p) { return p.left(middle) + p.mid(middle + 512); }},
             {"a byte lost at the start", [](const QByteArray& p) { return p.mid(1); }}})
        EXPECT_FALSE(pdfIsWhole(c.cut(pdf))) << c.what;
}

// A name's room is counted as the disk stores it: an Arabic letter takes two
// bytes of UTF-8 on Linux, one UTF-16 unit on Windows.
#ifdef Q_OS_WIN
constexpr qsizetype ArabicLetterTakes = 1;
#else
constexpr qsizetype ArabicLetterTakes = 2;
#endif

TEST(NameRoom, CountsTheBytesOfTheNameAgainstTheFolders) {
    QTemporaryDir dir;
    const struct {
        QString name;
        qsizetype bytes;
    } names[] = {{QString(255, QLatin1Char('n')), 255},
                 {QString(128, QChar(0x0628)), 128 * ArabicLetterTakes},
                 {QStringLiteral("Tallimar 66.pdf"), 15}};
    for (const auto& n : names) {
        const NameRoom room = nameRoom(dir.filePath(n.name));
        EXPECT_EQ(room.taken, n.bytes) << n.name.size();
        EXPECT_EQ(room.allowed, 255) << "the temporary folder's disk allows 255";
    }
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

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct Refused {
    const char* what;
    std::string given;
    std::string repeated; // as the refusal repeats it between its quotes
};

// A refusal repeats enough of the argument to recognise it, and only what a
// terminal shows as given.
TEST(CommandLine, RepeatsARefusedArgumentShortAndEscaped) {
    const std::string sixty(60, 'a');
    const std::string arabic = "\u0627\u0644\u0644\u0647"; // four letters, eight bytes
    const Refused cases[] = {
        {"ten thousand characters", std::string(10000, 'a'), sixty + "..."},
        {"just short enough", sixty, sixty},
        {"Arabic, whole", arabic, arabic},
        {"Arabic cut by its letters", Repeated("\u0628", 61), Repeated("\u0628", 60) + "..."},
        {"stray bytes",
         "a\xff\xfe"
         "b",
         "a\\xff\\xfeb"},
        {"a sequence cut short", "\xd8", "\\xd8"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"terminal controls", "\x1b[2J\n", "\\x1b[2J\\x0a"},
        {"a backslash", "a\\x41", "a\\\\x41"},
    };
    for (const Refused& c : cases) {
        const char* argument = c.given.c_str();
        std::ostringstream out, err;
        EXPECT_EQ(answerCommandLine({&argument, 1}, out, err), 2) << c.what;
        EXPECT_EQ(err.str(),
                  "torvane-tallimar: unknown argument '" + c.repeated + "' (try --help)\n")
            << c.what;
    }
}

// Standard output that takes nothing, as /dev/full does.
class FullOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithStatusOne) {
    for (const char* argument : {"--version", "--help"}) {
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(answerCommandLine({&argument, 1}, out, err), 1) << argument;
        EXPECT_EQ(err.str().rfind("torvane-tallimar: the answer could not be written", 0), 0u)
            << err.str();
    }
}

} // namespace
