/*
 * Judges small daemon configurations with checkConfiguration and compares the findings with what
 * each case expects: line, severity, rule, wording, and whether the daemon would start. The rule
 * tests begin with a text that gives no findings and change a few lines, so that a finding can be
 * traced to its change. Helpers flatten a CheckResult into one string, which lets a single
 * comparison cover the number and the order of findings as well. The data-driven slots take their
 * rows from the _data slot of the same name, which Qt Test runs first. Further tests use golden
 * files, the table of device types and texts with thousands of lines, and one rewrites a single
 * light block of a generated file.
 */
#include "configcheck.h"
#include "devicetypes.h"
#include "configtext.h"
#include "fixtures.h"

#include <QRegularExpression>
#include <QTest>

using namespace Tessaro;

namespace {

// Rule names in the order of the findings, one blank between them. No findings give an empty
// string, which is what the rows with an empty rules column compare with.
QString ruleNames(const CheckResult &result)
{
    QStringList names;
    for (const Finding &finding : result.findings)
        names << QLatin1String(ruleName(finding.rule));
    return names.join(u' ');
}

// A small configuration the daemon starts with, one thing per line.
const QByteArrayList ValidLines = {
    "[global]",          // 1
    "interface 127.0.0.1", // 2
    "port 19333",        // 3
    "",                  // 4
    "[device]",          // 5
    "name box",          // 6
    "type momo",         // 7
    "output /dev/ttyACM0", // 8
    "channels 3",        // 9
    "rate 115200",       // 10
    "interval 20000",    // 11
    "",                  // 12
    "[color]",           // 13
    "name red",          // 14
    "rgb FF0000",        // 15
    "",                  // 16
    "[light]",           // 17
    "name top1",         // 18
    "color red box 1",   // 19
    "hscan 0 100",       // 20
    "vscan 0 10",        // 21
};

// The valid configuration with some lines replaced ("LINE|text") and lines added at the end.
QByteArray edited(const QStringList &edits)
{
    // Edits a copy, so the changes of one row never reach the next. Line N of the file is lines[N
    // - 1].
    QByteArrayList lines = ValidLines;
    for (const QString &edit : edits) {
        // Splits at the first bar only, so the text of an edit could hold a bar itself.
        const qsizetype bar = edit.indexOf(u'|');
        const int line = edit.left(bar).toInt();
        // Goes back to the bytes the row was written with, which matters for text beyond ASCII
        // such as a byte-order mark.
        const QByteArray text = edit.mid(bar + 1).toUtf8();
        if (line == 0)
            lines << text;
        else
            lines[line - 1] = text;
    }
    return lines.join('\n') + '\n';
}

QString verdicts(const CheckResult &result)
{
    QStringList out;
    for (const Finding &finding : result.findings)
        out << QString::number(finding.line)
                + QLatin1String(finding.severity == Finding::Severity::Error ? ":error" : ":warning");
    return out.join(u' ');
}

// Every field of every finding, for comparing two verdicts word for word.
QString everything(const CheckResult &result)
{
    // No findings leave the list empty and the joined text with it, so the light block test can
    // compare with an empty QString and show every finding when that fails.
    QStringList out;
    for (const Finding &finding : result.findings)
        out << QStringLiteral("%1 %2 [%3] %4 %5: %6")
                   .arg(finding.line)
                   .arg(QLatin1String(finding.severity == Finding::Severity::Error ? "error" : "warning"))
                   .arg(QString::fromUtf8(finding.section), QString::fromUtf8(finding.key),
                        QString::fromUtf8(finding.block), finding.message());
    return out.join(u'\n');
}

} // namespace

// Qt Test calls the private slots. The class has no members and no init or cleanup, so no test
// depends on another having run before it.
class TestConfigCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void whatTessaroWritesStarts_data();
    void whatTessaroWritesStarts();
    void lineEndsAndMarks();
    void findingsAreBounded();
    void namesGivenTwiceAmongThousands();
    void deviceTypes_data();
    void deviceTypes();
    void lightBlockDeviations_data();
    void lightBlockDeviations();
};

