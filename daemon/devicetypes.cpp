#include "devicetypes.h"

#include <algorithm>

namespace Tessaro {

namespace {

constexpr const char *PopenKeys[] = {"name",  "type",           "output",         "channels", "interval",
                                     "debug", "delayafteropen", "threadpriority", "allowsync"};
constexpr const char *SerialKeys[] = {"name",  "type",           "output",         "channels",  "interval", "rate",
                                      "debug", "delayafteropen", "threadpriority", "allowsync"};
constexpr const char *MomoKeys[] = {"name",      "type",           "output",         "channels",  "interval",
                                    "rate",      "debug",          "delayafteropen", "threadpriority",
                                    "allowsync", "prefix",         "postfix",        "bits",      "max"};
constexpr const char *AmbioderKeys[] = {"name",  "type",           "output",         "channels",  "interval", "rate",
                                        "debug", "delayafteropen", "threadpriority", "allowsync", "precision"};
constexpr const char *SpiKeys[] = {"name",  "type",           "output",   "channels", "interval",
                                   "rate",  "debug",          "threadpriority", "allowsync"};

constexpr const char *PopenRequired[] = {"name", "output", "channels", "interval"};
constexpr const char *SerialRequired[] = {"name", "output", "channels", "rate", "interval"};
constexpr const char *AmbioderRequired[] = {"name", "output", "channels", "rate", "interval", "precision"};

const DeviceType Types[] = {
    {"atmo", true, false, true, SerialKeys, SerialRequired,
     "An AtmoLight controller on a serial port; its header is fixed."},
    {"dioder", true, false, true, SerialKeys, SerialRequired, "An IKEA Dioder with its serial controller."},
    {"ibelight", false, true, true, {}, {},
     "An iBeLight USB controller; only a daemon built with the ibelight library runs it."},
    {"karate", true, false, true, SerialKeys, SerialRequired,
     "A Karatelight controller on a serial port; its header is fixed."},
    {"lpd8806", false, false, true, SpiKeys, SerialRequired,
     "An LPD8806 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz."},
    {"ltbl", true, false, true, SerialKeys, SerialRequired,
     "A serial controller speaking the LTBL protocol; its header is fixed."},
    {"momo", true, false, true, MomoKeys, SerialRequired,
     "A serial controller that takes a header (Prefix) and one byte per channel, as Arduino-based Adalight "
     "sketches do."},
    {"popen", false, false, true, PopenKeys, PopenRequired,
     "Runs Output Device as a command and writes the channel values to it, one line per frame."},
    {"sedu", true, false, true, SerialKeys, SerialRequired,
     "A SEDU controller on a serial port; its header is fixed."},
    {"sound", false, true, true, {}, {},
     "Drives a sound card instead of lights; only a daemon built with the sound library runs it."},
    {"ws2801", false, false, true, SpiKeys, SerialRequired,
     "A WS2801 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz."},
    {"ambioder", true, false, false, AmbioderKeys, AmbioderRequired,
     "An Ambioder controller on a serial port, with a precision of 15 to 255."},
    {"lightpack", false, true, false, {}, {},
     "A Lightpack USB controller; only a daemon built with the lightpack library runs it."},
    {"ola", false, true, false, {}, {},
     "The Open Lighting Architecture; only a daemon built with the ola library runs it."},
};

} // namespace

bool DeviceType::uses(QByteArrayView key) const
{
    return std::any_of(keysUsed.begin(), keysUsed.end(), [key](const char *used) { return key == used; });
}

std::span<const DeviceType> deviceTypes()
{
    return Types;
}

const DeviceType *deviceType(QByteArrayView name)
{
    const auto found =
        std::find_if(std::begin(Types), std::end(Types), [name](const DeviceType &type) { return name == type.name; });
    return found == std::end(Types) ? nullptr : found;
}

Settings withoutUnusedDeviceKeys(const Settings &settings, QStringList *cleared)
{
    Settings kept = settings;
    const DeviceType *type = deviceType(settings.deviceType.toUtf8());
    if (!type || type->keysUsed.empty())
        return kept; // a type the daemon does not judge key by key
    for (const Field &field : settingsFields()) {
        if (!field.daemonBlock || qstrcmp(field.daemonBlock, "device") != 0 || type->uses(field.daemonKey))
            continue;
        auto *text = std::get_if<QString Settings::*>(&field.member);
        if (text && !(kept.**text).isEmpty()) {
            (kept.**text).clear();
            *cleared << QLatin1String(field.daemonKey);
        }
    }
    if (kept.prefix.isEmpty())
        kept.useMagicWord = false; // the word would make the prefix again
    return kept;
}

} // namespace Tessaro
