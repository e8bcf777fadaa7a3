/*
 * Describes the kinds of device from constant tables: which keys a type reads, which it must have
 * and what to tell the user. Lookups compare names exactly and return pointers or spans into the
 * tables, which stay valid as long as the program runs. Two functions build on the type lookup:
 * one lists the keys worth offering for a block, the other clears settings the chosen type would
 * not read. Both treat an unknown type and a type with an empty key list alike, as one whose keys
 * are not judged, so nothing is held back or cleared for it.
 */
#include "devicetypes.h"

#include <QCoreApplication>

#include <algorithm>

namespace Tessaro {

namespace {

// The words DeviceType::uses() looks through. A word left out of a type's list is not merely
// missing from the offer: withoutUnusedDeviceKeys() clears the text field that writes it. This
// list has no rate, since popen runs a command instead of opening a port with a speed.
constexpr const char *PopenKeys[] = {"name",  "type",           "output",         "channels", "interval",
                                     "debug", "delayafteropen", "threadpriority", "allowsync"};
constexpr const char *SerialKeys[] = {"name",  "type",           "output",         "channels",  "interval", "rate",
                                      "debug", "delayafteropen", "threadpriority", "allowsync"};
// The only list with prefix, postfix, bits and max; the types that share SerialKeys have a fixed
// header or take none from the file.
constexpr const char *MomoKeys[] = {"name",      "type",           "output",         "channels",  "interval",
                                    "rate",      "debug",          "delayafteropen", "threadpriority",
                                    "allowsync", "prefix",         "postfix",        "bits",      "max"};
constexpr const char *AmbioderKeys[] = {"name",  "type",           "output",         "channels",  "interval", "rate",
                                        "debug", "delayafteropen", "threadpriority", "allowsync", "precision"};
// Unlike the serial lists this one has no delayafteropen, so a value left there is cleared when an
// SPI type is picked.
constexpr const char *SpiKeys[] = {"name",  "type",           "output",   "channels", "interval",
                                   "rate",  "debug",          "threadpriority", "allowsync"};

// Each word of a required list must also stand in the used list of the types that name it, or the
// key would be demanded and cleared at once. The type key is in none of them, because the type is
// what selects the row.
constexpr const char *PopenRequired[] = {"name", "output", "channels", "interval"};
constexpr const char *SerialRequired[] = {"name", "output", "channels", "rate", "interval"};
constexpr const char *AmbioderRequired[] = {"name", "output", "channels", "rate", "interval", "precision"};

// The three flags are serial, needsOptionalLibrary and offered, in that order. Rows that are
// offered come first, in alphabetical order, and the others follow, as deviceTypes() promises. The
// rows with empty key lists are those that need an optional library; empty means not judged here,
// not that the type reads no keys. lpd8806 and ws2801 share SerialRequired because they need a
// rate too, but their serial flag is false since that rate is an SPI clock. The hints are only
// marked for translation here.
const DeviceType Types[] = {
    {"atmo", true, false, true, SerialKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "An AtmoLight controller on a serial port; its header is fixed.")},
    {"dioder", true, false, true, SerialKeys, SerialRequired, QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "An IKEA Dioder with its serial controller.")},
    {"ibelight", false, true, true, {}, {},
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "An iBeLight USB controller; only a daemon built with the ibelight library runs it.")},
    {"karate", true, false, true, SerialKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A Karatelight controller on a serial port; its header is fixed.")},
    {"lpd8806", false, false, true, SpiKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "An LPD8806 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.")},
    {"ltbl", true, false, true, SerialKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A serial controller speaking the LTBL protocol; its header is fixed.")},
    {"momo", true, false, true, MomoKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A serial controller that takes a header (Prefix) and one byte per channel, as Arduino-based Adalight "
     "sketches do.")},
    {"popen", false, false, true, PopenKeys, PopenRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "Runs Output Device as a command and writes the channel values to it, one line per frame.")},
    {"sedu", true, false, true, SerialKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A SEDU controller on a serial port; its header is fixed.")},
    {"sound", false, true, true, {}, {},
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "Drives a sound card instead of lights; only a daemon built with the sound library runs it.")},
    {"ws2801", false, false, true, SpiKeys, SerialRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A WS2801 strip on an SPI port (Output Device /dev/spidev…); Baudrate is the SPI clock in Hz.")},
    {"ambioder", true, false, false, AmbioderKeys, AmbioderRequired,
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "An Ambioder controller on a serial port, with a precision of 15 to 255.")},
    {"lightpack", false, true, false, {}, {},
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "A Lightpack USB controller; only a daemon built with the lightpack library runs it.")},
    {"ola", false, true, false, {}, {},
     QT_TRANSLATE_NOOP("Tessaro::DeviceTypes", "The Open Lighting Architecture; only a daemon built with the ola library runs it.")},
};

