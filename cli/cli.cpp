#include "cli.h"

#include "clicommon.h"

#include "fileio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <span>
#include <array>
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

constexpr OptionRow HelpOption{"help", nullptr, "Show this text, or with a command, that command's."};
constexpr OptionRow VersionOption{"version", nullptr, "Show the version."};

// The commands in the order --help lists them. Each owns its options; a shared one is one row.
std::span<const CommandRow *const> commands()
{
    static const std::array all = {&writeCommand(),  &previewCommand(),  &checkCommand(),
                                   &importCommand(), &lightsCommand(),   &simulateCommand(),
                                   &layoutCommand(), &segmentsCommand(), &portsCommand(),
                                   &testCommand()};
    return all;
}

// Every option the tool takes, once each: the commands' in the order they first come, then help
// and version.
const std::vector<const OptionRow *> &optionRows()
{
    static const std::vector<const OptionRow *> all = [] {
        std::vector<const OptionRow *> rows;
        for (const CommandRow *command : commands()) {
            for (const OptionRow *option : command->options) {
                if (std::find(rows.begin(), rows.end(), option) == rows.end())
                    rows.push_back(option);
            }
        }
        rows.push_back(&HelpOption);
        rows.push_back(&VersionOption);
        return rows;
    }();
    return all;
}

const CommandRow *commandNamed(const QString &name)
{
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [&](const CommandRow *command) { return name == QLatin1String(command->name); });
    return found == commands().end() ? nullptr : *found;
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
    for (const CommandRow *command : commands())
        appendColumns(out, QByteArray(command->name) + (*command->arguments ? " " : "") + command->arguments,
                      QString::fromUtf8(command->summary));
    out.append("\nOptions:\n");
    for (const OptionRow *row : optionRows())
        appendColumns(out, optionTitle(*row), QString::fromUtf8(row->description));
    out.append("\nOne command's options: tessaro-cli COMMAND --help.\n\n").append(Closing);
    return out;
}

QByteArray commandUsageText(const CommandRow &command)
{
    QByteArray out = QByteArray("Usage: tessaro-cli ") + command.name + " [options]"
        + (*command.arguments ? " " : "") + command.arguments + "\n\n";
    out.append(command.summary).append("\n");
    if (!command.options.empty()) {
        out.append("\nOptions:\n");
        for (const OptionRow *option : command.options)
            appendColumns(out, optionTitle(*option), QString::fromUtf8(option->description));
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
    for (const OptionRow *row : optionRows()) {
        if (row->valueName && last == QStringLiteral("--") + QLatin1String(row->name))
            return QStringLiteral("%1 needs a value").arg(last);
    }
    return elided(parser.errorText());
}

// The values of the options several commands share.
MaybeFailure readSharedValues(const QCommandLineParser &parser, Options &options)
{
    const OptionValues values(parser);
    if (MaybeFailure bad = values.fileNames({{&SettingsOption, &options.settingsPath}, {&OutputOption, &options.outputPath}}))
        return bad;
    options.png = values.value(FormatOption.name) == QStringLiteral("png");
    if (values.isSet(FormatOption.name) && !options.png) {
        const QString format = values.value(FormatOption.name);
        const auto chosen = ledTableFormat(format);
        if (!chosen)
            return Failure{QStringLiteral("unknown format %1: choose table, tsv or json").arg(elided(format))};
        options.format = *chosen;
    }
    return std::nullopt;
}

// What every command's line must have: only its options, and its FILE where it takes one.
MaybeFailure checkCommandLine(const QCommandLineParser &parser, const CommandRow &command, Options &options)
{
    for (const QString &set : parser.optionNames()) {
        const QByteArray name = set.toUtf8();
        if (name == "help" || name == "version" || name == "h")
            continue;
        if (std::none_of(command.options.begin(), command.options.end(),
                         [&](const OptionRow *own) { return name == own->name; }))
            return Failure{QStringLiteral("%1 takes no --%2").arg(QLatin1String(command.name), elided(set))};
    }
    const QStringList positional = parser.positionalArguments();
    const qsizetype allowed = *command.arguments ? 2 : 1;
    if (positional.size() > allowed)
        return Failure{QStringLiteral("unexpected argument %1").arg(elided(positional.at(allowed)))};
    const bool fileNeeded = *command.arguments && *command.arguments != '[';
    if (fileNeeded && positional.size() < 2)
        return Failure{QStringLiteral("%1 needs a FILE (\"-\" for standard input)").arg(QLatin1String(command.name))};
    options.checkedFile = positional.value(1, QStringLiteral("-"));
    options.fileGiven = positional.size() >= 2;
    if (options.checkedFile.isEmpty())
        return Failure{QStringLiteral("%1 needs a file name").arg(options.command)};
    return std::nullopt;
}

// The command line as the user wrote it, or the message of what is wrong with it. --help and
// --version come back as the text they print.
Expected<Options> parseArguments(QCommandLineParser &parser, const QStringList &args)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const OptionRow *row : optionRows()) {
        const QStringList names = row == &HelpOption ? QStringList{QStringLiteral("h"), QStringLiteral("help")}
                                                     : QStringList{QLatin1String(row->name)};
        parser.addOption(row->valueName ? QCommandLineOption(names, QString(), QLatin1String(row->valueName))
                                        : QCommandLineOption(names));
    }
    if (!parser.parse(QStringList{QStringLiteral("tessaro-cli")} + args))
        return Failure{parseFailure(parser, args)};

    Options options;
    const QStringList positional = parser.positionalArguments();
    const CommandRow *command = positional.isEmpty() ? nullptr : commandNamed(positional.front());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        options.immediateOutput = parser.isSet(QStringLiteral("version"))
            ? QByteArrayLiteral("tessaro-cli " TESSARO_VERSION "\n")
            : command ? commandUsageText(*command) : usageText();
        return options;
    }
    if (positional.isEmpty())
        return Failure{QStringLiteral("no command given")};
    options.command = positional.front();
    if (!command)
        return Failure{QStringLiteral("unknown command %1").arg(elided(options.command))};
    if (const MaybeFailure bad = checkCommandLine(parser, *command, options))
        return *bad;
    if (const MaybeFailure bad = readSharedValues(parser, options))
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

    QCommandLineParser parser;
    const auto options = parseArguments(parser, args);
    if (!options)
        return usageError(options.error());
    if (options->immediateOutput)
        return writeToStandardOutput(*options->immediateOutput);

    const CommandRow &command = *commandNamed(options->command);
    const OptionValues values(parser);
    if (!command.draws) {
        QCoreApplication app(argc, argv);
        return command.run(*options, values);
    }
    // Drawing the START caption needs fonts, which need a GUI application; no display does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return command.run(*options, values);
}

} // namespace Tessaro
