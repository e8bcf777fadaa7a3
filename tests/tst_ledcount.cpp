#include "ledcount.h"

#include <QTest>

using namespace Tessaro;

class TestLedCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prefix_data();
    void prefix();
    void totalLeavesTheGapOut();
};

void TestLedCount::prefix_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("prefix");

    // The count field carries the LEDs minus one, as the controllers read it.
    QTest::addRow("Ada/50") << "Ada" << 50 << "41 64 61 00 31 64";
    QTest::addRow("Ada/0") << "Ada" << 0 << "41 64 61 00 00 55";
    QTest::addRow("Ada/25 stored default") << "Ada" << 25 << "41 64 61 00 18 4D";
    QTest::addRow("Ada/256") << "Ada" << 256 << "41 64 61 00 FF AA";
    QTest::addRow("Ada/257") << "Ada" << 257 << "41 64 61 01 00 54";
    QTest::addRow("Ada/5000") << "Ada" << 5000 << "41 64 61 13 87 C1";
    QTest::addRow("empty/50") << "" << 50 << "41 64 61 00 31 64";
    QTest::addRow("ab/26") << "ab" << 26 << "61 62 00 19 4C";
    QTest::addRow("case kept") << "ADA" << 1 << "41 44 41 00 00 55";
    QTest::addRow("lower case") << "ada" << 1 << "61 64 61 00 00 55";
    QTest::addRow("space") << "A d" << 1 << "41 20 64 00 00 55";
    QTest::addRow("UTF-8") << QString::fromUtf8("\u00e9") << 1 << "C3 A9 00 00 55";
}

void TestLedCount::prefix()
{
    QFETCH(QString, word);
    QFETCH(int, total);
    QFETCH(QString, prefix);
    QCOMPARE(calculatePrefix(word, total), prefix);
}

void TestLedCount::totalLeavesTheGapOut()
{
    Settings s;
    QCOMPARE(ledTotal(s), 50);
    s.bottomCenterPadding = 100;
    QCOMPARE(ledTotal(s), 50);
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 1000;
    QCOMPARE(ledTotal(s), 5000);
}

QTEST_GUILESS_MAIN(TestLedCount)
#include "tst_ledcount.moc"
