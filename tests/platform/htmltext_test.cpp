// The text of HTML on the clipboard, as a browser shows it: what is hidden,
// styled or scripted away does not count towards a name's value.
#include "platform/htmltext.h"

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

} // namespace
