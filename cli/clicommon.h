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
#include <QCommandLineParser>
#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// What the commands of tessaro-cli share: the options as read from the command line, and the
// ways every command reports, delivers and reads. Each command lives in a file of its own under
// commands/; cli.cpp reads the command line and runs one.
namespace Tessaro::Cli {

// The parts of a command line several commands read the same way. A command's own options are
// its own: it declares them in its row and reads them with OptionValues.
struct Options
{
    QString command;
    QString settingsPath;
    QString outputPath;
    std::optional<QByteArray> immediateOutput; // what --help or --version print
    QString checkedFile;                       // the FILE a command takes; "-" for standard input
    bool fileGiven = false;                    // and whether the command line named one
    LedTableFormat format = LedTableFormat::Table;
    bool png = false; // --format png
};

// An option: its name, the name of its value (null for a switch) and what it does.
struct OptionRow
{
    const char *name;
    const char *valueName;
    const char *description;
};

// The options more than one command takes; cli.cpp reads their values for every command.
inline constexpr OptionRow SettingsOption{
    "settings", "FILE",
    "Settings to use (default: the window's, $XDG_CONFIG_HOME/tessaro.cfg or ~/.config/tessaro.cfg; missing means "
    "the first-run values)."};
inline constexpr OptionRow OutputOption{
    "output", "FILE",
    "Where to write. For write, lights and simulate, \"-\" or no --output means standard output; preview needs a "
    "file."};
inline constexpr OptionRow FormatOption{
    "format", "FORMAT",
    "How lights and simulate list the LEDs: table (the default, aligned for people), tsv (a header line, then one "
    "tab-separated line per LED) or json; simulate also png, the television area with the LEDs' colours (needs "
    "--output)."};

// The values of a command's own options, as the command line gives them.
class OptionValues
{
public:
    explicit OptionValues(const QCommandLineParser &parser)
        : m_parser(parser)
    {
    }
    bool isSet(const char *name) const;
    QString value(const char *name) const;
    QStringList values(const char *name) const;
    // A file name, when the option is set: none is an empty value.
    Expected<QString> fileName(const char *name) const;
    // The file names of several options into their targets; the first option set without one fails.
    MaybeFailure fileNames(std::initializer_list<std::pair<const OptionRow *, QString *>> targets) const;
    // A whole number from low to high into target, when the option is set.
    template <typename Number> MaybeFailure wholeNumber(const char *name, qlonglong low, qlonglong high, Number &target) const
    {
        if (!isSet(name))
            return std::nullopt;
        const auto read = wholeNumber(name, low, high);
        if (!read)
            return Failure{read.error()};
        target = Number(*read);
        return std::nullopt;
    }

private:
    Expected<qlonglong> wholeNumber(const char *name, qlonglong low, qlonglong high) const;

    const QCommandLineParser &m_parser;
};

// A command: its name and arguments ("FILE" needed, "[FILE]" optional), what it does, the options
// it takes (its own and shared ones, in the order its help lists them), whether it draws (drawing
// text needs a GUI application, with fonts), and what runs it: it reads its own options, says what
// is wrong with them as a usage error, and gives the exit status.
struct CommandRow
{
    const char *name;
    const char *arguments;
    const char *summary;
    std::vector<const OptionRow *> options;
    bool draws;
    int (*run)(const Options &options, const OptionValues &values);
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

// The commands, one file each.
const CommandRow &writeCommand();
const CommandRow &previewCommand();
const CommandRow &checkCommand();
const CommandRow &importCommand();
const CommandRow &lightsCommand();
const CommandRow &simulateCommand();
const CommandRow &layoutCommand();
const CommandRow &portsCommand();
const CommandRow &testCommand();
const CommandRow &segmentsCommand();

} // namespace Tessaro::Cli
