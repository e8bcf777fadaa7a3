#pragma once

#include "configfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <vector>

namespace Tessaro {

// The rules have a namespace of their own for their names (ruleName()): Qt's meta-object knows an
// enum of a namespace that declares itself once.
namespace CheckRules {
Q_NAMESPACE

// What a finding is about: one kind of line or build step the daemon judges. The window maps a
// rule and a key to the field behind them; tools can count and fold findings of one rule.
enum class Rule : unsigned char {
    // The file and its lines.
    BomHidesHeader,
    LinesBeforeHeader,
    NoValue,
    UnknownKey,
    KeyTwice,
    // Numbers and words.
    NotWholeNumber,
    OctalNumber,
    NumberCutShort,
    NumberWraps,
    HexByte,
    HexBytesJoined,
    NotFraction,
    FractionRange,
    CommaPastRange,
    NotFinite,
    GammaZero,
    NameCutAtBlank,
    // [global] and [device] lines.
    PortRange,
    BelowOne,
    ThreadPriorityRange,
    NotASwitch,
    BitsRange,
    ByteRange,
    LatencyRange,
    OutputCarriageReturn,
    OutputComment,
    // [color] lines.
    RgbRange,
    RgbShort,
    // [light] lines.
    ColorLineWords,
    ColorLineExtraWords,
    ChannelBelowOne,
    ScanComma,
    ScanNeedsTwoNumbers,
    ScanRange,
    ScanReadOtherwise,
    LightTwice,
    // Building the colours, devices and lights.
    NoInterface,
    ColourWithoutName,
    ColourTwice,
    NoColours,
    DeviceWithoutType,
    OptionalLibrary,
    UnknownType,
    MissingKey,
    BitsAndMax,
    PrecisionRange,
    SerialRate,
    KeyIgnored,
    DeviceTwice,
    NoDevices,
    NoLights,
    LightWithoutName,
    UnknownColour,
    UnknownDevice,
    ChannelPastDevice,
};
Q_ENUM_NS(Rule)

} // namespace CheckRules

using CheckRules::Rule;

// A rule by the name it has in the code ("UnknownKey"), for tools and tests that name findings.
const char *ruleName(Rule rule);

// One thing the daemon will say about, or do with, a configuration file.
struct Finding
{
    enum class Severity : unsigned char {
        Error,   // the daemon refuses the file and does not start
        Warning, // the daemon starts, but does something other than the line says
    };

    int line = 0; // 1-based; 0 for the file as a whole
    Severity severity = Severity::Error;
    Rule rule = Rule::UnknownKey;
    // The value the line gives, as far as a message shows it (60 characters, then "…"); null
    // when the finding is about no one value. With it the message reads `key "value": explanation`.
    QString value;
    QString explanation;
    // Where it was found, so that the window can name the field behind it.
    QByteArray section; // "global", "device", "color", "light", or empty
    QByteArray key;     // the line's key, or empty
    QByteArray block;   // the name of the [color], [device] or [light] block it belongs to, if known

    QString message() const;

    friend bool operator==(const Finding &, const Finding &) = default;
};

struct CheckResult
{
    // A file of a million bad lines must not take a million findings' room: past this many,
    // findings are only counted.
    static constexpr int MostListed = 10000;

    std::vector<Finding> findings; // in the order the daemon meets them, at most MostListed
    int errors = 0;                // every one, listed or not
    int warnings = 0;
    int unlisted = 0;              // counted in errors and warnings, but not in findings

    // A device type that only a daemon built with an optional library runs: whether the daemon
    // starts depends on how it was built.
    bool needsOptionalLibrary = false;

    // Whether the daemon starts with this file (a stock daemon: see needsOptionalLibrary).
    bool daemonStarts() const { return errors == 0; }
};

// Judges a configuration the way the daemon reads it: first every line (every bad line is an
// error), then, when all lines are good, the colours, devices and lights are built and the first
// thing that cannot be built is an error. Warnings mark lines the daemon takes but reads other
// than they say.
CheckResult checkConfiguration(const ConfigFile &file);
CheckResult checkConfiguration(QByteArrayView text);

// The findings with one of each rule and key: one cause (a blank in the device name breaks every
// colour line) is one entry, with how many more findings say the same.
struct FoldedFinding
{
    const Finding *first;
    int alike = 0;
};
std::vector<FoldedFinding> foldedFindings(const CheckResult &result);

// "FILE:LINE: error: message", the form editors and build logs understand.
QString findingLine(const QString &file, const Finding &finding);

// "2 errors, 1 warning: the daemon will not start", or "no problems found".
QString checkSummary(const CheckResult &result);

} // namespace Tessaro
