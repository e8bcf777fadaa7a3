#include "cli.h"

#include "clicommon.h"

#include "fileio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

using namespace Cli;

namespace {

// What --help says before the commands, and after the options.
const char Introduction[] =
    "Writes what the Tessaro window writes, from the same settings file, without a display.";
const char Closing[] = R"(The date line of the configuration uses the local time, or SOURCE_DATE_EPOCH when it is set.
The settings file is only read, never written.

Exit status: 0 done, 1 a field is not a number, the daemon would refuse the file (for check:
the daemon would not start), the file could not be written, or (for test) the daemon runs
another layout or closed the connection, 2 bad usage or an unreadable file, 3 no daemon
to be reached, 4 (check) the daemon starts only if it was built with the library of the
file's device type (ibelight, lightpack, sound, ola). A test ended by a signal turns the lights off first and exits with 128 + it.

Examples:
  tessaro-cli write --settings ~/.config/tessaro.cfg --output /etc/vantorix.conf
  tessaro-cli layout --diagonal 55in --density 60 --gap 30cm
  tessaro-cli test --led 100 --hold 10
  tessaro-cli test --colour grey50 --hold 30
)";















// An option: its name, the name of its value (null for a switch) and what it does.
struct OptionRow
{
    const char *name;
    const char *valueName;
    const char *description;
};

const OptionRow OptionRows[] = {
    {"settings", "FILE",
     "Settings to use (default: the window's, $XDG_CONFIG_HOME/tessaro.cfg or ~/.config/tessaro.cfg; missing means "
     "the first-run values)."},
    {"output", "FILE",
     "Where to write. For write, lights and simulate, \"-\" or no --output means standard output; preview needs a "
     "file."},
    {"force", nullptr, "Write even what the daemon would refuse (the errors are still printed)."},
    {"into", "SETTINGS",
     "import: update this settings file's [LEDsettings] keys (its other sections stay) instead of printing them, and "
     "keep a file the fields cannot describe as its own lights beside it (NAME.lights.conf for NAME.cfg)."},
    {"format", "FORMAT",
     "How lights and simulate list the LEDs: table (the default, aligned for people), tsv (a header line, then one "
     "tab-separated line per LED) or json; simulate also png, the television area with the LEDs' colours (needs "
     "--output)."},
    {"diagonal", "D", "The picture's diagonal: 55in, 140cm; a bare number is inches."},
    {"aspect", "A:B", "The picture's aspect ratio (default 16:9)."},
    {"density", "N", "The LEDs per metre printed on the reel."},
    {"gap", "G", "The stand's width: 30cm, 12in; a bare number is cm (default 0)."},
    {"host", "HOST",
     "The daemon's address for test (default 127.0.0.1). It listens on its own machine only: for a box, run ssh -N "
     "-L 19333:127.0.0.1:19333 user@box and test 127.0.0.1, or run tessaro-cli test on the box."},
    {"port", "PORT", "The daemon's port for test (default 19333)."},
    {"compare", nullptr, "test: say whether the daemon runs this layout."},
    {"led", "N", "test: light LED N red (1 = the first) for --hold seconds."},
    {"sides", nullptr,
     "test: each side in its colour (top red, right green, left blue, bottom yellow, start white) for --hold "
     "seconds."},
    {"walk", nullptr, "test: light every LED in turn, --step apart, printing its number and name."},
    {"colour", "COLOUR",
     "test: every LED in one colour for --hold seconds: white, grey75, grey50, grey25, grey5, red, green, blue, cyan, "
     "magenta, yellow, or RRGGBB in hexadecimal. The daemon applies its own calibration, as to a picture."},
    {"running", "FILE",
     "test --colour: the configuration file the daemon runs. Once its lights are the daemon's, the colour is sent "
     "so that the daemon's calibration turns it into the colour through the settings' colours, as the window's "
     "colour matching does; standard error says which file is taken to run."},
    {"hold", "SECONDS", "How long --led, --sides and --colour keep the strip lit (default 5)."},
    {"step", "MS", "Milliseconds between the LEDs of --walk (default 250)."},
    {"picture", "IMAGE", "simulate: the picture the TV shows (PNG, JPEG, ...; at most 100 megapixels)."},
    {"client", "CLIENT",
     "simulate: the capture client that grabs the picture: desktop (the daemon project's desktop client, the "
     "default: 64x64 single pixels, gamma 2.2), desktop-slow (its -x method: 16x16 single pixels, gamma 2.2), video "
     "(the capture-card client: FFmpeg's fast bilinear scaler, 64x64, gamma 2.2), mediacentre (the Kodi add-on: "
     "32x32 from the player's bilinear scaler, no gamma) or plain (a smooth scale and a plain mean)."},
    {"client-option", "NAME=VALUE",
     "simulate: an option of the client as it spells it (-o NAME=VALUE), again for more: gamma (0.01-10), threshold "
     "(0-255), saturation and value (0-20), saturationmin, saturationmax, valuemin, valuemax (0-1), speed (0-100), "
     "or preset=smooth|action|custom (the Kodi add-on's presets)."},
    {"grab", "WxH",
     "simulate: the size the video client (-w) or a plain client scales the picture to (default 64x64); the desktop "
     "client and the add-on grab their own size."},
    {"config", "FILE", "simulate: the lights and colours of this configuration file instead of the settings'."},
    {"help", nullptr, "Show this text, or with a command, that command's."},
    {"version", nullptr, "Show the version."},
};

