#include "clicommon.h"

#include "configimport.h"
#include "fileio.h"
#include "settingsstore.h"
#include "stripdescription.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace Tessaro::Cli {

// Settings from a configuration file: the [LEDsettings] section on standard output, or written
// into a settings file; what was and was not recovered, and the checker's findings, on stderr.
namespace {

constexpr OptionRow IntoOption{
    "into", "SETTINGS",
    "import: update this settings file's [LEDsettings] keys (its other sections stay) instead of printing them; a file "
    "the fields cannot describe is kept as its own lights in the settings' [OwnLights] section."};

int importSettings(const Options &options, const OptionValues &values)
{
    const auto intoPath = values.fileName(IntoOption.name);
    if (!intoPath)
        return usageError(intoPath.error());
    // The settings go into a settings file: never into the configuration read, nor into any
    // other file that is not one (the daemon's configuration, a picture), which they would spoil.
    const bool into = !intoPath->isEmpty() && *intoPath != QStringLiteral("-");
    if (into && options.checkedFile != QLatin1String("-") && isSameFile(*intoPath, options.checkedFile))
        return usageError(QStringLiteral("--into %1 is the configuration being imported").arg(*intoPath));
    if (const QString why = into ? whyNotASettingsFile(*intoPath) : QString(); !why.isEmpty())
        return usageError(QStringLiteral("--into %1: %2; nothing was written").arg(*intoPath, why));
    const auto configuration = readConfiguration(options.checkedFile);
    if (!configuration)
        return ExitUsage;
    const QString &name = configuration->shownName;
    const auto imported = importConfiguration(
        configuration->data, options.checkedFile == QLatin1String("-") ? QString() : QFileInfo(options.checkedFile).absoluteFilePath());
    if (!imported) {
        printError(QStringLiteral("%1: %2").arg(name, imported.error()));
        return ExitUsage;
    }
    if (!imported->strips.isEmpty())
        std::fprintf(stderr, "%s: its lights as strips: %s\n", qUtf8Printable(name), qUtf8Printable(imported->strips));
    for (const QString &what : imported->recovered)
        std::fprintf(stderr, "%s: recovered %s\n", qUtf8Printable(name), qUtf8Printable(what));
    for (const QString &what : imported->notKept)
        std::fprintf(stderr, "%s: not kept: %s\n", qUtf8Printable(name), qUtf8Printable(what));
    const bool own = imported->settings.ownLayout != nullptr;
    if (own)
        std::fprintf(stderr, "%s: kept the file's own %d lights as they are\n", qUtf8Printable(name), imported->lights);
    if (imported->settings.strip)
        std::fprintf(stderr, "%s: kept as %d segments in the settings' [Segments] section, which changes them as strips\n",
                     qUtf8Printable(name), int(imported->settings.strip->segments.size()));
    if (imported->layoutExact) {
        std::fprintf(stderr, "%s: the layout is recovered exactly\n", qUtf8Printable(name));
    } else {
        // What the nearest layout changes, in counts of the file's lights; what says nothing is left out.
        QStringList changes;
        if (imported->lightsDiffering > 0)
            changes << QStringLiteral("%1 of %2 lights show another region, by up to %3 % of the picture (%4%5)")
                           .arg(imported->lightsDiffering)
                           .arg(imported->lights)
                           .arg(QString::number(imported->largestDifference, 'f', 2),
                                imported->differingLights.join(QStringLiteral(", ")),
                                imported->lightsDiffering > imported->differingLights.size() ? QStringLiteral(", …") : QString());
        if (imported->namesDiffering > 0)
            changes << QStringLiteral("%1 show the same region under another name").arg(imported->namesDiffering);
        if (imported->extraLights > 0)
            changes << QStringLiteral("it adds %1 lights on channels the file leaves dark").arg(imported->extraLights);
        if (changes.isEmpty())
            changes << QStringLiteral("every light shows its region, but the devices or colours differ");
        std::fprintf(stderr, "%s: the fields cannot describe these lights; the nearest layout they draw: %s\n",
                     qUtf8Printable(name), qUtf8Printable(changes.join(QStringLiteral("; "))));
        std::fprintf(stderr, "%s: the file's own lights are kept in the settings' [OwnLights] section\n", qUtf8Printable(name));
    }
    // The file as import read it, where it kept it, is not read again.
    const CheckResult checked = imported->settings.ownLayout ? checkConfiguration(*imported->settings.ownLayout)
                                                             : checkConfiguration(configuration->data);
    printFoldedFindings(name, checked);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), qUtf8Printable(checkSummary(checked)));

    // "-" is standard output here as everywhere.
    if (into) {
        if (const MaybeFailure failure = saveSettings(*intoPath, imported->settings)) {
            printError(failure->message);
            return ExitFailed;
        }
    } else if (const int written = writeToStandardOutput(renderSettings({}, imported->settings)); written != ExitOk) {
        return written;
    }
    // Done when writing these settings gives the file back as the daemon runs it.
    const bool kept = imported->reproduced;
    if (!imported->reproduced)
        std::fprintf(stderr, "%s: writing these settings would not give the same lights, devices and colours\n",
                     qUtf8Printable(name));
    return kept && checked.daemonStarts() ? ExitOk : ExitFailed;
}

} // namespace

const CommandRow &importCommand()
{
    static const CommandRow row{
        "import", "FILE",
        "Read a configuration file (\"-\": standard input) back into settings: prints the [LEDsettings] section, or "
        "writes it --into a settings file, keeping a layout the fields cannot describe as the file's own lights in an "
        "[OwnLights] section. Status 0: writing the settings gives the file back as the daemon runs it; 1: it would "
        "not, or the daemon would refuse the file.",
        {&IntoOption}, false, importSettings};
    return row;
}

} // namespace Tessaro::Cli
