// Saves two different records into one settings file, one after the other, until it is killed.
#include "decimal.h"
#include "settingsstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    Tessaro::Settings records[2];
    records[1].ledsTop = 999;
    records[1].deviceName = QString(2000, u'x'); // a longer file takes longer to write
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned i = 0;; ++i) {
        if (Tessaro::saveSettings(path, records[i % 2]))
            return 1;
    }
}
