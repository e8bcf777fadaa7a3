#pragma once

#include "captureclient.h"
#include "cli.h"
#include "configcheck.h"
#include "configtext.h"
#include "ledtable.h"
#include "settings.h"
#include "striptest.h"
#include "tvlayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What the commands of tessaro-cli share: the options as read from the command line, and the
// ways every command reports, delivers and reads. Each command lives in a file of its own under
// commands/; cli.cpp reads the command line and runs one.
namespace Tessaro::Cli {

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

void printError(const QString &message);
// The message, a hint to --help, and the usage status.
int usageError(const QString &message);
std::optional<QDateTime> generationTime();
QString settingsPathInUse(const Options &options);
bool outputIsTheSettingsFile(const Options &options);
int sameFileError(const Options &options);
int writeToStandardOutput(const QByteArray &text);
bool toStandardOutput(const Options &options);
// The text to --output, or standard output; the exit status.
int deliver(const Options &options, const QByteArray &text);
std::optional<Settings> loadSettings(const Options &options);
void printFoldedFindings(const QString &shownName, const CheckResult &checked);

// The configuration a command reads: its bytes, and its name as messages show it.
struct Configuration
{
    QByteArray data;
    QString shownName;
};
std::optional<Configuration> readConfiguration(const QString &file);

// The commands, one file each; each gives the exit status.
int write(const Options &options);
int preview(const Options &options);
int check(const Options &options);
int importSettings(const Options &options);
int lights(const Options &options);
int simulatePicture(const Options &options);
int tvLayout(const Options &options);
int ports(const Options &options);
int stripTest(const Options &options);

} // namespace Tessaro::Cli
