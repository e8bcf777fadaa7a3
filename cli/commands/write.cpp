/*
 * Turns the loaded settings into configuration text and hands it to the chosen output. The text is
 * built and checked in memory, and each failure before that returns ahead of deliver(), so a
 * refused run leaves the output untouched. A static row ties the function to its name and options.
 */
#include "clicommon.h"

namespace Tessaro::Cli {

namespace {

constexpr OptionRow ForceOption{"force", nullptr, "Write even what the daemon would refuse (the errors are still printed)."};

int write(const Options &options, const OptionValues &values)
{
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto now = generationTime();
    if (!now)
        return usageError(QStringLiteral("SOURCE_DATE_EPOCH is not a whole number of seconds between the years 1 "
                                         "and 9999"));
    // Without this test, delivering could replace the very settings the text was made from.
    // Standard output has no path to compare.
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto text = buildConfigText(*shown, *now);
    if (!text) {
        printError(text.error());
        return ExitFailed;
    }
    // What the daemon will say about the file comes first, in the form of check.
    const CheckResult checked = checkConfiguration(*text);
    const QString shownName = toStandardOutput(options)
        ? QStringLiteral("-")
        : shownText(options.outputPath.toUtf8(), options.outputPath.size());
    printFoldedFindings(shownName, checked);
    // The findings above are printed either way; force lifts only this return. It cannot override
    // a failed buildConfigText(), which leaves no text to write.
    if (!checked.daemonStarts() && !values.isSet(ForceOption.name)) {
        printError(QStringLiteral("nothing written: %1 (--force writes it all the same)").arg(checkSummary(checked)));
        return ExitFailed;
    }
    return deliver(options, *text);
}

} // namespace

const CommandRow &writeCommand()
{
    static const CommandRow row{
        "write", "",
        "Write the Vantorix configuration file (\"Create Config\" in the window). It is checked first: what the daemon "
        "would refuse is printed and nothing is written.",
        {&SettingsOption, &OutputOption, &ForceOption}, false, write};
    return row;
}

} // namespace Tessaro::Cli
