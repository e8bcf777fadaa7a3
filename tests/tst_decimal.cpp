/*
 * Checks number reading, decimal separator conversion and the display form of outside bytes
 * against tables of examples. QtTest calls each slot ending in _data first, then runs the slot of
 * the same name once per row, which fetches its columns by name and compares. The rows share no
 * state, so they can be added, removed or reordered freely.
 */
#include "decimal.h"
#include "text.h"

#include <QTest>

using namespace Tessaro;

class TestDecimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFloat_data();
    void readFloat();
    void failureMessageQuotesTheText();
    void convertSeparators_data();
    void convertSeparators();
    void outsideTextAsShown_data();
    void outsideTextAsShown();
};

void TestDecimal::readFloat_data()
{
    // Columns come before rows, and every row streams its values in this order with exactly these
    // types. A bare string literal is stored as a QString, so it fits the text column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const QChar P = PeriodSeparator, C = CommaSeparator;
    // The row name is a printf-style format, so a percent sign in a name would have to be doubled.
    // Where ok is false, the value is a filler that is never compared.
    QTest::addRow("1.5 period") << "1.5" << P << true << 1.5;
    QTest::addRow("1.5 comma") << "1.5" << C << false << 0.0;
    QTest::addRow("1,5 period") << "1,5" << P << false << 0.0;
    QTest::addRow("1,5 comma") << "1,5" << C << true << 1.5;
    QTest::addRow("1.2.3 period") << "1.2.3" << P << false << 0.0;
    QTest::addRow("1.2.3 comma") << "1.2.3" << C << false << 0.0;
    QTest::addRow("1,2,3 period") << "1,2,3" << P << false << 0.0;
    QTest::addRow("1,2,3 comma") << "1,2,3" << C << false << 0.0;
    QTest::addRow("20 period") << "20" << P << true << 20.0;
    QTest::addRow("20 comma") << "20" << C << true << 20.0;
    QTest::addRow("blanks and controls around") << " \t12.5\r\n " << P << true << 12.5;
    QTest::addRow("blank inside") << "1 2" << P << false << 0.0;
    QTest::addRow("signs") << "-2.5" << P << true << -2.5;
    QTest::addRow("plus") << "+3" << P << true << 3.0;
    QTest::addRow("double sign") << "--3" << P << false << 0.0;
    QTest::addRow("point first") << ".5" << P << true << 0.5;
    // A separator needs a digit on at least one side: ".5" and "5." are read, "." is refused.
    QTest::addRow("point last") << "5." << P << true << 5.0;
    QTest::addRow("point alone") << "." << P << false << 0.0;
    QTest::addRow("comma alone") << "," << C << false << 0.0;
    QTest::addRow("exponent") << "1.5e2" << P << true << 150.0;
    QTest::addRow("exponent upper signed") << "25E-1" << P << true << 2.5;
    QTest::addRow("exponent with comma") << "2,5e+1" << C << true << 25.0;
    QTest::addRow("exponent without digits") << "1e" << P << false << 0.0;
    QTest::addRow("exponent only") << "e5" << P << false << 0.0;
    QTest::addRow("empty") << "" << P << false << 0.0;
    QTest::addRow("blanks only") << "   " << P << false << 0.0;
    QTest::addRow("letters") << "abc" << P << false << 0.0;
    // C's strtod would take both "0x10" and "inf"; here they must be refused.
    QTest::addRow("hex") << "0x10" << P << false << 0.0;
    QTest::addRow("inf") << "inf" << P << false << 0.0;
    QTest::addRow("trailing letter") << "5%" << P << false << 0.0;
    QTest::addRow("non-ASCII digit") << QString::fromUtf8("\u0663") << P << false << 0.0;
    // A zero and then 254 ones: 255 characters, worth about 1.11e253.
    QTest::addRow("255 characters") << QString(255, u'1').replace(0, 1, u'0') << P << true << 1.1111111111111111e253;
    QTest::addRow("256 characters") << QString(256, u'0') << P << false << 0.0;
    // The length limit counts what is left after trimming: 2 + 255 + 1 = 258 characters come in,
    // 255 remain, and the text is accepted.
    QTest::addRow("255 after trimming") << (QStringLiteral("  ") + QString(255, u'0') + QStringLiteral(" ")) << P
                                        << true << 0.0;
    // Too large is an error, while too small is read as zero.
    QTest::addRow("overflow") << "1e999" << P << false << 0.0;
    QTest::addRow("underflow") << "1e-999" << P << true << 0.0;
}

