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
    // Keys, names and numbers are printable ASCII: their bytes are their characters, taken as
    // they are, at most max of them.
    const qsizetype head = std::min(text.size(), max);
    if (std::all_of(text.begin(), text.begin() + head, [](char c) { return c >= 0x20 && c < 0x7F; })) {
        QString shown = QString::fromLatin1(text.first(head));
        if (head < text.size())
            shown += QChar(0x2026);
        return shown;
    }
    // A UTF-8 character has at most four bytes.
    const QString decoded = QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 4 * max + 4)));
    const auto needsEscape = [](char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; };
    // Nearly every value is short and printable: it is shown as it was decoded, with no copy.
    if (decoded.size() <= max && std::none_of(decoded.cbegin(), decoded.cend(), [&](QChar c) { return needsEscape(c.unicode()); }))
        return decoded;
    static constexpr char digits[] = "0123456789abcdef";
    QString shown;
    shown.reserve(std::min(decoded.size(), max) + 8);
    qsizetype used = 0; // characters of the text shown, in UTF-16 units
    qsizetype i = 0;
    for (; i < decoded.size(); ++i) {
        const char16_t u = decoded.at(i).unicode();
        const qsizetype units = QChar::isHighSurrogate(u) && i + 1 < decoded.size() ? 2 : 1;
        if (used + units > max)
            break; // never a character split in two
        if (needsEscape(u)) {
            const bool wide = u > 0xFF;
            shown.append(u'\\').append(wide ? u'u' : u'x');
            for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4)
                shown.append(QLatin1Char(digits[(u >> shift) & 0xF]));
        } else {
            shown.append(decoded.constData() + i, units);
        }
        i += units - 1;
        used += units;
    }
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
