/*
 * Computes what each LED shows for a picture and delivers the values as rows or as a drawn PNG.
 * simulateOptions turns the command line into a picture path, an optional configuration path and
 * the capture client's options. simulatePicture then builds a setup from the configuration or else
 * from the settings, reads the picture, reduces it as the client would and runs the simulation.
 * The choice of source matters to the end: the PNG needs the settings, and a configuration with
 * failed checks still gives its values but changes the exit status.
 */
#include "clicommon.h"

#include "fileio.h"
#include "simulation.h"
#include "televisionarea.h"
#include "text.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Tessaro::Cli {

namespace {

constexpr OptionRow PictureOption{"picture", "IMAGE",
                                  "simulate: the picture the TV shows (PNG, JPEG, ...; at most 100 megapixels)."};
constexpr OptionRow ClientOption{
    "client", "CLIENT",
    "simulate: the capture client that grabs the picture: desktop (the daemon project's desktop client, the default: "
    "64x64 single pixels, gamma 2.2), desktop-slow (its -x method: 16x16 single pixels, gamma 2.2), video (the "
    "capture-card client: FFmpeg's fast bilinear scaler, 64x64, gamma 2.2), mediacentre (the Kodi add-on: 32x32 from "
    "the player's bilinear scaler, no gamma) or plain (a smooth scale and a plain mean)."};
constexpr OptionRow ClientOptionOption{
    "client-option", "NAME=VALUE",
    "simulate: an option of the client as it spells it (-o NAME=VALUE), again for more: gamma (0.01-10), threshold "
    "(0-255), saturation and value (0-20), saturationmin, saturationmax, valuemin, valuemax (0-1), speed (0-100), or "
    "preset=smooth|action|custom (the Kodi add-on's presets)."};
constexpr OptionRow GrabOption{
    "grab", "WxH",
    "simulate: the size the video client (-w) or a plain client scales the picture to (default 64x64), or the "
    "desktop client's grid NxN (its -u N; 64x64, 16x16 for desktop-slow); the add-on grabs its own size."};
constexpr OptionRow ConfigOption{"config", "FILE",
                                 "simulate: the lights and colours of this configuration file instead of the settings'."};

// The command's own options after checking. An empty configPath means that the settings give the
// lights, and client keeps its default values when no client is named.
struct SimulateOptions
{
    QString picturePath;
    QString configPath; // a configuration's own lights and colours
    ClientOptions client;
};

// The order of the steps counts. Naming a client replaces all its options with that client's
// defaults, so it comes before the single options and the grab size, which would otherwise be
// overwritten.
Expected<SimulateOptions> simulateOptions(const OptionValues &values)
{
    SimulateOptions options;
    if (const MaybeFailure bad = values.fileNames({{&PictureOption, &options.picturePath}, {&ConfigOption, &options.configPath}}))
        return *bad;
    if (options.picturePath.isEmpty())
        return Failure{QStringLiteral("simulate needs --picture IMAGE")};
    if (values.isSet(ClientOption.name)) {
        const QString word = values.value(ClientOption.name);
        const auto client = clientNamed(word);
        if (!client)
            return Failure{QStringLiteral("--client %1: choose desktop, desktop-slow, video, mediacentre or plain")
                               .arg(elided(word))};
        options.client = clientDefaults(*client);
    }
    // Each assignment works on the result of the one before, so several of them add up. The first
    // that is refused ends the parsing.
    for (const QString &assignment : values.values(ClientOptionOption.name)) {
        const auto set = withClientOption(options.client, assignment);
        if (!set)
            return Failure{QStringLiteral("--client-option %1").arg(elided(set.error()))};
        options.client = *set;
    }
    if (values.isSet(GrabOption.name)) {
        const QString grab = values.value(GrabOption.name);
        // Asking for a part that is not there gives an empty text, which is no number. So "64"
        // fails on its missing height, "64x" on its empty one, and "64x64x2" on having three
        // parts.
        const QStringList sides = grab.split(u'x');
        bool wide = false, high = false;
        const int width = sides.value(0).toInt(&wide), height = sides.value(1).toInt(&high);
        if (sides.size() != 2 || !wide || !high || width < 1 || height < 1 || width > 1024 || height > 1024)
            return Failure{QStringLiteral("--grab %1: write WxH, each from 1 to 1024, such as 64x64").arg(elided(grab))};
        // The size is well formed by now; what remains is whether this client takes one. The
        // message shows the size the client has at this point.
        if (!grabSizeSettable(options.client.client))
            return Failure{QStringLiteral("--grab: the %1 client grabs %2x%3 always; the desktop, video and a plain client take --grab")
                               .arg(QLatin1String(clientWord(options.client.client)))
                               .arg(options.client.grab.width())
                               .arg(options.client.grab.height())};
        // A client with a square grid takes 32x32 but not 64x32, which other clients that take a
        // size accept.
        if (grabIsSquare(options.client.client) && width != height)
            return Failure{QStringLiteral("--grab %1: the %2 client's grid is N x N (its -u N), such as 32x32")
                               .arg(elided(grab), QLatin1String(clientWord(options.client.client)))};
        options.client.grab = QSize(width, height);
    }
    return options;
}

// A picture through the layout, as the daemon computes every LED's channels from it.
int simulatePicture(const Options &options, const OptionValues &values)
{
    const auto read = simulateOptions(values);
    if (!read)
        return usageError(read.error());
    const SimulateOptions &own = *read;
    // The checks that need only the options come before the work, so a wrong combination is
    // reported without reading a configuration or picture.
    if (options.png && (options.outputPath.isEmpty() || options.outputPath == QStringLiteral("-")))
        return usageError(QStringLiteral("simulate --format png needs --output FILE.png"));
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    // The drawing is made from Settings, which a configuration file does not fill. Refusing the
    // pair here is what lets the PNG branch below use shown without asking whether it is set.
    if (options.png && !own.configPath.isEmpty())
        return usageError(QStringLiteral("--format png draws the layout of the settings; with --config choose table, "
                                         "tsv or json"));
    // The lights and colours of the settings, or of any configuration as it stands.
    std::optional<Settings> shown;
    // One of the two branches below sets this or the function returns, so it holds a value when
    // the simulation starts. shown is filled only in the branch for the settings.
    std::optional<SimulationSetup> setup;
    bool refusedConfiguration = false;
    if (!own.configPath.isEmpty()) {
        const auto configuration = readConfiguration(own.configPath);
        if (!configuration)
            return ExitUsage;
        const ConfigFile file = ConfigFile::read(configuration->data);
        if (file.blocksOf(ConfigSection::Light).empty()) {
            printError(QStringLiteral("%1: the file has no [light] sections: there is no layout to read.")
                           .arg(configuration->shownName));
            return ExitUsage;
        }
        // The setup is taken before the check, and findings do not stop the run: the values are
        // printed together with the warning, and only the exit status tells a script about it.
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
    // The redirection works on the file descriptor, so it also catches what a C library writes. If
    // the null device cannot be opened, standard error stays as it is and the picture is read all
    // the same.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    const auto pictureRead = readPicture(own.picturePath, shownText(own.picturePath.toUtf8(), own.picturePath.size()));
    // Standard error must be back before the result is looked at, or the message about an
    // unreadable picture would be lost with the library's own lines.
    if (savedError >= 0) {
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
    }
    if (!pictureRead) {
        printError(pictureRead.error());
        return ExitUsage;
    }
    const QImage &picture = *pictureRead;
    // Two stages: the picture is first reduced as the client grabs it, then the LED values are
    // computed from that. Both take the same client options.
    const std::vector<SimulatedLed> leds = simulate(*setup, grabbedBy(picture, own.client), own.client);
    // The PNG branch returns by itself; the table below is for the text formats only.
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
    // Fixed notation with six decimals, so one half reads 0.500000 and no value appears with an
    // exponent.
    auto decimal = [](double value) { return QByteArray::number(value, 'f', 6); };
    std::vector<QByteArrayList> rows;
    rows.reserve(leds.size());
    for (const SimulatedLed &led : leds) {
        // Five cells come first, then three for each of red, green and blue: 5 + 3 x 3 = 14, the
        // number of column names below. A missing colour adds three empty cells so that the later
        // ones stay in their columns.
        QByteArrayList cells = {QByteArray::number(led.number), led.name.toUtf8(), decimal(led.mean[0]),
                                decimal(led.mean[1]), decimal(led.mean[2])};
        // The red, green and blue columns by the colours' rgb, whatever their names; a light without
        // one leaves it empty.
        for (const std::array<double, 3> &rgb : {std::array<double, 3>{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {
            // The match is exact: a channel with rgb 1, 0, 0 is the red one, while 0.9, 0, 0
            // matches none of the three. If two channels have the same rgb, the first is shown.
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
    // A failed delivery keeps its own status. Only when the rows were delivered does a refused
    // configuration turn the result into ExitFailed.
    return delivered == ExitOk && refusedConfiguration ? ExitFailed : delivered;
}

} // namespace

const CommandRow &simulateCommand()
{
    static const CommandRow row{
        "simulate", "",
        "What every LED shows for a picture, as a capture client grabs it (--client) and the daemon computes it: the "
        "colour the client sends and each channel's value and byte, one row per LED in strip order.",
        {&SettingsOption, &ConfigOption, &PictureOption, &ClientOption, &ClientOptionOption, &GrabOption, &FormatOption,
         &OutputOption},
        true, simulatePicture};
    return row;
}

} // namespace Tessaro::Cli