// Fills the table for rules(). The verdicts and the rule names run in parallel: a row that expects
// two verdicts must also name two rules, in the same order.
void TestConfigCheck::rules_data()
{
    // The columns must be added in the order in which the row helper below streams its values,
    // with the same types, since Qt Test checks both while the rows are built.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("expected");    // line:severity of every finding, in order
    QTest::addColumn<QString>("firstSays");   // part of the first finding's message
    QTest::addColumn<QString>("rules");       // the rule of every finding, in order: the window groups by it

    auto row = [](const char *name, const QStringList &edits, const char *expected, const char *says,
                  const char *rules) {
        // The name goes in as an argument of "%s", so a per cent sign in it would not be taken for
        // a format.
        QTest::addRow("%s", name) << edits << QString::fromLatin1(expected) << QString::fromUtf8(says)
                                  << QString::fromLatin1(rules);
    };
    // The row the others rest on: if the unedited text had a finding, it would turn up in the
    // other rows too.
    row("valid", {}, "", "", "");
    // The file.
    row("lines before the first header", {"1|hello", "2|[global]", "3|interface 127.0.0.1"}, "1:warning",
        "before the first section header", "LinesBeforeHeader");
    // Both edits fall on empty lines, 4 and 12. Blanks before the # do not stop it from being a
    // comment.
    row("comment lines", {"4|# a note", "12|   #another"}, "", "", "");
    row("semicolon is no comment", {"4|; note"}, "4:error", "unknown key ;", "UnknownKey");
    // Since [colors] opens no section, it is read as a key of the [device] block still open. The
    // two lines below then belong to the device as well: a second name on 14 and an unknown rgb on
    // 15.
    row("misspelt header", {"13|[colors]"}, "13:error 14:warning 15:error", "no value for key [colors]", "NoValue KeyTwice UnknownKey");
    // The blank ends the word after the bracket, so the key is "[" and the [color] block stays
    // open. It gets a second name on 18 and three keys it does not know on 19 to 21.
    row("blanks inside a header", {"17|[ light ]"}, "17:error 18:warning 19:error 20:error 21:error",
        "unknown key [", "UnknownKey KeyTwice UnknownKey UnknownKey UnknownKey");
    row("key without value", {"11|interval"}, "11:error", "no value for key interval", "NoValue");
    row("key given twice", {"0|", "12|interval 30000"}, "12:warning", "uses the first, on line 11", "KeyTwice");
    // Replacing a line with # takes it out without moving the lines below, so the other line
    // numbers stay as listed in ValidLines. Many rows rely on this.
    row("no interface", {"2|#"}, "0:warning", "anyone on the network", "NoInterface");
    row("port out of range", {"3|port 70000"}, "3:error", "0 to 65535", "PortRange");
    // [device]
    row("interval 0", {"11|interval 0"}, "11:error", "whole numbers from 1", "BelowOne");
    // Together with the row above it, this shows that a zero in either key stops the daemon, while
    // the wraps below, past the 64-bit check, only warn.
    row("delayafteropen 0", {"12|delayafteropen 0"}, "12:error", "wrong value 0 for key delayafteropen", "BelowOne");
    // Judged in 64 bits, used in 32: the daemon starts, and the delay wraps.
    row("delayafteropen past 32 bits", {"12|delayafteropen 4294967295"}, "12:warning", "reads this as -1", "NumberWraps");
    // 4294967296 is 2^32. In 64 bits it is above 1, so the check lets it through, and its low 32
    // bits are 0.
    row("interval 2^32 is 0 only after the check", {"11|interval 4294967296"}, "11:warning", "reads this as 0", "NumberWraps");
    // The leading zero makes the number octal: 020000 is 2 * 8^4 = 8192, still a valid interval,
    // so the daemon starts.
    row("octal interval", {"11|interval 020000"}, "11:warning", "octal number, 8192", "OctalNumber");
    row("fraction for a whole number", {"11|interval 2.9"}, "11:warning", "whole number at its start, 2", "NumberCutShort");
    row("not a number", {"11|interval abc"}, "11:error", "wrong value abc for key interval", "NotWholeNumber");
    // Octal 0115200 is 32768 + 4096 + 2560 + 128 = 39552. That is no rate a serial port takes, so
    // the same line gets a second finding, in this order.
    row("octal baud rate", {"10|rate 0115200"}, "10:warning 10:warning", "octal number, 39552", "OctalNumber SerialRate");
    row("baud rate a port will not take", {"10|rate 12345"}, "10:warning", "does not take this baud rate", "SerialRate");
    // This row and the next stand just outside the two ends of the range 1 to 99.
    row("thread priority 100", {"12|threadpriority 100"}, "12:error", "threadpriority must be between 1 and 99", "ThreadPriorityRange");
    row("thread priority 0", {"12|threadpriority 0"}, "12:error", "between 1 and 99", "ThreadPriorityRange");
    // Three hex digits make 2748, past the 255 of FF, and that is an error. The longer joined
    // words in the next two rows get a warning instead, and the daemon starts.
    row("prefix ABC", {"12|prefix ABC"}, "12:error", "up to FF", "HexByte");
    // The byte expected here is FF, not 4D, the last pair of the word. The four-byte word in the
    // next row does come down to its last pair, 22.
    row("prefix in one word", {"12|prefix 41646100184D"}, "12:warning", "only the byte FF", "HexBytesJoined");
    row("prefix word of four bytes", {"12|prefix FF7FA022"}, "12:warning", "only the byte 22", "HexBytesJoined");
    row("prefix with blanks", {"12|prefix 41 64 61 00 18 4D"}, "", "", "");
    row("debug in capitals", {"12|debug ON"}, "12:error", "lower case", "NotASwitch");
    row("debug off", {"12|debug off"}, "", "", "");
    // The name ends at its first blank, so the device is called Living. The color line still asks
    // for box, which no longer exists, and this second finding is what stops the daemon.
    row("device name with a blank", {"6|name Living Room"}, "6:warning 19:error", "called \"Living\"", "NameCutAtBlank UnknownDevice");
    // In an output value the # is part of the value. After the channel of a color line, further
    // down, it starts a comment.
    row("output with a comment", {"8|output dd bs=1 # raw"}, "8:warning", "the comment included", "OutputComment");
    row("unknown type", {"7|type fancy"}, "7:error", "unknown type fancy", "UnknownType");
    row("type needing a library", {"7|type sound"}, "7:warning", "was built without sound", "OptionalLibrary");
    row("missing output", {"8|#"}, "5:error", "device box has no output", "MissingKey");
    row("popen without rate is fine", {"7|type popen", "10|#"}, "", "", "");
    row("key the type ignores", {"7|type popen"}, "10:warning", "a popen device does not use this key", "KeyIgnored");
    row("bits and max", {"12|bits 8\nmax 255"}, "13:error", "both bits and max set", "BitsAndMax");
    row("ambioder precision", {"7|type ambioder", "12|precision 10"}, "12:error", "15 to 255", "PrecisionRange");
    // The color line on 19 still names box, but no unknown device is expected: the missing devices
    // are the first build error, and only that one is reported.
    row("no devices", {"5|#", "6|#", "7|#", "8|#", "9|#", "10|#", "11|#"}, "0:error", "no devices defined", "NoDevices");
    // [color]
    row("short rgb", {"15|rgb F00"}, "15:warning", "000F00", "RgbShort");
    row("rgb with #", {"15|rgb #FF0000"}, "15:error", "without #", "RgbRange");
    row("adjust 1.5", {"0|[color]", "0|name blue", "0|adjust 1.5"}, "24:error", "0 to 1", "FractionRange");
    // The value that is an error with a period becomes a warning with a comma: the daemon accepts
    // the line and then uses 1.5, past the range.
    row("adjust 1,5 slips past", {"15|adjust 1,5"}, "15:warning", "uses 1.5", "CommaPastRange");
    row("gamma 2,2 is used as 2.2", {"15|gamma 2,2"}, "", "", "");
    row("blacklevel -0,5", {"15|blacklevel -0,5"}, "15:warning", "uses -0.5", "CommaPastRange");
    // Zero is the lowest gamma the range allows, so it only warns. The next row goes below it and
    // gets an error.
    row("gamma 0", {"15|gamma 0"}, "15:warning", "fully on", "GammaZero");
    row("gamma negative", {"15|gamma -1"}, "15:error", "from 0", "FractionRange");
    row("adjust nan", {"15|adjust nan"}, "15:warning", "not a finite number", "NotFinite");
    row("no colours", {"13|#", "14|#", "15|#"}, "0:error", "no colors defined", "NoColours");
    row("colour defined twice", {"16|[color]\nname red"}, "17:warning", "defined twice", "ColourTwice");
    // [light]
    row("comma scan", {"20|hscan 43,8 50"}, "20:error", "reads numbers with a period and refuses this line; choose Force Period", "ScanComma");
    // Behind the comma the second number is merely cut short, 12,5 to 12, and the line is used. In
    // the row above, the comma in the first number makes the daemon refuse the line.
    row("comma in the second number", {"20|hscan 0 12,5"}, "20:warning", "reads this as 0 to 12", "ScanReadOtherwise");
    row("scan turned round", {"20|hscan 50 40"}, "20:error", "first must not pass the second", "ScanRange");
    row("scan past 100", {"21|vscan 90 100.5"}, "21:error", "from 0 to 100", "ScanRange");
    row("scan with one number", {"21|vscan 10"}, "21:error", "not enough values", "ScanNeedsTwoNumbers");
    row("scan not finite", {"20|hscan nan 50"}, "20:warning", "not a finite number", "NotFinite");
    row("light name with a blank", {"18|name Top Left"}, "18:warning", "called \"Top\"", "NameCutAtBlank");
    row("light defined twice", {"0|[light]", "0|name top1"}, "23:warning", "reach only the last", "LightTwice");
    // The device has channels 1 to 3. This row asks for one past the end, the next for one before
    // the start.
    row("channel past the device", {"19|color red box 4"}, "19:error", "channel 4 wanted but device box has 3 channels", "ChannelPastDevice");
    row("channel 0", {"19|color red box 0"}, "19:error", "channels count from 1", "ChannelBelowOne");
    row("unknown colour", {"19|color blue box 1"}, "19:error", "no color with name blue", "UnknownColour");
    row("unknown device", {"19|color red tv 1"}, "19:error", "no device with name tv", "UnknownDevice");
    // Room stands where the channel belongs and is no number, so the line is an error. A number in
    // that place, as in "box 2 1" further down, makes the line usable with a warning.
    row("colour line with a blank name", {"19|color red Living Room 1"}, "19:error", "more than a colour", "ColorLineWords");
    row("no lights", {"17|#", "18|#", "19|#", "20|#", "21|#"}, "0:error", "no lights defined", "NoLights");
    // As the daemon reads them: words after the channel are ignored...
    row("a word after the channel", {"19|color red box 1 x"}, "19:warning", "ignores the rest", "ColorLineExtraWords");
    row("a comment after the channel", {"19|color red box 1 # note"}, "", "", "");
    // Without a blank before it, the # does not start a comment. The channel word is "1#", and the
    // 1 at its start is used.
    row("a comment glued to the channel", {"19|color red box 1# note"}, "19:warning", "whole number at its start, 1", "NumberCutShort");
    row("a device name with a blank and a number", {"19|color red box 2 1"}, "19:warning", "channel 2, and ignores", "ColorLineExtraWords");
    // ...and the words of a line with text after it are found 32 bytes at a time: every blank the
    // daemon knows, a fourth word, a line longer than the bytes read at once.
    row("every kind of blank in a colour line", {"19|color\tred\v box\f 1\r\n# a comment to read ahead into, 40 bytes"}, "", "", "");
    row("a fourth word read ahead", {"19|color red box 1\tx\n# a comment to read ahead into, 40 bytes"}, "19:warning", "ignores the rest", "ColorLineExtraWords");
    row("a colour line past 32 bytes", {"19|color red box 1 # a note on the channel, 40 bytes long\n# and more"}, "", "", "");
    // ...every line of a colour is applied, so the last of a key counts...
    row("a colour's second name", {"14|name blue\nname red"}, "15:warning", "uses the last, on line 15", "KeyTwice");
    // The second name replaces the first, so no colour is called red any more. The edit adds a
    // line, which moves the color line that asks for red from 19 to 20.
    row("a colour known by its second name", {"14|name red\nname blue"}, "15:warning 20:error",
        "uses the last", "KeyTwice UnknownColour");
    // ...the keys of every build are known, with their ranges...
    row("serial", {"12|serial 0123"}, "12:warning", "does not use this key", "KeyIgnored");
    row("bus in range", {"12|bus 255"}, "12:warning", "does not use this key", "KeyIgnored");
    // The range is judged although a momo device does not use the key. That gives two findings on
    // one line, and the error among them stops the daemon.
    row("bus past 255", {"12|bus 256"}, "12:error 12:warning", "0 to 255", "ByteRange KeyIgnored");
    row("address below 0", {"12|address -1"}, "12:error 12:warning", "0 to 255", "ByteRange KeyIgnored");
    row("latency 0", {"12|latency 0"}, "12:error 12:warning", "above 0", "LatencyRange KeyIgnored");
    row("latency", {"12|latency 0.5"}, "12:warning", "does not use this key", "KeyIgnored");
    // ...fractions are read as glibc reads them, into a float...
    row("an exponent without digits", {"20|hscan 1e 50"}, "", "", "");
    row("an exponent sign without digits", {"20|hscan 1e+ 50"}, "", "", "");
    row("0x alone", {"15|gamma 0x"}, "15:error", "not a number", "NotFraction");
    // Adjust has an upper limit of 1, so a value past a float is out of range and an error. Gamma
    // is only limited from below; in the next row 1e39, past the largest float of about 3.4e38,
    // passes the range and gets a warning.
    row("adjust past a float", {"15|adjust 1e400"}, "15:error", "0 to 1", "FractionRange");
    row("gamma past a float", {"15|gamma 1e39"}, "15:warning", "not a finite number", "NotFinite");
    row("nan with a tail", {"20|hscan nan(1) 50"}, "20:error", "not enough values", "ScanNeedsTwoNumbers");
    // Near 100, floats lie about 0.0000076 apart, so 100.000001 rounds to exactly 100 and is
    // within range.
    row("a scan a float rounds to 100", {"21|vscan 0 100.000001"}, "", "", "");
    // ...and whole numbers keep their low 32 bits.
    row("port 4294967296 is 0", {"3|port 4294967296"}, "3:warning", "reads this as 0", "NumberWraps");
    // The low 32 bits are 0, so the device has no channels and the color line's channel 1 is
    // already past it. The wrap alone would only warn.
    row("channels 4294967296 are none", {"9|channels 4294967296"}, "9:warning 19:error", "reads this as 0", "NumberWraps ChannelPastDevice");
    // 4294967396 is 2^32 + 100. No range error is expected, so the range 15 to 255 is judged on
    // the 100 that remains.
    row("precision 4294967396 is 100", {"7|type ambioder", "12|precision 4294967396"}, "12:warning",
        "reads this as 100", "NumberWraps");
    // A number held at the largest 64-bit value, 2^63 - 1, has its low 32 bits all set, and as a
    // signed number that is -1.
    row("past 64 bits is -1", {"11|interval 99999999999999999999"}, "11:warning", "reads this as -1", "NumberWraps");
    // The rules no other row meets.
    row("a byte-order mark before the first header", {"1|\xEF\xBB\xBF[global]"}, "1:warning 0:warning", "hides the first section header", "BomHidesHeader NoInterface");
    row("bits past 32", {"12|bits 33"}, "12:error", "at most 32", "BitsRange");
    row("output ending in a carriage return", {"8|output /dev/ttyACM0\r"}, "8:warning", "carriage return", "OutputCarriageReturn");
    row("colour without a name", {"14|#"}, "13:error", "without a name", "ColourWithoutName");
    row("device without a type", {"7|#"}, "5:error", "has no type", "DeviceWithoutType");
    row("two devices of one name",
        {"0|[device]\nname box\ntype momo\noutput /dev/ttyACM1\nchannels 3\nrate 115200\ninterval 20000"}, "23:warning", "defined twice; color lines use the first",
        "DeviceTwice");
    row("light without a name", {"18|#"}, "17:error", "without a name", "LightWithoutName");
    // The daemon builds only when every line is good, and stops at the first build error.
    row("line errors hide build errors", {"11|interval 0", "19|color blue tv 1"}, "11:error", "from 1", "BelowOne");
    row("first build error only", {"8|#", "19|color blue tv 1"}, "5:error", "has no output", "MissingKey");
}

