#pragma once

#include "expected.h"
#include "settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace Tessaro {

// Where the file tells the daemon to listen: on this machine only (its protocol has no password),
// at the daemon's own port. The strip test looks for it there unless told otherwise.
inline constexpr char DaemonInterface[] = "127.0.0.1";
inline constexpr quint16 DaemonPort = 19333;

// No configuration is larger (5000 LEDs take about 1 MiB): what Tessaro writes and what it reads
// stop here, so that endless input ends.
inline constexpr qsizetype MostConfigurationBytes = qsizetype(64) * 1024 * 1024;

// The daemon's configuration text for a record: header, [global], [device], the three [color]
// sections and one [light] section per LED, every line ending in a line feed. Numbers are read
// and written with the separator in force. Fails, producing nothing, with the message of the
// first field that holds a control character, else the first that does not read as a number
// (green adjust, blacklevel, gamma, the same for blue, then the six percent fields).
Expected<QByteArray> buildConfigText(const Settings &settings, const QDateTime &now);

// The fields written into a [device] or [color] block ("device", "red", ...), in the order of
// the file's lines.
std::vector<const Field *> fieldsOfBlock(QByteArrayView block);

// Appends a rounded scan value: at most 15 significant digits, no trailing zeros, no separator
// for whole values, the given decimal separator otherwise.
void appendNumber(QByteArray &out, double value, char separator);

} // namespace Tessaro
