#include "settings.h"

#include "decimal.h"

#include <algorithm>

namespace Tessaro {

namespace {

constexpr unsigned char Layout = AffectsPreview;
constexpr unsigned char Count = AffectsCounts | AffectsPreview;

// The first-run values, stored keys, controls and editing rules of every setting. A new setting
// is one row here, its control in the window's form and, if the daemon reads it, its line in the
// configuration writer.
const Field Fields[] = {
    {&Settings::clockwise, "Clockwise", "0", FieldKind::Flag, "clockwiseButton", "counterClockwiseButton",
     InputRule::Any, false, false, AffectsPreview | AffectsDirection},
    {&Settings::depthColumns, "LEDDepth_Columns", "5", FieldKind::Fraction, "depthColumnsEdit", nullptr,
     InputRule::Fraction, true, false, Layout},
    {&Settings::depthRows, "LEDDepth_Rows", "5", FieldKind::Fraction, "depthRowsEdit", nullptr, InputRule::Fraction,
     true, false, Layout},
    {&Settings::ledsTop, "LEDs_Top", "16", FieldKind::WholeNumber, "ledsTopSpin", nullptr, InputRule::Any, true,
     false, Count},
    {&Settings::ledsLeft, "LEDs_Left", "9", FieldKind::WholeNumber, "ledsLeftSpin", nullptr, InputRule::Any, true,
     false, Count},
    {&Settings::ledsRight, "LEDs_Right", "9", FieldKind::WholeNumber, "ledsRightSpin", nullptr, InputRule::Any,
     true, false, Count},
    {&Settings::ledsBottomLeft, "LEDs_BottomLeft", "8", FieldKind::WholeNumber, "ledsBottomLeftSpin", nullptr,
     InputRule::Any, true, false, Count},
    {&Settings::bottomCenterPadding, "LEDs_BottomCenter", "0", FieldKind::WholeNumber, "bottomCenterPaddingSpin",
     nullptr, InputRule::Digits, true, false, Count},
    {&Settings::ledsBottomRight, "LEDs_BottomRight", "8", FieldKind::WholeNumber, "ledsBottomRightSpin", nullptr,
     InputRule::Any, true, false, Count},
    {&Settings::cornerPaddingColumns, "Corner_Columns", "0", FieldKind::Fraction, "cornerPaddingColumnsEdit", nullptr,
     InputRule::Fraction, true, false, Layout},
    {&Settings::cornerPaddingRows, "Corner_Rows", "0", FieldKind::Fraction, "cornerPaddingRowsEdit", nullptr,
     InputRule::Fraction, true, false, Layout},
    {&Settings::borderMarginLeftRight, "Margin_Left", "0", FieldKind::Fraction, "borderMarginLeftRightEdit", nullptr,
     InputRule::Fraction, true, false, Layout},
    {&Settings::borderMarginTopBottom, "Margin_Right", "0", FieldKind::Fraction, "borderMarginTopBottomEdit",
     nullptr, InputRule::Fraction, true, false, Layout},
    {&Settings::deviceName, "Name", "AmbiLight", FieldKind::Text, "deviceNameEdit", nullptr, InputRule::Any, false,
     false, AffectsNothing},
    {&Settings::debugging, "EnableDebugging", "0", FieldKind::Flag, "debuggingCheck", nullptr, InputRule::Any, false,
     false, AffectsNothing},
    {&Settings::outputDevice, "OutputDevice", "/dev/ttyACM0", FieldKind::Choice, "outputDeviceCombo", nullptr,
     InputRule::Any, false, false, AffectsNothing},
    {&Settings::deviceType, "DeviceType", "momo", FieldKind::Choice, "deviceTypeCombo", nullptr, InputRule::Any, false,
     false, AffectsNothing},
    {&Settings::baudrate, "Baudrate", "115200", FieldKind::Choice, "baudrateCombo", nullptr, InputRule::Digits, true,
     false, AffectsNothing},
    {&Settings::threadPriority, "ThreadPriority", "", FieldKind::Text, "threadPriorityEdit", nullptr,
     InputRule::Digits, false, false, AffectsNothing},
    {&Settings::prefix, "Prefix", "41 64 61 00 18 4D", FieldKind::Text, "prefixEdit", nullptr, InputRule::HexPairs,
     false, false, AffectsNothing},
    // The word alone leaves the prefix as it is, until the counts or the tick change.
    {&Settings::magicWord, "MagicWord", "Ada", FieldKind::Text, "magicWordEdit", nullptr, InputRule::Any, false, false,
     AffectsNothing},
    {&Settings::useMagicWord, "UseMagicWord", "0", FieldKind::Flag, "useMagicWordCheck", nullptr, InputRule::Any, false,
     false, AffectsPrefix},
    {&Settings::interval, "Interval", "20000", FieldKind::Text, "intervalEdit", nullptr, InputRule::Digits, true, false,
     AffectsNothing},
    {&Settings::openDelay, "OpenDelay", "100000", FieldKind::Text, "openDelayEdit", nullptr, InputRule::Digits, true,
     false, AffectsNothing},
    {&Settings::redColour, "Red", "FF0000", FieldKind::Text, "redColourEdit", nullptr, InputRule::HexDigits, true,
     false, AffectsNothing},
    {&Settings::redGamma, "RedGamma", "1.0", FieldKind::Fraction, "redGammaEdit", nullptr, InputRule::Fraction, true,
     true, AffectsNothing},
    {&Settings::redAdjust, "RedAdjust", "1.0", FieldKind::Fraction, "redAdjustEdit", nullptr, InputRule::Fraction,
     true, true, AffectsNothing},
    {&Settings::redBlacklevel, "RedBlack", "1.0", FieldKind::Fraction, "redBlacklevelEdit", nullptr,
     InputRule::Fraction, true, true, AffectsNothing},
    {&Settings::blueColour, "Blue", "0000FF", FieldKind::Text, "blueColourEdit", nullptr, InputRule::HexDigits, true,
     false, AffectsNothing},
    {&Settings::blueGamma, "BlueGamma", "1.0", FieldKind::Fraction, "blueGammaEdit", nullptr, InputRule::Fraction,
     true, true, AffectsNothing},
    {&Settings::blueAdjust, "BlueAdjust", "1.0", FieldKind::Fraction, "blueAdjustEdit", nullptr, InputRule::Fraction,
     true, true, AffectsNothing},
    {&Settings::blueBlacklevel, "BlueBlack", "1.0", FieldKind::Fraction, "blueBlacklevelEdit", nullptr,
     InputRule::Fraction, true, true, AffectsNothing},
    {&Settings::greenColour, "Green", "00FF00", FieldKind::Text, "greenColourEdit", nullptr, InputRule::HexDigits,
     true, false, AffectsNothing},
    {&Settings::greenGamma, "GreenGamma", "1.0", FieldKind::Fraction, "greenGammaEdit", nullptr, InputRule::Fraction,
     true, true, AffectsNothing},
    {&Settings::greenAdjust, "GreenAdjust", "1.0", FieldKind::Fraction, "greenAdjustEdit", nullptr,
     InputRule::Fraction, true, true, AffectsNothing},
    {&Settings::greenBlacklevel, "GreenBlack", "1.0", FieldKind::Fraction, "greenBlacklevelEdit", nullptr,
     InputRule::Fraction, true, true, AffectsNothing},
    {&Settings::decimalSeparator, "DecimalSeparator", ".", FieldKind::Separator, "periodButton", "commaButton",
     InputRule::Any, false, false, AffectsNothing},
};

} // namespace

std::span<const Field> settingsFields()
{
    return Fields;
}

// The first-run values are read from the table once; every new record copies them, which only
// shares their text.
Settings::Settings() : Settings(firstRun()) {}

const Settings &Settings::firstRun()
{
    static const Settings values{FromTable{}};
    return values;
}

Settings::Settings(FromTable)
{
    for (const Field &field : Fields) {
        const QString value = QString::fromUtf8(field.firstRunValue);
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Value, QString>)
                    this->*member = value;
                else if constexpr (std::is_same_v<Value, int>)
                    this->*member = value.toInt();
                else if constexpr (std::is_same_v<Value, bool>)
                    this->*member = value == u'1';
                else
                    this->*member = value.front();
            },
            field.member);
    }
    separatorSelected = true;
}

