#include "clicommon.h"

#include "fileio.h"
#include "simulation.h"
#include "televisionarea.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Tessaro::Cli {

// A picture through the layout, as the daemon computes every LED's channels from it.
int simulatePicture(const Options &options)
{
    if (options.png && (options.outputPath.isEmpty() || options.outputPath == QStringLiteral("-")))
        return usageError(QStringLiteral("simulate --format png needs --output FILE.png"));
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    if (options.png && !options.configPath.isEmpty())
        return usageError(QStringLiteral("--format png draws the layout of the settings; with --config choose table, "
                                         "tsv or json"));
    // The lights and colours of the settings, or of any configuration as it stands.
    std::optional<Settings> shown;
    std::optional<SimulationSetup> setup;
    bool refusedConfiguration = false;
    if (!options.configPath.isEmpty()) {
        const auto configuration = readConfiguration(options.configPath);
        if (!configuration)
            return ExitUsage;
        const ConfigFile file = ConfigFile::read(configuration->data);
        if (file.blocksOf(ConfigSection::Light).empty()) {
            printError(QStringLiteral("%1: the file has no [light] sections: there is no layout to read.")
                           .arg(configuration->shownName));
            return ExitUsage;
        }
        setup = simulationSetup(file);
        // Values for a file the daemon refuses are values no strip will show: say so, and end with 1.
        const CheckResult checked = checkConfiguration(file);
        if (!checked.daemonStarts()) {
            printFoldedFindings(configuration->shownName, checked);
            std::fprintf(stderr, "%s: %s; the values below are what it would compute, were it to start\n",
                         qUtf8Printable(configuration->shownName), qUtf8Printable(checkSummary(checked)));
            refusedConfiguration = true;
        }
    } else {
        shown = loadSettings(options);
        if (!shown)
            return ExitUsage;
        const auto fromSettings = simulationSetup(*shown);
        if (!fromSettings) {
            printError(fromSettings.error());
            return ExitFailed;
        }
        setup = *fromSettings;
    }
    // libpng writes its own error lines straight to standard error; the one message below says it.
    const int savedError = ::dup(STDERR_FILENO);
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    const auto read = readPicture(options.picturePath, shownText(options.picturePath.toUtf8(), options.picturePath.size()));
    if (savedError >= 0) {
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
    }
    if (!read) {
        printError(read.error());
        return ExitUsage;
    }
    const QImage &picture = *read;
    const std::vector<SimulatedLed> leds = simulate(*setup, grabbedBy(picture, options.client), options.client);
    if (options.png) {
        const auto area = renderTelevisionArea(*shown, picture, leds);
        if (!area) {
            printError(area.error());
            return ExitFailed;
        }
        if (const MaybeFailure written = writePng(options.outputPath, *area)) {
            printError(written->message);
            return ExitFailed;
        }
        return ExitOk;
    }
    auto decimal = [](double value) { return QByteArray::number(value, 'f', 6); };
    std::vector<QByteArrayList> rows;
    rows.reserve(leds.size());
    for (const SimulatedLed &led : leds) {
        QByteArrayList cells = {QByteArray::number(led.number), led.name.toUtf8(), decimal(led.mean[0]),
                                decimal(led.mean[1]), decimal(led.mean[2])};
        // The red, green and blue columns by the colours' rgb, whatever their names; a light without
        // one leaves it empty.
        for (const std::array<double, 3> &rgb : {std::array<double, 3>{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
            const auto found = std::find_if(led.channels.begin(), led.channels.end(),
                                            [&rgb](const SimulatedLed::Channel &c) { return c.rgb == rgb; });
            if (found == led.channels.end())
                cells << QByteArray() << QByteArray() << QByteArray();
            else
                cells << QByteArray::number(found->channel) << decimal(found->value) << QByteArray::number(found->byte);
        }
        rows.push_back(cells);
    }
    const QByteArrayList columns = {"number",      "name",          "mean_red",     "mean_green",  "mean_blue",
                                    "red_channel", "red_value",     "red_byte",     "green_channel", "green_value",
                                    "green_byte",  "blue_channel",  "blue_value",   "blue_byte"};
    const int delivered = deliver(options, tableText(columns, rows, options.format));
    return delivered == ExitOk && refusedConfiguration ? ExitFailed : delivered;
}

} // namespace Tessaro::Cli
