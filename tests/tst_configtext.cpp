#include "configcheck.h"
#include "configimport.h"
#include "configtext.h"
#include "fileio.h"
#include "lightlist.h"
#include "decimal.h"
#include "fixtures.h"
#include "simulation.h"
#include "normalised.h"
#include "settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>

using namespace Tessaro;
using TestFixtures::exampleA;

namespace {

// Uses the fixed moment of the golden files. A refusal comes back as text that begins with "ERROR:
// ", so a failed comparison shows the reason instead of a missing value.
QByteArray generate(const Settings &s)
{
    const auto text = buildConfigText(s, TestFixtures::goldenMoment());
    return text ? *text : QByteArray("ERROR: " + text.error().toUtf8());
}

// The lines between a section header and the empty line that closes it.
QByteArrayList section(const QByteArray &text, const QByteArray &firstLine)
{
    const QByteArrayList lines = text.split('\n');
    // The line must match whole, padding included, and the first match counts. It need not be a
    // header: started at a name line, the result is the rest of that block.
    const auto start = lines.indexOf(firstLine);
    QByteArrayList out;
    // A line that is not found gives -1, so the loop does not run and the list stays empty.
    for (auto i = start; i >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        out << lines[i];
    return out;
}

} // namespace

class TestConfigText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDaemonFieldIsWrittenAndReadBack_data();
    void everyDaemonFieldIsWrittenAndReadBack();
    void golden_data();
    void golden();
    void colourLinesOmittedWhenOne_data();
    void colourLinesOmittedWhenOne();
    void blankDeviceValuesLeftOut();
    void firstBadFieldIsReported_data();
    void firstBadFieldIsReported();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void hugeValues();
    void noLedsAtAll();
    void startOffsetFile();
    void importGivesBackWhatWasWritten_data();
    void importGivesBackWhatWasWritten();
    void everyDaemonKeyIsWrittenAndReadBack();
    void daemonAddressIsKept_data();
    void daemonAddressIsKept();
    void channelsAndScansOfTheLargestLayout();
    void importHandMadeFiles_data();
    void importHandMadeFiles();
    void importOfALightRunningBackwards();
    void importJudgesWhatTheDaemonRuns_data();
    void importJudgesWhatTheDaemonRuns();
    void importKeepsOthersFiles_data();
    void importKeepsOthersFiles();
    void importSaysWhatItKept_data();
    void importSaysWhatItKept();
    void numberText_data();
    void numberText();
    void writeReplacesFile();
    void failedWriteKeepsOldFile();
};

void TestConfigText::golden_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("golden");

    // The same layout as example A with commas throughout: the fields' texts and the separator
    // setting have to change together.
    Settings comma = exampleA();
    for (QString *field : {&comma.borderMarginLeftRight, &comma.borderMarginTopBottom, &comma.cornerPaddingColumns,
                           &comma.cornerPaddingRows, &comma.depthRows, &comma.depthColumns})
        field->replace(u'.', u',');
    for (const Field &field : settingsFields()) {
        // std::get throws if the member is not a QString, so a field marked as colour calibration
        // has to be a text field.
        if (field.colourCalibration)
            comma.*std::get<QString Settings::*>(field.member) = QStringLiteral("1,0");
    }
    comma.decimalSeparator = CommaSeparator;

    QTest::addRow("example A counter-clockwise") << exampleA() << "example-a-ccw.conf";
    QTest::addRow("example A clockwise") << exampleA(true) << "example-a-cw.conf";
    QTest::addRow("example A comma") << comma << "example-a-comma.conf";
    QTest::addRow("defaults") << Settings() << "defaults.conf";
}

void TestConfigText::golden()
{
    QFETCH(Settings, settings);
    QFETCH(QString, golden);
    const QByteArray text = generate(settings);
    // With this variable set, the golden file is first overwritten with the present output, so the
    // comparison passes whatever the writer did. The change to the golden file then has to be read
    // by hand.
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN"))
        TestFixtures::writeFile(TestFixtures::dataPath(golden), text);
    QCOMPARE(text, TestFixtures::readFile(TestFixtures::dataPath(golden)));
}

// The green block for four spellings of its gamma. 1.0 and 1.00 are both one and leave the line
// out, so the value counts and not the text. Any other value is written as typed, 01.50 with its
// zeros.
void TestConfigText::colourLinesOmittedWhenOne_data()
{
    QTest::addColumn<QString>("greenGamma");
    QTest::addColumn<QByteArrayList>("green");

    // Keys are padded to 16 columns, and the values begin after that.
    const QByteArray head[] = {"[color]", "name            green", "rgb             00FF00"};
    QTest::addRow("1.0") << "1.0" << QByteArrayList(std::begin(head), std::end(head));
    QTest::addRow("1.00") << "1.00" << QByteArrayList(std::begin(head), std::end(head));
    QTest::addRow("2.2") << "2.2" << (QByteArrayList(std::begin(head), std::end(head)) << "gamma           2.2");
    QTest::addRow("text kept as typed") << "01.50" << (QByteArrayList(std::begin(head), std::end(head))
                                                       << "gamma           01.50");
}

void TestConfigText::colourLinesOmittedWhenOne()
{
    QFETCH(QString, greenGamma);
    QFETCH(QByteArrayList, green);
    Settings s;
    s.greenGamma = greenGamma;
    const QByteArray text = generate(s);
    // The section is taken from the name line here, which leaves out the header; the 1 adds it
    // back.
    QCOMPARE(section(text, "name            green").size() + 1, green.size());
    // Cuts the text off before green's header, since section() would otherwise stop at the first
    // [color], which is red's.
    QCOMPARE(section(text.mid(text.indexOf("[color]\nname            green")), "[color]"), green);
    // Red always carries its three lines, whatever they hold.
    QCOMPARE(section(text, "[color]").size(), 6);
}

