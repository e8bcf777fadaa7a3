/*
 * Shortens and escapes text for messages, measuring length in UTF-16 units. shownText decodes and
 * escapes, and quoted only wraps its result; elided cuts text that is already decoded. No state is
 * kept between calls.
 */
#include "text.h"

#include <algorithm>

namespace Tessaro {

QString elided(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    qsizetype cut = max;
    // A pair's first half may not stay without its second: at max 80 the cut then falls to 79.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString shownText(QByteArrayView text, qsizetype max)
{
    // A UTF-8 character has at most four bytes.
    const QString decoded = QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 4 * max + 4)));
    QString shown;
    qsizetype used = 0; // characters of the text shown, in UTF-16 units
    qsizetype i = 0;
    for (; i < decoded.size(); ++i) {
        const QChar c = decoded.at(i);
        const char16_t u = c.unicode();
        const qsizetype units = c.isHighSurrogate() && i + 1 < decoded.size() ? 2 : 1;
        if (used + units > max)
            break; // never a character split in two
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            shown += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            shown += QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0'));
        else
            shown += decoded.mid(i, units);
        i += units - 1;
        // An escape counts as the one unit it replaces: ESC adds four characters to shown but 1 to
        // used.
        used += units;
    }
    // The decoded part has room for one character beyond max, so longer text leaves something
    // here.
    if (i < decoded.size())
        shown += QChar(0x2026);
    return shown;
}

QString quoted(QByteArrayView text, qsizetype max)
{
    return u'"' + shownText(text, max) + u'"';
}

QString countOf(qsizetype n, const char *noun)
{
    // Zero takes the plural: "0 errors".
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(noun), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace Tessaro
