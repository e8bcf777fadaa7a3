/*
 * Lists the LEDs of the settings' layout, in the format and to the place the options name. The png
 * format and an output that would overwrite the settings file are refused before the settings are
 * loaded.
 */
#include "clicommon.h"

namespace Tessaro::Cli {

namespace {

int lights(const Options &options, const OptionValues &)
{
    if (options.png)
        return usageError(QStringLiteral("only simulate draws a png; choose table, tsv or json"));
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    // Refused options and settings that do not load end with ExitUsage; settings that load but
    // give no rows end with ExitFailed.
    const auto rows = layoutRows(*shown);
    if (!rows) {
        printError(rows.error());
        return ExitFailed;
    }
    return deliver(options, ledTableText(*rows, options.format));
}

} // namespace

const CommandRow &lightsCommand()
{
    static const CommandRow row{
        "lights", "",
        "List every LED in strip order: its number, light name, red, green and blue channels, and the hscan and vscan "
        "ranges it mirrors.",
        {&SettingsOption, &OutputOption, &FormatOption}, false, lights};
    return row;
}

} // namespace Tessaro::Cli