// An empty or blank device value must leave out its whole line, because a key without a value is
// an error to the daemon.
void TestConfigText::blankDeviceValuesLeftOut()
{
    Settings s;
    s.prefix.clear();
    s.outputDevice.clear();
    // A single blank, to show that a value of blanks counts as empty and not only one of no
    // characters.
    s.threadPriority = QStringLiteral(" ");
    // Compares the whole block, so the order of the keys is fixed too. The 150 channels are the 50
    // LEDs of the default layout with three channels each.
    QCOMPARE(section(generate(s), "[device]"),
             (QByteArrayList{"[device]", "name            AmbiLight", "type            momo",
                             "channels        150", "interval        20000", "rate            115200",
                             "debug           off", "delayafteropen  100000"}));

    s.threadPriority = QStringLiteral("99");
    s.debugging = true;
    // An output may be a command. Its redirections and ampersand must reach the file unchanged,
    // without quoting.
    s.outputDevice = QStringLiteral("dd bs=1 > /dev/null 2>&1");
    const QByteArrayList device = section(generate(s), "[device]");
    QVERIFY(device.contains("output          dd bs=1 > /dev/null 2>&1"));
    QVERIFY(device.contains("debug           on"));
    QCOMPARE(device.last(), QByteArray("threadpriority  99"));
}

void TestConfigText::firstBadFieldIsReported_data()
{
    QTest::addColumn<int>("badFrom");

    // These names label the rows in the order of the array in the test below. The two lists have
    // to be changed together, or a failure would name the wrong field.
    const char *names[] = {"GreenAdjust", "GreenBlacklevel", "GreenGamma", "BlueAdjust", "BlueBlacklevel",
                           "BlueGamma",   "TB",              "LR",         "CPC",        "CPR",
                           "DR",          "DC"};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%s", names[i]) << i;
}

// Shows in which order the fractions are read, since the message quotes the first one that fails.
void TestConfigText::firstBadFieldIsReported()
{
    QFETCH(int, badFrom);
    Settings s = exampleA();
    // The order in which the fields are expected to be read: green, blue, then margins, paddings
    // and depths.
    QString *order[] = {&s.greenAdjust,          &s.greenBlacklevel,       &s.greenGamma,
                        &s.blueAdjust,           &s.blueBlacklevel,        &s.blueGamma,
                        &s.borderMarginTopBottom, &s.borderMarginLeftRight, &s.cornerPaddingColumns,
                        &s.cornerPaddingRows,    &s.depthRows,     &s.depthColumns};
    // The fields before badFrom stay valid, that one is "abc" and the later ones are empty. With
    // badFrom 3, blue adjust is "abc" and eight empty fields follow; reading one of those first
    // would quote an empty text and fail the test.
    for (int i = badFrom; i < 12; ++i)
        *order[i] = i == badFrom ? QStringLiteral("abc") : QString();
    // The red fields are never read as numbers.
    s.redGamma = QStringLiteral("not a number");

    const auto text = buildConfigText(s, TestFixtures::goldenMoment());
    QVERIFY(!text);
    QCOMPARE(text.error(), QStringLiteral("\"abc\" is an invalid float"));
}

// A value from a hand-edited settings file can still hold what no field lets through; one line
// break would add sections of its own to the file.
void TestConfigText::controlCharactersAreRefused_data()
{
    // Holds the label that the message uses for the field, not the name of the member.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // Written as it stands, this name would end its line and begin a [light] block of its own.
    QTest::addRow("line feed in the name") << "Name" << "Ambi\n[light]\nname evil";
    QTest::addRow("tab in the output") << "Output Device" << "/dev/tty\tS0";
    QTest::addRow("DEL in the prefix") << "Prefix" << "41\x7f";
    QTest::addRow("NEL in the thread priority") << "Thread Priority" << "9\u00859";
    QTest::addRow("line separator in blue gamma") << "Blue Gamma" << "1\u20280";
}

void TestConfigText::controlCharactersAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    Settings s = exampleA();
    // Ties the labels of the rows to the members. A label missing here would leave only the bad
    // green adjust, whose message is a different one, and the test would fail.
    const std::pair<const char *, QString *> fields[] = {{"Name", &s.deviceName},
                                                         {"Output Device", &s.outputDevice},
                                                         {"Prefix", &s.prefix},
                                                         {"Thread Priority", &s.threadPriority},
                                                         {"Blue Gamma", &s.blueGamma}};
    for (const auto &[name, member] : fields) {
        if (field == QLatin1String(name))
            *member = value;
    }
    s.greenAdjust = "abc"; // refused first: a control character is the worse fault
    const auto text = buildConfigText(s, TestFixtures::goldenMoment());
    QVERIFY(!text);
    QVERIFY2(text.error().startsWith("The field " + field + " holds a line break or another control character"),
             qPrintable(text.error()));
}

