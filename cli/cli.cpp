#include "cli.h"

#include "configcheck.h"
#include "configtext.h"
#include "daemonclient.h"
#include "fileio.h"
#include "ledtable.h"
#include "lightlist.h"
#include "normalised.h"
#include "serialports.h"
#include "settingsstore.h"
#include "striptest.h"
#include "televisionarea.h"
#include "terminationsignals.h"
#include "tvlayout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace Tessaro {

namespace {

const char Usage[] = R"(Usage: tessaro-cli <command> [options]

Writes what the Tessaro window writes, from the same settings file, without a display.

Commands:
  write         Write the Vantorix configuration file ("Create Config" in the window). It is
                checked first: what the daemon would refuse is printed and nothing is written.
  preview       Draw the television area of the window (776 x 504 pixels) into a PNG file.
  check [FILE]  Say what the daemon will do with a configuration file (any file, by hand or
                by Tessaro; "-" or none: standard input): FILE:LINE: error|warning: ...
  lights        List every LED in strip order: its number, light name, red, green and blue
                channels, and the hscan and vscan ranges it mirrors.
  layout        The LED counts for a TV: --diagonal D (55in, 140cm; bare: inches), --aspect
                A:B (16:9), --density LEDs per metre, --gap the stand's width (30cm, 12in;
                bare: cm). Prints them as settings lines; the picture size goes to stderr.
  ports         List the serial ports this machine has, with what is on them.
  test          Light the strip through the running daemon: --compare says whether the daemon
                runs this layout; --led N lights LED N red (1 = the first), --sides each side
                in its colour (top red, right green, left blue, bottom yellow, start white),
                both for --hold seconds; --walk lights every LED in turn, --step apart.

Options:
  --settings FILE   Settings to use (default: the window's, $XDG_CONFIG_HOME/tessaro.cfg
                    or ~/.config/tessaro.cfg; missing means the first-run values).
  --output FILE     Where to write. For write and lights, "-" or no --output means standard
                    output; preview needs a file.
  --force           Write even what the daemon would refuse (the errors are still printed).
  --format FORMAT   How lights lists the LEDs: table (the default, aligned for people), tsv
                    (a header line, then one tab-separated line per LED) or json.
  --host HOST       The daemon's address for test (default 127.0.0.1). It listens on its own
                    machine only: for a box, run ssh -N -L 19333:127.0.0.1:19333 user@box
                    and test 127.0.0.1, or run tessaro-cli test on the box.
  --port PORT       The daemon's port for test (default 19333).
  --compare, --led N, --sides, --walk
                    What test does (one of them).
  --hold SECONDS    How long --led and --sides keep the strip lit (default 5).
  --step MS         Milliseconds between the LEDs of --walk (default 250).
  --help            Show this text.
  --version         Show the version.

The date line of the configuration uses the local time, or SOURCE_DATE_EPOCH when it is set.
The settings file is only read, never written.

Exit status: 0 done, 1 a field is not a number, the daemon would refuse the file (for check:
the daemon would not start), the file could not be written, or (for test) the daemon runs
another layout or closed the connection, 2 bad usage or an unreadable file, 3 no daemon
to be reached. A test ended by a signal turns the lights off first and exits with 128 + it.

Examples:
  tessaro-cli write --settings ~/.config/tessaro.cfg --output /etc/vantorix.conf
  tessaro-cli layout --diagonal 55in --density 60 --gap 30cm
  tessaro-cli test --led 100 --hold 10
)";

struct Options
{
    QString command;
    QString settingsPath;
    QString outputPath;
    std::optional<QByteArray> immediateOutput; // what --help or --version print
    QString checkedFile;                       // check's FILE; "-" for standard input
    bool force = false;                        // write what the daemon would refuse
    LedTableFormat format = LedTableFormat::Table;
    // test
    QString host = QLatin1String(DaemonInterface);
    quint16 port = DaemonPort;
    enum class Test : unsigned char { None, Compare, Led, Sides, Walk } test = Test::None;
    int led = 0;
    int holdMilliseconds = 5000;
    int stepMilliseconds = StripTest::DefaultStepMilliseconds;
    // layout
    std::optional<TvSize> tv;
};

void printError(const QString &message)
{
    std::fprintf(stderr, "tessaro-cli: %s\n", qUtf8Printable(message));
}

