#include "cli.h"

#include "configcheck.h"
#include "configimport.h"
#include "configtext.h"
#include "daemonclient.h"
#include "fileio.h"
#include "ledtable.h"
#include "lightlist.h"
#include "normalised.h"
#include "runningconfiguration.h"
#include "serialports.h"
#include "settingsstore.h"
#include "simulation.h"
#include "striptest.h"
#include "televisionarea.h"
#include "terminationsignals.h"
#include "tvlayout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

namespace Tessaro {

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

struct Options
{
    QString command;
    QString settingsPath;
    QString outputPath;
    std::optional<QByteArray> immediateOutput; // what --help or --version print
    QString checkedFile;                       // check's and import's FILE; "-" for standard input
    QString intoPath;                          // import --into: the settings file to update
    bool force = false;                        // write what the daemon would refuse
    LedTableFormat format = LedTableFormat::Table;
    // test
    QString host = QLatin1String(DaemonInterface);
    quint16 port = DaemonPort;
    enum class Test : unsigned char { None, Compare, Led, Sides, Walk, Colour } test = Test::None;
    int led = 0;
    LightColour colour;
    int holdMilliseconds = 5000;
    int stepMilliseconds = StripTest::DefaultStepMilliseconds;
    // layout
    std::optional<TvSize> tv;
    // simulate
    QString picturePath;
    ClientOptions client; // simulate --client, --client-option, --grab
    bool png = false; // --format png: the television area with the LEDs' colours
    QString configPath; // simulate --config: a configuration's own lights and colours
    QString runningPath; // test --colour --running: the file the daemon runs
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
    QStringList notTaken;
    const auto stored = readSettingsFile(path, nullptr, &notTaken);
    if (!stored) {
        printError(stored.error());
        return std::nullopt;
    }
    // A value the file holds but the run cannot use is named, with what is used instead.
    for (const QString &line : notTaken)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(line));
    if (!options.settingsPath.isEmpty() && !pathExists(path)) {
        usageError(QStringLiteral("the settings file %1 does not exist").arg(path));
        return std::nullopt;
    }
    return normalised(*stored);
}

// The findings on standard error, one line for each cause: the lights repeat one fault with
// their own numbers.
void printFoldedFindings(const QString &shownName, const CheckResult &checked)
{
    for (const auto &[finding, alike] : foldedFindings(checked)) {
        QString line = findingLine(shownName, *finding);
        if (alike > 0)
            line += QStringLiteral(" (and %1 more like it)").arg(alike);
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    }
    if (checked.unlisted > 0)
        std::fprintf(stderr, "%s: … and %d more\n", qUtf8Printable(shownName), checked.unlisted);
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
    const QString shownName = toStandardOutput(options)
        ? QStringLiteral("-")
        : shownText(options.outputPath.toUtf8(), options.outputPath.size());
    printFoldedFindings(shownName, checked);
    if (!checked.daemonStarts() && !options.force) {
        printError(QStringLiteral("nothing written: %1 (--force writes it all the same)").arg(checkSummary(checked)));
        return ExitFailed;
    }
    return deliver(options, *text);
}


// The configuration a command reads: its bytes, and its name as messages show it. A file name can
// hold anything but a slash and NUL: shown with its control characters escaped.
struct Configuration
{
    QByteArray data;
    QString shownName;
};

std::optional<Configuration> readConfiguration(const QString &file)
{
    const bool fromStandardInput = file == QStringLiteral("-");
    const FileContent content = readFileUpTo(fromStandardInput ? QStringLiteral("/dev/stdin") : file,
                                             MostConfigurationBytes);
    const QString shownName = fromStandardInput ? QStringLiteral("-") : shownText(file.toUtf8(), file.size());
    switch (content.state) {
    case FileContent::State::Missing:
        printError(QStringLiteral("%1 does not exist").arg(shownName));
        return std::nullopt;
    case FileContent::State::Unreadable:
        printError(QStringLiteral("cannot read %1: %2").arg(shownName, content.reason));
        return std::nullopt;
    case FileContent::State::TooLarge:
        printError(QStringLiteral("%1 is larger than 64 MiB: not a Vantorix configuration").arg(shownName));
        return std::nullopt;
    case FileContent::State::Read:
        break;
    }
    return Configuration{content.data, shownName};
}

