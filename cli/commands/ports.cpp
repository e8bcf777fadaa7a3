#include "clicommon.h"

#include "serialports.h"

#include <cstdio>

namespace Tessaro::Cli {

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

} // namespace Tessaro::Cli
