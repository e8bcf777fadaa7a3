#include "ledcount.h"

#include "configfile.h"
#include "daemonnumbers.h"

#include <QSet>

#include <memory>

namespace Tessaro {

int ledTotal(const Settings &settings)
{
    if (settings.ownLayout)
        return int(settings.ownLayout->blocksOf(ConfigSection::Light).size());
    return fieldsLedTotal(settings);
}

qsizetype channelsInUse(const Settings &settings)
{
    if (!settings.ownLayout)
        return qsizetype(fieldsLedTotal(settings)) * ChannelsPerLED;
    // Counted once for each file: the window asks again on every keystroke.
    static std::weak_ptr<const ConfigFile> counted;
    static qsizetype count = 0;
    if (counted.lock() == settings.ownLayout)
        return count;
    QSet<std::pair<QByteArray, long long>> channels;
    for (const ConfigBlock *light : settings.ownLayout->blocksOf(ConfigSection::Light)) {
        for (const ConfigLine &line : light->lines) {
            const Words words = line.key == "color" ? wordsOf(line.value) : Words();
            if (words.size() >= 3)
                channels.insert({words[1].toByteArray(), readWhole(words[2]).value});
        }
    }
    counted = settings.ownLayout;
    count = channels.size();
    return count;
}

QString calculatePrefix(const QString &magicWord, int total)
{
    QByteArray bytes = magicWord.isEmpty() ? QByteArrayLiteral("Ada") : magicWord.toUtf8();
    const int count = total > 0 ? total - 1 : 0;
    const auto high = char((count >> 8) & 0xFF);
    const auto low = char(count & 0xFF);
    bytes.append(high).append(low).append(char(high ^ low ^ 0x55));
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace Tessaro
