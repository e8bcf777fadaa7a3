#pragma once

#include "decimal.h"
#include "text.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <span>
#include <variant>

namespace Tessaro {

class ConfigFile;
struct StripDescription;

inline constexpr int SpinMinimum = 0;
inline constexpr int SpinMaximum = 1000;

// A whole number from outside 0..1000 is held as the nearest bound.
constexpr int clampSpin(long long value)
{
    return value < SpinMinimum ? SpinMinimum : value > SpinMaximum ? SpinMaximum : int(value);
}

// The start offset reaches every LED of the largest strip, five sides of 1000; a larger one
// would only wrap round again.
inline constexpr int StartOffsetMaximum = 5 * SpinMaximum - 1;

// Where a new file tells the daemon to listen: on this machine only (its protocol has no
// password), at the daemon's own port. The strip test looks for it where the file says.
inline constexpr char DaemonInterface[] = "127.0.0.1";
inline constexpr quint16 DaemonPort = 19333;

// Everything the user sets: the strip's layout, the device and the colour calibration. A
// default-constructed record holds the first-run values of the field table below.
struct Settings
{
    Settings();

    bool clockwise;
    QString depthColumns;
    QString depthRows;
    int ledsTop;
    int ledsLeft;
    int ledsRight;
    int ledsBottomLeft;
    int bottomCenterPadding; // the gap between the bottom halves, in LED widths
    int ledsBottomRight;
    QString cornerPaddingColumns;
    QString cornerPaddingRows;
    QString borderMarginLeftRight;
    QString borderMarginTopBottom;
    // How many places after the LED next to the gap the strip's first LED sits, in its running
    // direction; in force modulo the LED count.
    int startOffset;

    // The order of each LED's three channels on the strip ("RGB", "GRB", ...): where red, green
    // and blue of a generated layout go.
    QString channelOrder;

    QString deviceName;
    bool debugging;
    QString outputDevice;
    QString deviceType;
    QString baudrate;
    QString threadPriority;
    QString prefix;
    QString magicWord;
    bool useMagicWord;
    QString interval;
    QString openDelay;

    QString redColour;
    QString redGamma;
    QString redAdjust;
    QString redBlacklevel;
    QString blueColour;
    QString blueGamma;
    QString blueAdjust;
    QString blueBlacklevel;
    QString greenColour;
    QString greenGamma;
    QString greenAdjust;
    QString greenBlacklevel;

    // The decimal separator in force, for reading and writing every fractional number, and
    // whether one of the two separator buttons shows it: after a settings file with an unknown
    // separator the period is in force but neither button is selected.
    QChar decimalSeparator;
    bool separatorSelected;

    // Where the daemon listens, the [global] interface and port the fields write, as typed: a
    // blank one writes no line (the daemon listens on every interface, or at its own port).
    // Edited in Devices…, not in the window's form, and kept in the settings file only where they
    // differ from these.
    QString daemonInterface = QString::fromLatin1(DaemonInterface);
    QString daemonPort = QString::number(DaemonPort);

    // A layout the fields cannot describe: a configuration file's own lights, kept with its
    // devices, colours and comments as written; null while the fields make the layout. It is kept
    // beside the settings file (see settingsstore.h), never edited in place: a change is a new one.
    std::shared_ptr<const ConfigFile> ownLayout;
    // The own lights as strips, when segments describe them (see stripdescription.h): then the
    // lights are made from the segments, and an edit of the segments makes them anew. Null while
    // the fields make the layout, or while no segments describe the lights.
    std::shared_ptr<const StripDescription> strip;

