/*
 * Holds the table that ties each listed setting to its stored key, first-run text, kind and daemon
 * line, and the functions that work from it. New records copy a single set of values built from
 * that table, and daemon keys find their member through the same rows. Other functions derive LED
 * totals and strip offsets from the count fields, or clean and check text before it enters a
 * record. The setters for daemon keys change the record only when they return true.
 */
#include "settings.h"

#include "daemonnumbers.h"
#include "decimal.h"

#include <algorithm>

namespace Tessaro {

namespace {

// The first-run values, stored keys, names and configuration lines of every setting. A new
// setting is one row here and one in the window's binding of its control.
const Field Fields[] = {
    {&Settings::clockwise, "Clockwise", "0", FieldKind::Flag, QT_TRANSLATE_NOOP("Tessaro::Fields", "Orientation"), nullptr, nullptr, false, false},
    {&Settings::depthColumns, "LEDDepth_Columns", "5", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "LED Block Depth Columns"), nullptr,
     nullptr, true, false},
    {&Settings::depthRows, "LEDDepth_Rows", "5", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "LED Block Depth Rows"), nullptr, nullptr, true,
     false},
    {&Settings::ledsTop, "LEDs_Top", "16", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Top Row LEDs"), nullptr, nullptr, true, false},
    {&Settings::ledsLeft, "LEDs_Left", "9", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Left Col LEDs"), nullptr, nullptr, true, false},
    {&Settings::ledsRight, "LEDs_Right", "9", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Right Col LEDs"), nullptr, nullptr, true, false},
    {&Settings::ledsBottomLeft, "LEDs_BottomLeft", "8", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Bottom Left LEDs"), nullptr, nullptr,
     true, false},
    {&Settings::bottomCenterPadding, "LEDs_BottomCenter", "0", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Bottom Center Padding"),
     nullptr, nullptr, true, false},
    {&Settings::ledsBottomRight, "LEDs_BottomRight", "8", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Bottom Right LEDs"), nullptr,
     nullptr, true, false},
    {&Settings::cornerPaddingColumns, "Corner_Columns", "0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Corner Padding Columns"), nullptr,
     nullptr, true, false},
    {&Settings::cornerPaddingRows, "Corner_Rows", "0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Corner Padding Rows"), nullptr, nullptr,
     true, false},
    // The two margins keep the keys of the files people have: Margin_Left holds the left and right
    // margin, and Margin_Right, despite its name, the top and bottom one.
    {&Settings::borderMarginLeftRight, "Margin_Left", "0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Border Margin Left/Right"), nullptr,
     nullptr, true, false},
    {&Settings::borderMarginTopBottom, "Margin_Right", "0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Border Margin Top/Bottom"), nullptr,
     nullptr, true, false},
    {&Settings::deviceName, "Name", "AmbiLight", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Name"), "device", "name", false, false, 1},
    {&Settings::debugging, "EnableDebugging", "0", FieldKind::Flag, QT_TRANSLATE_NOOP("Tessaro::Fields", "Enable Debugging"), "device", "debug", false,
     false, 7},
    {&Settings::outputDevice, "OutputDevice", "/dev/ttyACM0", FieldKind::Choice, QT_TRANSLATE_NOOP("Tessaro::Fields", "Output Device"), "device", "output",
     false, false, 3},
    {&Settings::deviceType, "DeviceType", "momo", FieldKind::Choice, QT_TRANSLATE_NOOP("Tessaro::Fields", "Type"), "device", "type", false, false, 2},
    {&Settings::baudrate, "Baudrate", "115200", FieldKind::Choice, QT_TRANSLATE_NOOP("Tessaro::Fields", "Baudrate"), "device", "rate", false, false, 6},
    {&Settings::threadPriority, "ThreadPriority", "", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Thread Priority"), "device", "threadpriority",
     false, false, 9},
    {&Settings::prefix, "Prefix", "41 64 61 00 18 4D", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Prefix"), "device", "prefix", false, false, 4},
    {&Settings::magicWord, "MagicWord", "Ada", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Magic Word"), nullptr, nullptr, false, false},
    {&Settings::useMagicWord, "UseMagicWord", "0", FieldKind::Flag, QT_TRANSLATE_NOOP("Tessaro::Fields", "Use Magic Word"), nullptr, nullptr, false, false},
    {&Settings::interval, "Interval", "20000", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Interval"), "device", "interval", false, false, 5},
    {&Settings::openDelay, "OpenDelay", "100000", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Open delay"), "device", "delayafteropen", false,
     false, 8},
    {&Settings::redColour, "Red", "FF0000", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Red"), "red", "rgb", true, false, 1},
    {&Settings::redGamma, "RedGamma", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Red Gamma"), "red", "gamma", true, true, 4},
    {&Settings::redAdjust, "RedAdjust", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Red Adjust"), "red", "adjust", true, true, 2},
    {&Settings::redBlacklevel, "RedBlack", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Red Blacklevel"), "red", "blacklevel", true,
     true, 3},
    {&Settings::blueColour, "Blue", "0000FF", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Blue"), "blue", "rgb", true, false, 1},
    {&Settings::blueGamma, "BlueGamma", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Blue Gamma"), "blue", "gamma", true, true, 4},
    {&Settings::blueAdjust, "BlueAdjust", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Blue Adjust"), "blue", "adjust", true, true, 2},
    {&Settings::blueBlacklevel, "BlueBlack", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Blue Blacklevel"), "blue", "blacklevel", true,
     true, 3},
    {&Settings::greenColour, "Green", "00FF00", FieldKind::Text, QT_TRANSLATE_NOOP("Tessaro::Fields", "Green"), "green", "rgb", true, false, 1},
    {&Settings::greenGamma, "GreenGamma", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Green Gamma"), "green", "gamma", true, true, 4},
    {&Settings::greenAdjust, "GreenAdjust", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Green Adjust"), "green", "adjust", true,
     true, 2},
    {&Settings::greenBlacklevel, "GreenBlack", "1.0", FieldKind::Fraction, QT_TRANSLATE_NOOP("Tessaro::Fields", "Green Blacklevel"), "green", "blacklevel",
     true, true, 3},
    {&Settings::decimalSeparator, "DecimalSeparator", ".", FieldKind::Separator, QT_TRANSLATE_NOOP("Tessaro::Fields", "Decimal Separator"), nullptr, nullptr,
     false, false},
    {&Settings::channelOrder, "ChannelOrder", "RGB", FieldKind::Choice, QT_TRANSLATE_NOOP("Tessaro::Fields", "Channel Order"), nullptr, nullptr,
     false, false},
    {&Settings::startOffset, "StartOffset", "0", FieldKind::WholeNumber, QT_TRANSLATE_NOOP("Tessaro::Fields", "Start offset"), nullptr, nullptr, true, false},
};

} // namespace

// The span covers a table of static duration, so pointers to its rows stay valid while the program
// runs. The rows come in table order.
std::span<const Field> settingsFields()
{
    return Fields;
}

// Looks the field up by its member, not by its key or name, and returns flags joined bitwise, so a
// caller has to test single bits. A new setting that changes the preview, the counts or the prefix
// needs a row in the effects table as well, or it is reported as AffectsNothing.
unsigned char affectsOf(const Field &field)
{
    constexpr unsigned char Layout = AffectsPreview;
    constexpr unsigned char Count = AffectsCounts | AffectsPreview;
    // Every field that changes more than its own value; the rest change nothing else. The magic
    // word alone leaves the prefix as it is, until the counts or the tick change.
    static const std::pair<FieldMember, unsigned char> effects[] = {
        {&Settings::clockwise, AffectsPreview | AffectsDirection},
        {&Settings::depthColumns, Layout},
        {&Settings::depthRows, Layout},
        {&Settings::ledsTop, Count},
        {&Settings::ledsLeft, Count},
        {&Settings::ledsRight, Count},
        {&Settings::ledsBottomLeft, Count},
        {&Settings::bottomCenterPadding, Count},
        {&Settings::ledsBottomRight, Count},
        {&Settings::cornerPaddingColumns, Layout},
        {&Settings::cornerPaddingRows, Layout},
        {&Settings::borderMarginLeftRight, Layout},
        {&Settings::borderMarginTopBottom, Layout},
        {&Settings::useMagicWord, AffectsPrefix},
        {&Settings::channelOrder, Layout},
        {&Settings::startOffset, Layout},
    };
    for (const auto &[member, affects] : effects) {
        // Two members are equal only when they have the same type and point to the same member of
        // Settings.
        if (member == field.member)
            return affects;
    }
    return AffectsNothing;
}

// Gives the positions of red, green and blue, in that order, within the text: "GRB" gives {1, 0,
// 2}. Case and outer blanks do not matter. A text that is not an arrangement of the three letters
// counts as RGB.
std::array<int, 3> channelPlaces(const QString &order)
{
    const QString upper = order.trimmed().toUpper();
    const std::array<int, 3> places{int(upper.indexOf(u'R')), int(upper.indexOf(u'G')), int(upper.indexOf(u'B'))};
    // Length three with all three letters found proves that each occurs exactly once. "RRB" fails
    // because G is missing, and "RGBW" fails on its length.
    if (upper.size() != 3 || std::find(places.begin(), places.end(), -1) != places.end())
        return {0, 1, 2};
    return places;
}

// These are the six arrangements of the letters, each of which channelPlaces accepts as it stands.
const QStringList &channelOrderChoices()
{
    static const QStringList choices = {QStringLiteral("RGB"), QStringLiteral("RBG"), QStringLiteral("GRB"),
                                        QStringLiteral("GBR"), QStringLiteral("BRG"), QStringLiteral("BGR")};
    return choices;
}

// Each count passes through clampSpin by itself, so the total afterwards can differ from the total
// of the counts given. The start offset is left as it was; startOffsetInForce fits it to the new
// total.
void applyLedCounts(Settings &settings, const LedCounts &counts)
{
    settings.ledsTop = clampSpin(counts.top);
    settings.ledsLeft = clampSpin(counts.left);
    settings.ledsRight = clampSpin(counts.right);
    settings.ledsBottomLeft = clampSpin(counts.bottomLeft);
    settings.bottomCenterPadding = clampSpin(counts.gap);
    settings.ledsBottomRight = clampSpin(counts.bottomRight);
}

// The gap in the bottom row holds no LEDs, so bottomCenterPadding is left out. The first-run
// counts give 16 + 9 + 9 + 8 + 8 = 50.
int fieldsLedTotal(const Settings &s)
{
    return s.ledsTop + s.ledsLeft + s.ledsRight + s.ledsBottomLeft + s.ledsBottomRight;
}

// The stored offset may exceed the ring after the counts shrink, so it is wrapped here and the
// stored value is kept. With 50 LEDs an offset of 53 acts as 3.
int startOffsetInForce(const Settings &s)
{
    const int total = fieldsLedTotal(s);
    // Without LEDs there is nothing to shift, and the remainder would divide by zero.
    return total > 0 ? s.startOffset % total : 0;
}

// Clockwise (rear view) the ring runs from the gap to the bottom left corner, up the left side,
// along the top and down the right side; counter-clockwise the other way round.
int startOffsetAt(const Settings &s, StripStart start)
{
    // Each result is the number of LEDs passed between the gap and the chosen corner. With the
    // first-run counts the clockwise corners lie at 8, 17, 33 and 42.
    const int L = s.ledsLeft, R = s.ledsRight, T = s.ledsTop;
    if (s.clockwise) {
        const int BL = s.ledsBottomLeft;
        switch (start) {
        case StripStart::Gap:
            return 0;
        case StripStart::BottomLeft:
            return BL;
        case StripStart::TopLeft:
            return BL + L;
        case StripStart::TopRight:
            return BL + L + T;
        case StripStart::BottomRight:
            return BL + L + T + R;
        }
    }
    // Counter-clockwise the bottom right half comes first. The half passed last is never added,
    // here the bottom left one; when it is empty, the last corner's offset equals the total, which
    // startOffsetInForce turns into 0.
    const int BR = s.ledsBottomRight;
    switch (start) {
    case StripStart::Gap:
        return 0;
    case StripStart::BottomRight:
        return BR;
    case StripStart::TopRight:
        return BR + R;
    case StripStart::TopLeft:
        return BR + R + T;
    case StripStart::BottomLeft:
        return BR + R + T + L;
    }
    // Reached only by a value that is none of the listed starts, in either direction, since the
    // clockwise switch falls through to the second one.
    return 0;
}

// The start offset counts along the whole ring rather than one side, so it has a limit of its own.
int wholeNumberMaximum(const Field &field)
{
    return field.member == FieldMember(&Settings::startOffset) ? StartOffsetMaximum : SpinMaximum;
}

// Finds the row for a daemon line by exact, case-sensitive match of block and key: "device" and
// "rate" give the baud rate. The result is null when no row has that pair, so callers must test
// it.
const Field *daemonField(QByteArrayView block, QByteArrayView key)
{
    const auto found = std::find_if(std::begin(Fields), std::end(Fields), [&](const Field &field) {
        // Rows without a daemon line have a null block, and this test keeps them out of the
        // comparisons.
        return field.daemonBlock && block == field.daemonBlock && key == field.daemonKey;
    });
    return found == std::end(Fields) ? nullptr : found;
}

// The first-run values are read from the table once; every new record copies them, which only
// shares their text.
Settings::Settings() : Settings(firstRun()) {}

// The record is built on the first call and then shared. It has to use the FromTable constructor,
// because the default constructor copies from this function and would call it again while the
// static is still being built.
const Settings &Settings::firstRun()
{
    static const Settings values{FromTable{}};
    return values;
}

// Fills every member that has a row in the table. Members without one, such as daemonInterface and
// daemonPort, are not set from it.
Settings::Settings(FromTable)
{
    for (const Field &field : Fields) {
        const QString value = QString::fromUtf8(field.firstRunValue);
        // The member's type, not the row's FieldKind, decides how the text is converted. A flag is
        // true only for exactly "1", and text that is no number gives 0 for an int. The last
        // branch takes the first character, so the row of the decimal separator must never have an
        // empty first-run value.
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

// Whether an emptied field becomes "0" is decided by its row; any other text passes unchanged,
// even if it is no valid number.
QString fieldText(const Field &field, const QString &typed)
{
    return field.emptyMeansZero ? zeroIfEmpty(typed) : typed;
}

// Covers the ASCII controls including tab, DEL and the range up to U+009F, and the Unicode line
// and paragraph separators. An ordinary space is not among them.
bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

// Makes text fit on one line: a line break becomes a space and other control characters vanish, so
// "a\r\nb" gives "a b" but "a\tb" gives "ab". The result never holds a control character, so it
// passes holdsControlCharacter.
QString singleLine(const QString &text)
{
    if (!holdsControlCharacter(text))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Only the CR is skipped; the LF after it adds the space on the next round. A CR on its
        // own counts as a break.
        if (u == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one line break
        const bool lineBreak = u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028
            || u == 0x2029;
        // Line breaks are control characters too, so they must be tested first or they would be
        // dropped and the words around them joined.
        if (lineBreak)
            line.append(u' ');
        else if (!isControlCharacter(text.at(i)))
            line.append(text.at(i));
    }
    return line;
}

// The list is built once and returned by reference. It contains the first-run device, so a new
// record starts on one of its entries.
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

// Kept as text in rising order, the same form in which the table holds the first-run rate,
// "115200".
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

// Sets one value of the daemon's device block from its key. An unknown key or a control character
// inside the value returns false and leaves the record untouched. Trimming comes first, so a line
// break at the end of the value does no harm.
bool setDeviceKey(Settings &settings, QByteArrayView key, const QString &value)
{
    const Field *field = daemonField("device", key);
    const QString text = value.trimmed();
    if (!field || holdsControlCharacter(text))
        return false;
    // A flag follows the daemon's own reading: "on" and "2" are true, while "off", "On" and an
    // empty value are false without being an error. The temporary UTF-8 bytes live until the
    // statement ends, long enough for the view readSwitch takes.
    if (auto *flag = std::get_if<bool Settings::*>(&field->member))
        settings.**flag = readSwitch(text.toUtf8());
    else if (auto *member = std::get_if<QString Settings::*>(&field->member))
        settings.**member = text;
    else
        return false;
    if (key == "prefix")
        settings.useMagicWord = false; // the prefix typed, not the word's
    return true;
}

// Handles the two keys that have no row in the table. As in setDeviceKey, false means that nothing
// was changed, whether the key is unknown or the value is refused.
bool setGlobalKey(Settings &settings, QByteArrayView key, const QString &value)
{
    const QString text = value.trimmed();
    if (holdsControlCharacter(text))
        return false;
    if (key == "interface") {
        // White space inside the value would split it into several words when the daemon reads the
        // line. An empty value is accepted.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
            return false;
        settings.daemonInterface = text;
        return true;
    }
    if (key == "port") {
        // Digits only, as the daemon reads a port: no sign, no blank, nothing after.
        const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        // The length is tested before the conversion, so toInt sees at most 99999 and cannot
        // overflow. "65535" and "00080" pass, "70000" and "000080" do not, and an empty text is
        // allowed.
        if (!digits || (!text.isEmpty() && (text.size() > 5 || text.toInt() > 65535)))
            return false;
        settings.daemonPort = text;
        return true;
    }
    return false;
}

} // namespace Tessaro
