#pragma once

#include "expected.h"

#include <QChar>
#include <QString>

namespace Tessaro {

inline constexpr QChar PeriodSeparator = u'.';
inline constexpr QChar CommaSeparator = u',';

// Reads a fractional number from a field's text with the decimal separator in force. Only that
// separator is accepted as the decimal point; the other one is refused outright (a comma would be
// a thousands separator under the period and vice versa). A failure carries the message the user
// sees: the text in double quotes followed by " is an invalid float".
Expected<double> readFloat(const QString &text, QChar separator);

QString invalidFloatMessage(const QString &text);

// Every period and comma of a colour field becomes the separator in force.
QString convertDecimalSeparators(const QString &text, QChar separator);

// A number field that the user empties is refilled with "0".
QString zeroIfEmpty(const QString &text);

} // namespace Tessaro