// A command: its name and arguments, what it does, the options it takes, and whether it draws
// (drawing text needs a GUI application, with fonts).
struct Command
{
    const char *name;
    const char *arguments;
    const char *summary;
    std::initializer_list<const char *> options;
    bool draws;
    int (*run)(const Options &);
};

const Command Commands[] = {
    {"write", "",
     "Write the Vantorix configuration file (\"Create Config\" in the window). It is checked first: what the daemon "
     "would refuse is printed and nothing is written.",
     {"settings", "output", "force"}, false, write},
    {"preview", "", "Draw the television area of the window (776 x 504 pixels) into a PNG file.",
     {"settings", "output"}, true, preview},
    {"check", "[FILE]",
     "Say what the daemon will do with a configuration file (any file, by hand or by Tessaro; \"-\" or none: "
     "standard input): FILE:LINE: error|warning: ...",
     {}, false, check},
    {"import", "FILE",
     "Read a configuration file (\"-\": standard input) back into settings: prints the [LEDsettings] section, or "
     "writes it --into a settings file, keeping a layout the fields cannot describe as the file's own lights beside it. "
     "Status 0: writing the settings gives the file back as the daemon runs it; 1: it would not, or the daemon would "
     "refuse the file.",
     {"into"}, false, importSettings},
    {"lights", "",
     "List every LED in strip order: its number, light name, red, green and blue channels, and the hscan and vscan "
     "ranges it mirrors.",
     {"settings", "output", "format"}, false, lights},
    {"simulate", "",
     "What every LED shows for a picture, as a capture client grabs it (--client) and the daemon computes it: the "
     "colour the client sends and each channel's value and byte, one row per LED in strip order.",
     {"settings", "config", "picture", "client", "client-option", "grab", "format", "output"}, true,
     simulatePicture},
    {"layout", "",
     "The LED counts for a TV from --diagonal, --aspect, --density and --gap. Prints them as settings lines; the "
     "picture size goes to stderr.",
     {"diagonal", "aspect", "density", "gap"}, false, tvLayout},
    {"ports", "", "List the serial ports this machine has, with what is on them.", {}, false, ports},
    {"test", "",
     "Light the strip through the running daemon: --compare, --led N, --sides, --walk or --colour C (one of them).",
     {"settings", "host", "port", "compare", "led", "sides", "walk", "colour", "running", "hold", "step"}, false,
     stripTest},
};

const Command *commandNamed(const QString &name)
{
    const auto found = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const Command &command) { return name == QLatin1String(command.name); });
    return found == std::end(Commands) ? nullptr : found;
}

const OptionRow &optionNamed(const char *name)
{
    return *std::find_if(std::begin(OptionRows), std::end(OptionRows),
                         [name](const OptionRow &row) { return std::strcmp(row.name, name) == 0; });
}

// Two columns: the name, then the text wrapped at 100 columns, each line of it indented.
void appendColumns(QByteArray &out, const QByteArray &name, const QString &text)
{
    constexpr qsizetype Indent = 20;
    constexpr qsizetype Width = 100;
    QByteArray line = "  " + name;
    const bool own = line.size() >= Indent - 1; // a long name has a line of its own
    if (own)
        out.append(line).append('\n');
    line = own ? QByteArray(Indent, ' ') : line.leftJustified(Indent, ' ');
    qsizetype used = 0;
    for (const QString &word : text.split(u' ')) {
        const QByteArray bytes = word.toUtf8();
        if (used > 0 && line.size() + 1 + bytes.size() > Width) {
            out.append(line).append('\n');
            line = QByteArray(Indent, ' ');
            used = 0;
        }
        line.append(used > 0 ? " " : "").append(bytes);
        ++used;
    }
    out.append(line).append('\n');
}

