#pragma once

#include <QString>

#include <vector>

namespace Tessaro {

// A serial port this machine has, where a controller of the strip may sit.
struct SerialPort
{
    QString path;        // "/dev/ttyACM0"
    QString description; // "Arduino Uno", or empty
};

// The serial ports present now, in the order of their paths.
std::vector<SerialPort> presentSerialPorts();

// "/dev/ttyACM0 — Arduino Uno", or the path alone.
QString portLine(const SerialPort &port);

} // namespace Tessaro
