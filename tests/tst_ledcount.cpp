/*
 * Checks the LED count arithmetic: the prefix bytes made from a word and a total, the sum of a
 * layout's counts, and the counts worked out from a TV's size, with the parsers for the text a
 * person types. Qt Test calls each _data method before the test of the same name, then runs that
 * test once per row. No state passes from one test to another.
 */
#include "ledcount.h"
#include "tvlayout.h"

#include <QTest>

using namespace Tessaro;

class TestLedCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prefix_data();
    void prefix();
    void totalLeavesTheGapOut();
    void countsFromTheTvSize_data();
    void countsFromTheTvSize();
    void tvInputs_data();
    void tvInputs();
};

void TestLedCount::prefix_data()
{
    // QFETCH finds a column by this name and type, so a column renamed or retyped here must change
    // in prefix() too.
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("prefix");

    // The count field carries the LEDs minus one, as the controllers read it.
    QTest::addRow("Ada/50") << "Ada" << 50 << "41 64 61 00 31 64";
    // A total of zero gives the same count bytes as one LED, 00 00, and does not wrap round to FF
    // FF.
    QTest::addRow("Ada/0") << "Ada" << 0 << "41 64 61 00 00 55";
    QTest::addRow("Ada/25 stored default") << "Ada" << 25 << "41 64 61 00 18 4D";
    QTest::addRow("Ada/256") << "Ada" << 256 << "41 64 61 00 FF AA";
    // The smallest total here that needs the high byte: 257 - 1 is 01 00. The last byte is high
    // XOR low XOR 55 in hex, so 01, 00 and 55 give 54.
    QTest::addRow("Ada/257") << "Ada" << 257 << "41 64 61 01 00 54";
    QTest::addRow("Ada/5000") << "Ada" << 5000 << "41 64 61 13 87 C1";
    QTest::addRow("empty/50") << "" << 50 << "41 64 61 00 31 64";
    QTest::addRow("ab/26") << "ab" << 26 << "61 62 00 19 4C";
    QTest::addRow("case kept") << "ADA" << 1 << "41 44 41 00 00 55";
    QTest::addRow("lower case") << "ada" << 1 << "61 64 61 00 00 55";
    QTest::addRow("space") << "A d" << 1 << "41 20 64 00 00 55";
    // The word is written as its UTF-8 bytes without padding, so this one letter takes two bytes.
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

void TestLedCount::countsFromTheTvSize_data()
{
    QTest::addColumn<QString>("diagonal");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<QString>("counts"); // top left right bottom-left padding bottom-right

    // The picture is 1.218 m wide, 73.06 LEDs at 60/m, so 73. The stand takes 0.3 × 60 = 18, and
    // the 55 left split into 27 and 28: the odd LED goes to the right half.
    QTest::addRow("55 in, 60/m, 30 cm stand") << "55" << "16:9" << "60" << "30" << "73 41 41 27 18 28";
    QTest::addRow("65 in at 30/m, no stand") << "65 in" << "16:9" << "30" << "0" << "43 24 24 21 0 22";
    // Sides round down, however close the next LED is: the height of 0.3402 m at 144/m is 48.99
    // LEDs and counts 48.
    QTest::addRow("34 in 21:9 at 144/m") << "34in" << "21:9" << "144" << "0" << "114 48 48 57 0 57";
    QTest::addRow("120 cm 4:3 at 74/m, 12 in stand") << "120 cm" << "4:3" << "74" << "12in" << "71 53 53 24 23 24";
    // 100 cm of picture at 60/m is 60 LEDs exactly, however the division before rounds.
    QTest::addRow("a side of exact metres") << "125cm" << "4:3" << "60" << "0" << "60 45 45 30 0 30";
    // The stand would take 2 m × 30 = 60 LEDs but is held at the bottom's 13, which leaves both
    // halves at 0.
    QTest::addRow("a stand wider than the set") << "20" << "16:9" << "30" << "200" << "13 7 7 0 13 0";
    QTest::addRow("half an LED of stand rounds up") << "55" << "16:9" << "10" << "15" << "12 6 6 5 2 5";
    // Stands far past any int: the gap is held at the bottom, never a negative count.
    QTest::addRow("a stand of 99999999999 cm") << "20" << "16:9" << "30" << "99999999999" << "13 7 7 0 13 0";
    QTest::addRow("a stand of 1e308 cm") << "20" << "16:9" << "30" << "1e308 cm" << "13 7 7 0 13 0";
}

void TestLedCount::countsFromTheTvSize()
{
    QFETCH(QString, diagonal);
    QFETCH(QString, aspect);
    QFETCH(QString, density);
    QFETCH(QString, gap);
    QFETCH(QString, counts);
    Tessaro::TvSize tv;
    // The parsed values are dereferenced unchecked, so each row needs text the parsers accept;
    // refused text belongs in tvInputs_data().
    tv.diagonalMetres = *Tessaro::lengthInMetres(diagonal, QStringLiteral("in"));
    std::tie(tv.aspectWidth, tv.aspectHeight) = *Tessaro::aspectRatio(aspect);
    tv.ledsPerMetre = *Tessaro::ledDensity(density);
    // The last argument lets a zero length through: a set may have no stand, while a diagonal of 0
    // is refused.
    tv.gapMetres = *Tessaro::lengthInMetres(gap, QStringLiteral("cm"), true);
    const auto result = Tessaro::countsForTv(tv);
    QVERIFY(result.hasValue());
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(result->top)
                 .arg(result->left)
                 .arg(result->right)
                 .arg(result->bottomLeft)
                 .arg(result->gap)
                 .arg(result->bottomRight),
             counts);
    QCOMPARE(result->total(), result->top + result->left + result->right + result->bottomLeft + result->bottomRight);
}