// A device name is repeated on every LED: an absurd one is refused instead of exhausting memory,
// and a message quotes only the start of a huge value.
void TestConfigText::hugeValues()
{
    Settings s;
    // A thousand LEDs with three color lines each would repeat the name of 1 MiB about 3000 times,
    // some 3 GiB against the limit of 64 MiB.
    s.ledsTop = 1000;
    s.deviceName = QString(1024 * 1024, u'n');
    auto text = buildConfigText(s, TestFixtures::goldenMoment());
    QVERIFY(!text);
    QVERIFY2(text.error().contains("larger than 64 MiB"), qPrintable(text.error()));

    s = Settings();
    // 100000 digits would still be a number; the x at the end makes it invalid.
    s.greenGamma = QString(100000, u'7') + u'x';
    text = buildConfigText(s, TestFixtures::goldenMoment());
    QVERIFY(!text);
    // The quote holds the first 80 characters and an ellipsis, so the x that made the value
    // invalid is not shown.
    QCOMPARE(text.error(), u'"' + QString(80, u'7') + QChar(0x2026) + "\" is an invalid float");
}

// No LEDs is not an error for the writer. The file keeps its comments for all five parts and has
// no [light] block, and the channel count is 0.
void TestConfigText::noLedsAtAll()
{
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 0;
    const QByteArray text = generate(s);
    QVERIFY(text.contains("channels        0\n"));
    QVERIFY(!text.contains("[light]"));
    // The order of the parts, bottom start, right, top, left and bottom end, is the default
    // direction's.
    QVERIFY(text.endsWith("# Bottom Start\n\n# Right Side\n\n# Top\n\n# Left Side\n\n# Bottom End\n\n"));
}

void TestConfigText::numberText_data()
{
    // The separator is applied by appendNumber itself, so one value can be tested with either.
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("text");

    QTest::addRow("tenth") << 6.2 << '.' << QByteArray("6.2");
    QTest::addRow("comma") << 6.2 << ',' << QByteArray("6,2");
    QTest::addRow("whole") << 100.0 << '.' << QByteArray("100");
    QTest::addRow("zero") << 0.0 << '.' << QByteArray("0");
    QTest::addRow("negative") << -12.5 << '.' << QByteArray("-12.5");
    QTest::addRow("negative below one") << -0.5 << '.' << QByteArray("-0.5");
    QTest::addRow("large") << 123456789.5 << '.' << QByteArray("123456789.5");
    // Too large to be written out in tenths, so the exponent form is used. It has no fraction, and
    // the comma separator has nothing to replace.
    QTest::addRow("beyond tenths") << 1e300 << ',' << QByteArray("1e+300");
    // HUGE_VAL is infinity for a double, and its sign must be kept.
    QTest::addRow("infinite") << -HUGE_VAL << '.' << QByteArray("-Inf");
}

void TestConfigText::numberText()
{
    QFETCH(double, value);
    QFETCH(char, separator);
    QFETCH(QByteArray, text);
    // appendNumber adds to what the array already holds; beginning with an empty one leaves just
    // the number to compare.
    QByteArray out;
    appendNumber(out, value, separator);
    QCOMPARE(out, text);
}

void TestConfigText::writeReplacesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vantorix.conf"));
    // Longer than the new content, so that writing over the old bytes in place would leave a tail
    // behind and be noticed.
    TestFixtures::writeFile(path, "old content that is longer than the new one\n");
    QVERIFY_SUCCEEDS(writeFileSafely(path, "new\n"));
    QCOMPARE(TestFixtures::readFile(path), QByteArray("new\n"));
    // The file must be alone in the folder, which also shows that no temporary file was left
    // there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vantorix.conf")});
}

void TestConfigText::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vantorix.conf"));
    TestFixtures::writeFile(path, "old\n");
    // Declared outside the block below, so that the outcome can be examined after the lock is
    // gone.
    MaybeFailure failure;
    {
        // Ends with the block, before the file is read and before QTemporaryDir removes the
        // folder.
        const TestFixtures::LockedPath lock(dir.path());
        // Without a lock that holds, the write would succeed and the checks below would say
        // nothing, so the test is skipped.
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        failure = writeFileSafely(path, "new\n");
    }
    // Has to come before the message is used, since there is no failure to look into when the
    // write succeeded.
    QVERIFY(failure);
    QVERIFY2(failure->message.contains(QDir::toNativeSeparators(path)), qPrintable(failure->message));
    QCOMPARE(TestFixtures::readFile(path), QByteArray("old\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vantorix.conf")});
}

