#pragma once

#include <QByteArrayView>
#include <QString>

namespace Tessaro {

// At most max characters of a value for a message, with "…" where it was cut, so that a huge
// value is not echoed whole; a character is never split in two.
QString elided(const QString &text, qsizetype max = 80);

// Text from outside (a file, the daemon) as a message shows it: decoded from UTF-8, at most max
// characters and then "…" (the rest is never decoded), each control character written as \x1b or
// \u2028, so that none can move a terminal's cursor or start a new line.
QString shownText(QByteArrayView text, qsizetype max = 60);
// The same in double quotes.
QString quoted(QByteArrayView text, qsizetype max = 60);

// "1 error", "3 errors": a count with its noun, for messages in English.
QString countOf(qsizetype n, const char *noun);

} // namespace Tessaro