int usageError(const QString &message)
{
    printError(message);
    std::fputs("Try 'tessaro-cli --help'.\n", stderr);
    return ExitUsage;
}

// The moment of the date line: now, or SOURCE_DATE_EPOCH for a reproducible file. That must be a
// whole number of seconds whose date has four digits, as the date line writes it.
std::optional<QDateTime> generationTime()
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty())
        return QDateTime::currentDateTime();
    const QByteArray digits = epoch.startsWith('-') ? epoch.mid(1) : epoch;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 seconds = epoch.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    if (!moment.isValid() || moment.date().year() < 1 || moment.date().year() > 9999)
        return std::nullopt;
    return moment;
}

QString settingsPathInUse(const Options &options)
{
    return options.settingsPath.isEmpty() ? settingsFilePath() : options.settingsPath;
}

// Writing the output over the settings it was made from would lose them.
bool outputIsTheSettingsFile(const Options &options)
{
    return isSameFile(options.outputPath, settingsPathInUse(options));
}

int sameFileError(const Options &options)
{
    return usageError(QStringLiteral("the output %1 is the settings file itself").arg(options.outputPath));
}

int writeToStandardOutput(const QByteArray &text)
{
    MaybeFailure failed = writeStandardOutput(text);
    if (!failed)
        failed = closeStandardOutput();
    if (failed) {
        printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
        return ExitFailed;
    }
    return ExitOk;
}

bool toStandardOutput(const Options &options)
{
    return options.outputPath.isEmpty() || options.outputPath == QStringLiteral("-");
}

// The text into --output, or onto standard output without one.
int deliver(const Options &options, const QByteArray &text)
{
    if (toStandardOutput(options))
        return writeToStandardOutput(text);
    if (const MaybeFailure written = writeFileSafely(options.outputPath, text)) {
        printError(written->message);
        return ExitFailed;
    }
    return ExitOk;
}

// The settings as the window shows them after start-up. A missing or unreadable settings file
// is reported here and ends the run with ExitUsage; only the default file may be missing.
std::optional<Settings> loadSettings(const Options &options)
{
    const QString path = settingsPathInUse(options);
    const auto stored = readSettingsFile(path);
    if (!stored) {
        printError(stored.error());
        return std::nullopt;
    }
    if (!options.settingsPath.isEmpty() && !pathExists(path)) {
        usageError(QStringLiteral("the settings file %1 does not exist").arg(path));
        return std::nullopt;
    }
    return normalised(*stored);
}

int write(const Options &options)
{
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto now = generationTime();
    if (!now)
        return usageError(QStringLiteral("SOURCE_DATE_EPOCH is not a whole number of seconds between the years 1 "
                                         "and 9999"));
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto text = buildConfigText(*shown, *now);
    if (!text) {
        printError(text.error());
        return ExitFailed;
    }
    // What the daemon will say about the file comes first, in the form of check.
    const CheckResult checked = checkConfiguration(*text);
    const QString shownName = toStandardOutput(options) ? QStringLiteral("-") : options.outputPath;
    for (const Finding &finding : checked.findings)
        std::fprintf(stderr, "%s\n", qUtf8Printable(findingLine(shownName, finding)));
    if (!checked.daemonStarts() && !options.force) {
        printError(QStringLiteral("nothing written: %1 (--force writes it all the same)").arg(checkSummary(checked)));
        return ExitFailed;
    }
    return deliver(options, *text);
}

// A configuration to check is read whole, up to a size no real one reaches (5000 LEDs take
// under 1 MiB), so that endless input ends.
constexpr qsizetype MaxConfigurationSize = qsizetype(64) * 1024 * 1024;

int check(const Options &options)
{
    const bool fromStandardInput = options.checkedFile == QStringLiteral("-");
    const QString path = fromStandardInput ? QStringLiteral("/dev/stdin") : options.checkedFile;
    const FileContent file = readFileUpTo(path, MaxConfigurationSize);
    const QString shownName = fromStandardInput ? QStringLiteral("-") : options.checkedFile;
    switch (file.state) {
    case FileContent::State::Missing:
        printError(QStringLiteral("%1 does not exist").arg(shownName));
        return ExitUsage;
    case FileContent::State::Unreadable:
        printError(QStringLiteral("cannot read %1: %2").arg(shownName, file.reason));
        return ExitUsage;
    case FileContent::State::TooLarge:
        printError(QStringLiteral("%1 is larger than 64 MiB: not a Vantorix configuration").arg(shownName));
        return ExitUsage;
    case FileContent::State::Read:
        break;
    }
    const CheckResult checked = checkConfiguration(file.data);
    QByteArray report;
    for (const Finding &finding : checked.findings)
        report.append(findingLine(shownName, finding).toUtf8()).append('\n');
    if (checked.unlisted > 0)
        report.append(QStringLiteral("%1: … and %2 more\n").arg(shownName).arg(checked.unlisted).toUtf8());
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(shownName), qUtf8Printable(checkSummary(checked)));
    const int written = writeToStandardOutput(report);
    if (written != ExitOk)
        return written;
    return checked.daemonStarts() ? ExitOk : ExitFailed;
}