// A strip that starts three LEDs past the gap: the lights in strip order, the channels by their
// place in the file, and the split block's comment before each of its parts.
void TestConfigText::startOffsetFile()
{
    Settings s;
    s.startOffset = 3;
    const auto text = buildConfigText(s, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QVERIFY(text);
    // Leaves out the settings above the lights, so that positions and counts below concern the
    // lights alone.
    const QByteArray lights = text->mid(text->indexOf("# Bottom Start"));
    // start4 is the first LED of the strip and gets channels 1 to 3, although three LEDs of its
    // block come before it on the screen side.
    QVERIFY(lights.startsWith("# Bottom Start\n\n[light]\nname start4\ncolor red AmbiLight 1\n"
                              "color green AmbiLight 2\ncolor blue AmbiLight 3\n"));
    QVERIFY(lights.contains("\n# Bottom End\n\n[light]\nname end1\n"));
    QVERIFY(lights.contains("end8\n"));
    // Searched from the end, because the comment "# Bottom Start" stands in the file twice and the
    // second one opens the part with start1.
    const qsizetype tail = lights.lastIndexOf("# Bottom Start\n\n[light]\nname start1\n");
    QVERIFY(tail > lights.indexOf("name end8"));
    // start3 is the 50th and last LED of the strip, so its channels are 3 * 49 + 1 = 148 to 150.
    QVERIFY(lights.endsWith("[light]\nname start3\ncolor red AmbiLight 148\ncolor green AmbiLight 149\n"
                            "color blue AmbiLight 150\nhscan 31.2 37.5\nvscan 95 100\n\n"));
    QCOMPARE(lights.count("[light]"), 50);
    QCOMPARE(checkConfiguration(*text).daemonStarts(), true);
}

// Settings whose text must survive the import: a few made by hand for particular cases, then 500
// drawn at random.
void TestConfigText::importGivesBackWhatWasWritten_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::newRow("first run") << Settings();
    QTest::newRow("example A ccw") << exampleA(false);
    QTest::newRow("example A cw") << exampleA(true);
    // Combines a clockwise strip, a name of its own for the lights and an offset, which the import
    // has to tell apart from the same text.
    Settings magic = exampleA(true);
    magic.useMagicWord = true;
    magic.magicWord = QStringLiteral("Zap");
    magic.startOffset = 4;
    QTest::newRow("magic word, offset") << magic;
    Settings comma;
    comma.decimalSeparator = CommaSeparator;
    comma.depthRows = QStringLiteral("12,5");
    for (const Field &field : settingsFields()) {
        if (field.colourCalibration)
            comma.*std::get<QString Settings::*>(field.member) = QStringLiteral("0,8");
    }
    QTest::newRow("comma") << comma;
    // A long bottom, whose LEDs are narrower than the tenth the file writes: several share their
    // ends, and the gap's width must be read from the others.
    Settings longBottom;
    // Five parts of 500 LEDs each. Across the full width that is about 0.2 for a light, so with
    // one decimal neighbouring ends can round to the same number.
    longBottom.ledsTop = longBottom.ledsLeft = longBottom.ledsRight = longBottom.ledsBottomLeft = longBottom.ledsBottomRight = 500;
    longBottom.bottomCenterPadding = 10;
    longBottom.borderMarginLeftRight = QStringLiteral("2.5");
    longBottom.cornerPaddingRows = QStringLiteral("1.5");
    QTest::newRow("5 x 500, narrower than a tenth") << longBottom;
    // A seeded sweep over layouts, directions, offsets and device types; then the same with 0 to 3
    // decimals in every fractional field, either separator and any channel order: the fields'
    // values are searched for and give every scan as written; the bytes come back either way.
    QRandomGenerator random(20261215);
    const QStringList types = {QStringLiteral("momo"), QStringLiteral("adalight"), QStringLiteral("popen"),
                               QStringLiteral("sedu")};
    // Rows 0 to 199 have whole numbers and rows 200 to 499 decimals. The seed is fixed, so a
    // failing row can be run again by its name; an additional draw inside the loop would change
    // all rows after it.
    for (int i = 0; i < 500; ++i) {
        const bool decimals = i >= 200;
        // With decimals, a number from 0.1 to just below most is drawn in thousandths and printed
        // with 0 to 3 places, so 12.345 may become "12.3". The lower limit only applies to whole
        // numbers.
        auto fraction = [&](int least, int most) {
            return decimals ? QString::number(random.bounded(100, most * 1000) / 1000.0, 'f', random.bounded(4))
                            : QString::number(random.bounded(least, most));
        };
        Settings s;
        s.clockwise = random.bounded(2);
        // The top has at least one LED, so every row has a light to import; the other parts may be
        // empty. bounded() leaves out its upper limit, so 59 is the most here.
        s.ledsTop = random.bounded(1, 60);
        s.ledsLeft = random.bounded(0, 30);
        s.ledsRight = random.bounded(0, 30);
        s.ledsBottomLeft = random.bounded(0, 25);
        s.ledsBottomRight = random.bounded(0, 25);
        s.bottomCenterPadding = random.bounded(0, 8);
        // May be larger than the number of LEDs, which is at most 165 with the limits above.
        s.startOffset = random.bounded(0, 200);
        QString *fractions[] = {&s.depthColumns, &s.depthRows, &s.borderMarginLeftRight, &s.borderMarginTopBottom,
                                &s.cornerPaddingColumns, &s.cornerPaddingRows};
        for (QString *field : fractions)
            *field = field == &s.depthColumns || field == &s.depthRows ? fraction(1, 30) : fraction(0, 10);
        s.deviceType = types[random.bounded(int(types.size()))];
        s.debugging = random.bounded(2);
        if (decimals) {
            s.channelOrder = channelOrderChoices()[random.bounded(int(channelOrderChoices().size()))];
            // About half of the rows with decimals use the comma. The texts were drawn with a
            // period and have to be changed along with the setting.
            if (random.bounded(2)) {
                s.decimalSeparator = CommaSeparator;
                for (QString *field : fractions)
                    field->replace(u'.', u',');
            }
        }
        QTest::addRow(decimals ? "decimals %d" : "sweep %d", i) << s;
    }
}

// Every file Tessaro writes comes back exactly: write, import, write gives the same bytes.
void TestConfigText::importGivesBackWhatWasWritten()
{
    QFETCH(Settings, settings);
    // Both writes get the same moment, so a time in the text cannot make them differ.
    const QDateTime when(QDate(2026, 12, 15), QTime(12, 0));
    // Normalised before both writes, so that the two texts are built on the same footing.
    const auto first = buildConfigText(normalised(settings), when);
    QVERIFY(first);
    const auto imported = importConfiguration(*first);
    QVERIFY(imported);
    // On failure the names of the lights that differ are printed, which is more use than the bare
    // flag.
    QVERIFY2(imported->layoutExact, qPrintable(imported->differingLights.join(u' ')));
    QCOMPARE(imported->layoutExact, !imported->settings.ownLayout); // never "exact" unless the fields give it
    // The text came from the fields alone, so there must be nothing the fields could not take.
    QCOMPARE(imported->notKept, QStringList());
    const auto second = buildConfigText(normalised(imported->settings), when);
    QVERIFY(second);
    QCOMPARE(*second, *first);
}

