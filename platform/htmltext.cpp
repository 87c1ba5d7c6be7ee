#include "platform/htmltext.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace tt::platform {

namespace {

// A page declares its charset near its start, in a meta element.
constexpr qsizetype DeclarationReach = 1024;

// Elements whose content a browser does not show as text.
const QSet<QString>& unshownElements() {
    static const QSet<QString> names{QStringLiteral("head"),     QStringLiteral("title"),
                                     QStringLiteral("style"),    QStringLiteral("script"),
                                     QStringLiteral("template"), QStringLiteral("noscript")};
    return names;
}

// Elements without content or end tag.
const QSet<QString>& voidElements() {
    static const QSet<QString> names{
        QStringLiteral("area"), QStringLiteral("base"),   QStringLiteral("br"),
        QStringLiteral("col"),  QStringLiteral("embed"),  QStringLiteral("hr"),
        QStringLiteral("img"),  QStringLiteral("input"),  QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("source"), QStringLiteral("track"),
        QStringLiteral("wbr")};
    return names;
}

bool hiddenByItsAttributes(const QString& tag) {
    static const QRegularExpression hidden(
        QStringLiteral(R"(\shidden(\s|=|/?>)|display\s*:\s*none|visibility\s*:\s*hidden)"),
        QRegularExpression::CaseInsensitiveOption);
    return hidden.match(tag).hasMatch();
}

// Just past the end tag that closes the element opened before `from`,
// counting the same elements opened inside it; the end of the text if none.
// Scripts and styles hold no elements, only text.
qsizetype pastElement(const QString& html, const QString& name, qsizetype from) {
    const QRegularExpression tag(QStringLiteral("<(/?)%1[\\s/>]").arg(name),
                                 QRegularExpression::CaseInsensitiveOption);
    const bool rawText = name == QLatin1String("script") || name == QLatin1String("style");
    int depth = 1;
    for (auto it = tag.globalMatch(html, from); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        if (!closing && rawText)
            continue;
        depth += closing ? -1 : 1;
        if (depth == 0) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), m.capturedStart());
            return end < 0 ? html.size() : end + 1;
        }
    }
    return html.size();
}

// The HTML with what a browser does not show cut out, tags and all.
QString shownHtml(const QString& html) {
    static const QRegularExpression startTag(QStringLiteral(R"(<([A-Za-z][A-Za-z0-9-]*)[^>]*>)"));
    QString shown;
    shown.reserve(html.size());
    qsizetype at = 0;
    while (at < html.size()) {
        if (QStringView(html).sliced(at).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), at + 4);
            at = end < 0 ? html.size() : end + 3;
            continue;
        }
        const QRegularExpressionMatch tag =
            startTag.match(html, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (!tag.hasMatch()) {
            shown += html[at++];
            continue;
        }
        const QString name = tag.captured(1).toLower();
        at = tag.capturedEnd();
        const bool unshown =
            unshownElements().contains(name) || hiddenByItsAttributes(tag.captured());
        if (!unshown)
            shown += tag.captured();
        else if (!voidElements().contains(name) && !tag.captured().endsWith(QStringLiteral("/>")))
            at = pastElement(html, name, at);
    }
    return shown;
}

// The charset named in the page's start ("charset=windows-1256").
QByteArray declaredCharset(const QByteArray& html) {
    static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?([\w.:-]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m =
        charset.match(QString::fromLatin1(html.left(DeclarationReach)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// UTF-16 without a byte-order mark shows itself by the zero bytes of its
// ASCII markup: "<" is 3C 00 in little-endian order, 00 3C in big-endian.
std::optional<QStringConverter::Encoding> plainlyUtf16(const QByteArray& html) {
    if (html.size() < 4)
        return std::nullopt;
    if (html[0] != 0 && html[1] == 0 && html[2] != 0 && html[3] == 0)
        return QStringConverter::Utf16LE;
    if (html[0] == 0 && html[1] != 0 && html[2] == 0 && html[3] != 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Windows' Arabic code page, above ASCII: the bytes 0x80 to 0xFF.
constexpr char16_t Windows1256Upper[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

bool namesWindows1256(const QByteArray& name) {
    return name.compare("windows-1256", Qt::CaseInsensitive) == 0 ||
           name.compare("cp1256", Qt::CaseInsensitive) == 0;
}

} // namespace

QString fromWindows1256(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += b < 0x80 ? QChar(b) : QChar(Windows1256Upper[b - 0x80]);
    }
    return text;
}

QString decodeHtml(const QByteArray& html) {
    if (auto marked = QStringConverter::encodingForData(html))
        return QStringDecoder(*marked).decode(html);
    if (auto utf16 = plainlyUtf16(html))
        return QStringDecoder(*utf16).decode(html);
    if (const QByteArray name = declaredCharset(html); !name.isEmpty()) {
        QStringDecoder declared(name.constData());
        if (declared.isValid())
            return declared.decode(html);
        // Qt knows other code pages through ICU, which the Windows program
        // is built without; the Arabic one, the most common on Arabic and
        // Urdu desktops, is read here all the same.
        if (namesWindows1256(name))
            return fromWindows1256(html);
    }
    return QString::fromUtf8(html);
}

QString visibleTextOfHtml(const QString& html) {
    return QTextDocumentFragment::fromHtml(shownHtml(html)).toPlainText();
}

} // namespace tt::platform