int check(const Options &options)
{
    const auto configuration = readConfiguration(options.checkedFile);
    if (!configuration)
        return ExitUsage;
    const QByteArray &data = configuration->data;
    const QString &shownName = configuration->shownName;
    const CheckResult checked = checkConfiguration(data);
    QByteArray report;
    for (const Finding &finding : checked.findings)
        report.append(findingLine(shownName, finding).toUtf8()).append('\n');
    if (checked.unlisted > 0)
        report.append(QStringLiteral("%1: … and %2 more\n").arg(shownName).arg(checked.unlisted).toUtf8());
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(shownName), qUtf8Printable(checkSummary(checked)));
    const int written = writeToStandardOutput(report);
    if (written != ExitOk)
        return written;
    if (!checked.daemonStarts())
        return ExitFailed;
    // A script can tell "starts" from "starts only with the right build of the daemon".
    return checked.needsOptionalLibrary ? ExitDependsOnBuild : ExitOk;
}

// Settings from a configuration file: the [LEDsettings] section on standard output, or written
// into a settings file; what was and was not recovered, and the checker's findings, on stderr.
int importSettings(const Options &options)
{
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
    for (const QString &what : imported->recovered)
        std::fprintf(stderr, "%s: recovered %s\n", qUtf8Printable(name), qUtf8Printable(what));
    for (const QString &what : imported->notKept)
        std::fprintf(stderr, "%s: not kept: %s\n", qUtf8Printable(name), qUtf8Printable(what));
    const bool own = imported->settings.ownLayout != nullptr;
    if (own)
        std::fprintf(stderr, "%s: kept the file's own %d lights as they are\n", qUtf8Printable(name), imported->lights);
    if (imported->layoutExact) {
        std::fprintf(stderr, "%s: the layout is recovered exactly\n", qUtf8Printable(name));
    } else {
        std::fprintf(stderr, "%s: the fields cannot describe these lights; the nearest layout they draw: %d of %d lights show "
                             "another region, by up to %s %% of the picture (%s%s)\n",
                     qUtf8Printable(name), imported->lightsDiffering, imported->lights,
                     qUtf8Printable(QString::number(imported->largestDifference, 'f', 2)),
                     qUtf8Printable(imported->differingLights.join(QStringLiteral(", "))),
                     imported->lightsDiffering > imported->differingLights.size() ? ", …" : "");
        if (imported->namesDiffering > 0)
            std::fprintf(stderr, "%s: %d more show the same region under another name\n", qUtf8Printable(name),
                         imported->namesDiffering);
        if (options.intoPath.isEmpty() || options.intoPath == QStringLiteral("-"))
            std::fprintf(stderr, "%s: these settings hold only the nearest layout; --into keeps the file's own lights beside "
                                 "the settings file\n",
                         qUtf8Printable(name));
        else
            std::fprintf(stderr, "%s: the file's own lights are kept in %s\n", qUtf8Printable(name),
                         qUtf8Printable(QDir::toNativeSeparators(ownLayoutPath(options.intoPath))));
    }
    // The file as import read it, where it kept it, is not read again.
    const CheckResult checked = imported->settings.ownLayout ? checkConfiguration(*imported->settings.ownLayout)
                                                             : checkConfiguration(configuration->data);
    printFoldedFindings(name, checked);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), qUtf8Printable(checkSummary(checked)));

    // "-" is standard output here as everywhere.
    const bool into = !options.intoPath.isEmpty() && options.intoPath != QStringLiteral("-");
    if (into) {
        if (const MaybeFailure failure = saveSettings(options.intoPath, imported->settings)) {
            printError(failure->message);
            return ExitFailed;
        }
    } else if (const int written = writeToStandardOutput(renderSettings({}, imported->settings)); written != ExitOk) {
        return written;
    }
    // Done when writing these settings gives the file back as the daemon runs it.
    const bool kept = imported->reproduced && (!own || into);
    if (!imported->reproduced)
        std::fprintf(stderr, "%s: writing these settings would not give the same lights, devices and colours\n",
                     qUtf8Printable(name));
    return kept && checked.daemonStarts() ? ExitOk : ExitFailed;
}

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