// The largest layout's lights as the text gives them: every colour line's channel counts on from
// the last (through 9, 99, 999 and 9999) in the strip's channel order, and every scan as the
// light list has it, whatever the lights before it wrote.
void TestConfigText::channelsAndScansOfTheLargestLayout()
{
    // Five parts of 1000 LEDs each make 5000 lights and 15000 channels.
    Settings s;
    s.ledsTop = s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 1000;
    s.bottomCenterPadding = 3;
    s.channelOrder = QStringLiteral("GRB");
    s.decimalSeparator = CommaSeparator;
    s.depthRows = QStringLiteral("12,5");
    for (const Field &field : settingsFields()) {
        if (field.colourCalibration)
            s.*std::get<QString Settings::*>(field.member) = QStringLiteral("0,8");
    }
    const auto text = buildConfigText(s, QDateTime());
    QVERIFY(text);
    const auto lights = buildLightList(s);
    QVERIFY(lights);
    // Joins the blocks into one list in strip order. The pointers lead into *lights, which
    // therefore has to stay alive and unchanged until the end.
    std::vector<const LightEntry *> expected;
    for (const LightBlock &block : *lights) {
        for (const LightEntry &light : block.lights)
            expected.push_back(&light);
    }
    // Kept in a variable of its own, because the blocks used below are pointers into it.
    const ConfigFile file = ConfigFile::read(*text);
    const auto written = file.blocksOf(ConfigSection::Light);
    QCOMPARE(written.size(), size_t(5000));
    // Writes a scan as two numbers of at most six significant digits, then turns the periods into
    // commas as the settings ask. This does not use appendNumber, so it checks the writer
    // independently.
    const auto scanText = [](const double (&scan)[2]) {
        return QString(QString::number(scan[0]) + u' ' + QString::number(scan[1])).replace(u'.', u',').toUtf8();
    };
    for (size_t i = 0; i < written.size(); ++i) {
        const ConfigBlock &light = *written[i];
        // Channels count from 1, three to a light: light 0 has 1 to 3 and light 4999 has 14998 to
        // 15000.
        const long long first = 3 * qint64(i) + 1;
        // Green is wired first: red's channel is the second of the LED's three.
        QCOMPARE(light.lines[1].value, QByteArray("red AmbiLight " + QByteArray::number(first + 1)));
        QCOMPARE(light.lines[2].value, QByteArray("green AmbiLight " + QByteArray::number(first)));
        QCOMPARE(light.lines[3].value, QByteArray("blue AmbiLight " + QByteArray::number(first + 2)));
        QCOMPARE(light.value("hscan"), scanText(expected[i]->hscan));
        QCOMPARE(light.value("vscan"), scanText(expected[i]->vscan));
    }
}

// Where the daemon listens comes from a file's [global] as the daemon reads it (the last line of
// each key), is written back, and a value no field holds is named as not kept.
void TestConfigText::daemonAddressIsKept_data()
{
    QTest::addColumn<QByteArray>("global");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("notKept");
    QTest::newRow("Tessaro's") << QByteArray("[global]\ninterface 127.0.0.1\nport 19333\n") << "127.0.0.1" << "19333" << "";
    QTest::newRow("none: every interface, the daemon's port") << QByteArray() << "" << "" << "";
    // The second [global] counts on: port 4000 replaces 1, and ::1 replaces the address before it.
    // The comment after the earlier address is no obstacle.
    QTest::newRow("the last counts, a comment after")
        << QByteArray("[global]\nport 1\n[global]\nport 4000\ninterface 192.168.1.2 # the LAN\ninterface ::1\n") << "::1" << "4000" << "";
    // 4x is not a number, so the port stays empty. It is reported together with the unknown key,
    // each with its section and its value in quotes.
    QTest::newRow("no port") << QByteArray("[global]\nport 4x\nbogus 1\n") << "" << ""
                             << "[global] port \"4x\", [global] bogus \"1\"";
}

void TestConfigText::daemonAddressIsKept()
{
    QFETCH(QByteArray, global);
    QFETCH(QString, interface);
    QFETCH(QString, port);
    QFETCH(QString, notKept);
    Settings s;
    // Three LEDs on one side are enough here, as only [global] matters; the rest must still import
    // as an exact layout.
    s.ledsTop = 3;
    s.ledsLeft = s.ledsRight = s.ledsBottomLeft = s.ledsBottomRight = 0;
    QByteArray text = *buildConfigText(s, QDateTime());
    // Swaps everything from [global] up to [device] for the text of the row. An empty text takes
    // the section out altogether.
    const qsizetype from = text.indexOf("[global]"), to = text.indexOf("[device]");
    text.replace(from, to - from, global);
    const auto imported = importConfiguration(text);
    QVERIFY(imported && imported->layoutExact);
    QCOMPARE(imported->settings.daemonInterface, interface);
    QCOMPARE(imported->settings.daemonPort, port);
    QCOMPARE(imported->notKept.join(u", "), notKept);
    const QByteArray again = *buildConfigText(imported->settings, QDateTime());
    // An empty setting must leave out its line, so that the daemon's own default applies again
    // after the second write.
    QCOMPARE(again.contains("interface"), !interface.isEmpty());
    // The blanks are part of the search: they come from the padding of the key and keep other text
    // with "port" in it from matching.
    QCOMPARE(again.contains("port   "), !port.isEmpty());
    // Importing the second text must change nothing more, so one pass is enough to settle the
    // settings.
    QCOMPARE(importConfiguration(again)->settings, imported->settings);
}

