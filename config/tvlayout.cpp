/*
 * Turns what a user types about a TV and its LED strip into numbers of LEDs per side. readTvSize
 * reads the text fields into metres, a ratio and a density and stops at the first bad one, and
 * countsForTv makes the counts from that result. withLightsToSpare runs both and enlarges the
 * counts in a settings record. A failure travels back as a translated message, to which readTvSize
 * puts the name of the field.
 */
#include "tvlayout.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace Tessaro {

namespace {

constexpr double MetresPerInch = 0.0254;

// Products such as 1 m at 60 LEDs/m must give 60 however the division before them rounded.
constexpr double Slack = 1e-9;

// The product must already be within int range, which countsForTv checks before calling. The slack
// matters for a case like 0.29 m at 100 LEDs/m, which comes out just under 29 and would lose an
// LED.
int wholeLeds(double metres, double perMetre)
{
    return int(std::floor(metres * perMetre + Slack));
}

std::optional<double> plainNumber(QString text)
{
    // "1,000" could be a thousand or one: a comma before exactly three digits is not taken.
    if (const qsizetype comma = text.indexOf(u','); comma >= 0 && text.size() - comma - 1 == 3)
        return std::nullopt;
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

Expected<TvCounts> countsForTv(const TvSize &size)
{
    // The ratio's own diagonal scales the real one: 16:9 gives about 18.36 units, so 1.397 m (55
    // inches) is about 1.218 m wide and 0.685 m high. At 60 LEDs/m that makes 73 across and 41
    // down.
    const double diagonalUnits = std::hypot(double(size.aspectWidth), double(size.aspectHeight));
    TvCounts counts;
    counts.widthMetres = size.diagonalMetres * size.aspectWidth / diagonalUnits;
    counts.heightMetres = size.diagonalMetres * size.aspectHeight / diagonalUnits;
    const double across = counts.widthMetres * size.ledsPerMetre;
    const double down = counts.heightMetres * size.ledsPerMetre;
    // Compared as fractions: a huge set must not pass through an int on its way to the message.
    if (!(across < SpinMaximum + 1 && down < SpinMaximum + 1)) {
        // From 1e9 on the number is written with three significant digits, so the message stays
        // short.
        const double most = std::floor(std::max(across, down) + Slack);
        return Failure{QCoreApplication::translate("Tessaro::TvLayout", "%1 LEDs would go along a side, more than the 1000 a side takes")
                           .arg(most < 1e9 ? QString::number(most, 'f', 0) : QString::number(most, 'g', 3))};
    }
    counts.top = wholeLeds(counts.widthMetres, size.ledsPerMetre);
    counts.left = counts.right = wholeLeds(counts.heightMetres, size.ledsPerMetre);
    // One side without an LED is accepted, as with a very flat picture; only a layout without any
    // is refused.
    if (counts.top == 0 && counts.left == 0)
        return Failure{QCoreApplication::translate("Tessaro::TvLayout", "not one LED fits along a side of a picture this small")};
    const int bottom = counts.top;
    // A stand wider than the picture takes the whole bottom row.
    const double gap = std::floor(size.gapMetres * size.ledsPerMetre + 0.5 + Slack); // halves up
    // Compared as a double before the cast, so a huge stand never goes through an int. With 73
    // positions and a 0.5 m stand at 60 LEDs/m the gap is 30, leaving 21 on the left and 22 on the
    // right.
    counts.gap = gap < bottom ? int(gap) : bottom;
    const int rest = bottom - counts.gap;
    counts.bottomLeft = rest / 2;
    counts.bottomRight = rest - counts.bottomLeft;
    return counts;
}

Expected<double> lengthInMetres(const QString &text, const QString &bareUnit, bool allowZero)
{
    QString number = text.trimmed();
    QString unit = bareUnit;
    // A written unit wins over bareUnit, and only one is taken off: "55 in in" leaves "55 in",
    // which is no number.
    for (const QString &suffix : {QStringLiteral("in"), QStringLiteral("cm"), QStringLiteral("\""), QStringLiteral("″")}) {
        if (number.endsWith(suffix, Qt::CaseInsensitive)) {
            unit = suffix == QStringLiteral("cm") ? QStringLiteral("cm") : QStringLiteral("in");
            number.chop(suffix.size());
            number = number.trimmed();
            break;
        }
    }
    const auto value = plainNumber(number);
    if (!value || *value < 0 || (*value == 0 && !allowZero))
        return Failure{QCoreApplication::translate("Tessaro::TvLayout", "\"%1\" is no length: write a number above zero, in cm or in (inches)")
                           .arg(text.trimmed())};
    return unit == QStringLiteral("cm") ? *value / 100 : *value * MetresPerInch;
}

Expected<std::pair<int, int>> aspectRatio(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    bool wide = false;
    bool high = false;
    // Without exactly two parts both flags stay false, so "16" and "16:9:1" fail below and parts
    // is never indexed past its end.
    const int width = parts.size() == 2 ? parts[0].trimmed().toInt(&wide) : 0;
    const int height = parts.size() == 2 ? parts[1].trimmed().toInt(&high) : 0;
    if (!wide || !high || width < 1 || width > 100 || height < 1 || height > 100)
        return Failure{QCoreApplication::translate("Tessaro::TvLayout", "\"%1\" is no aspect ratio: write width:height, such as 16:9").arg(text.trimmed())};
    return std::pair{width, height};
}

Expected<double> ledDensity(const QString &text)
{
    const auto value = plainNumber(text.trimmed());
    if (!value || *value <= 0 || *value > SpinMaximum)
        return Failure{QCoreApplication::translate("Tessaro::TvLayout", "\"%1\" LEDs per metre: write a number above zero, as printed on the reel")
                           .arg(text.trimmed())};
    return *value;
}

Expected<TvSize> readTvSize(const TvInputs &typed, const TvFieldNames &names)
{
    auto named = [](const QString &name, const QString &message) { return Failure{name + QStringLiteral(": ") + message}; };
    TvSize tv;
    const auto diagonal = lengthInMetres(typed.diagonal, QStringLiteral("in"));
    if (!diagonal)
        return named(names.diagonal, diagonal.error());
    tv.diagonalMetres = *diagonal;
    const auto ratio = aspectRatio(typed.aspect);
    if (!ratio)
        return named(names.aspect, ratio.error());
    std::tie(tv.aspectWidth, tv.aspectHeight) = *ratio;
    const auto density = ledDensity(typed.density);
    if (!density)
        return named(names.density, density.error());
    tv.ledsPerMetre = *density;
    // An empty stand is read as "0", which passes only because zero is allowed here, unlike for
    // the diagonal.
    const auto gap = lengthInMetres(typed.stand.trimmed().isEmpty() ? QStringLiteral("0") : typed.stand,
                                    QStringLiteral("cm"), true);
    if (!gap)
        return named(names.gap, gap.error());
    tv.gapMetres = *gap;
    return tv;
}

Settings withLightsToSpare(Settings settings, const TvInputs &tv)
{
    settings.ownLayout.reset();
    // Errors are dropped on purpose, so the field names can be empty: if either step fails, the
    // counts already in the record are the ones enlarged.
    if (const auto size = readTvSize(tv, {})) {
        if (const auto counts = countsForTv(*size))
            applyLedCounts(settings, *counts);
    }
    for (int Settings::*count : {&Settings::ledsTop, &Settings::ledsLeft, &Settings::ledsRight,
                                 &Settings::ledsBottomLeft, &Settings::ledsBottomRight})
        settings.*count = clampSpin((settings.*count * 5 + 3) / 4 + 1);
    settings.startOffset = 0;
    return settings;
}

} // namespace Tessaro
