#include "settings.h"

#include "decimal.h"

#include <algorithm>

namespace Tessaro {

QChar separatorInForce(const Settings &settings, QChar previous)
{
    if (settings.cbUseComma)
        return CommaSeparator;
    if (settings.cbUsePeriod)
        return PeriodSeparator;
    return previous;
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