// A setting the daemon reads reaches the file and comes back from it: a field with a daemon key
// that the writer's line order leaves out would be neither written nor imported.
void TestConfigText::everyDaemonKeyIsWrittenAndReadBack()
{
    Settings s;
    // Counts the daemon fields and goes into most of their values, so that two text fields
    // confused with each other would show up in the comparison.
    int n = 0;
    for (const Field &field : settingsFields()) {
        if (!field.daemonKey)
            continue;
        ++n;
        // The member is a variant of pointers to members, so its type decides how a field gets its
        // value: texts by their key, flags by being switched on.
        if (const auto *text = std::get_if<QString Settings::*>(&field.member)) {
            QString &value = s.**text;
            if (field.kind == FieldKind::Fraction)
                value = QStringLiteral("0.%1").arg(n); // gamma, adjust, black level: 0 to 1
            else if (QByteArrayView(field.daemonKey) == "rgb")
                value = QStringLiteral("%1").arg(0x100000 * n, 6, 16, QLatin1Char('0')).toUpper();
            else if (QByteArrayView(field.daemonKey) == "prefix")
                value = QStringLiteral("AB CD");
            else if (QByteArrayView(field.daemonKey) == "type")
                value = QStringLiteral("ltbl");
            else if (QByteArrayView(field.daemonKey) == "threadpriority")
                value = QString::number(n);
            else if (QByteArrayView(field.daemonKey) == "name" || QByteArrayView(field.daemonKey) == "output")
                value = QStringLiteral("x%1").arg(n);
            else
                value = QString::number(1000 + n);
        } else if (const auto *flag = std::get_if<bool Settings::*>(&field.member)) {
            s.**flag = true;
        }
    }
    const auto text = buildConfigText(s, QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    QVERIFY(text);
    const auto imported = importConfiguration(*text);
    QVERIFY(imported);
    for (const Field &field : settingsFields()) {
        if (!field.daemonKey)
            continue;
        // Only shows that the key occurs somewhere in the text. Whether it belongs to the right
        // field is settled by the comparison after it.
        QVERIFY2(text->contains(QByteArray(field.daemonKey) + ' '), field.daemonKey);
        // visit hands over a pointer to member of the right type, so texts and flags are compared
        // in the same way.
        const bool same = std::visit(
            [&](auto member) { return imported->settings.*member == s.*member; }, field.member);
        QVERIFY2(same, field.storedKey);
    }
}

// Files Tessaro did not write. The exact column tells whether the fields alone can give the lights
// back.
void TestConfigText::importHandMadeFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("notKept");
    const QByteArray head = "[global]\ninterface 127.0.0.1\nport 19333\n\n[device]\nname Box\ntype momo\n"
                            "output /dev/ttyUSB0\nchannels 12\n\n[color]\nname red\nrgb FF0000\n\n[color]\n"
                            "name green\nrgb 00FF00\n\n[color]\nname blue\nrgb 0000FF\n\n";
    // The index counts LEDs from 0, so LED 0 has channels 1 to 3 and LED 3 has 10 to 12, the last
    // of the 12 channels the device in the head declares.
    auto light = [](const char *name, int i, const char *h, const char *v) {
        return QByteArray("[light]\nname ") + name + "\ncolor red Box " + QByteArray::number(3 * i + 1)
             + "\ncolor green Box " + QByteArray::number(3 * i + 2) + "\ncolor blue Box "
             + QByteArray::number(3 * i + 3) + "\nhscan " + h + "\nvscan " + v + "\n\n";
    };
    // Four lights of a 1-per-side layout, named by hand, with CRLF and comments.
    QByteArray own = head + light("a", 0, "0 5", "0 100") + light("b", 1, "0 100", "0 5")
                   + light("c", 2, "95 100", "0 100") + light("d", 3, "0 100", "95 100");
    QByteArray crlf = own;
    // The comment is put in front after the line ends are changed. It brings its own carriage
    // return and would otherwise get a second one.
    crlf.replace("\n", "\r\n").prepend("# made by hand\r\n");
    QTest::newRow("own names, CRLF, comments") << crlf << false << QString();
    // What the fields cannot hold keeps the file's own lights, whose write gives it all back.
    QTest::newRow("extra colour and device")
        << head + "[color]\nname white\nrgb FFFFFF\n\n[device]\nname Other\ntype popen\noutput x\n\n"
               + light("start1", 0, "0 100", "95 100")
        << false << QString();
    // Without lights there is no layout to import, and the test expects a refusal whatever the
    // other two columns say.
    QTest::newRow("no lights") << head << false << "";
    // Tessaro's lights in another order than a ring: the channels stay, the layout is the nearest.
    QTest::newRow("not a ring") << head + light("top1", 0, "0 100", "0 5") + light("start1", 1, "0 100", "95 100")
                                       + light("right1", 2, "0 5", "0 100") + light("left1", 3, "95 100", "0 100")
                                << false << QString();
    // Three sides only, and ranges rounded to two decimals.
    QTest::newRow("three sides, two decimals")
        << head + light("a", 0, "0 5.25", "10.33 55.67") + light("b", 1, "0 5.25", "55.67 100")
               + light("c", 2, "0 33.33", "0 5.25") + light("d", 3, "33.33 66.67", "0 5.25")
               + light("e", 4, "66.67 100", "0 5.25") + light("f", 5, "94.75 100", "10.33 55.67")
        << false << QString();
}