// Each row is judged three times: once for the comparisons, once more to show that the verdict
// does not change, and once through ConfigFile::read.
void TestConfigCheck::rules()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, expected);
    QFETCH(QString, firstSays);
    QFETCH(QString, rules);
    const QByteArray text = edited(edits);
    const CheckResult result = checkConfiguration(text);
    // Compared before anything looks at a single finding, because a mismatch leaves the test here
    // and prints both lists.
    QCOMPARE(verdicts(result), expected);
    QCOMPARE(ruleNames(result), rules);
    // front() needs at least one finding. A row that gives a text here also expects a verdict, and
    // the comparison above has already failed if there is none.
    if (!firstSays.isEmpty())
        QVERIFY2(result.findings.front().message().contains(firstSays), qPrintable(result.findings.front().message()));
    // One error anywhere means the daemon does not start; warnings alone, however many, never
    // prevent it.
    QCOMPARE(result.daemonStarts(), !expected.contains("error"));
    // The same text gets the same verdict again, and word for word the same when it is judged as
    // a file read whole (how the window and import judge it) rather than line by line as it is read.
    QCOMPARE(verdicts(checkConfiguration(text)), expected);
    QCOMPARE(everything(checkConfiguration(ConfigFile::read(text))), everything(result));
}

// The golden test in tst_configtext.cpp compares the writer's output with these same files, so a
// golden file renewed there is judged again here.
void TestConfigCheck::whatTessaroWritesStarts_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addRow("defaults") << "defaults.conf";
    QTest::addRow("example A") << "example-a-ccw.conf";
    QTest::addRow("example A clockwise") << "example-a-cw.conf";
}

