/*
 * Counts the LEDs and device channels a record takes and builds the header bytes that announce an
 * LED count. A record with its own layout is counted from that file's light blocks and colour
 * lines, otherwise the fields decide.
 */
#include "ledcount.h"

#include "configfile.h"
#include "daemonnumbers.h"
#include "striplights.h"

#include <QSet>

#include <algorithm>

namespace Tessaro {

int ledTotal(const Settings &settings)
{
    if (settings.ownLayout)
        return int(settings.ownLayout->blocksOf(ConfigSection::Light).size());
    return fieldsLedTotal(settings);
}

int darkLedTotal(const Settings &settings)
{
    return settings.ownLayout && settings.strip ? darkLeds(*settings.strip) : 0;
}

qsizetype channelsInUse(const Settings &settings)
{
    if (!settings.ownLayout)
        return qsizetype(fieldsLedTotal(settings)) * ChannelsPerLED;
    // Each device channel once, looked at where it is written: no copy of a name per line.
    QSet<std::pair<QByteArrayView, long long>> channels;
    for (const ConfigBlock *light : settings.ownLayout->blocksOf(ConfigSection::Light)) {
        for (const ConfigLine &line : light->lines) {
            // The value reads as colour, device, channel, as in "red strip 4"; a line with fewer
            // than three words adds nothing.
            const Words words = line.key == "color" ? wordsOf(line.value) : Words();
            if (words.size() >= 3)
                channels.insert({words[1], readWhole(words[2]).value});
        }
    }
    qsizetype dark = 0;
    if (settings.strip) {
        for (const StripSegment &segment : settings.strip->segments) {
            const StripDevice *device = settings.strip->device(segment.device);
            // A dark LED is as wide as its device, at least one channel, or three where the device
            // isn't found.
            dark += qsizetype(segment.darkBefore) * (device ? std::max(device->width(), 1) : ChannelsPerLED);
        }
    }
    return channels.size() + dark;
}

QString calculatePrefix(const QString &magicWord, int total)
{
    QByteArray bytes = magicWord.isEmpty() ? QByteArrayLiteral("Ada") : magicWord.toUtf8();
    const int count = total > 0 ? total - 1 : 0;
    // 300 LEDs give 299, or 0x012B: high 01, low 2B, check byte 01 ^ 2B ^ 55 = 7F. The two bytes
    // hold only the low 16 bits of the count.
    const auto high = char((count >> 8) & 0xFF);
    const auto low = char(count & 0xFF);
    bytes.append(high).append(low).append(char(high ^ low ^ 0x55));
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace Tessaro