void TestLedCount::tvInputs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // metres, LEDs per metre, or width * 100 + height; -1: refused

    QTest::addRow("bare diagonal is inches") << "diagonal" << "55" << 1.397;
    QTest::addRow("diagonal in cm") << "diagonal" << "139.7cm" << 1.397;
    QTest::addRow("diagonal with a comma") << "diagonal" << "139,7 cm" << 1.397;
    QTest::addRow("a comma that may group thousands") << "diagonal" << "1,000" << -1.0;
    // Two digits after the comma cannot be a group of thousands, so it is read as a decimal: 54.60
    // × 0.0254 = 1.38684 m.
    QTest::addRow("a comma before two digits") << "diagonal" << "54,60" << 1.38684;
    QTest::addRow("inch mark") << "diagonal" << "55\"" << 1.397;
    QTest::addRow("zero diagonal") << "diagonal" << "0" << -1.0;
    QTest::addRow("negative diagonal") << "diagonal" << "-55" << -1.0;
    QTest::addRow("feet") << "diagonal" << "5 ft" << -1.0;
    QTest::addRow("bare gap is cm") << "gap" << "30" << 0.3;
    QTest::addRow("no gap") << "gap" << "0" << 0.0;
    // Both numbers fit one column: 21 × 100 + 9 = 2109, which also catches a swapped width and
    // height.
    QTest::addRow("aspect") << "aspect" << "21:9" << 2109.0;
    QTest::addRow("aspect without a colon") << "aspect" << "16x9" << -1.0;
    QTest::addRow("aspect of zero") << "aspect" << "16:0" << -1.0;
    QTest::addRow("density") << "density" << "74" << 74.0;
    QTest::addRow("density of nothing") << "density" << "" << -1.0;
    QTest::addRow("density past 1000") << "density" << "1001" << -1.0;
}

void TestLedCount::tvInputs()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(double, value);
    std::optional<double> read;
    QString error;
    if (kind == "aspect") {
        const auto ratio = Tessaro::aspectRatio(text);
        if (ratio)
            read = ratio->first * 100 + ratio->second;
        else
            error = ratio.error();
    } else {
        // A kind other than aspect, density or gap is read as a diagonal, so a misspelt kind in a
        // row is not reported.
        const auto length = kind == "density" ? Tessaro::ledDensity(text)
            : kind == "gap"                  ? Tessaro::lengthInMetres(text, QStringLiteral("cm"), true)
                                             : Tessaro::lengthInMetres(text, QStringLiteral("in"));
        if (length)
            read = *length;
        else
            error = length.error();
    }
    // Zero is a valid result, as for no gap; only a negative value marks a refusal.
    if (value < 0) {
        QVERIFY(!read);
        // The message must quote the refused text, trimmed, so that a person sees which entry was
        // meant.
        QVERIFY2(error.contains(u'"' + text.trimmed() + u'"'), qPrintable(error));
    } else {
        // QVERIFY2 returns from the test on failure, so the dereference below is not reached
        // without a value.
        QVERIFY2(read, qPrintable(error));
        // An absolute tolerance also works for an expected 0, and absorbs the rounding of unit
        // conversions.
        QVERIFY(qAbs(*read - value) < 1e-9);
    }
}

QTEST_GUILESS_MAIN(TestLedCount)
#include "tst_ledcount.moc"
