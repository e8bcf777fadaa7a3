/*
 * Turns the text of a number field into a double under the decimal separator in force, or into a
 * failure carrying the message for the user. The reading goes in stages: the other separator is
 * refused, the ends are trimmed, the length is limited, and the rest is checked and rewritten into
 * the one form std::from_chars accepts. The other functions adjust field text before it is read.
 * Nothing here depends on the system locale or keeps state.
 */
#include "decimal.h"

#include "settings.h"

#include <QCoreApplication>

#include <charconv>
#include <string>

namespace Tessaro {

namespace {

// Also keeps the range test in readFloat sound: 255 characters without an exponent cannot leave a
// double's range, so only an exponent can cause that.
constexpr qsizetype MaxNumberLength = 255;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the trimmed text against: sign, digits with at most one point (at least one digit),
// optional exponent. Gives the text in the form std::from_chars reads, or nothing.
std::optional<std::string> canonicalNumber(QStringView text, QChar separator)
{
    std::string out;
    out.reserve(size_t(text.size()));
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Anything outside ASCII becomes '\0' instead of being cut to its low byte, which would turn
    // U+0130 into '0'.
    auto at = [&](qsizetype k) { return text[k].unicode() < 128 ? char(text[k].unicode()) : '\0'; };

    // std::from_chars refuses a leading plus, so only a minus is copied.
    if (i < n && (at(i) == '+' || at(i) == '-')) {
        if (at(i) == '-')
            out.push_back('-');
        ++i;
    }
    int digits = 0;
    bool havePoint = false;
    for (; i < n; ++i) {
        if (isDigit(at(i))) {
            out.push_back(at(i));
            ++digits;
        } else if (text[i] == separator && !havePoint) {
            out.push_back('.');
            havePoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused here, though the daemon's
    // reader takes them as 1.
    if (i < n && (at(i) == 'e' || at(i) == 'E')) {
        out.push_back('e');
        ++i;
        if (i < n && (at(i) == '+' || at(i) == '-'))
            out.push_back(at(i++));
        int exponentDigits = 0;
        for (; i < n && isDigit(at(i)); ++i, ++exponentDigits)
            out.push_back(at(i));
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Whatever stopped the scan early, such as a second separator or an inner blank, makes the
    // whole text invalid.
    if (i != n)
        return std::nullopt;
    return out;
}

} // namespace

QString invalidFloatMessage(const QString &text)
{
    return QCoreApplication::translate("Tessaro::Decimal", "\"%1\" is an invalid float").arg(elided(text));
}

Expected<double> readFloat(const QString &text, QChar separator)
{
    const QChar other = separator == CommaSeparator ? PeriodSeparator : CommaSeparator;
    if (text.contains(other))
        return Failure{invalidFloatMessage(text)};

    QStringView body(text);
    while (!body.isEmpty() && isBlankOrControl(body.front()))
        body = body.mid(1);
    while (!body.isEmpty() && isBlankOrControl(body.back()))
        body.chop(1);
    if (body.size() > MaxNumberLength)
        return Failure{invalidFloatMessage(text)};

    const auto canonical = canonicalNumber(body, separator);
    if (!canonical)
        return Failure{invalidFloatMessage(text)};

    double value = 0.0;
    const char *first = canonical->data();
    const char *last = first + canonical->size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large to hold is not a number the program can use.
        const auto e = canonical->find('e');
        // "1e-999" gives 0 and "-1e-999" gives -0.0, while "1e999" fails.
        if (e != std::string::npos && canonical->compare(e, 2, "e-") == 0)
            return canonical->front() == '-' ? -0.0 : 0.0;
        return Failure{invalidFloatMessage(text)};
    }
    if (ec != std::errc() || end != last)
        return Failure{invalidFloatMessage(text)};
    return value;
}

QString convertDecimalSeparators(const QString &text, QChar separator)
{
    // One of the two replacements changes nothing, so their order does not matter. "1.2,3" becomes
    // "1,2,3" under the comma, which readFloat then refuses.
    QString converted = text;
    converted.replace(PeriodSeparator, separator);
    converted.replace(CommaSeparator, separator);
    return converted;
}

// Only a truly empty text is refilled; a blank one stays and fails in readFloat.
QString zeroIfEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace Tessaro