void TestConfigCheck::whatTessaroWritesStarts()
{
    QFETCH(QString, golden);
    const CheckResult result = checkConfiguration(TestFixtures::readFile(TestFixtures::dataPath(golden)));
    // Not even a warning is allowed in a file Tessaro writes.
    QCOMPARE(verdicts(result), QString());
    QCOMPARE(checkSummary(result), "no problems found: the daemon will start with this file");
}

void TestConfigCheck::lineEndsAndMarks()
{
    QByteArray crlf = edited({});
    crlf.replace("\n", "\r\n");
    CheckResult result = checkConfiguration(crlf);
    QCOMPARE(verdicts(result), "8:warning");
    QVERIFY(result.findings.front().message().contains("carriage return"));
    // The first 32 characters end exactly after "output", so the file name, line, severity and key
    // are fixed here and the wording after them is not.
    QCOMPARE(findingLine("vantorix.conf", result.findings.front()).left(32), "vantorix.conf:8: warning: output");

    result = checkConfiguration("\xEF\xBB\xBF" + edited({}));
    QCOMPARE(verdicts(result), "1:warning 0:warning");
    QCOMPARE(checkSummary(result), "0 errors, 2 warnings: the daemon will start");
}

// Every type of the one table, as the daemon takes a device of it; the help page lists those the
// window offers.
void TestConfigCheck::deviceTypes_data()
{
    QTest::addColumn<QString>("type");
    // The qualified name is needed: inside the class, plain deviceTypes means the test slot.
    for (const DeviceType &type : Tessaro::deviceTypes())
        QTest::addRow("%s", type.name) << QString::fromLatin1(type.name);
}

