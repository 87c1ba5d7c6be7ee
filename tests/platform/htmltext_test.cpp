// The text of HTML on the clipboard, as a browser shows it: what is hidden,
// styled or scripted away does not count towards a name's value.
#include "platform/htmltext.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace tt::platform;

namespace {

const QString Allah = QStringLiteral("\u0627\u0644\u0644\u0647"); // الله, 66
const QString Muhammad = QStringLiteral("\u0645\u062D\u0645\u062F");
const QString Ali = QStringLiteral("\u0639\u0644\u06CC");

struct Shown {
    const char* what;
    QString html;
};

TEST(HtmlText, OnlyTheTextABrowserShowsIsRead) {
    const Shown cases[] = {
        {"style and title",
         "<style>/*" + Muhammad + "*/</style><title>" + Ali + "</title><p>" + Allah + "</p>"},
        {"decimal and hexadecimal entities", QStringLiteral("&#1575;&#x644;&#1604;&#1607;")},
        {"script", "<script>var name = '" + Muhammad + "';</script><p>" + Allah + "</p>"},
        {"comment", "<!-- " + Muhammad + " --><b>" + Allah + "</b>"},
        {"display none",
         "<span style=\"color: red; display : none\">" + Muhammad + "</span>" + Allah},
        {"hidden attribute, nested",
         "<div hidden><div>" + Muhammad + "</div><p>" + Ali + "</p></div>" + Allah},
        {"visibility hidden", "<p style='visibility:hidden'>" + Ali + "</p><p>" + Allah + "</p>"},
        {"head of a whole page", "<html><head><meta charset=\"utf-8\"><title>" + Ali +
                                     "</title></head><body>" + Allah + "</body></html>"},
        {"hidden input beside the text", "<input type=hidden value=x hidden>" + Allah},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(visibleTextOfHtml(c.html).trimmed(), Allah) << c.what;
}

struct Encoded {
    const char* what;
    QByteArray bytes;
};

QByteArray Encode(QStringConverter::Encoding encoding, const QString& text, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(HtmlText, TheBytesAreReadInTheEncodingThePageHas) {
    const QString page = "<p>" + Allah + "</p>";
    // الله in windows-1256: alif C7, lam E1, lam E1, ha E5.
    const QByteArray arabicWindows =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1256\"></head><body>\xC7\xE1\xE1\xE5</body></html>";
    const Encoded cases[] = {
        {"UTF-8", page.toUtf8()},
        {"UTF-16 with its mark", Encode(QStringConverter::Utf16LE, page, true)},
        {"UTF-16, little-endian, unmarked", Encode(QStringConverter::Utf16LE, page, false)},
        {"UTF-16, big-endian, unmarked", Encode(QStringConverter::Utf16BE, page, false)},
        {"windows-1256 declared", arabicWindows},
    };
    for (const Encoded& c : cases)
        EXPECT_EQ(visibleTextOfHtml(decodeHtml(c.bytes)).trimmed(), Allah) << c.what;
}

// Windows' Arabic code page read by the program's own table, as the Windows
// program reads it: ASCII as it is, the Arabic and Urdu letters at their
// places, and the same text as Qt's own decoder where Qt has one.
TEST(HtmlText, WindowsArabicCodePageIsReadWithoutICU) {
    EXPECT_EQ(tt::platform::fromWindows1256("a<\xC7\xE1\xE1\xE5>"),
              QStringLiteral("a<\u0627\u0644\u0644\u0647>"));
    // پ ٹ چ ڈ ک ں ہ ے, the Urdu letters the code page adds.
    EXPECT_EQ(tt::platform::fromWindows1256("\x81\x8A\x8D\x8F\x98\x9F\xC0\xFF"),
              QStringLiteral("\u067E\u0679\u0686\u0688\u06A9\u06BA\u06C1\u06D2"));
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    QStringDecoder qt("windows-1256");
    if (!qt.isValid())
        GTEST_SKIP() << "this Qt has no decoder of its own for windows-1256 to compare with";
    EXPECT_EQ(tt::platform::fromWindows1256(every), qt.decode(every));
}

} // namespace
