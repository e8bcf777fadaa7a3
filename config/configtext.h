#pragma once

#include "configfile.h"
#include "expected.h"
#include "settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace Tessaro {

// The daemon's configuration text for a record. With a layout of its own, that file with the
// fields applied (withFields). Otherwise header, [global], [device], the three [color]
// sections and one [light] section per LED, every line ending in a line feed. Numbers are read
// and written with the separator in force. Fails, producing nothing, with the message of the
// first field that holds a control character, else the first that does not read as a number
// (green adjust, blacklevel, gamma, the same for blue, then the six percent fields).
Expected<QByteArray> buildConfigText(const Settings &settings, const QDateTime &now);

// A file's own layout with the window's device and colour fields where they apply: the first
// device takes the device fields (a blank field removes its key, a renamed device renames it in
// the colour lines), the colours the red, green and blue fields hold take their calibration. A
// value that reads as the file's own stays as written. Lights stay as they are.
ConfigFile withFields(const ConfigFile &file, const Settings &settings);

// The [color] blocks the red, green and blue fields stand for (indices among the file's colour
// blocks, -1 for none): the one of that name, else the first other of that pure colour.
std::array<int, 3> fieldColours(const ConfigFile &file);

// The message of the first text field that reaches the file as it stands (device and colour
// fields, in the order of their lines) and holds a line break or another control character.
MaybeFailure refuseControlCharacters(const Settings &settings);

// The fields written into a [device] or [color] block ("device", "red", ...), in the order of
// the file's lines; none for any other name.
const std::vector<const Field *> &fieldsOfBlock(QByteArrayView block);

// Appends a rounded scan value: at most 15 significant digits, no trailing zeros, no separator
// for whole values, the given decimal separator otherwise.
void appendNumber(QByteArray &out, double value, char separator);
// A value rounded to so many decimals, with a period, no trailing zeros ("6.7", "20").
QByteArray decimalText(double value, int decimals);
// The same, after what out holds.
void appendDecimal(QByteArray &out, double value, int decimals);

} // namespace Tessaro