// Holds the flags of one table entry against three things: the findings for a device of that type,
// whether the daemon starts, and the type's place in the help page.
void TestConfigCheck::deviceTypes()
{
    QFETCH(QString, type);
    // The name comes from the table itself, so the lookup finds an entry to dereference.
    const DeviceType &row = *deviceType(type.toLatin1());
    // Both values are valid for their keys, 100 being within 15 to 255 and 41 a single byte. A
    // finding on them is therefore about the type and not about the value.
    const CheckResult result = checkConfiguration(edited({"7|type " + type, "12|precision 100\nprefix 41\n"}));
    auto has = [&](Rule rule) {
        return std::any_of(result.findings.begin(), result.findings.end(),
                           [rule](const Finding &finding) { return finding.rule == rule; });
    };
    QCOMPARE(has(Rule::OptionalLibrary), row.needsOptionalLibrary);
    // A type that needs an optional library is only a warning, so the daemon is expected to start
    // with each type of the table.
    QCOMPARE(result.daemonStarts(), true);
    if (!row.needsOptionalLibrary) {
        // One unused key of the two is enough for the finding. A type must use both precision and
        // prefix to stay without it.
        QCOMPARE(has(Rule::KeyIgnored), !row.uses("precision") || !row.uses("prefix"));
        // Only serial types may use a prefix, a rule for whoever adds a type to the table.
        QVERIFY(row.serial || !row.uses("prefix"));
    }
    const QByteArray page = TestFixtures::readFile(QStringLiteral(TESSARO_DOCS "/vantorix-config.html"));
    const qsizetype typeRow = page.indexOf("<tr><td>type</td>");
    QVERIFY(typeRow >= 0);
    // Narrows the page to the table row about types, so a type mentioned elsewhere on it does not
    // count as listed.
    const QByteArray listed = page.mid(typeRow, page.indexOf("</tr>", typeRow) - typeRow);
    // The word boundaries keep a type from being found inside a longer name. The comparison works
    // both ways: an offered type must be listed, and one not offered must be absent.
    QCOMPARE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(type)).match(QString::fromUtf8(listed)).hasMatch(),
             row.offered);
}