QString fieldText(const Field &field, const QString &typed)
{
    return field.emptyMeansZero ? zeroIfEmpty(typed) : typed;
}

bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

QString singleLine(const QString &text)
{
    if (!holdsControlCharacter(text))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one line break
        const bool lineBreak = u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028
            || u == 0x2029;
        if (lineBreak)
            line.append(u' ');
        else if (!isControlCharacter(text.at(i)))
            line.append(text.at(i));
    }
    return line;
}

QString elided(const QString &text)
{
    constexpr qsizetype MaxQuoted = 80;
    if (text.size() <= MaxQuoted)
        return text;
    qsizetype cut = MaxQuoted;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never split a character in two
    return text.left(cut) + QChar(0x2026);
}

const QStringList &outputDeviceChoices()
{
    static const QStringList choices = {
        QStringLiteral("/dev/arduino"),   QStringLiteral("/dev/com1"),    QStringLiteral("/dev/com2"),
        QStringLiteral("/dev/com3"),      QStringLiteral("/dev/com4"),    QStringLiteral("/dev/com5"),
        QStringLiteral("/dev/com6"),      QStringLiteral("/dev/com7"),    QStringLiteral("/dev/com8"),
        QStringLiteral("/dev/spidev0.0"), QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyS0"),
        QStringLiteral("/dev/ttyUSB0"),   QStringLiteral("ALSA:default"),
        QStringLiteral("dd bs=1 > /dev/null 2>&1"), QString(),
    };
    return choices;
}

const QStringList &deviceTypeChoices()
{
    static const QStringList choices = {
        QStringLiteral("atmo"), QStringLiteral("dioder"),  QStringLiteral("ibelight"), QStringLiteral("karate"),
        QStringLiteral("lpd8806"), QStringLiteral("ltbl"), QStringLiteral("momo"),     QStringLiteral("popen"),
        QStringLiteral("sedu"), QStringLiteral("sound"),   QStringLiteral("ws2801"),
    };
    return choices;
}

const QStringList &baudrateChoices()
{
    static const QStringList choices = {
        QStringLiteral("110"),   QStringLiteral("150"),    QStringLiteral("300"),    QStringLiteral("1200"),
        QStringLiteral("2400"),  QStringLiteral("4800"),   QStringLiteral("9600"),   QStringLiteral("19200"),
        QStringLiteral("38400"), QStringLiteral("57600"),  QStringLiteral("115200"), QStringLiteral("230400"),
        QStringLiteral("460800"), QStringLiteral("921600"),
    };
    return choices;
}

} // namespace Tessaro
