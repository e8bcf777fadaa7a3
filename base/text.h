#pragma once

#include <QString>

namespace Tessaro {

// At most max characters of a value for a message, with "…" where it was cut, so that a huge
// value is not echoed whole; a character is never split in two.
QString elided(const QString &text, qsizetype max = 80);

// "1 error", "3 errors": a count with its noun, for messages in English.
QString countOf(qsizetype n, const char *noun);

} // namespace Tessaro
