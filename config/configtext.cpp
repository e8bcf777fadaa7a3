#include "configtext.h"

#include "atomicfile.h"
#include "decimal.h"
#include "ledcount.h"
#include "lightlist.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Tessaro {

namespace {

constexpr int DeviceKeyWidth = 16;
// A [light] section with long scan values and a short device name stays below this.
constexpr qsizetype BytesPerLightEstimate = 160;

void appendLine(QByteArray &out, const char *line)
{
    out.append(line).append('\n');
}

void appendInt(QByteArray &out, long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

// A [device] or [color] line: the key padded to 16 columns, then the value as it stands.
void appendKeyed(QByteArray &out, const char *key, const QByteArray &value)
{
    const auto length = qsizetype(std::strlen(key));
    out.append(key).append(DeviceKeyWidth - length, ' ').append(value).append('\n');
}

// Device lines whose value is empty or blank are left out: the daemon refuses a key without a
// value and would not start.
void appendDeviceLine(QByteArray &out, const char *key, const QString &value)
{
    if (!value.trimmed().isEmpty())
        appendKeyed(out, key, value.toUtf8());
}

struct Colour
{
    const char *name;
    const QString &rgb, &adjust, &blacklevel, &gamma;
};

// Green and blue leave out every calibration line whose value is exactly 1; red writes all three.
Expected<QByteArray> colourSection(const Colour &colour, bool omitOnes, QChar separator)
{
    QByteArray out;
    appendLine(out, "[color]");
    appendKeyed(out, "name", colour.name);
    appendKeyed(out, "rgb", colour.rgb.toUtf8());
    const std::pair<const char *, const QString *> lines[] = {
        {"adjust", &colour.adjust}, {"blacklevel", &colour.blacklevel}, {"gamma", &colour.gamma}};
    for (const auto &[key, text] : lines) {
        if (omitOnes) {
            const auto value = readFloat(*text, separator);
            if (!value)
                return Failure{value.error()};
            if (*value == 1.0)
                continue;
        }
        appendKeyed(out, key, text->toUtf8());
    }
    out.append('\n');
    return out;
}

} // namespace

void appendNumber(QByteArray &out, double value, char separator)
{
    // Scan values are whole tenths; write them from the integer count of tenths, which gives the
    // same text as the general 15-digit form without its cost.
    const double tenths = std::nearbyint(value * 10.0);
    if (std::isfinite(value) && std::fabs(tenths) < 1e14 && tenths / 10.0 == value) {
        auto n = static_cast<long long>(tenths);
        if (n < 0) {
            out.append('-');
            n = -n;
        }
        appendInt(out, n / 10);
        if (n % 10 != 0)
            out.append(separator).append(char('0' + n % 10));
        return;
    }
    if (std::isnan(value)) {
        out.append("Nan");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Inf" : "Inf");
        return;
    }
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%.15g", value);
    for (int i = 0; i < length; ++i)
        out.append(text[i] == '.' ? separator : text[i]);
}

Expected<QByteArray> buildConfigText(const Settings &s, QChar separator, const QDateTime &now)
{
    // Every fallible step runs before anything is kept, in the order the messages must follow.
    const auto red = colourSection({"red", s.defineRed, s.RedAdjust, s.RedBlacklevel, s.RedGamma}, false, separator);
    const auto green = colourSection(
        {"green", s.defineGreen, s.GreenAdjust, s.GreenBlacklevel, s.GreenGamma}, true, separator);
    if (!green)
        return Failure{green.error()};
    const auto blue =
        colourSection({"blue", s.defineBlue, s.BlueAdjust, s.BlueBlacklevel, s.BlueGamma}, true, separator);
    if (!blue)
        return Failure{blue.error()};
    const auto lights = BuildLightList(s, separator);
    if (!lights)
        return Failure{lights.error()};

    const int total = ledTotal(s);
    const QByteArray deviceName = s.DeviceName.toUtf8();
    QByteArray out;
    out.reserve(2048 + total * (BytesPerLightEstimate + 3 * deviceName.size()));

    appendLine(out, "# config file created with Tessaro v.1.0");
    appendLine(out, "# Made with Tessaro, the LED layout tool of the Tessaro developers");
    appendLine(out, "# Orientation naming as seen from the REAR of the TV");
    out.append("# Date: ").append(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1()).append('\n');
    out.append('\n');
    appendLine(out, "[global]");
    appendLine(out, "interface 127.0.0.1");
    appendLine(out, "port      19333");
    out.append('\n');
    appendLine(out, "[device]");
    appendDeviceLine(out, "name", s.DeviceName);
    appendDeviceLine(out, "type", s.OutputDeviceType);
    appendDeviceLine(out, "output", s.OutputDevice);
    appendKeyed(out, "channels", QByteArray::number(total * ChannelsPerLED));
    appendDeviceLine(out, "prefix", s.Prefix);
    appendDeviceLine(out, "interval", s.Interval);
    appendDeviceLine(out, "rate", s.OutputDeviceBaudrate);
    appendKeyed(out, "debug", s.EnableDebugging ? "on" : "off");
    appendDeviceLine(out, "delayafteropen", s.OpenDelay);
    appendDeviceLine(out, "threadpriority", s.Threadpriority);
    out.append('\n');
    out.append(*red).append(*green).append(*blue);

    const char sep = char(separator.unicode());
    const QByteArray redPrefix = "color red " + deviceName + ' ';
    const QByteArray greenPrefix = "color green " + deviceName + ' ';
    const QByteArray bluePrefix = "color blue " + deviceName + ' ';
    long long channel = 1;
    for (const LightBlock &block : *lights) {
        appendLine(out, block.comment);
        out.append('\n');
        for (const LightEntry &light : block.lights) {
            out.append("[light]\nname ").append(light.side);
            appendInt(out, light.number);
            out.append('\n').append(redPrefix);
            appendInt(out, channel);
            out.append('\n').append(greenPrefix);
            appendInt(out, channel + 1);
            out.append('\n').append(bluePrefix);
            appendInt(out, channel + 2);
            out.append("\nhscan ");
            appendNumber(out, light.hscan[0], sep);
            out.append(' ');
            appendNumber(out, light.hscan[1], sep);
            out.append("\nvscan ");
            appendNumber(out, light.vscan[0], sep);
            out.append(' ');
            appendNumber(out, light.vscan[1], sep);
            out.append("\n\n");
            channel += ChannelsPerLED;
        }
    }
    return out;
}

Status writeConfigFile(const QString &path, const QByteArray &text)
{
    return writeFileAtomically(path, text);
}

} // namespace Tessaro