// A file of many bad lines: every one counted, the first ones listed, each with a value of at most
// 60 characters however long its line.
void TestConfigCheck::findingsAreBounded()
{
    // Enough bad lines to go past the limit by 2345, whatever the limit is.
    const int bad = CheckResult::MostListed + 2345;
    QByteArray text = "[device]\n";
    for (int i = 0; i < bad; ++i)
        text += "rate x" + QByteArray(200, 'y') + '\n';
    const CheckResult result = checkConfiguration(text);
    // The count goes on after the list is full. Each rate line is one error, and repeats of the
    // key only add warnings.
    QCOMPARE(result.errors, bad);
    QCOMPARE(result.findings.size(), size_t(CheckResult::MostListed));
    // Errors and warnings share the one list, so both kinds count towards what did not fit.
    QCOMPARE(result.unlisted, result.errors + result.warnings - CheckResult::MostListed); // "given twice" too
    QCOMPARE(result.findings.front().rule, Rule::NotWholeNumber);
    QCOMPARE(result.findings.front().value.size(), 61); // 60 and the ellipsis
    QVERIFY(result.findings.front().message().size() < 300);
}

// Light names by the thousand, in blocks shorter than any Tessaro writes (the table of first lines
// grows past its first guess), some given twice: each second one names the line of the first.
void TestConfigCheck::namesGivenTwiceAmongThousands()
{
    QByteArray text;
    QStringList expected;
    // Each block is two lines, so after the addition below this is the line of the name just
    // written: 2 for the first light, 4 for the second.
    int line = 0;
    QHash<int, int> lineOf; // name number to its first line
    for (int i = 0; i < 6000; ++i) {
        const int name = i % 1000 == 999 ? i / 7 : i; // every thousandth repeats an earlier name
        text += "[light]\nname l" + QByteArray::number(name) + '\n';
        line += 2;
        if (lineOf.contains(name))
            expected << QStringLiteral("%1:%2").arg(line).arg(lineOf[name]);
        else
            lineOf.insert(name, line);
    }
    for (const CheckResult &result : {checkConfiguration(text), checkConfiguration(ConfigFile::read(text))}) {
        QStringList twice;
        // The text has no device and no colour, so findings of other rules can stand among these
        // and are passed over. The first line's number is cut out of the message, between "line "
        // and the closing bracket.
        for (const Finding &finding : result.findings) {
            if (finding.rule == Rule::LightTwice)
                twice << QStringLiteral("%1:%2").arg(finding.line).arg(finding.message().section(QStringLiteral("line "), 1).section(u')', 0, 0));
        }
        QCOMPARE(twice, expected);
    }
}

