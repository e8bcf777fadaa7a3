/*
 * Checks one configuration, from a file or standard input, and turns the result into an exit
 * status. The findings go to standard output, where a script can read them, and the closing
 * summary goes to standard error.
 */
#include "clicommon.h"

#include <cstdio>

namespace Tessaro::Cli {

namespace {

int check(const Options &options, const OptionValues &)
{
    const auto configuration = readConfiguration(options.checkedFile);
    // readConfiguration has already printed the reason.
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
    // This also closes standard output, so nothing can be printed there afterwards. A failed write
    // decides the status before the verdict does.
    const int written = writeToStandardOutput(report);
    if (written != ExitOk)
        return written;
    if (!checked.daemonStarts())
        return ExitFailed;
    // A script can tell "starts" from "starts only with the right build of the daemon".
    return checked.needsOptionalLibrary ? ExitDependsOnBuild : ExitOk;
}

} // namespace

const CommandRow &checkCommand()
{
    // Static because commands() keeps its address. The leading bracket of "[FILE]" lets
    // checkCommandLine accept a missing file and use "-".
    static const CommandRow row{
        "check", "[FILE]",
        "Say what the daemon will do with a configuration file (any file, by hand or by Tessaro; \"-\" or none: "
        "standard input): FILE:LINE: error|warning: ...",
        {}, false, check};
    return row;
}

} // namespace Tessaro::Cli