int tvLayout(const Options &options)
{
    const auto counts = countsForTv(*options.tv);
    if (!counts)
        return usageError(counts.error());
    Settings settings;
    applyLedCounts(settings, *counts);
    QByteArray text = "[LEDsettings]\n";
    for (const Field &field : settingsFields()) {
        // The six counts; where the strip starts is not the TV's to say.
        if (field.kind == FieldKind::WholeNumber && field.member != FieldMember(&Settings::startOffset))
            text.append(field.storedKey).append('=').append(QByteArray::number(settings.*std::get<int Settings::*>(field.member))).append('\n');
    }
    if (counts->gap > 0 && counts->bottomLeft + counts->bottomRight == 0)
        std::fputs("tessaro-cli: the stand is as wide as the picture: the bottom row has no LEDs\n", stderr);
    std::fprintf(stderr, "tessaro-cli: a picture of %s x %s cm, %d LEDs in all\n",
                 qPrintable(QString::number(counts->widthMetres * 100, 'f', 1)),
                 qPrintable(QString::number(counts->heightMetres * 100, 'f', 1)), counts->total());
    return writeToStandardOutput(text);
}

int ports(const Options &)
{
    QByteArray text;
    for (const SerialPort &port : presentSerialPorts())
        text.append((port.description.isEmpty() ? port.path + QStringLiteral(" — no description") : portLine(port))
                        .toUtf8())
            .append('\n');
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
    const auto rows = layoutRows(*shown);
    if (!rows) {
        printError(rows.error());
        return ExitFailed;
    }
    std::vector<LedRow> layout = *rows;
    if (layout.empty() && options.test != Options::Test::Compare) {
        printError(QStringLiteral("the layout has no LEDs: set the LEDs of a side first"));
        return ExitFailed;
    }
    if (options.test == Options::Test::Led && (options.led < 1 || options.led > int(layout.size())))
        return usageError(QStringLiteral("--led %1: the layout has LEDs 1 to %2").arg(options.led).arg(layout.size()));

    DaemonClient client;
    StripTest test(&client);
    test.setLayout(std::move(layout));
    // With the file the daemon runs: what the settings' colours make of the colour, sent so that
    // the daemon's calibration gives just that.
    RunningConfiguration running;
    running.setFiles(options.runningPath, QString());
    const auto windowColours = settingsColours(*shown);
    auto colourToSend = [&](RunningConfiguration &file, const std::vector<DaemonLight> &lights) {
        file.sessionStarted(lights);
        std::fprintf(stderr, "tessaro-cli: %s\n", qUtf8Printable(file.note()));
        const LightColour &c = options.colour;
        const std::array<double, 3> wanted =
            windowColours ? calibrated({c.red, c.green, c.blue}, *windowColours) : std::array<double, 3>{c.red, c.green, c.blue};
        const Compensation sent = compensate(wanted, file.calibration());
        return LightColour{float(sent.sent[0]), float(sent.sent[1]), float(sent.sent[2])};
    };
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
        case Options::Test::Colour:
            test.showColour(options.runningPath.isEmpty() ? options.colour : colourToSend(running, client.lights()));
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
    onTerminationSignals(&client, [&](int signal) {
        // Already ending (a hold that ran out, a daemon that stopped reading): a signal ends it now.
        if (ending) {
            std::fflush(stderr);
            std::_Exit(128 + signal);
        }
        end(128 + signal);
    });
    client.open(options.host, options.port);
    int exitStatus = QCoreApplication::exec();
    if (const MaybeFailure failed = closeStandardOutput()) {
        printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
        exitStatus = exitStatus == ExitOk ? ExitFailed : exitStatus;
    }
    // A name lookup that got no answer still runs in Qt's own thread, which the normal ending
    // would wait for (a resolver gives up only after 10 s or more). The session is closed and the
    // output written: the program ends now.
    std::fflush(stderr);
    std::_Exit(exitStatus);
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