QByteArray optionTitle(const OptionRow &row)
{
    QByteArray title = QByteArray("--") + row.name;
    if (row.valueName)
        title.append(' ').append(row.valueName);
    return title;
}

// --help: made from the tables, so that it lists what the tool takes, no more, no less.
QByteArray usageText()
{
    QByteArray out = "Usage: tessaro-cli <command> [options]\n\n";
    out.append(Introduction).append("\n\nCommands:\n");
    for (const Command &command : Commands)
        appendColumns(out, QByteArray(command.name) + (*command.arguments ? " " : "") + command.arguments,
                      QString::fromUtf8(command.summary));
    out.append("\nOptions:\n");
    for (const OptionRow &row : OptionRows)
        appendColumns(out, optionTitle(row), QString::fromUtf8(row.description));
    out.append("\nOne command's options: tessaro-cli COMMAND --help.\n\n").append(Closing);
    return out;
}

QByteArray commandUsageText(const Command &command)
{
    QByteArray out = QByteArray("Usage: tessaro-cli ") + command.name + " [options]"
        + (*command.arguments ? " " : "") + command.arguments + "\n\n";
    out.append(command.summary).append("\n");
    if (command.options.size() > 0) {
        out.append("\nOptions:\n");
        for (const char *name : command.options)
            appendColumns(out, optionTitle(optionNamed(name)), QString::fromUtf8(optionNamed(name).description));
    }
    return out;
}

// What Qt's parser could not take, in the tool's words.
QString parseFailure(const QCommandLineParser &parser, const QStringList &args)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString &name = unknown.front();
        const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return QStringLiteral("unknown option %1").arg(elided(dashes + name));
    }
    // An option that takes a value is last, without it; anything else Qt says itself.
    const QString &last = args.back();
    if (last == QStringLiteral("--settings") || last == QStringLiteral("--output"))
        return QStringLiteral("%1 needs a file name").arg(last);
    if (last == QStringLiteral("--format"))
        return QStringLiteral("--format needs table, tsv or json");
    for (const OptionRow &row : OptionRows) {
        if (row.valueName && last == QStringLiteral("--") + QLatin1String(row.name))
            return QStringLiteral("%1 needs a value").arg(last);
    }
    return elided(parser.errorText());
}

