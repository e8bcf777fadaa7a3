/*
 * Runs one test against the daemon: it compares the layout with the daemon's lights, or lights one
 * LED, the sides, a walk along the strip or a single colour. Everything that can be checked
 * without the daemon is checked first, then signals are wired to lambdas that share the status and
 * the ending flag, and only then is the connection opened. The client's ready signal starts the
 * test. A timer, the end of the walk, a failure or a termination signal finishes it, and the event
 * loop returns the exit status.
 */
#include "clicommon.h"

#include "configfile.h"
#include "daemonclient.h"
#include "fileio.h"
#include "runningconfiguration.h"
#include "simulation.h"
#include "terminationsignals.h"
#include "text.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace Tessaro::Cli {

namespace {

constexpr OptionRow HostOption{
    "host", "HOST",
    "The daemon's address for test (default: the interface the settings' layout writes, 127.0.0.1 unless set in "
    "Devices…). It listens on its own machine only: for a box, run ssh -N -L "
    "19333:127.0.0.1:19333 user@box and test 127.0.0.1, or run tessaro-cli test on the box."};
constexpr OptionRow PortOption{"port", "PORT",
                               "The daemon's port for test (default: the port the settings' layout writes, 19333 unless set)."};
constexpr OptionRow CompareOption{"compare", nullptr, "test: say whether the daemon runs this layout."};
constexpr OptionRow LedOption{"led", "N", "test: light LED N red (1 = the first) for --hold seconds."};
constexpr OptionRow SidesOption{
    "sides", nullptr,
    "test: each side in its colour (top red, right green, left blue, bottom yellow, start white) for --hold seconds."};
constexpr OptionRow WalkOption{"walk", nullptr, "test: light every LED in turn, --step apart, printing its number and name."};
constexpr OptionRow ColourOption{
    "colour", "COLOUR",
    "test: every LED in one colour for --hold seconds: white, grey75, grey50, grey25, grey5, red, green, blue, cyan, "
    "magenta, yellow, or RRGGBB in hexadecimal. The daemon applies its own calibration, as to a picture."};
constexpr OptionRow RunningOption{
    "running", "FILE",
    "test --colour: the configuration file the daemon runs. Once its lights are the daemon's, the colour is sent so "
    "that the daemon's calibration turns it into the colour through the settings' colours, as the window's colour "
    "matching does; standard error says which file is taken to run."};
constexpr OptionRow HoldOption{"hold", "SECONDS", "How long --led, --sides and --colour keep the strip lit (default 5)."};
constexpr OptionRow StepOption{"step", "MS", "Milliseconds between the LEDs of --walk (default 250)."};

// The defaults hold where neither the command line nor the settings' layout says otherwise. led
// counts from 1 as the user types it, and 0 means none was given.
struct TestOptions
{
    QString host = QLatin1String(DaemonInterface);
    quint16 port = DaemonPort;
    enum class Test : unsigned char { None, Compare, Led, Sides, Walk, Colour } test = Test::None;
    int led = 0;
    LightColour colour;
    QString runningPath; // --running: the file the daemon runs
    int holdMilliseconds = 5000;
    int stepMilliseconds = StripTest::DefaultStepMilliseconds;
};

// Checks the options by themselves; what depends on the layout, such as whether LED N exists, is
// left to stripTest.
Expected<TestOptions> testOptions(const OptionValues &values)
{
    TestOptions options;
    if (values.isSet(HostOption.name)) {
        options.host = values.value(HostOption.name);
        if (options.host.isEmpty())
            return Failure{QStringLiteral("--host needs a host name or address")};
    }
    // All three numbers are read before the loop starts, and the first failure in the order port,
    // led, step is the one reported.
    for (const MaybeFailure &bad : {values.wholeNumber(PortOption.name, 1, 65535, options.port),
                                    values.wholeNumber(LedOption.name, 1, 1000000, options.led),
                                    values.wholeNumber(StepOption.name, 1, 3600000, options.stepMilliseconds)}) {
        if (bad)
            return *bad;
    }
    if (values.isSet(HoldOption.name)) {
        bool ok = false;
        const QString text = values.value(HoldOption.name);
        const double seconds = text.toDouble(&ok);
        if (!ok || !(seconds >= 0 && seconds <= 86400))
            return Failure{QStringLiteral("--hold %1: seconds from 0 to 86400 are needed").arg(elided(text))};
        // The fraction of a millisecond is dropped: 2.5 seconds become 2500, and 0.0005 become 0.
        options.holdMilliseconds = int(seconds * 1000);
    }
    const std::pair<const OptionRow *, TestOptions::Test> tests[] = {{&CompareOption, TestOptions::Test::Compare},
                                                                     {&LedOption, TestOptions::Test::Led},
                                                                     {&SidesOption, TestOptions::Test::Sides},
                                                                     {&WalkOption, TestOptions::Test::Walk},
                                                                     {&ColourOption, TestOptions::Test::Colour}};
    for (const auto &[row, kind] : tests) {
        if (!values.isSet(row->name))
            continue;
        // A test already found means two were asked for. With --led 3 --walk, the LED test is
        // noted first and the walk then fails here.
        if (options.test != TestOptions::Test::None)
            return Failure{QStringLiteral("test takes one of --compare, --led, --sides, --walk and --colour")};
        options.test = kind;
    }
    if (values.isSet(ColourOption.name)) {
        const QString text = values.value(ColourOption.name);
        const auto colour = testColourNamed(text);
        if (!colour)
            return Failure{QStringLiteral("--colour %1: name a test colour (white, grey75, grey50, grey25, grey5, red, "
                                          "green, blue, cyan, magenta, yellow) or give RRGGBB in hexadecimal")
                               .arg(elided(text))};
        options.colour = *colour;
    }
    // Read whatever the test is, so that --running without --colour can be refused below instead
    // of being ignored.
    const auto running = values.fileName(RunningOption.name);
    if (!running)
        return Failure{running.error()};
    options.runningPath = *running;
    if (options.test == TestOptions::Test::None)
        return Failure{QStringLiteral("test needs one of --compare, --led N, --sides, --walk and --colour C")};
    if (!options.runningPath.isEmpty() && options.test != TestOptions::Test::Colour)
        return Failure{QStringLiteral("--running goes with --colour")};
    return options;
}

// The strip test: connects, compares or lights, turns everything off and ends the event loop
// with its status.
int stripTest(const Options &shared, const OptionValues &values)
{
    const auto read = testOptions(values);
    if (!read)
        return usageError(read.error());
    TestOptions options = *read;
    const auto shown = loadSettings(shared);
    if (!shown)
        return ExitUsage;
    // Where the layout tells the daemon to listen, unless told another host or port.
    if (const auto listens = parseDaemonAddress(daemonAddressOf(*shown))) {
        // The command line wins for host and port separately: with only --host given, the port
        // still comes from the layout. If the layout's address cannot be parsed, the defaults in
        // TestOptions stay.
        if (!values.isSet(HostOption.name))
            options.host = listens->host;
        if (!values.isSet(PortOption.name))
            options.port = listens->port;
    }
    const auto rows = layoutRows(*shown);
    if (!rows) {
        printError(rows.error());
        return ExitFailed;
    }
    std::vector<LedRow> layout = *rows;
    // An empty layout leaves nothing to light, but comparing it with the daemon's lights still has
    // an answer.
    if (layout.empty() && options.test != TestOptions::Test::Compare) {
        printError(QStringLiteral("the layout has no LEDs: set the LEDs of a side first"));
        return ExitFailed;
    }
    // The option's own limit is 1000000; only here is the number of LEDs known. With 60 LEDs, 60
    // is the last one accepted.
    if (options.test == TestOptions::Test::Led && (options.led < 1 || options.led > int(layout.size())))
        return usageError(QStringLiteral("--led %1: the layout has LEDs 1 to %2").arg(options.led).arg(layout.size()));

    // The file the daemon runs is read before anything is sent: one that is not there or no
    // configuration stops here, rather than lighting a colour it cannot correct.
    if (!options.runningPath.isEmpty()) {
        // Within this block the name stands for the path as shown to the user and hides the
        // settings of the same name.
        const QString shown = QDir::toNativeSeparators(options.runningPath);
        // Asked before the file is read, so that a device or a pipe is turned away without being
        // opened for its contents here.
        if (isSpecialFile(options.runningPath))
            return usageError(QStringLiteral("--running %1 is not a regular file").arg(shown));
        const auto running = readConfiguration(options.runningPath);
        if (!running)
            return ExitUsage;
        if (ConfigFile::read(running->data).blocksOf(ConfigSection::Light).empty())
            return usageError(QStringLiteral("--running %1 holds no [light]: not the daemon's configuration").arg(shown));
    }

    DaemonClient client;
    StripTest test(&client);
    // The rows move into the test, so from here on they are read through test.layout() and no
    // longer from the local variable.
    test.setLayout(std::move(layout));
    // With the file the daemon runs: what the settings' colours make of the colour, sent so that
    // the daemon's calibration gives just that.
    RunningConfiguration running;
    running.setFiles(options.runningPath, QString());
    const auto windowColours = settingsColours(*shown);
    auto colourToSend = [&](RunningConfiguration &file, const std::vector<DaemonLight> &lights) {
        // The daemon's lights are handed over first, because the note and the calibration asked
        // for next depend on the session. That is why this runs from ready and not earlier.
        file.sessionStarted(lights);
        std::fprintf(stderr, "tessaro-cli: %s\n", qUtf8Printable(file.note()));
        const LightColour &c = options.colour;
        // First the colour as the settings' colours would turn it out, or the plain colour if the
        // settings give none. That is the result wanted on the strip, and compensate then looks
        // for the colour to send for it.
        const std::array<double, 3> wanted =
            windowColours ? calibrated({c.red, c.green, c.blue}, *windowColours) : std::array<double, 3>{c.red, c.green, c.blue};
        const Compensation sent = compensate(wanted, file.calibration());
        return LightColour{float(sent.sent[0]), float(sent.sent[1]), float(sent.sent[2])};
    };
    QTimer hold;
    hold.setSingleShot(true);
    // Shared by the lambdas below through references. They are used only while the event loop runs
    // or the connection is being opened, both within this function.
    int status = ExitOk;
    bool ending = false;
    // Lights off, priority back, connection closed: then the program ends.
    auto end = [&](int exitStatus) {
        // The first call decides the status. When a line cannot be written, say ends with
        // ExitFailed, and the end that follows it in the comparison no longer changes that.
        if (ending)
            return;
        ending = true;
        // Set before the client is closed, because the closed signal reads it and may come from
        // within close().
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
        // A daemon that was ready or has answered counts as there, so losing it is ExitFailed.
        // ExitNoDaemon is kept for one that was never reached.
        exitLoop(connected || client.answered() ? ExitFailed : ExitNoDaemon);
    });
    // What test says goes to standard output line by line; a failed write ends the test.
    auto say = [&](const QString &line) {
        if (const MaybeFailure failed = writeStandardOutput(line.toUtf8() + '\n')) {
            printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
            end(ExitFailed);
        }
    };
    // The timer runs out only for the tests that are held; the walk ends through finished instead.
    QObject::connect(&hold, &QTimer::timeout, [&] { end(ExitOk); });
    QObject::connect(&test, &StripTest::walked, [&](int index) {
        // The index counts from 0 along the layout, while the number printed is the one kept in
        // the row.
        const LedRow &led = test.layout()[size_t(index)];
        say(QStringLiteral("%1 %2").arg(led.number).arg(led.name));
    });
    QObject::connect(&test, &StripTest::finished, [&] { end(ExitOk); });
    QObject::connect(&client, &DaemonClient::ready, [&] {
        // Noted before anything else, so that a failure during the test is not reported as a
        // missing daemon.
        connected = true;
        switch (options.test) {
        case TestOptions::Test::Compare: {
            // Nothing is lit here. The message goes out first, and a difference ends with
            // ExitFailed so that a script can tell it from a match.
            const Comparison comparison = compareLights(client.lights(), test.layout());
            say(comparison.message);
            end(comparison.same ? ExitOk : ExitFailed);
            return;
        }
        case TestOptions::Test::Led:
            // The user's number counts from 1, the strip test's index from 0: --led 1 lights index
            // 0.
            test.showLed(options.led - 1);
            hold.start(options.holdMilliseconds);
            return;
        case TestOptions::Test::Sides:
            test.showSides();
            hold.start(options.holdMilliseconds);
            return;
        case TestOptions::Test::Colour:
            // Without --running the colour is sent as given, and the daemon applies its own
            // calibration to it.
            test.showColour(options.runningPath.isEmpty() ? options.colour : colourToSend(running, client.lights()));
            hold.start(options.holdMilliseconds);
            return;
        case TestOptions::Test::Walk:
            // No hold timer is started, since the length of a walk depends on the number of LEDs
            // and the step.
            test.startWalk(options.stepMilliseconds);
            return;
        case TestOptions::Test::None:
            break;
        }
        end(ExitOk);
    });
    // The first signal takes the orderly way, with the usual status of 128 plus its number:
    // SIGINT, which is 2, gives 130. A second one leaves at once, without waiting for the
    // connection to close.
    onTerminationSignals(&client, [&](int signal) {
        // Already ending (a hold that ran out, a daemon that stopped reading): a signal ends it now.
        if (ending) {
            std::fflush(stderr);
            std::_Exit(128 + signal);
        }
        end(128 + signal);
    });
    // Opened only after all signals are connected, since a failure can be reported from within
    // this call and would otherwise go unheard.
    client.open(options.host, options.port);
    int exitStatus = QCoreApplication::exec();
    // Output may still fail when it is closed. That turns a success into ExitFailed but leaves an
    // earlier status alone, such as 130 after an interrupt.
    if (const MaybeFailure failed = closeStandardOutput()) {
        printError(QStringLiteral("cannot write to standard output: %1").arg(failed->message));
        exitStatus = exitStatus == ExitOk ? ExitFailed : exitStatus;
    }
    // A name lookup that got no answer still runs in Qt's own thread, which the normal ending
    // would wait for (a resolver gives up only after 10 s or more). The session is closed and the
    // output written: the program ends now.
    std::fflush(stderr);
    // This ends the process without running destructors or flushing streams, so standard output
    // has to be closed and standard error flushed before it.
    std::_Exit(exitStatus);
}

} // namespace

const CommandRow &testCommand()
{
    static const CommandRow row{
        "test", "",
        "Light the strip through the running daemon: --compare, --led N, --sides, --walk or --colour C (one of them).",
        {&SettingsOption, &HostOption, &PortOption, &CompareOption, &LedOption, &SidesOption, &WalkOption, &ColourOption,
         &RunningOption, &HoldOption, &StepOption},
        false, stripTest};
    return row;
}

} // namespace Tessaro::Cli
