#pragma once

#include <QString>
#include <QStringList>

namespace Tessaro {

inline constexpr int SpinMinimum = 0;
inline constexpr int SpinMaximum = 1000;

// A spin value from outside 0..1000 is held as the nearest bound.
constexpr int clampSpin(long long value)
{
    return value < SpinMinimum ? SpinMinimum : value > SpinMaximum ? SpinMaximum : int(value);
}

// Everything the user sets in the main window. The members carry the names of the window's
// controls, so that the window, the store, the writer and the preview speak of one thing by one
// name. A default-constructed record holds the first-run values.
struct Settings
{
    // Orientation pair: exactly one is selected, so one flag says it all.
    bool rbClockwise = false;
    QString LEDBlockDepthColumns = QStringLiteral("5");
    QString LEDBlockDepthRows = QStringLiteral("5");
    int NrOfLEDsTop = 16;
    int NrOfLEDsLeft = 9;
    int NrOfLEDsRight = 9;
    int NrOfLEDsBottomLeft = 8;
    int NrOfLEDsBottomPadding = 0;
    int NrOfLEDsBottomRight = 8;
    QString CornerPaddingColumns = QStringLiteral("0");
    QString CornerPaddingRows = QStringLiteral("0");
    QString BorderMarginLeftRight = QStringLiteral("0");
    QString BorderMargingTopBottom = QStringLiteral("0");

    QString DeviceName = QStringLiteral("AmbiLight");
    bool EnableDebugging = false;
    QString OutputDevice = QStringLiteral("/dev/ttyACM0");
    QString OutputDeviceType = QStringLiteral("momo");
    QString OutputDeviceBaudrate = QStringLiteral("115200");
    QString Threadpriority;
    QString Prefix = QStringLiteral("41 64 61 00 18 4D");
    QString edMagicWord = QStringLiteral("Ada");
    bool UseMagicWord = false;
    QString Interval = QStringLiteral("20000");
    QString OpenDelay = QStringLiteral("100000");

    QString defineRed = QStringLiteral("FF0000");
    QString RedGamma = QStringLiteral("1.0");
    QString RedAdjust = QStringLiteral("1.0");
    QString RedBlacklevel = QStringLiteral("1.0");
    QString defineBlue = QStringLiteral("0000FF");
    QString BlueGamma = QStringLiteral("1.0");
    QString BlueAdjust = QStringLiteral("1.0");
    QString BlueBlacklevel = QStringLiteral("1.0");
    QString defineGreen = QStringLiteral("00FF00");
    QString GreenGamma = QStringLiteral("1.0");
    QString GreenAdjust = QStringLiteral("1.0");
    QString GreenBlacklevel = QStringLiteral("1.0");

    // Separator pair: after a settings file with an unknown separator neither is selected.
    bool cbUsePeriod = true;
    bool cbUseComma = false;

    bool rbCounterClockwise() const { return !rbClockwise; }

    friend bool operator==(const Settings &, const Settings &) = default;
};

// The nine colour calibration fields in the order the separator switch rewrites them.
inline constexpr QString Settings::*ColourFields[] = {
    &Settings::RedGamma,     &Settings::GreenGamma,    &Settings::BlueGamma,
    &Settings::RedAdjust,    &Settings::GreenAdjust,   &Settings::BlueAdjust,
    &Settings::RedBlacklevel, &Settings::GreenBlacklevel, &Settings::BlueBlacklevel,
};

// Number fields that are never left empty: an emptied one reads "0".
inline constexpr QString Settings::*NonEmptyNumberFields[] = {
    &Settings::Interval,          &Settings::OpenDelay,         &Settings::OutputDeviceBaudrate,
    &Settings::defineRed,         &Settings::defineGreen,       &Settings::defineBlue,
    &Settings::RedGamma,          &Settings::RedAdjust,         &Settings::RedBlacklevel,
    &Settings::GreenGamma,        &Settings::GreenAdjust,       &Settings::GreenBlacklevel,
    &Settings::BlueGamma,         &Settings::BlueAdjust,        &Settings::BlueBlacklevel,
    &Settings::BorderMarginLeftRight, &Settings::BorderMargingTopBottom, &Settings::CornerPaddingRows,
    &Settings::CornerPaddingColumns, &Settings::LEDBlockDepthColumns, &Settings::LEDBlockDepthRows,
};

// The separator in force for a record: the selected button's, or the previous one when neither is.
QChar separatorInForce(const Settings &settings, QChar previous);

// Whether text holds a character that has no place inside one line of a file: a C0 or C1 control
// character (line feed, carriage return, tab, NEL, ...), DEL, or a line or paragraph separator.
bool isControlCharacter(QChar c);
bool holdsControlCharacter(const QString &text);

// The text as one line: each line break (CR, LF, CR LF, NEL, VT, FF, U+2028, U+2029) becomes a
// blank, every other control character is dropped.
QString singleLine(const QString &text);

// At most 80 characters of a value for a message, with "…" where it was cut, so that a huge
// value is not echoed whole.
QString elided(const QString &text);

// The drop-down lists of the device group, in their order.
const QStringList &outputDeviceChoices();
const QStringList &deviceTypeChoices();
const QStringList &baudrateChoices();

} // namespace Tessaro
