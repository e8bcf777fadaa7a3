/*
 * Draws the television area for the current settings and writes it to a PNG file. The output path
 * is checked first, then the settings are loaded, and only then is the picture rendered and
 * written.
 */
#include "clicommon.h"

#include "fileio.h"
#include "televisionarea.h"

namespace Tessaro::Cli {

namespace {

int preview(const Options &options, const OptionValues &)
{
    // A picture is not written to standard output here, so "-" is refused just as a missing path
    // is.
    if (options.outputPath.isEmpty() || options.outputPath == QStringLiteral("-"))
        return usageError(QStringLiteral("preview needs --output FILE.png"));
    if (outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto picture = renderTelevisionArea(*shown);
    if (!picture) {
        printError(picture.error());
        return ExitFailed;
    }
    if (const MaybeFailure written = writePng(options.outputPath, *picture)) {
        printError(written->message);
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace

const CommandRow &previewCommand()
{
    static const CommandRow row{"preview", "", "Draw the television area of the window (776 x 504 pixels) into a PNG file.",
                                {&SettingsOption, &OutputOption}, true, preview};
    return row;
}

} // namespace Tessaro::Cli
