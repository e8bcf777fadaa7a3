#include "settings.h"

#include "decimal.h"

namespace Tessaro {

QChar separatorInForce(const Settings &settings, QChar previous)
{
    if (settings.cbUseComma)
        return CommaSeparator;
    if (settings.cbUsePeriod)
        return PeriodSeparator;
    return previous;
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
