// The text a browser would show for HTML another program put on the
// clipboard: the words on the page, not its markup, styles or hidden parts.
#pragma once

#include <QByteArray>
#include <QString>

namespace tt::platform {

// HTML's bytes as text: by the byte-order mark, else by the charset the page
// declares, else as UTF-16 where its bytes plainly are, else as UTF-8.
QString decodeHtml(const QByteArray& html);

// The text of HTML as a browser shows it: markup, the head with its title,
// styles, scripts, comments and hidden elements left out; entities decoded.
QString visibleTextOfHtml(const QString& html);

} // namespace tt::platform