void TestDecimal::readFloat()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, ok);
    QFETCH(double, value);

    // The namespace is spelled out because the slot's own name hides the function inside this
    // class.
    const auto result = Tessaro::readFloat(text, separator);
    // QCOMPARE leaves the slot when it fails, so the value or the error is fetched only from a
    // result that has it.
    QCOMPARE(result.hasValue(), ok);
    if (ok)
        QCOMPARE(*result, value);
    else
        QCOMPARE(result.error(), invalidFloatMessage(text));
}

void TestDecimal::failureMessageQuotesTheText()
{
    // The wording is written out here, since readFloat() compares only with invalidFloatMessage().
    // The leading blank stays in the quote although reading skips blanks.
    QCOMPARE(Tessaro::readFloat(QStringLiteral(" abc"), PeriodSeparator).error(),
             QStringLiteral("\" abc\" is an invalid float"));
}

void TestDecimal::convertSeparators_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("toComma");
    QTest::addColumn<QString>("toPeriod");

    QTest::addRow("plain") << "1.0" << "1,0" << "1.0";
    // Both characters are replaced wherever they stand, with no notion of thousands: "1.000,5"
    // gets two commas.
    QTest::addRow("mixed") << "1.000,5" << "1,000,5" << "1.000.5";
    QTest::addRow("none") << "2" << "2" << "2";
}

void TestDecimal::convertSeparators()
{
    QFETCH(QString, before);
    QFETCH(QString, toComma);
    QFETCH(QString, toPeriod);
    QCOMPARE(convertDecimalSeparators(before, CommaSeparator), toComma);
    QCOMPARE(convertDecimalSeparators(before, PeriodSeparator), toPeriod);
}

void TestDecimal::outsideTextAsShown_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("shown");

    // The mark of a cut comes on top of max: 61 letters with max 60 give 60 letters and the mark.
    const QString cut(1, QChar(0x2026));
    QTest::addRow("plain") << QByteArray("ttyUSB0") << 60 << "ttyUSB0";
    QTest::addRow("empty") << QByteArray() << 60 << "";
    QTest::addRow("exactly max") << QByteArray(60, 'a') << 60 << QString(60, u'a');
    QTest::addRow("one past max") << QByteArray(61, 'a') << 60 << QString(60, u'a') + cut;
    QTest::addRow("controls") << QByteArray("a\x1b[2J\tb\x7f") << 60 << "a\\x1b[2J\\x09b\\x7f";
    // A hex escape in a literal runs on through every hex digit, so the letters after these are x
    // and y; an "a" would be swallowed.
    QTest::addRow("C1 control and line separator") << QByteArray("\xc2\x85x\xe2\x80\xa8y\xe2\x80\xa9") << 60
                                                   << "\\x85x\\u2028y\\u2029";
    // max counts characters before escaping: two of three controls fit, though they take eight
    // characters when shown.
    QTest::addRow("escapes count as one character") << QByteArray("\x01\x02\x03") << 2 << "\\x01\\x02" + cut;
    // The last four bytes are one character but two UTF-16 units, so the text has length 4. With
    // max 3 the cut falls inside the pair, and the whole pair goes.
    QTest::addRow("pair not split") << QByteArray("ab\xf0\x9f\x92\xa1") << 3 << "ab" + cut;
    QTest::addRow("pair kept whole") << QByteArray("ab\xf0\x9f\x92\xa1") << 4 << QString::fromUtf8("ab\xf0\x9f\x92\xa1");
    QTest::addRow("not UTF-8") << QByteArray("a\xff") << 60 << QString::fromUtf8("a\xef\xbf\xbd");
    QTest::addRow("huge value, never decoded whole") << QByteArray(1 << 20, 'x') << 60 << QString(60, u'x') + cut;
}

void TestDecimal::outsideTextAsShown()
{
    QFETCH(QByteArray, text);
    QFETCH(int, max);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text, max), shown);
}

QTEST_GUILESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