// The values of the options set, each read and held to its range.
MaybeFailure readValues(const QCommandLineParser &parser, Options &options)
{
    for (const auto &[name, target] : {std::pair{"settings", &options.settingsPath}, {"output", &options.outputPath},
                                       {"into", &options.intoPath}, {"config", &options.configPath},
                                       {"running", &options.runningPath}}) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        *target = parser.value(QLatin1String(name));
        if (target->isEmpty())
            return Failure{QStringLiteral("--%1 needs a file name").arg(QLatin1String(name))};
    }
    options.force = parser.isSet(QStringLiteral("force"));
    if (parser.isSet(QStringLiteral("picture"))) {
        options.picturePath = parser.value(QStringLiteral("picture"));
        if (options.picturePath.isEmpty())
            return Failure{QStringLiteral("--picture needs a file name")};
    }
    if (parser.isSet(QStringLiteral("client"))) {
        const QString word = parser.value(QStringLiteral("client"));
        const auto client = clientNamed(word);
        if (!client)
            return Failure{QStringLiteral("--client %1: choose desktop, desktop-slow, video, mediacentre or plain")
                               .arg(elided(word))};
        options.client = clientDefaults(*client);
    }
    for (const QString &assignment : parser.values(QStringLiteral("client-option"))) {
        const auto set = withClientOption(options.client, assignment);
        if (!set)
            return Failure{QStringLiteral("--client-option %1").arg(elided(set.error()))};
        options.client = *set;
    }
    if (parser.isSet(QStringLiteral("grab"))) {
        const QString grab = parser.value(QStringLiteral("grab"));
        const QStringList sides = grab.split(u'x');
        bool wide = false, high = false;
        const int width = sides.value(0).toInt(&wide), height = sides.value(1).toInt(&high);
        if (sides.size() != 2 || !wide || !high || width < 1 || height < 1 || width > 1024 || height > 1024)
            return Failure{QStringLiteral("--grab %1: write WxH, each from 1 to 1024, such as 64x64").arg(elided(grab))};
        if (!grabSizeSettable(options.client.client))
            return Failure{QStringLiteral("--grab: the %1 client grabs %2x%3 always; the video and a plain client take --grab")
                               .arg(QLatin1String(clientWord(options.client.client)))
                               .arg(options.client.grab.width())
                               .arg(options.client.grab.height())};
        options.client.grab = QSize(width, height);
    }
    options.png = parser.value(QStringLiteral("format")) == QStringLiteral("png");
    if (parser.isSet(QStringLiteral("format")) && !options.png) {
        const QString format = parser.value(QStringLiteral("format"));
        const auto chosen = ledTableFormat(format);
        if (!chosen)
            return Failure{QStringLiteral("unknown format %1: choose table, tsv or json").arg(elided(format))};
        options.format = *chosen;
    }
    if (parser.isSet(QStringLiteral("host"))) {
        options.host = parser.value(QStringLiteral("host"));
        if (options.host.isEmpty())
            return Failure{QStringLiteral("--host needs a host name or address")};
    }
    auto wholeNumber = [&parser](const char *name, qlonglong low, qlonglong high, auto &target) -> MaybeFailure {
        const QString text = parser.value(QLatin1String(name));
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        if (!ok || value < low || value > high)
            return Failure{QStringLiteral("--%1 %2: a whole number from %3 to %4 is needed")
                               .arg(QLatin1String(name), elided(text))
                               .arg(low)
                               .arg(high)};
        target = decltype(+target)(value);
        return std::nullopt;
    };
    struct WholeOption
    {
        const char *name;
        qlonglong low, high;
        std::variant<quint16 *, int *> target;
    };
    const WholeOption numbers[] = {{"port", 1, 65535, &options.port},
                                   {"led", 1, 1000000, &options.led},
                                   {"step", 1, 3600000, &options.stepMilliseconds}};
    for (const WholeOption &number : numbers) {
        if (!parser.isSet(QLatin1String(number.name)))
            continue;
        MaybeFailure bad = std::visit(
            [&](auto *value) { return wholeNumber(number.name, number.low, number.high, *value); }, number.target);
        if (bad)
            return bad;
    }
    if (parser.isSet(QStringLiteral("hold"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("hold"));
        const double seconds = text.toDouble(&ok);
        if (!ok || !(seconds >= 0 && seconds <= 86400))
            return Failure{QStringLiteral("--hold %1: seconds from 0 to 86400 are needed").arg(elided(text))};
        options.holdMilliseconds = int(seconds * 1000);
    }
    const std::pair<const char *, Options::Test> tests[] = {{"compare", Options::Test::Compare},
                                                            {"led", Options::Test::Led},
                                                            {"sides", Options::Test::Sides},
                                                            {"walk", Options::Test::Walk},
                                                            {"colour", Options::Test::Colour}};
    for (const auto &[name, kind] : tests) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        if (options.test != Options::Test::None)
            return Failure{QStringLiteral("test takes one of --compare, --led, --sides, --walk and --colour")};
        options.test = kind;
    }
    if (parser.isSet(QStringLiteral("colour"))) {
        const QString text = parser.value(QStringLiteral("colour"));
        const auto colour = testColourNamed(text);
        if (!colour)
            return Failure{QStringLiteral("--colour %1: name a test colour (white, grey75, grey50, grey25, grey5, red, green, "
                                          "blue, cyan, magenta, yellow) or give RRGGBB in hexadecimal")
                               .arg(elided(text))};
        options.colour = *colour;
    }
    return std::nullopt;
}