// Files made elsewhere import without a crash and say honestly what was kept.
void TestConfigText::importHandMadeFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, exact);
    QFETCH(QString, notKept);
    const auto imported = importConfiguration(file);
    // A refusal is the whole result for a file without lights, so there is nothing further to
    // compare.
    if (!file.contains("[light]")) {
        QVERIFY(!imported);
        return;
    }
    QVERIFY(imported);
    QCOMPARE(imported->layoutExact, exact);
    QCOMPARE(imported->settings.deviceName, "Box");
    // Not exact: the file's own lights are kept, and writing gives them back.
    QCOMPARE(imported->settings.ownLayout == nullptr, exact);
    // Holds for both kinds: a layout that is not exact must still be given back in full.
    QVERIFY(imported->reproduced);
    QCOMPARE(imported->lightsDiffering == 0, imported->differingLights.isEmpty()); // it says which
    if (!notKept.isEmpty())
        QVERIFY2(imported->notKept.join(u'|').contains(notKept), qPrintable(imported->notKept.join(u'|')));
    // Whatever was imported must be accepted by the writer too, or the user could open a file and
    // not save it.
    QVERIFY(buildConfigText(imported->settings, QDateTime::currentDateTime()));
}

// One of Tessaro's names on a light whose vscan runs backwards reads back fields below zero: the
// search of their decimals finds no value near them and gives up, rather than read a value of an
// empty list (found by fuzz_configimport).
void TestConfigText::importOfALightRunningBackwards()
{
    const auto imported = importConfiguration(QByteArrayLiteral("\n[light]\nname top2\nhscan 35.8 64.2\nvscan 10 5"));
    QVERIFY(imported);
    QCOMPARE(imported->lights, 1);
    QVERIFY(!imported->layoutExact);
    QVERIFY(imported->settings.ownLayout);
}

void TestConfigText::importJudgesWhatTheDaemonRuns_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("exact");
    QTest::newRow("device lines in another order, a second rate")
        << QByteArray("interval        20000\nrate            115200\n")
        << QByteArray("rate 115200\ninterval\t20000\nrate 9600\n") << true;
    QTest::newRow("a colour's rgb twice, the last as written") << QByteArray("rgb             FF0000\n")
                                                              << QByteArray("rgb 00FF00\nrgb FF0000\n") << true;
    QTest::newRow("a device key no field has") << QByteArray("rate            115200\n")
                                               << QByteArray("rate            115200\nbits 12\n") << false;
    QTest::newRow("a light on another channel") << QByteArray("color red AmbiLight 1\n")
                                                << QByteArray("color red AmbiLight 2\n") << false;
}

// A Tessaro file touched by hand comes back as the fields exactly when the daemon runs it as the
// fields' file: the order of a device's lines, a device key given twice and a colour's overwritten
// rgb change nothing it runs; a key no field holds and a moved channel do.
void TestConfigText::importJudgesWhatTheDaemonRuns()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, exact);
    QByteArray text = *buildConfigText(Settings(), QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    QVERIFY(text.contains(from));
    text.replace(text.indexOf(from), from.size(), to);
    const auto imported = importConfiguration(text);
    QVERIFY(imported);
    QCOMPARE(imported->layoutExact, exact);
    QCOMPARE(imported->settings.ownLayout == nullptr, exact);
}

// The rows come from the shared fixtures, so other tests can run over the same files.
void TestConfigText::importKeepsOthersFiles_data()
{
    TestFixtures::addOthersFilesRows();
}

// Files people run (corners, three sides, zones, GRB and BRG strips, channels falling along the
// file, colours named otherwise or more than three, two devices, a 12-bit device, keys missing,
// CRLF and comments, two decimals): import then write gives the daemon the same lights, names
// kept, and every device channel the same value for every test picture.
void TestConfigText::importKeepsOthersFiles()
{
    QFETCH(QString, file);
    const QByteArray original = TestFixtures::readFile(file);
    const auto imported = importConfiguration(original);
    QVERIFY(imported);
    QVERIFY(imported->reproduced);
    const auto written = buildConfigText(normalised(imported->settings), QDateTime::currentDateTime());
    QVERIFY(written);
    // The two verdicts must agree, whichever they are: an import neither breaks a file that starts
    // nor hides that one does not.
    QCOMPARE(checkConfiguration(*written).daemonStarts(), checkConfiguration(original).daemonStarts());

    const ConfigSetup before = configSetup(ConfigFile::read(original));
    const ConfigSetup after = configSetup(ConfigFile::read(*written));
    // The counts are compared first because the loop below uses the same index for both lists.
    QCOMPARE(after.lights.size(), before.lights.size());
    for (size_t i = 0; i < before.lights.size(); ++i)
        QCOMPARE(after.lights[i].name, before.lights[i].name);
    QCOMPARE(after.devices.size(), before.devices.size());

    // What each device channel shows, as the daemon computes it.
    auto channels = [](const SimulationSetup &setup, const QImage &picture) {
        // Keyed by device and channel, so neither the order of the lights nor their names matter.
        // If two LEDs feed one channel, the later value stays.
        QMap<QPair<QByteArray, int>, double> values;
        for (const SimulatedLed &led : simulate(setup, grabbedBy(picture, clientDefaults(CaptureClient::Plain)), clientDefaults(CaptureClient::Plain))) {
            for (const SimulatedLed::Channel &channel : led.channels)
                values[{channel.device, channel.channel}] = channel.value;
        }
        return values;
    };
    // Built from the settings and not from the written text, so the preview the settings give is
    // held against the original file.
    const auto fromSettings = simulationSetup(normalised(imported->settings));
    QVERIFY(fromSettings);
    for (const QString &picture : TestPictureNames) {
        const auto expected = channels(simulationSetup(ConfigFile::read(original)), testPicture(picture));
        // Two empty maps would be equal, so a simulation without channels must not pass for
        // agreement.
        QVERIFY(!expected.isEmpty());
        // The values are compared exactly, without a tolerance, and a channel missing on either
        // side counts as a difference.
        QCOMPARE(channels(*fromSettings, testPicture(picture)), expected);
    }
}