int lights(const Options &options)
{
    if (!toStandardOutput(options) && outputIsTheSettingsFile(options))
        return sameFileError(options);
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto list = buildLightList(*shown);
    if (!list) {
        printError(list.error());
        return ExitFailed;
    }
    return deliver(options, ledTableText(ledRows(*list), options.format));
}

int tvLayout(const Options &options)
{
    const auto counts = countsForTv(*options.tv);
    if (!counts)
        return usageError(counts.error());
    Settings settings;
    applyTvCounts(settings, *counts);
    QByteArray text = "[LEDsettings]\n";
    for (const Field &field : settingsFields()) {
        if (field.kind == FieldKind::WholeNumber)
            text.append(field.storedKey).append('=').append(QByteArray::number(settings.*std::get<int Settings::*>(field.member))).append('\n');
    }
    std::fprintf(stderr, "tessaro-cli: a picture of %s x %s cm, %d LEDs in all\n",
                 qPrintable(QString::number(counts->widthMetres * 100, 'f', 1)),
                 qPrintable(QString::number(counts->heightMetres * 100, 'f', 1)), counts->total());
    return writeToStandardOutput(text);
}

int ports(const Options &)
{
    QByteArray text;
    for (const SerialPort &port : presentSerialPorts())
        text.append(portLine(port).toUtf8()).append('\n');
    if (text.isEmpty())
        std::fputs("tessaro-cli: this machine has no serial ports\n", stderr);
    return writeToStandardOutput(text);
}

// The strip test: connects, compares or lights, turns everything off and ends the event loop
// with its status.
int stripTest(const Options &options)
{
    const auto shown = loadSettings(options);
    if (!shown)
        return ExitUsage;
    const auto list = buildLightList(*shown);
    if (!list) {
        printError(list.error());
        return ExitFailed;
    }
    std::vector<LedRow> layout = ledRows(*list);
    if (layout.empty() && options.test != Options::Test::Compare) {
        printError(QStringLiteral("the layout has no LEDs: set the LEDs of a side first"));
        return ExitFailed;
    }
    if (options.test == Options::Test::Led && (options.led < 1 || options.led > int(layout.size())))
        return usageError(QStringLiteral("--led %1: the layout has LEDs 1 to %2").arg(options.led).arg(layout.size()));

    DaemonClient client;
    StripTest test(&client);
    test.setLayout(std::move(layout));
    QTimer hold;
    hold.setSingleShot(true);
    int status = ExitOk;
    bool ending = false;
    // Lights off, priority back, connection closed: then the program ends.
    auto end = [&](int exitStatus) {
        if (ending)
            return;
        ending = true;
        status = exitStatus;
        hold.stop();
        client.close();
    };
    // The end may come before the event loop runs (a network that is down fails at once): the exit
    // is queued, so that the loop sees it.
    auto exitLoop = [](int exitStatus) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [exitStatus] { QCoreApplication::exit(exitStatus); }, Qt::QueuedConnection);
    };
    QObject::connect(&client, &DaemonClient::closed, [&] { exitLoop(status); });
    bool connected = false;
    QObject::connect(&client, &DaemonClient::failed, [&](const QString &message) {
        hold.stop();
        printError(message);
        exitLoop(connected ? ExitFailed : ExitNoDaemon);
    });
    // What test says goes to standard output line by line; a failed write ends the test.
    auto say = [&](const QString &line) {
        if (const MaybeFailure failed = writeStandardOutput(line.toUtf8() + '\n')) {
            printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
            end(ExitFailed);
        }
    };
    QObject::connect(&hold, &QTimer::timeout, [&] { end(ExitOk); });
    QObject::connect(&test, &StripTest::walked, [&](int index) {
        const LedRow &led = test.layout()[size_t(index)];
        say(QStringLiteral("%1 %2").arg(led.number).arg(led.name));
    });
    QObject::connect(&test, &StripTest::finished, [&] { end(ExitOk); });
    QObject::connect(&client, &DaemonClient::ready, [&] {
        connected = true;
        switch (options.test) {
        case Options::Test::Compare: {
            const Comparison comparison = compareLights(client.lights(), test.layout());
            say(comparison.message);
            end(comparison.same ? ExitOk : ExitFailed);
            return;
        }
        case Options::Test::Led:
            test.showLed(options.led - 1);
            hold.start(options.holdMilliseconds);
            return;
        case Options::Test::Sides:
            test.showSides();
            hold.start(options.holdMilliseconds);
            return;
        case Options::Test::Walk:
            test.startWalk(options.stepMilliseconds);
            return;
        case Options::Test::None:
            break;
        }
        end(ExitOk);
    });
    onTerminationSignals(&client, [&](int signal) { end(128 + signal); });
    client.open(options.host, options.port);
    const int exitStatus = QCoreApplication::exec();
    if (const MaybeFailure failed = closeStandardOutput()) {
        printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
        return exitStatus == ExitOk ? ExitFailed : exitStatus;
    }
    return exitStatus;
}