// What the command needs beyond the values of its options.
MaybeFailure checkCommand(const QCommandLineParser &parser, const Command &command, Options &options)
{
    for (const QString &set : parser.optionNames()) {
        const QByteArray name = set.toUtf8();
        if (name == "help" || name == "version" || name == "h")
            continue;
        if (std::none_of(command.options.begin(), command.options.end(), [&](const char *own) { return name == own; }))
            return Failure{QStringLiteral("%1 takes no --%2").arg(QLatin1String(command.name), elided(set))};
    }
    const QStringList positional = parser.positionalArguments();
    const qsizetype allowed = *command.arguments ? 2 : 1;
    if (positional.size() > allowed)
        return Failure{QStringLiteral("unexpected argument %1").arg(elided(positional.at(allowed)))};
    if (options.command == QStringLiteral("import") && positional.size() < 2)
        return Failure{QStringLiteral("import needs a FILE (\"-\" for standard input)")};
    options.checkedFile = positional.value(1, QStringLiteral("-"));
    if (options.checkedFile.isEmpty())
        return Failure{QStringLiteral("%1 needs a file name").arg(options.command)};
    if (options.png && options.command != QStringLiteral("simulate"))
        return Failure{QStringLiteral("only simulate draws a png; choose table, tsv or json")};
    if (options.command == QStringLiteral("simulate") && options.picturePath.isEmpty())
        return Failure{QStringLiteral("simulate needs --picture IMAGE")};
    if (options.command == QStringLiteral("test") && options.test == Options::Test::None)
        return Failure{QStringLiteral("test needs one of --compare, --led N, --sides, --walk and --colour C")};
    if (!options.runningPath.isEmpty() && options.test != Options::Test::Colour)
        return Failure{QStringLiteral("--running goes with --colour")};
    if (options.command == QStringLiteral("layout")) {
        if (!parser.isSet(QStringLiteral("diagonal")) || !parser.isSet(QStringLiteral("density")))
            return Failure{QStringLiteral("layout needs --diagonal and --density")};
        TvInputs typed;
        typed.diagonal = parser.value(QStringLiteral("diagonal"));
        typed.density = parser.value(QStringLiteral("density"));
        if (parser.isSet(QStringLiteral("aspect")))
            typed.aspect = parser.value(QStringLiteral("aspect"));
        typed.stand = parser.isSet(QStringLiteral("gap")) ? parser.value(QStringLiteral("gap")) : QStringLiteral("0");
        const auto tv = readTvSize(typed, {QStringLiteral("--diagonal"), QStringLiteral("--aspect"),
                                           QStringLiteral("--density"), QStringLiteral("--gap")});
        if (!tv)
            return Failure{tv.error()};
        options.tv = *tv;
    }
    return std::nullopt;
}

// The command line as the user wrote it, or the message of what is wrong with it. --help and
// --version come back as the text they print.
Expected<Options> parseArguments(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const OptionRow &row : OptionRows) {
        const QStringList names = std::strcmp(row.name, "help") == 0
            ? QStringList{QStringLiteral("h"), QStringLiteral("help")}
            : QStringList{QLatin1String(row.name)};
        parser.addOption(row.valueName ? QCommandLineOption(names, QString(), QLatin1String(row.valueName))
                                       : QCommandLineOption(names));
    }
    if (!parser.parse(QStringList{QStringLiteral("tessaro-cli")} + args))
        return Failure{parseFailure(parser, args)};

    Options options;
    const QStringList positional = parser.positionalArguments();
    const Command *command = positional.isEmpty() ? nullptr : commandNamed(positional.front());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        options.immediateOutput = parser.isSet(QStringLiteral("version"))
            ? QByteArrayLiteral("tessaro-cli " TESSARO_VERSION "\n")
            : command ? commandUsageText(*command) : usageText();
        return options;
    }
    if (const MaybeFailure bad = readValues(parser, options))
        return *bad;
    if (positional.isEmpty())
        return Failure{QStringLiteral("no command given")};
    options.command = positional.front();
    if (!command)
        return Failure{QStringLiteral("unknown command %1").arg(elided(options.command))};
    if (const MaybeFailure bad = checkCommand(parser, *command, options))
        return *bad;
    return options;
}

} // namespace

int runCli(int argc, char *argv[])
{
    // The toolkit's own chatter (a missing runtime folder, a font cache) is no business of a
    // script reading this tool's output; the tool says what went wrong itself.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "tessaro-cli: %s\n", qUtf8Printable(message));
    });
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << pathFromNative(argv[i]);

    const auto options = parseArguments(args);
    if (!options)
        return usageError(options.error());
    if (options->immediateOutput)
        return writeToStandardOutput(*options->immediateOutput);

    const Command &command = *commandNamed(options->command);
    if (!command.draws) {
        QCoreApplication app(argc, argv);
        return command.run(*options);
    }
    // Drawing the START caption needs fonts, which need a GUI application; no display does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return command.run(*options);
}

} // namespace Tessaro
