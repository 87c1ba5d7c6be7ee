// The text a browser would show for HTML another program put on the
// clipboard: the words on the page, not its markup, styles or hidden parts.
#pragma once

#include <QByteArray>
#include <QString>

namespace tt::platform {

// Bytes in Windows' Arabic code page (windows-1256), whether or not Qt
// was built with the code pages of ICU.
QString fromWindows1256(const QByteArray& bytes);

// HTML's bytes as text: by the byte-order mark, else by the charset the page
// declares, else as UTF-16 where its bytes plainly are, else as UTF-8.
QString decodeHtml(const QByteArray& html);

// The text of HTML as a browser shows it: markup, the head with its title,
// styles, scripts, comments and hidden elements left out; entities decoded.
QString visibleTextOfHtml(const QString& html);

} // namespace tt::platform
