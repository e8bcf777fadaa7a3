#pragma once

#include "expected.h"
#include "settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QTimeZone>

#include <unistd.h>

namespace TestFixtures {

inline QString dataPath(const QString &name)
{
    return QStringLiteral(TESSARO_TEST_DATA "/") + name;
}

// A data row for each configuration of tests/data/others: files as people write them for the
// daemon (corners, zones, three sides, GRB strips, two devices, ...), one the daemon refuses.
inline void addOthersFilesRows()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : QDir(dataPath("others")).entryList({"*.conf"}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dataPath("others/" + name);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

// Makes a folder refuse new files, or a file refuse changes, for as long as it lives. Root
// ignores permission bits, so for root the path is made immutable instead; where neither works,
// locked() is false.
class LockedPath
{
public:
    explicit LockedPath(const QString &path) : m_path(path)
    {
        if (geteuid() == 0)
            m_locked = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
        else
            m_locked = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~LockedPath()
    {
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool locked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked = false;
};

// Settings files as they turn up in the wild: damaged, hand-edited, from other tools.
struct BadSettingsFile
{
    const char *name;
    QByteArray bytes;
};

inline QList<BadSettingsFile> badSettingsFiles()
{
    QByteArray garbage(4096, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char &c : garbage) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    return {
        {"binary garbage", garbage},
        {"long single line", "[LEDsettings]\nLEDs_Top=7\nJunk=" + QByteArray(1000 * 1000, 'x')},
        {"invalid UTF-8", "[LEDsettings]\nName=\xff\xfe" "Ambi\xc3\nLEDs_Top=7\n"},
        {"byte-order mark", "\xef\xbb\xbf[LEDsettings]\nLEDs_Top=7\n"},
        {"CRLF line ends", "[LEDsettings]\r\nLEDs_Top=7\r\nName=Box\r\n"},
        {"NUL bytes", QByteArray("[LEDsettings]\nLEDs_Top=7\n\0\nLEDs_Left=3\n", 39)},
        {"duplicate sections and keys",
         "[LEDsettings]\nLEDs_Top=5\n[Other]\nx=1\n[ledsettings]\nLEDs_Top=7\nLEDs_Left=3\n"},
        {"lines without equals", "[LEDsettings]\njust words\nLEDs_Top=7\n=5\n[broken\n"},
        {"section header only", "[LEDsettings]"},
        {"huge and negative integers",
         "[LEDsettings]\nLEDs_Top=99999999999999999999\nLEDs_Left=-2147483649\nLEDs_Right=2147483648\n"
         "Clockwise=-1\n"},
        // A "[" without its "]" ends the section; one whose name goes on in the next line opens it.
        {"broken section headers", "[LEDsettings]\nLEDs_Top=7\n[bad\nLEDs_Left=3\n[\nLEDsettings]\nName=Box\n"},
        {"values of only quotes", "[LEDsettings]\nName=\"\"\nInterval=''\nPrefix=\"\nLEDs_Top=7\n"},
    };
}

// The fixed moment of every golden file's date line.
inline QDateTime goldenMoment()
{
    return QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0), Qt::UTC).toLocalTime();
}

// A small layout whose every capture region was worked out by hand: three top LEDs, two per
// column, one and two on the bottom halves with a gap of one.
inline Tessaro::Settings exampleA(bool clockwise = false)
{
    Tessaro::Settings s;
    s.clockwise = clockwise;
    s.ledsTop = 3;
    s.ledsLeft = 2;
    s.ledsRight = 2;
    s.ledsBottomLeft = 1;
    s.ledsBottomRight = 2;
    s.bottomCenterPadding = 1;
    s.borderMarginLeftRight = QStringLiteral("5");
    s.borderMarginTopBottom = QStringLiteral("10");
    s.cornerPaddingColumns = QStringLiteral("5");
    s.cornerPaddingRows = QStringLiteral("2.5");
    s.depthRows = QStringLiteral("15");
    s.depthColumns = QStringLiteral("12.5");
    s.deviceName = QStringLiteral("Ambilight");
    return s;
}

} // namespace TestFixtures

// Fails the test with the failure's own message when an action that should work did not.
#define QVERIFY_SUCCEEDS(action)                                                                              \
    do {                                                                                                     \
        const Tessaro::MaybeFailure failure_ = (action);                                                            \
        QVERIFY2(!failure_, failure_ ? qPrintable(failure_->message) : "");                                      \
    } while (false)