// A light block of a file Tessaro wrote, changed in one way after another.
void TestConfigCheck::lightBlockDeviations_data()
{
    // The pattern is a regular expression, and the replacement can use its groups as \1 and \2.
    QTest::addColumn<QString>("pattern"); // in the block of light top5, replaced by:
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("says"); // part of the first finding, or empty for none

    auto row = [](const char *name, const char *pattern, const char *replacement, const char *says) {
        QTest::addRow("%s", name) << QString::fromUtf8(pattern) << QString::fromUtf8(replacement)
                                  << QString::fromUtf8(says);
    };
    // Matches at the start and puts nothing in, so the block stays as it is. It shows that the
    // file has no findings before any change.
    row("as written", "^", "", "");
    row("name given twice", "name top5", "name top4", "defined twice");
    row("name with a blank", "name top5", "name top 5", "called \"top\"");
    row("name after a tab", "name top5", "name\ttop5", "");
    // The literal is in two parts because \x takes every hex digit that follows; joined, the 5
    // would become part of the control character.
    row("name with a control character", "name top5", "name top\x01" "5", "");
    row("name of 20 characters", "name top5", "name top5top5top5top5top5", "");
    row("name without a value", "name top5", "name", "no value for key name");
    row("light without a name", "name top5\n", "", "without a name");
    // The dot also matches line breaks, so the group holds all the color lines and the name moves
    // below them.
    row("name after the colours", "name top5\n(.*)hscan", "\\1name top5\nhscan", "");
    row("unknown colour", "color red", "color pink", "no color with name pink");
    // Names differ by case alone here, and that is enough for the device not to be found. All
    // three color lines of the block change.
    row("unknown device", "AmbiLight", "Ambilight", "no device with name Ambilight");
    // Both groups take as much as they can, across line breaks. The second runs to the end of the
    // block, so the red line lands below vscan and not just below green.
    row("colours in another order", "color red(.*)\ncolor green(.*)\n", "color green\\2\ncolor red\\1\n", "");
    // The pattern has one group, so \1151 means group 1 followed by 151. The default layout has 50
    // LEDs with three channels each, and 151 is the first number past them.
    row("channel past the device", "(color red AmbiLight )\\d+", "\\1151", "channel 151 wanted");
    row("last channel of the device", "(color red AmbiLight )\\d+", "\\1150", "");
    row("channel 0", "(color red AmbiLight )\\d+", "\\10", "channels count from 1");
    row("channel with a leading zero", "(color red AmbiLight )(\\d+)", "\\10\\2", "octal");
    // Group 1 is followed by 00000001, eight digits that a count of digits alone would take for a
    // large channel.
    row("channel of eight digits", "(color red AmbiLight )\\d+", "\\100000001", "octal");
    row("channel with a sign", "(color red AmbiLight )(\\d+)", "\\1+\\2", "");
    row("channel and a word", "(color red AmbiLight \\d+)", "\\1 more", "ignores the rest");
    row("two blanks", "color red", "color  red", "");
    row("blank at the end", "(color red AmbiLight \\d+)", "\\1 ", "");
    // A carriage return ends a color line like a blank and brings no finding, unlike one at the
    // end of an output.
    row("carriage return", "(color red AmbiLight \\d+)", "\\1\r", "");
    row("comment in the block", "name top5\n", "name top5\n# note\n", "");
    row("empty line in the block", "name top5\n", "name top5\n\n", "");
    row("unknown key", "name top5\n", "name top5\ncolour red AmbiLight 1\n", "unknown key colour");
    row("hscan given twice", "(hscan [^\n]*\n)", "\\1\\1", "given twice");
    row("vscan before hscan", "(hscan [^\n]*\n)(vscan [^\n]*\n)", "\\2\\1", "");
    row("no hscan", "hscan [^\n]*\n", "", "");
    row("finer scan", "hscan [^\n]*", "hscan 12.25 18.75", "");
    row("scan past 100", "vscan [^\n]*", "vscan 95 100.5", "from 0 to 100");
    row("scan of 100.0", "vscan [^\n]*", "vscan 95 100.0", "");
    row("scan turned round", "hscan [^\n]*", "hscan 50 40", "first must not pass the second");
    // Scans are fractions, and leading zeros do not make them octal as they do a channel.
    row("scan with leading zeros", "hscan [^\n]*", "hscan 05 010", "");
    row("scan with one number", "hscan [^\n]*", "hscan 5", "not enough values");
    row("scan with a comma", "hscan [^\n]*", "hscan 4,3 10", "choose Force Period");
    row("scan of the light before with a letter", "vscan ([^\n]*)", "vscan \\1x", "reads this as");
    row("header with a blank after it", "^\\[light\\]", "[light] ", "");
}

