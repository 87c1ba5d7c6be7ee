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

} // namespace

QString decodeHtml(const QByteArray& html) {
    if (auto marked = QStringConverter::encodingForData(html))
        return QStringDecoder(*marked).decode(html);
    if (auto utf16 = plainlyUtf16(html))
        return QStringDecoder(*utf16).decode(html);
    if (const QByteArray name = declaredCharset(html); !name.isEmpty()) {
        QStringDecoder declared(name.constData());
        if (declared.isValid())
            return declared.decode(html);
    }
    return QString::fromUtf8(html);
}

QString visibleTextOfHtml(const QString& html) {
    return QTextDocumentFragment::fromHtml(shownHtml(html)).toPlainText();
}

} // namespace tt::platform
