#include "clicommon.h"

namespace Tessaro::Cli {

int lights(const Options &options)
{
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto rows = layoutRows(*shown);
    if (!rows) {
        printError(rows.error());
        return ExitFailed;
    }
    return deliver(options, ledTableText(*rows, options.format));
}

} // namespace Tessaro::Cli
