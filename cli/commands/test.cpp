#include "clicommon.h"

#include "daemonclient.h"
#include "fileio.h"
#include "runningconfiguration.h"
#include "simulation.h"
#include "terminationsignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace Tessaro::Cli {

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

} // namespace Tessaro::Cli
