/*
 * Lists the serial ports Qt finds on this machine and words each for display.
 */
#include "serialports.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace Tessaro {

std::vector<SerialPort> presentSerialPorts()
{
    std::vector<SerialPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        QString description = info.description();
        // simplified() below turns a description of mere blanks into an empty one, for which
        // portLine() shows the path alone.
        if (description.isEmpty())
            description = info.manufacturer();
        ports.push_back({info.systemLocation(), description.simplified()});
    }
    // Text order: /dev/ttyUSB10 comes before /dev/ttyUSB2.
    std::sort(ports.begin(), ports.end(), [](const SerialPort &a, const SerialPort &b) { return a.path < b.path; });
    return ports;
}

QString portLine(const SerialPort &port)
{
    return port.description.isEmpty() ? port.path : port.path + QStringLiteral(" — ") + port.description;
}

} // namespace Tessaro