// Cuts the block of top5 out of a generated file, changes it and puts it back, so everything
// around it stays as the writer made it.
void TestConfigCheck::lightBlockDeviations()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, says);
    const QByteArray written = *buildConfigText(Settings(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    // The line breaks on both sides make this the whole line, so a name that merely begins with
    // top5 cannot match.
    const qsizetype name = written.indexOf("\nname top5\n");
    const qsizetype start = written.lastIndexOf("[light]", name);
    // Keeps the line break of the last line in the block, so patterns that end in \n match there
    // too, and leaves the empty line after it outside.
    const qsizetype end = written.indexOf("\n\n", name) + 1;
    QString block = QString::fromUtf8(written.mid(start, end - start));
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    // A pattern that matched nothing would leave the file unchanged, and a row that expects no
    // finding would pass without testing anything.
    QVERIFY(expression.match(block).hasMatch());
    block.replace(expression, replacement);
    const QByteArray text = written.left(start) + block.toUtf8() + written.mid(end);

    const CheckResult result = checkConfiguration(text);
    if (says.isEmpty())
        QCOMPARE(everything(result), QString());
    else
        QVERIFY2(!result.findings.empty() && result.findings.front().message().contains(says),
                 qPrintable(everything(result)));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfigCheck)
#include "tst_configcheck.moc"
