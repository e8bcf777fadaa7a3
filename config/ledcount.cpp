#include "ledcount.h"

#include "configfile.h"

namespace Tessaro {

int ledTotal(const Settings &settings)
{
    if (settings.ownLayout)
        return int(settings.ownLayout->blocksOf(ConfigSection::Light).size());
    return fieldsLedTotal(settings);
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
