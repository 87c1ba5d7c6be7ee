// The program's keyboard and clipboard on a real X desktop: a name typed with
// xdotool as an Arabic keyboard sends it, or pasted from the X clipboard, is
// composed and searched with Return; Ctrl+C in the results window leaves the
// value and the Names on the X clipboard, with the page as a picture.
#include "desktop.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString BilalValue = QStringLiteral("63");

// Whether a program beside the test says this line next, waiting for it.
bool says(QProcess& program, const char* line) {
    const QDeadlineTimer deadline(10000);
    while (!program.canReadLine() && !deadline.hasExpired())
        program.waitForReadyRead(100);
    return program.canReadLine() && program.readLine().trimmed() == line;
}

class KeyboardAndClipboard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.ready()) << "no X server could be started";
        mainWindow = desktop.startToMainWindow();
        ASSERT_FALSE(mainWindow.isEmpty());
    }

    void TearDown() override {
        if (HasFailure())
            desktop.keepScreenOfFailure(QStringLiteral("e2e-keyboard"));
    }

    // Keys go to the window that has the X input focus.
    void focus(const QString& window) { desktop.xdotool({"windowfocus", "--sync", window}); }
    void key(const QString& window, const char* keys) {
        focus(window);
        desktop.xdotool({"key", "--clearmodifiers", keys});
    }

    // The text a copy leaves on the X clipboard, once it differs from what
    // was there before.
    QString copiedFrom(const QString& window) {
        desktop.setClipboardText(QStringLiteral("before the copy"));
        key(window, "ctrl+c");
        const QDeadlineTimer deadline(10000);
        QString text;
        while (!deadline.hasExpired() && (text = desktop.clipboardText()) == "before the copy")
            QThread::msleep(50);
        return text;
    }

    // Return searches; the results window comes up with the value on its
    // first copied line.
    void searchShowsTheValue(const QString& value) {
        key(mainWindow, "Return");
        const QString results = desktop.waitForWindow(QStringLiteral("Your Tallimar"));
        ASSERT_FALSE(results.isEmpty()) << "no results window";
        const QStringList lines = copiedFrom(results).split('\n');
        ASSERT_GE(lines.size(), 2) << lines.join('|').toStdString();
        EXPECT_EQ(lines.first(), value);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\u2067\u2066(1\u2069 ")))
            << lines[1].toStdString();
        EXPECT_TRUE(desktop.clipboardTargets().contains(QStringLiteral("image/png")))
            << desktop.clipboardTargets().join(' ').toStdString();
    }

    // The clipboard held by a program that offers these bytes in this one
    // form only; it owns the clipboard until it is killed with the result.
    std::unique_ptr<QProcess> offer(const char* target, const QByteArray& bytes) {
        auto file = std::make_unique<QTemporaryFile>();
        if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
            return {};
        auto owner = desktop.launch(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(TT_E2E_SCRIPTS "/clipboard_owner.py"),
                                     QString::fromLatin1(target), file->fileName()});
        if (!says(*owner, "owning"))
            return {};
        offered_ = std::move(file);
        return owner;
    }

    Desktop desktop;
    QString mainWindow;

private:
    std::unique_ptr<QTemporaryFile> offered_;
};

// xdotool types a character that the keyboard map lacks by lending it a
// spare key code for the moment, as an Arabic keyboard layout would send it.
TEST_F(KeyboardAndClipboard, ANameTypedInArabicIsComposedAndReturnShowsItsNames) {
    focus(mainWindow);
    desktop.typeLentLetters(Bilal);
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    searchShowsTheValue(BilalValue);
}

TEST_F(KeyboardAndClipboard, ANamePastedFromTheClipboardIsComposedAndReturnShowsItsNames) {
    ASSERT_TRUE(desktop.setClipboardText(QStringLiteral("Name: ") + Bilal + '.'));
    key(mainWindow, "ctrl+v");
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    searchShowsTheValue(BilalValue);
}

TEST_F(KeyboardAndClipboard, BackspaceTakesTheNewestLetterBack) {
    ASSERT_TRUE(desktop.setClipboardText(Bilal + QStringLiteral("\u0628")));
    key(mainWindow, "ctrl+v");
    key(mainWindow, "BackSpace");
    EXPECT_EQ(copiedFrom(mainWindow), Bilal);
    // No question was asked: the only window titled so is the main window's
    // question box, and there is none.
    EXPECT_TRUE(desktop.waitForWindowGone(QStringLiteral("Torvane Tallimar"), 2000));
}

// الله, 66: alif 1, lam 30, lam 30, ha 5.
const QString Allah = QStringLiteral("\u0627\u0644\u0644\u0647");

struct Offer {
    const char* what;
    const char* target;
    QByteArray bytes;
};

QByteArray Utf16WithMark(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The clipboard read by what its owner offers: the best plain text, else the
// text a browser shows of the HTML, never markup read as text.
TEST_F(KeyboardAndClipboard, APasteTakesTheTextOfWhatTheClipboardOffers) {
    const QString muhammad = QStringLiteral("\u0645\u062D\u0645\u062F");
    const QString ali = QStringLiteral("\u0639\u0644\u06CC");
    const Offer offers[] = {
        {"HTML with a style and a title", "text/html",
         ("<style>/*" + muhammad + "*/</style><title>" + ali + "</title><p>" + Allah + "</p>")
             .toUtf8()},
        {"HTML entities", "text/html", "&#1575;&#x644;&#1604;&#1607;"},
        {"HTML with hidden text", "text/html",
         ("<p style=\"display:none\">" + muhammad + "</p><p>" + Allah + "</p>").toUtf8()},
        {"HTML in UTF-16", "text/html", Utf16WithMark("<p>" + Allah + "</p>")},
        {"HTML in windows-1256", "text/html",
         "<meta charset=\"windows-1256\"><p>\xC7\xE1\xE1\xE5</p>"},
        {"text/plain", "text/plain", Allah.toUtf8()},
        {"TEXT", "TEXT", Allah.toUtf8()},
        {"STRING", "STRING", Allah.toUtf8()},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.what);
        const auto owner = this->offer(offer.target, offer.bytes);
        ASSERT_TRUE(owner) << "the clipboard could not be taken";
        key(mainWindow, "ctrl+v");
        // Copying takes the clipboard: only once the paste has its bytes.
        ASSERT_TRUE(says(*owner, "gave")) << "the paste never asked for the text";
        const QString pasted = copiedFrom(mainWindow);
        EXPECT_EQ(pasted, Allah);
        // The strip emptied for the next offer.
        for (qsizetype i = 0; i < pasted.size() && pasted != "before the copy"; ++i)
            key(mainWindow, "BackSpace");
    }
}

// A clipboard that holds a picture and no text: the strip says so, in the
// place of the letters, and no letter comes.
TEST_F(KeyboardAndClipboard, AClipboardWithoutTextIsSaidSo) {
    const QImage png = picture("Icon");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && png.save(&buffer, "PNG"));
    const auto owner = offer("image/png", bytes);
    ASSERT_TRUE(owner) << "the clipboard could not be taken";
    key(mainWindow, "ctrl+v");
    const QImage hint = picture("PasteNoText");
    ASSERT_FALSE(hint.isNull());
    EXPECT_TRUE(desktop.waitUntil(
        [&hint](const QImage& screen) {
            return showsPicture(screen, hint, 240 + 208 + 8, 138 + 104);
        },
        3000))
        << "the user is not told";
}

} // namespace
