/*
 * Prints one line of UTF-8 text for each serial port present, with a port that has no description
 * still listed by its path.
 */
#include "clicommon.h"

#include "serialports.h"

#include <cstdio>

namespace Tessaro::Cli {

namespace {

int ports(const Options &, const OptionValues &)
{
    QByteArray text;
    for (const SerialPort &port : presentSerialPorts())
        text.append((port.description.isEmpty() ? port.path + QStringLiteral(" — no description") : portLine(port))
                        .toUtf8())
            .append('\n');
    // No ports is not a failure: the remark goes to standard error and standard output stays
    // empty.
    if (text.isEmpty())
        std::fputs("tessaro-cli: this machine has no serial ports\n", stderr);
    return writeToStandardOutput(text);
}

} // namespace

const CommandRow &portsCommand()
{
    static const CommandRow row{"ports", "", "List the serial ports this machine has, with what is on them.", {}, false,
                                ports};
    return row;
}

} // namespace Tessaro::Cli