// The order here is the order in which keysToOffer() lists them. The last five, from period to
// address, are in no type's used list, so they are offered only for a type that is not judged key
// by key or when the block already holds them.
constexpr DeviceKey Keys[] = {
    {"name", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The device's name: its first word. The lights' colour lines name it.")},
    {"type", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The kind of controller: momo, popen, ws2801, …")},
    {"output", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The port the device is on (/dev/ttyUSB0), or the command a popen device runs.")},
    {"channels", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "How many channels the device drives, three for each RGB LED; the lights' colour lines name channels 1 up to it.")},
    {"rate", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The serial port's baud rate, or an SPI port's clock in Hz.")},
    {"interval", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "Microseconds between frames: 20000 is 50 frames a second.")},
    {"prefix", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "Hex bytes sent before each frame, separated by blanks (41 64 61 …).")},
    {"postfix", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "Hex bytes sent after each frame, separated by blanks.")},
    {"bits", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "Bits per channel, up to 32: 12 sends a full channel as 4095. Not together with max.")},
    {"max", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The value the device takes for a full channel. Not together with bits.")},
    {"precision", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "An Ambioder's precision, 15 to 255.")},
    {"debug", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "on: the daemon logs every frame it sends (off when not set).")},
    {"delayafteropen", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "Microseconds to wait after opening the port, for a controller that restarts when it is opened.")},
    {"threadpriority", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The real-time priority of the device's thread, 1 to 99; blank for the normal one.")},
    {"allowsync", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "on: a client's sync command sends the frame at once, instead of the device's own interval.")},
    {"period", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The device's own period, where its type reads one.")},
    {"latency", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "The device's latency in seconds, a fraction above 0, where its type reads one.")},
    {"serial", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "A USB controller's serial number, to pick one of several.")},
    {"bus", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "A USB controller's bus, 0 to 255.")},
    {"address", QT_TRANSLATE_NOOP("Tessaro::DeviceKeys", "A USB controller's address on its bus, 0 to 255.")},
};

} // namespace

std::span<const DeviceKey> deviceKeys()
{
    return Keys;
}

// Goes through the table first and the block second, so known keys keep the table's order wherever
// they stand in the block. For a popen block holding rate and foo, rate appears between channels
// and interval although popen does not use it, and foo comes last.
QList<QByteArray> keysToOffer(const QByteArray &type, const QList<QByteArray> &keysHeld)
{
    const DeviceType *row = deviceType(type);
    QList<QByteArray> keys;
    for (const DeviceKey &key : Keys) {
        // The empty list has to be tested before uses(), which would answer false for every key of
        // such a type.
        if (!row || row->keysUsed.empty() || row->uses(key.key) || keysHeld.contains(key.key))
            keys << QByteArray(key.key);
    }
    // What remains are words the table does not know, in the block's order. The test against the
    // growing list also keeps a key held twice from being listed twice.
    for (const QByteArray &held : keysHeld) {
        if (!keys.contains(held))
            keys << held;
    }
    return keys;
}

QString DeviceType::hintText() const
{
    // Translated at each call, so the text follows the translator installed at that moment; the
    // context must match the one in the table's markers.
    return QCoreApplication::translate("Tessaro::DeviceTypes", hint);
}

// False for every key when the list is empty, so callers check for that case first. Upper and
// lower case differ: Rate does not match rate.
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
    // Types is a plain array, so the iterator found is already the pointer to the row.
    const auto found =
        std::find_if(std::begin(Types), std::end(Types), [name](const DeviceType &type) { return name == type.name; });
    return found == std::end(Types) ? nullptr : found;
}

// Works on a copy and leaves the given record alone. Names are appended to cleared, which is not
// emptied first and must not be null when there is something to clear.
Settings withoutUnusedDeviceKeys(const Settings &settings, QStringList *cleared)
{
    Settings kept = settings;
    const DeviceType *type = deviceType(settings.deviceType.toUtf8());
    if (!type || type->keysUsed.empty())
        return kept; // a type the daemon does not judge key by key
    // Only fields written to the device block are looked at. With type popen, a filled text field
    // whose daemonKey is rate is emptied and rate is added to cleared.
    for (const Field &field : settingsFields()) {
        if (!field.daemonBlock || qstrcmp(field.daemonBlock, "device") != 0 || type->uses(field.daemonKey))
            continue;
        // The member is a variant of pointers to members, and only the text ones can be blanked
        // here. Fields of another kind stay as they are, and a text that was already empty is not
        // reported.
        auto *text = std::get_if<QString Settings::*>(&field.member);
        if (text && !(kept.**text).isEmpty()) {
            (kept.**text).clear();
            *cleared << QLatin1String(field.daemonKey);
        }
    }
    // Has to come after the loop, which may just have emptied the prefix.
    if (kept.prefix.isEmpty())
        kept.useMagicWord = false; // the word would make the prefix again
    return kept;
}

} // namespace Tessaro
