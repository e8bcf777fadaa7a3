#include "clicommon.h"

#include "fileio.h"
#include "normalised.h"
#include "settingsstore.h"
#include "striplights.h"
#include "text.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace Tessaro::Cli {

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

bool OptionValues::isSet(const char *name) const
{
    return m_parser.isSet(QLatin1String(name));
}

QString OptionValues::value(const char *name) const
{
    return m_parser.value(QLatin1String(name));
}

QStringList OptionValues::values(const char *name) const
{
    return m_parser.values(QLatin1String(name));
}

Expected<QString> OptionValues::fileName(const char *name) const
{
    const QString file = value(name);
    if (isSet(name) && file.isEmpty())
        return Failure{QStringLiteral("--%1 needs a file name").arg(QLatin1String(name))};
    return file;
}

MaybeFailure OptionValues::fileNames(std::initializer_list<std::pair<const OptionRow *, QString *>> targets) const
{
    for (const auto &[row, target] : targets) {
        const auto file = fileName(row->name);
        if (!file)
            return Failure{file.error()};
        *target = *file;
    }
    return std::nullopt;
}

Expected<qlonglong> OptionValues::wholeNumber(const char *name, qlonglong low, qlonglong high) const
{
    const QString text = value(name);
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < low || number > high)
        return Failure{QStringLiteral("--%1 %2: a whole number from %3 to %4 is needed")
                           .arg(QLatin1String(name), elided(text))
                           .arg(low)
                           .arg(high)};
    return number;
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
    return normalised(withStripLightsInForce(*stored));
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

} // namespace Tessaro::Cli