int preview(const Options &options)
{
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

// The command line as the user wrote it, or the message of what is wrong with it. --help and
// --version come back as the text they print.
Expected<Options> parseArguments(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption settings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption force(QStringLiteral("force"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption host(QStringLiteral("host"), QString(), QStringLiteral("HOST"));
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
    const QCommandLineOption compare(QStringLiteral("compare"));
    const QCommandLineOption led(QStringLiteral("led"), QString(), QStringLiteral("N"));
    const QCommandLineOption sides(QStringLiteral("sides"));
    const QCommandLineOption walk(QStringLiteral("walk"));
    const QCommandLineOption hold(QStringLiteral("hold"), QString(), QStringLiteral("SECONDS"));
    const QCommandLineOption step(QStringLiteral("step"), QString(), QStringLiteral("MS"));
    const QCommandLineOption diagonal(QStringLiteral("diagonal"), QString(), QStringLiteral("D"));
    const QCommandLineOption aspect(QStringLiteral("aspect"), QString(), QStringLiteral("A:B"));
    const QCommandLineOption density(QStringLiteral("density"), QString(), QStringLiteral("N"));
    const QCommandLineOption gap(QStringLiteral("gap"), QString(), QStringLiteral("G"));
    parser.addOptions({help, version, settings, output, force, format, host, port, compare, led, sides, walk, hold, step,
                       diagonal, aspect, density, gap});

    if (!parser.parse(QStringList{QStringLiteral("tessaro-cli")} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString &name = unknown.front();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return Failure{QStringLiteral("unknown option %1").arg(elided(dashes + name))};
        }
        // An option that takes a file name is last, without it; anything else Qt says itself.
        if (args.back() == QStringLiteral("--settings") || args.back() == QStringLiteral("--output"))
            return Failure{QStringLiteral("%1 needs a file name").arg(args.back())};
        if (args.back() == QStringLiteral("--format"))
            return Failure{QStringLiteral("--format needs table, tsv or json")};
        for (const char *name : {"--host", "--port", "--led", "--hold", "--step", "--diagonal", "--aspect", "--density",
                                 "--gap"}) {
            if (args.back() == QLatin1String(name))
                return Failure{QStringLiteral("%1 needs a value").arg(args.back())};
        }
        return Failure{elided(parser.errorText())};
    }
    Options options;
    if (parser.isSet(help) || parser.isSet(version)) {
        options.immediateOutput =
            parser.isSet(help) ? QByteArray(Usage) : QByteArrayLiteral("tessaro-cli " TESSARO_VERSION "\n");
        return options;
    }
    for (const auto &[option, target] : {std::pair{&settings, &options.settingsPath}, {&output, &options.outputPath}}) {
        if (!parser.isSet(*option))
            continue;
        *target = parser.value(*option);
        if (target->isEmpty())
            return Failure{QStringLiteral("--%1 needs a file name").arg(option->names().front())};
    }
    options.force = parser.isSet(force);
    if (parser.isSet(format)) {
        const auto chosen = ledTableFormat(parser.value(format));
        if (!chosen)
            return Failure{QStringLiteral("unknown format %1: choose table, tsv or json").arg(elided(parser.value(format)))};
        options.format = *chosen;
    }
    if (parser.isSet(host)) {
        options.host = parser.value(host);
        if (options.host.isEmpty())
            return Failure{QStringLiteral("--host needs a host name or address")};
    }
    auto wholeNumber = [&parser](const QCommandLineOption &option, qlonglong low, qlonglong high,
                                 qlonglong &value) -> MaybeFailure {
        bool ok = false;
        value = parser.value(option).toLongLong(&ok);
        if (!ok || value < low || value > high)
            return Failure{QStringLiteral("--%1 %2: a whole number from %3 to %4 is needed")
                               .arg(option.names().front(), elided(parser.value(option)))
                               .arg(low)
                               .arg(high)};
        return std::nullopt;
    };
    qlonglong number = 0;
    if (parser.isSet(port)) {
        if (const MaybeFailure bad = wholeNumber(port, 1, 65535, number))
            return *bad;
        options.port = quint16(number);
    }
    if (parser.isSet(led)) {
        if (const MaybeFailure bad = wholeNumber(led, 1, 1000000, number))
            return *bad;
        options.led = int(number);
    }
    if (parser.isSet(step)) {
        if (const MaybeFailure bad = wholeNumber(step, 1, 3600000, number))
            return *bad;
        options.stepMilliseconds = int(number);
    }
    if (parser.isSet(hold)) {
        bool ok = false;
        const double seconds = parser.value(hold).toDouble(&ok);
        if (!ok || !(seconds >= 0 && seconds <= 86400))
            return Failure{QStringLiteral("--hold %1: seconds from 0 to 86400 are needed").arg(elided(parser.value(hold)))};
        options.holdMilliseconds = int(seconds * 1000);
    }
    const std::pair<const QCommandLineOption *, Options::Test> tests[] = {
        {&compare, Options::Test::Compare}, {&led, Options::Test::Led}, {&sides, Options::Test::Sides},
        {&walk, Options::Test::Walk}};
    for (const auto &[option, kind] : tests) {
        if (!parser.isSet(*option))
            continue;
        if (options.test != Options::Test::None)
            return Failure{QStringLiteral("test takes one of --compare, --led, --sides and --walk")};
        options.test = kind;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return Failure{QStringLiteral("no command given")};
    options.command = positional.front();
    const qsizetype allowed = options.command == QStringLiteral("check") ? 2 : 1;
    if (positional.size() > allowed)
        return Failure{QStringLiteral("unexpected argument %1").arg(elided(positional.at(allowed)))};
    options.checkedFile = positional.value(1, QStringLiteral("-"));
    if (options.checkedFile.isEmpty())
        return Failure{QStringLiteral("check needs a file name")};
    if (options.command == QStringLiteral("test") && options.test == Options::Test::None)
        return Failure{QStringLiteral("test needs one of --compare, --led N, --sides and --walk")};
    if (options.command == QStringLiteral("layout")) {
        if (!parser.isSet(diagonal) || !parser.isSet(density))
            return Failure{QStringLiteral("layout needs --diagonal and --density")};
        TvInputs text;
        text.diagonal = parser.value(diagonal);
        text.density = parser.value(density);
        text.aspect = parser.isSet(aspect) ? parser.value(aspect) : QStringLiteral("16:9");
        text.stand = parser.isSet(gap) ? parser.value(gap) : QStringLiteral("0");
        const auto tv = readTvSize(text, {QStringLiteral("--diagonal"), QStringLiteral("--aspect"),
                                          QStringLiteral("--density"), QStringLiteral("--gap")});
        if (!tv)
            return Failure{tv.error()};
        options.tv = *tv;
    }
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

    const std::pair<const char *, int (*)(const Options &)> commands[] = {
        {"write", write},  {"check", check},     {"lights", lights},   {"layout", tvLayout},
        {"ports", ports},  {"test", stripTest},  {"preview", preview},
    };
    for (const auto &[name, run] : commands) {
        if (options->command != QLatin1String(name))
            continue;
        if (run != preview) {
            QCoreApplication app(argc, argv);
            return run(*options);
        }
        // Drawing the START caption needs fonts, which need a GUI application; no display does.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return run(*options);
    }
    return usageError(QStringLiteral("unknown command %1").arg(elided(options->command)));
}

} // namespace Tessaro