// The report says in words what a file keeps beyond the fields: a second device with its keys,
// the first device's own keys, a channel order, Windows line ends that are not written back.
void TestConfigText::importSaysWhatItKept_data()
{
    // Relative to the folder of the test data, which the test puts in front.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said");
    QTest::newRow("two devices") << "others/two-devices.conf"
                                 << "the device right (momo, output /dev/ttyUSB1, channels 12, rate 115200, interval 20000, "
                                    "allowsync on)";
    QTest::newRow("first device's own keys") << "others/twelve-bit.conf" << "the device's own";
    QTest::newRow("GRB") << "others/grb-falling.conf" << "the channel order GRB";
    QTest::newRow("CRLF") << "others/crlf-comments.conf"
                          << "the Windows line ends (every line is written with a Unix one: with them the daemon would "
                             "open \"/dev/ttyUSB0\" with a carriage return at its end)";
}

void TestConfigText::importSaysWhatItKept()
{
    QFETCH(QString, file);
    QFETCH(QString, said);
    const auto imported = importConfiguration(TestFixtures::readFile(QStringLiteral(TESSARO_TEST_DATA "/") + file));
    QVERIFY(imported);
    // A row does not say in which of the two lists its words belong, so both are searched. The bar
    // keeps one entry from running into the next.
    const QString words = (imported->recovered + imported->notKept).join(u'|');
    QVERIFY2(words.contains(said), qPrintable(words));
}

// Some slots are defined after this line. That works because the class already declares them, and
// the moc file needs only the class, so it can stand at the very end.
QTEST_GUILESS_MAIN(TestConfigText)
// Every field the field table gives a daemon key reaches the file on its line and comes back
// from it: a field nobody listed elsewhere is neither lost on writing nor on opening.
void TestConfigText::everyDaemonFieldIsWrittenAndReadBack_data()
{
    QTest::addColumn<QByteArray>("storedKey");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("line"); // as written in its block
    // One valid value for each daemon key, picked to differ from what a fresh Settings holds where
    // the defaults are visible in these tests, such as a rate of 57600 against 115200.
    const QHash<QByteArray, QByteArray> values = {
        {"name", "Den"},      {"type", "ltbl"},        {"output", "/dev/ttyUSB7"}, {"prefix", "41 42 43"},
        {"interval", "12345"}, {"rate", "57600"},     {"debug", "1"},             {"delayafteropen", "4321"},
        {"threadpriority", "42"}, {"gamma", "1.5"},   {"adjust", "0.75"},         {"blacklevel", "0.25"}};
    // The three colours share the key rgb, so their values are looked up by block. Each is one
    // step below the pure colour.
    const QHash<QByteArray, QByteArray> rgbs = {{"red", "FE0000"}, {"green", "00FE00"}, {"blue", "0000FE"}};
    int rows = 0;
    for (const Field &field : settingsFields()) {
        if (!field.daemonKey)
            continue;
        const QByteArray key(field.daemonKey);
        const QByteArray value = key == "rgb" ? rgbs.value(field.daemonBlock) : values.value(key);
        QVERIFY2(!value.isEmpty(), field.daemonKey); // a new daemon field needs a value here
        // The settings file stores the flag as 1, while the daemon's file has the word on.
        const QByteArray written = key == "debug" ? QByteArray("on") : value;
        // The expected line pads the key to 16 columns, so delayafteropen with its 14 letters is
        // followed by two blanks.
        QTest::newRow(field.storedKey) << QByteArray(field.storedKey) << value << key.leftJustified(16, ' ') + written;
        ++rows;
    }
    // Nine device keys, and four for each of the three colours, make 21. A daemon field that is
    // added or lost shows here even if its row would pass.
    QCOMPARE(rows, 21);
}

void TestConfigText::everyDaemonFieldIsWrittenAndReadBack()
{
    QFETCH(QByteArray, storedKey);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, line);
    // Goes through the parser of the settings file with this one key, so the other fields keep
    // their defaults and the stored key is tested along the way.
    const Settings settings = parseSettings("[LEDsettings]\n" + storedKey + '=' + value + '\n');
    const auto text = buildConfigText(settings, QDateTime::currentDateTime());
    QVERIFY(text);
    // The line breaks on both sides make this a match of the whole line, so a longer value or
    // other padding fails.
    QVERIFY2(text->contains('\n' + line + '\n'), text->constData());
    const auto imported = importConfiguration(*text);
    QVERIFY(imported);
    // The stored key was taken from this table, so the search finds a field and the result can be
    // dereferenced.
    const Field &field = *std::find_if(settingsFields().begin(), settingsFields().end(),
                                       [&](const Field &f) { return storedKey == f.storedKey; });
    // QCOMPARE returns only from the lambda when it fails, so this has to remain the last step;
    // the failure itself is still recorded.
    std::visit([&](auto member) { QCOMPARE(imported->settings.*member, settings.*member); }, field.member);
}

#include "tst_configtext.moc"
