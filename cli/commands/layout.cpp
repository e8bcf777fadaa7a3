/*
 * Works out how many LEDs a TV needs from its diagonal, aspect ratio, LED density and stand width,
 * and prints the counts as settings lines. tvOfOptions collects the typed texts and has them
 * parsed, countsForTv turns the size into counts, and applyLedCounts puts these into a Settings so
 * that the field table can name each line. Only the settings lines go to standard output; the
 * picture size and the remark about the stand go to standard error, so redirected output holds
 * nothing else.
 */
#include "clicommon.h"

#include <cstdio>

namespace Tessaro::Cli {

namespace {

constexpr OptionRow DiagonalOption{"diagonal", "D", "The picture's diagonal: 55in, 140cm; a bare number is inches."};
constexpr OptionRow AspectOption{"aspect", "A:B", "The picture's aspect ratio (default 16:9)."};
constexpr OptionRow DensityOption{"density", "N", "The LEDs per metre printed on the reel."};
constexpr OptionRow GapOption{"gap", "G", "The stand's width: 30cm, 12in; a bare number is cm (default 0)."};

Expected<TvSize> tvOfOptions(const OptionValues &values)
{
    // Diagonal and density have no default, so both are needed. An aspect that is not given keeps
    // what TvInputs starts with, and a missing gap becomes the text "0".
    if (!values.isSet(DiagonalOption.name) || !values.isSet(DensityOption.name))
        return Failure{QStringLiteral("layout needs --diagonal and --density")};
    TvInputs typed;
    typed.diagonal = values.value(DiagonalOption.name);
    typed.density = values.value(DensityOption.name);
    if (values.isSet(AspectOption.name))
        typed.aspect = values.value(AspectOption.name);
    typed.stand = values.isSet(GapOption.name) ? values.value(GapOption.name) : QStringLiteral("0");
    return readTvSize(typed, {QStringLiteral("--diagonal"), QStringLiteral("--aspect"), QStringLiteral("--density"),
                              QStringLiteral("--gap")});
}

int tvLayout(const Options &, const OptionValues &values)
{
    const auto tv = tvOfOptions(values);
    if (!tv)
        return usageError(tv.error());
    const auto counts = countsForTv(*tv);
    if (!counts)
        return usageError(counts.error());
    // A default Settings, not the user's: it only carries the counts to the loop below, which
    // reads them through the member pointers of the field table.
    Settings settings;
    applyLedCounts(settings, *counts);
    QByteArray text = "[LEDsettings]\n";
    for (const Field &field : settingsFields()) {
        // The six counts; where the strip starts is not the TV's to say.
        if (field.kind == FieldKind::WholeNumber && field.member != FieldMember(&Settings::startOffset))
            text.append(field.storedKey).append('=').append(QByteArray::number(settings.*std::get<int Settings::*>(field.member))).append('\n');
    }
    // A remark and not an error: the counts are still printed and the status stays that of the
    // write.
    if (counts->gap > 0 && counts->bottomLeft + counts->bottomRight == 0)
        std::fputs("tessaro-cli: the stand is as wide as the picture: the bottom row has no LEDs\n", stderr);
    std::fprintf(stderr, "tessaro-cli: a picture of %s x %s cm, %d LEDs in all\n",
                 qPrintable(QString::number(counts->widthMetres * 100, 'f', 1)),
                 qPrintable(QString::number(counts->heightMetres * 100, 'f', 1)), counts->total());
    return writeToStandardOutput(text);
}

} // namespace

const CommandRow &layoutCommand()
{
    static const CommandRow row{
        "layout", "",
        "The LED counts for a TV from --diagonal, --aspect, --density and --gap. Prints them as settings lines; the "
        "picture size goes to stderr.",
        {&DiagonalOption, &AspectOption, &DensityOption, &GapOption}, false, tvLayout};
    return row;
}

} // namespace Tessaro::Cli