    friend bool operator==(const Settings &, const Settings &) = default;

private:
    struct FromTable {};
    explicit Settings(FromTable);
    static const Settings &firstRun();
};

// What a field holds and how it is edited.
enum class FieldKind : unsigned char {
    WholeNumber, // an LED count, 0..1000, in a spin box
    Fraction,    // a fractional number as typed, read with the separator in force
    Text,        // free text (some fields take digits or hex digits only)
    Choice,      // text picked from a drop-down list, or typed into it
    Flag,        // on or off: a check box, or a pair of radio buttons
    Separator,   // the decimal separator: a pair of radio buttons
};

using FieldMember = std::variant<QString Settings::*, int Settings::*, bool Settings::*, QChar Settings::*>;

// One setting: the one place where a member of the record meets its stored key, its first-run
// value, the name the user knows it by and the line of the configuration it becomes.
struct Field
{
    FieldMember member;
    const char *storedKey;     // key in the settings file's [LEDsettings] section
    const char *firstRunValue; // as stored: "0"/"1" for flags, the character for the separator
    FieldKind kind;
    const char *label;         // as the window names it: "Red Gamma", "Output Device"
    const char *daemonBlock;   // the configuration block it is written to ("device", "red", ...), or null
    const char *daemonKey;     // its key in that block, or null
    bool emptyMeansZero;       // an emptied field reads "0"
    bool colourCalibration;    // rewritten to the separator in force when it changes
    unsigned char lineInBlock = 0; // where its line stands among the block's lines the fields write
};

// Every setting, in the order of the settings file.
std::span<const Field> settingsFields();

// What else changes when a field does.
enum Affects : unsigned char {
    AffectsNothing = 0,
    AffectsCounts = 1,    // the LED and channel counts (and a magic-word prefix, which holds them)
    AffectsPreview = 2,   // the capture regions over the TV: the field shapes the layout
    AffectsPrefix = 4,    // the magic-word prefix
    AffectsDirection = 8, // the direction arrow
};

// What else changes with a field (Affects flags).
unsigned char affectsOf(const Field &field);
// Whether a field shapes the layout the fields make: typing into it makes the fields the layout.
inline bool shapesLayout(const Field &field)
{
    return affectsOf(field) & (AffectsCounts | AffectsPreview);
}

// The six counts of the layout the fields make: the five sides and the bottom gap (in LED places).
struct LedCounts
{
    int top = 0;
    int left = 0;
    int right = 0;
    int bottomLeft = 0;
    int gap = 0;
    int bottomRight = 0;

    int total() const { return top + left + right + bottomLeft + bottomRight; }
};

// The counts into the record's count fields, each held within what a field takes.
void applyLedCounts(Settings &settings, const LedCounts &counts);

// The LEDs of the layout the fields make: the five sides' counts (the bottom gap holds none).
// ledTotal() (ledcount.h) is the layout's in force, a file's own lights included.
int fieldsLedTotal(const Settings &settings);

// The strip as a ring: the LED next to the gap first, then in the running direction round the
// set. The first LED of the strip is the ring's LED at the offset in force: the start offset
// modulo the LED count (0 without LEDs).
int startOffsetInForce(const Settings &settings);

// Where a strip may start: at the gap (offset 0), or at the first LED after one of the corners,
// named as seen from the rear of the set.
enum class StripStart : unsigned char { Gap, BottomLeft, TopLeft, TopRight, BottomRight };
int startOffsetAt(const Settings &settings, StripStart start);

// The largest whole number a field takes: 1000 for a count, more for the start offset.
int wholeNumberMaximum(const Field &field);

// The field written as key of the configuration block ("device", "red", "green", "blue"), or null.
const Field *daemonField(QByteArrayView block, QByteArrayView key);

// The record with a [device] key of the first device set as the device group's field of that key
// holds it (a switch read as the daemon reads it; a prefix typed turns the magic word off). False,
// leaving it alone, for a key no field holds, or a value with a control character.
bool setDeviceKey(Settings &settings, QByteArrayView key, const QString &value);

// The record with the daemon's [global] interface or port set as typed (blank: the line goes).
// False, leaving it alone, for another key, an interface with a blank or a control character, or
// a port that is not a whole number from 0 to 65535.
bool setGlobalKey(Settings &settings, QByteArrayView key, const QString &value);

// Applies a field's own rule to the text just typed into it: an emptied number field reads "0".
QString fieldText(const Field &field, const QString &typed);

// Whether text holds a character that has no place inside one line of a file: a C0 or C1 control
// character (line feed, carriage return, tab, NEL, ...), DEL, or a line or paragraph separator.
bool isControlCharacter(QChar c);
bool holdsControlCharacter(const QString &text);

// The text as one line: each line break (CR, LF, CR LF, NEL, VT, FF, U+2028, U+2029) becomes a
// blank, every other control character is dropped.
QString singleLine(const QString &text);

// Where red, green and blue go among an LED's three channels (0, 1 or 2 each) for a channel
// order; anything but an order of the three letters is RGB.
std::array<int, 3> channelPlaces(const QString &order);

// The drop-down lists of the device group, in their order.
const QStringList &outputDeviceChoices();
const QStringList &baudrateChoices();
const QStringList &channelOrderChoices();

} // namespace Tessaro
