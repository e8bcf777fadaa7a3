/*
 * Checks how the program's settings travel between the Settings and WindowSettings structs and the
 * text of tessaro.cfg. Parsing and rendering are tested on byte arrays in memory, while reading,
 * saving and removing are tested on real files in temporary folders. The usual path is to fill a
 * struct, render or save it, parse the result and compare it with the start; a second save then
 * shows that nothing piles up or gets lost. Rendering takes the earlier text as input, so many
 * cases check what a save leaves untouched as well as what it changes. The later tests cover a
 * layout's own lights and strip segments, which share the file with the plain keys.
 */
#include "configfile.h"
#include "decimal.h"
#include "fixtures.h"
#include "settingsstore.h"
#include "normalised.h"
#include "striplights.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Tessaro;

namespace {

// The window's choices as the settings file holds them.
WindowSettings storedWindow(const QString &path)
{
    // The returned settings or error are dropped on purpose: a file that is missing leaves the
    // struct at its defaults, which is what the caller compares with.
    WindowSettings window;
    (void)readSettingsFile(path, &window);
    return window;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each slot from the
// one of the same name ending in _data. A data slot must therefore keep its partner's exact name,
// and its column names must match the QFETCH calls.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void location_data();
    void location();
    void firstSaveWritesEveryKey();
    void roundTrip();
    void integers_data();
    void integers();
    void booleans_data();
    void booleans();
    void texts_data();
    void texts();
    void separator_data();
    void separator();
    void rewriteKeepsTheRest();
    void otherSectionsKeepTheirText();
    void windowSettingsHaveTheirOwnSection();
    void valuesComeBackUnchanged_data();
    void valuesComeBackUnchanged();
    void sizeLimit();
    void missingFolderIsCreated();
    void failedSaveKeepsOldFile();
    void unreadableFileIsAFailure();
    void shownAfterLoad();
    void resetDeletesTheFile();
    void badFiles_data();
    void badFiles();
    void ownLightsInTheSettingsFile_data();
    void ownLightsInTheSettingsFile();
    void earlierLightsFileIsFoldedIn_data();
    void earlierLightsFileIsFoldedIn();
    void segmentsInTheSettingsFile();
};

// The rows give the order of choice: an absolute XDG_CONFIG_HOME, then .config under HOME, then
// .config under the account's home folder from the password database.
void TestSettingsStore::location_data()
{
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("path");

    QTest::addRow("xdg without slash") << QByteArray("/x/conf") << QByteArray("/home/u") << "/x/conf/tessaro.cfg";
    QTest::addRow("xdg with slash") << QByteArray("/x/conf/") << QByteArray("/home/u") << "/x/conf/tessaro.cfg";
    QTest::addRow("home") << QByteArray() << QByteArray("/home/u") << "/home/u/.config/tessaro.cfg";
    QTest::addRow("relative xdg is ignored") << QByteArray("conf") << QByteArray("/home/u")
                                             << "/home/u/.config/tessaro.cfg";
    // The expected path comes from the running account, so the row holds on whichever machine the
    // test runs. getpwuid returns a pointer to static storage that a later call may overwrite; the
    // row copies the folder name at once.
    const passwd *user = getpwuid(getuid());
    QVERIFY(user);
    QTest::addRow("home unset") << QByteArray() << QByteArray()
                                << QFile::decodeName(user->pw_dir) + "/.config/tessaro.cfg";
}

// Changes the environment of the whole process, so it stores the result and puts the variables
// back before comparing. QCOMPARE leaves the function on failure, and later tests would otherwise
// run with the changed values.
void TestSettingsStore::location()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, path);
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME"), oldHome = qgetenv("HOME");
    // A null xdg still sets the variable, to an empty text, so the rows without one test that an
    // empty XDG_CONFIG_HOME counts as none.
    qputenv("XDG_CONFIG_HOME", xdg);
    // Only a null array means unset; an empty but non-null one would set HOME to an empty text,
    // which is a different case.
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    const QString found = settingsFilePath();
    qputenv("XDG_CONFIG_HOME", oldXdg);
    qputenv("HOME", oldHome);
    QCOMPARE(found, path);
}

void TestSettingsStore::firstSaveWritesEveryKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    QVERIFY_SUCCEEDS(saveSettings(path, Settings()));
    const QByteArray text = TestFixtures::readFile(path);
    const QByteArrayList lines = text.trimmed().split('\n');
    QCOMPARE(lines.first(), QByteArray("[LEDsettings]"));
    // One section header and 39 keys. The count changes when a stored field is added or removed,
    // as do the counts in rewriteKeepsTheRest.
    QCOMPARE(lines.size(), 40);
    for (const char *line : {"Clockwise=0", "LEDs_Top=16", "LEDDepth_Columns=5", "Name=AmbiLight",
                             "UseMagicWord=0", "DecimalSeparator=.", "StartOffset=0", "ThreadPriority=", "Margin_Right=0",
                             "LEDs_BottomCenter=0", "RedBlack=1.0"})
        QVERIFY2(lines.contains(line), line);
    QVERIFY(!text.contains('\r'));
}

// Starts from an example that differs from the defaults, since a key that was never written would
// otherwise read back as its default and pass unnoticed.
void TestSettingsStore::roundTrip()
{
    Settings s = TestFixtures::exampleA(true);
    s.outputDevice = QStringLiteral("/dev/my-own-port");
    s.threadPriority = QStringLiteral("99");
    s.useMagicWord = true;
    s.debugging = true;
    // A letter outside ASCII shows that writing and reading agree on the text encoding.
    s.magicWord = QString::fromUtf8("Caf\u00e9");
    s.decimalSeparator = CommaSeparator;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    QVERIFY_SUCCEEDS(saveSettings(path, s));
    const auto loaded = readSettingsFile(path);
    QVERIFY(loaded);
    QCOMPARE(*loaded, s);
    // The daemon's address is stored only where it is not the first run's: earlier files keep
    // their bytes; a blank interface (every interface) is kept as blank.
    QVERIFY(!TestFixtures::readFile(path).contains("Daemon"));
    s.daemonInterface.clear();
    s.daemonPort = QStringLiteral("4000");
    QVERIFY_SUCCEEDS(saveSettings(path, s));
    QVERIFY(TestFixtures::readFile(path).contains("DaemonInterface=\n") && TestFixtures::readFile(path).contains("DaemonPort=4000"));
    QCOMPARE(*readSettingsFile(path), s);
    QStringList notTaken;
    // 99999 is above the highest port, 65535, and the interface has a blank inside. Each falls
    // back to its default and adds one entry to notTaken, hence the size of 2.
    const Settings bad = parseSettings("[LEDsettings]\nDaemonPort=99999\nDaemonInterface=a b\n", &notTaken);
    QCOMPARE(bad.daemonPort, "19333");
    QCOMPARE(bad.daemonInterface, "127.0.0.1");
    QCOMPARE(notTaken.size(), 2);
}

// Numbers outside 0 to 1000 are moved to the nearer end, while text that is no number gives the
// default 16. For example 5000 becomes 1000 and -3 becomes 0, but abc becomes 16.
void TestSettingsStore::integers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("top");

    QTest::addRow("in range") << QByteArray("LEDs_Top=42") << 42;
    QTest::addRow("above range") << QByteArray("LEDs_Top=5000") << 1000;
    QTest::addRow("below range") << QByteArray("LEDs_Top=-3") << 0;
    QTest::addRow("not a number") << QByteArray("LEDs_Top=abc") << 16;
    QTest::addRow("empty") << QByteArray("LEDs_Top=") << 16;
    // Too many digits for an integer type still count as a number, so the sign decides the end of
    // the range. The row with a trailing letter shows that the whole text must be digits for that:
    // it gives 16, not 1000.
    QTest::addRow("huge") << QByteArray("LEDs_Top=99999999999999999999999") << 1000;
    QTest::addRow("huge negative") << QByteArray("LEDs_Top=-99999999999999999999999") << 0;
    QTest::addRow("huge with a letter") << QByteArray("LEDs_Top=99999999999999999999999x") << 16;
    QTest::addRow("quoted") << QByteArray("LEDs_Top=\"7\"") << 7;
    QTest::addRow("key in other case") << QByteArray("leds_top = 12") << 12;
    QTest::addRow("missing") << QByteArray("Other=1") << 16;
}

void TestSettingsStore::integers()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, top);
    QCOMPARE(parseSettings("[LEDsettings]\n" + stored + "\n").ledsTop, top);
}

// A boolean is read as an integer and is true when that is not zero, so -7 is true. The word yes
// is no number and gives the default, false.
void TestSettingsStore::booleans_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("clockwise");

    QTest::addRow("1") << QByteArray("Clockwise=1") << true;
    QTest::addRow("0") << QByteArray("Clockwise=0") << false;
    QTest::addRow("other number") << QByteArray("Clockwise=-7") << true;
    QTest::addRow("not a number") << QByteArray("Clockwise=yes") << false;
    QTest::addRow("missing") << QByteArray() << false;
}

void TestSettingsStore::booleans()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, clockwise);
    // The odd case of the header is deliberate: section names match whatever their case, as key
    // names do in the integer rows.
    QCOMPARE(parseSettings("[ledSETTINGS]\n" + stored + "\n").clockwise, clockwise);
}

// The value is what follows the first equals sign, with outer blanks removed and then one matching
// pair of quotes. Blanks inside the quotes survive, so a quoted \" 5 \" keeps both of its blanks.
// An empty value differs from a missing key: the first stays empty, the second gives 20000.
void TestSettingsStore::texts_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("interval");

    QTest::addRow("plain") << QByteArray("Interval=15000") << "15000";
    QTest::addRow("empty stays empty") << QByteArray("Interval=") << "";
    QTest::addRow("missing gives default") << QByteArray() << "20000";
    QTest::addRow("blanks trimmed") << QByteArray("  Interval  =   1 2  ") << "1 2";
    QTest::addRow("double quotes") << QByteArray("Interval=\" 5 \"") << " 5 ";
    QTest::addRow("single quotes") << QByteArray("Interval='6'") << "6";
    QTest::addRow("unmatched quotes") << QByteArray("Interval=\"7'") << "\"7'";
    QTest::addRow("first equals splits") << QByteArray("Interval=a=b") << "a=b";
    QTest::addRow("CRLF") << QByteArray("Interval=8\r") << "8";
}

void TestSettingsStore::texts()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, interval);
    QCOMPARE(parseSettings("[LEDsettings]\n" + stored + "\n").interval, interval);
}

// inForce is the character the settings work with and selected tells whether the stored one was
// recognised. They part only for the semicolon, where the period applies without having been
// selected.
void TestSettingsStore::separator_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QChar>("inForce");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QByteArray>("savedAs");

    QTest::addRow("period") << QByteArray(".") << PeriodSeparator << true << QByteArray(".");
    QTest::addRow("comma") << QByteArray(",") << CommaSeparator << true << QByteArray(",");
    // Neither button: the period stays in force and is what the next save keeps.
    QTest::addRow("semicolon") << QByteArray(";") << PeriodSeparator << false << QByteArray(".");
}

void TestSettingsStore::separator()
{
    QFETCH(QByteArray, stored);
    QFETCH(QChar, inForce);
    QFETCH(bool, selected);
    QFETCH(QByteArray, savedAs);
    const Settings s = parseSettings("[LEDsettings]\nDecimalSeparator=" + stored + "\n");
    QCOMPARE(s.decimalSeparator, inForce);
    QCOMPARE(s.separatorSelected, selected);
    // The line break in front ties the match to the start of a line, so the text cannot be found
    // inside another key or value.
    QVERIFY(renderSettings({}, normalised(s)).contains("\nDecimalSeparator=" + savedAs + "\n"));
}

void TestSettingsStore::rewriteKeepsTheRest()
{
    const QByteArray before = "; kept comment\n[Other]\nkeep=me\n\n[LEDSETTINGS]\nname=Old\nExtra=x\n";
    Settings s;
    s.deviceName = QStringLiteral("New");
    const QByteArray after = renderSettings(before, s);
    QByteArrayList lines = after.split('\n');
    // Blank lines are dropped so that the positions checked below depend only on the order of
    // headers, keys and comments.
    lines.removeAll(QByteArray());
    // The existing header and key keep their spelling, [LEDSETTINGS] and name, and only the value
    // changes. Keys the section lacked follow its last line, starting with Clockwise.
    QCOMPARE(lines.mid(0, 7), (QByteArrayList{"; kept comment", "[Other]", "keep=me", "[LEDSETTINGS]", "name=New",
                                              "Extra=x", "Clockwise=0"}));
    // The first seven lines already hold two of our keys, name and Clockwise; the other 37 make up
    // the full 39.
    QCOMPARE(lines.size(), 7 + 37);
    QCOMPARE(lines.last(), QByteArray("StartOffset=0"));
}

// Other programs' sections are not ours to tidy: duplicate keys, lines without "=", comments and
// odd spacing come back byte for byte, while our own keys are updated in place.
void TestSettingsStore::otherSectionsKeepTheirText()
{
    // The length is passed for the last piece because a plain literal would end at its NUL: c, =,
    // NUL, d, CR and LF make 6 bytes.
    const QByteArray before = "top=1\n[Other]\nkey=1\nkey=2\njust words\n  spaced =  x  \n; note\n\n"
                              "[LEDsettings]\nLEDs_Top=3\nForeign=keep\nLEDs_Top=4\n\n[Third]\r\na=\"b\"\r\n"
                              + QByteArray("c=\0d\r\n", 6);
    Settings s;
    s.ledsTop = 9;
    const QByteArray after = renderSettings(before, s);
    QVERIFY2(after.startsWith("top=1\n[Other]\nkey=1\nkey=2\njust words\n  spaced =  x  \n; note\n\n"
                              "[LEDsettings]\nLEDs_Top=9\nForeign=keep\nClockwise=0\n"),
             after);
    // A NUL in another section stays a NUL.
    QVERIFY2(after.endsWith("DecimalSeparator=.\nChannelOrder=RGB\nStartOffset=0\n\n[Third]\r\na=\"b\"\r\n"
                            + QByteArray("c=\0d\r\n", 6)),
             after);
    // LEDs_Top stood twice, as 3 and as 4. The first place takes the new value 9 and the second
    // line goes, since on reading the last value wins and a leftover 4 would override the save.
    QCOMPARE(after.count("LEDs_Top="), 1);
    QCOMPARE(parseSettings(after), s);
}

// The window's choices go into [Window]: the layout's section keeps its keys, and a save
// without them (the first-run record, say) leaves them where they are.
void TestSettingsStore::windowSettingsHaveTheirOwnSection()
{
    const QByteArray before = "[LEDsettings]\nLEDs_Top=3\n\n[Third]\na=b\n";
    Settings s;
    s.ledsTop = 3;
    WindowSettings numbers;
    numbers.ledNumbers = true;
    const QByteArray after = renderSettings(before, s, numbers);
    QVERIFY2(after.endsWith("[Third]\na=b\n\n[Window]\nLedNumbers=1\nStripTestAddress=\nTvDiagonal=55 in\n"
                            "TvAspect=16:9\nTvDensity=60\nTvStand=0 cm\nPicture=\nRunningConfig=\nWrittenConfig=\nCaptureClient=desktop\nClientGamma=\n"),
             after);
    QCOMPARE(parseWindowSettings(after), numbers);
    QCOMPARE(parseSettings(after), s);
    // Without window settings, a save over text that has a [Window] section must treat everything
    // before that section just as it would if the section were not there. The cut falls at the
    // blank line in front of the header.
    QCOMPARE(renderSettings(before, s),
             renderSettings(after, s).left(renderSettings(after, s).indexOf("\n[Window]")));
    WindowSettings box;
    box.stripTestAddress = QStringLiteral("[::1]:19444");
    box.tv.stand = QStringLiteral("12 in");
    const QByteArray changed = renderSettings(after, s, box);
    // A count of exactly one shows that the section was updated in place, not added a second time.
    // LedNumbers is back to 0 because box starts from the defaults and carries its own value for
    // every key.
    QCOMPARE(changed.count("[Window]\nLedNumbers=0\nStripTestAddress=[::1]:19444\nTvDiagonal"), 1);
    QCOMPARE(parseWindowSettings(changed), box);

    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    // The result is a MaybeFailure, which is true when something went wrong, so the negation means
    // that the save succeeded.
    QVERIFY(!saveSettings(path, s, box));
    QCOMPARE(storedWindow(path), box);
    QVERIFY(!saveSettings(path, s));
    // This save passed no window settings, so the ones from the save before must still be in the
    // file.
    QCOMPARE(storedWindow(path), box);
    QCOMPARE(storedWindow(dir.filePath("missing.cfg")), WindowSettings{});
}

// Each row gives a name and what it should read back as. Most come back exactly, which means the
// writer has to protect outer blanks and quotes that the parser would otherwise strip. Only line
// breaks and control characters are changed, because a raw break would start a new line of the
// file.
void TestSettingsStore::valuesComeBackUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loaded");

    QTest::addRow("leading blank") << " Box" << " Box";
    QTest::addRow("trailing blanks") << "Box  " << "Box  ";
    QTest::addRow("only blanks") << "   " << "   ";
    QTest::addRow("double quoted") << "\"Box\"" << "\"Box\"";
    QTest::addRow("single quoted") << "'Box'" << "'Box'";
    QTest::addRow("one quote") << "\"" << "\"";
    QTest::addRow("mixed quotes") << "'Box\"" << "'Box\"";
    QTest::addRow("quote inside") << "Bo\"x" << "Bo\"x";
    QTest::addRow("leading byte-order mark") << QStringLiteral("\uFEFFBox") << QStringLiteral("\uFEFFBox");
    QTest::addRow("line breaks become blanks") << "Ambi\r\n[light]\nname evil" << "Ambi [light] name evil";
    // The literal is split after \\x01 because the b that follows is a hex digit and would become
    // part of the escape.
    QTest::addRow("control characters dropped") << "A\tm\x01" "b\x7fi" << "Ambi";
}

void TestSettingsStore::valuesComeBackUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, loaded);
    Settings s;
    s.deviceName = name;
    QByteArray text = renderSettings({}, s);
    // Saved and loaded three times: nothing wears off.
    for (int round = 0; round < 3; ++round) {
        const Settings back = parseSettings(text);
        QCOMPARE(back.deviceName, loaded);
        // Renders over the text just read, so each round also goes through the path that replaces
        // existing keys.
        text = renderSettings(text, back);
    }
    // The name with [light] in it may add its own bracket to the section header's one, but no
    // further header. The next check does the same for lines: one for each field and one for the
    // header, so a name cannot add a line.
    QCOMPARE(text.count('['), 1 + name.count(u'['));
    QCOMPARE(text.count('\n'), qsizetype(settingsFields().size()) + 1);
}

void TestSettingsStore::sizeLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    // The text before the filler is 26 bytes: 14 for the header line, 11 for the LEDs_Top line and
    // 1 for the semicolon. The filler brings the file to exactly 1 MiB, and the semicolon makes it
    // a comment.
    const QByteArray fits = "[LEDsettings]\nLEDs_Top=7\n;" + QByteArray(1024 * 1024 - 26, 'x');
    QCOMPARE(fits.size(), 1024 * 1024);
    TestFixtures::writeFile(path, fits);
    QCOMPARE(readSettingsFile(path)->ledsTop, 7);

    // One byte over the limit, which shows that the limit itself is still accepted.
    const QByteArray tooLarge = fits + '\n';
    TestFixtures::writeFile(path, tooLarge);
    auto loaded = readSettingsFile(path);
    QVERIFY(!loaded);
    QCOMPARE(loaded.error(), path + " is larger than 1 MiB: not a Tessaro settings file");
    // Such a file is something else: a save leaves it alone.
    const MaybeFailure saved = saveSettings(path, Settings());
    QVERIFY(saved);
    QVERIFY2(saved->message.contains("larger than 1 MiB"), qPrintable(saved->message));
    QCOMPARE(TestFixtures::readFile(path), tooLarge);

    // A file that reads, but whose save would pass the limit (a large foreign section and all the
    // keys added), is not written: the next start could not read it.
    TestFixtures::writeFile(path, fits);
    // Starts from a file of exactly 1 MiB, so the keys it lacks push the result over. The failure
    // must come before the file is touched, as the two checks after it show.
    const MaybeFailure grown = saveSettings(path, Settings(), WindowSettings());
    QVERIFY(grown);
    QVERIFY2(grown->message.contains("would be larger than 1 MiB"), qPrintable(grown->message));
    QCOMPARE(TestFixtures::readFile(path), fits);
    QVERIFY(readSettingsFile(path).hasValue());

    // Endless input ends at the limit.
    loaded = readSettingsFile("/dev/zero");
    QVERIFY(!loaded);
    QVERIFY(loaded.error().contains("larger than 1 MiB"));
}

void TestSettingsStore::missingFolderIsCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/tessaro.cfg"));
    QVERIFY_SUCCEEDS(saveSettings(path, Settings()));
    QVERIFY(QFile::exists(path));
}

void TestSettingsStore::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    const QByteArray old = "[LEDsettings]\nLEDs_Top=3\n";
    TestFixtures::writeFile(path, old);
    MaybeFailure failure;
    {
        // The lock is held in an inner block so that it ends before the checks and before the
        // temporary folder is removed.
        const TestFixtures::LockedPath lock(dir.path());
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        failure = saveSettings(path, Settings());
    }
    QVERIFY(failure);
    QVERIFY2(failure->message.contains(path), qPrintable(failure->message));
    QCOMPARE(TestFixtures::readFile(path), old);
    // Hidden files are listed too, so a half-written temporary file left behind by the failed save
    // would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tessaro.cfg")});
}

// Tells two cases apart: a path that exists but cannot be read as a file, here a folder, is an
// error, while a missing file is a normal first run and gives the defaults.
void TestSettingsStore::unreadableFileIsAFailure()
{
    QTemporaryDir dir;
    QVERIFY(!readSettingsFile(dir.path()));
    const auto missing = readSettingsFile(dir.filePath(QStringLiteral("none.cfg")));
    QVERIFY(missing);
    QCOMPARE(*missing, Settings());
}

// parseSettings keeps the stored texts as they are, and normalised then turns them into what is
// shown. Empty colour and corner fields become 0, but an empty interval or thread priority stays
// empty.
void TestSettingsStore::shownAfterLoad()
{
    const Settings stored = parseSettings("[LEDsettings]\nInterval=\nRed=\nCorner_Rows=\nThreadPriority=\nPrefix=\n"
                                          "RedGamma=2.5\nGreenBlack=1.000,5\nDecimalSeparator=,\n"
                                          "UseMagicWord=1\nMagicWord=ab\nLEDs_Top=0\n");
    const Settings shown = normalised(stored);
    QCOMPARE(shown.decimalSeparator, CommaSeparator);
    QCOMPARE(shown.interval, QString()); // a device key left out, never 0
    QCOMPARE(shown.redColour, QStringLiteral("0"));
    QCOMPARE(shown.cornerPaddingRows, QStringLiteral("0"));
    QCOMPARE(shown.threadPriority, QString());
    QCOMPARE(shown.redGamma, QStringLiteral("2,5"));
    // Each period simply becomes a comma, without any attempt to read the number: 1.000,5 turns
    // into 1,000,5.
    QCOMPARE(shown.greenBlacklevel, QStringLiteral("1,000,5"));
    // 61 and 62 are the letters of the magic word ab. 00 21 is 33, one less than the number of
    // LEDs, high byte first, and 74 equals 00 xor 21 xor 55.
    QCOMPARE(shown.prefix, QStringLiteral("61 62 00 21 74")); // 34 LEDs
}

void TestSettingsStore::resetDeletesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaro.cfg"));
    TestFixtures::writeFile(path, "[LEDsettings]\nLEDs_Top=3\n");
    removeSettingsFile(path);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(*readSettingsFile(path), Settings());
}

// The expected results are looked up by the fixture's name, and s is reused from case to case, so
// the order of the assignments matters: a case that does not start again from top7 or Settings()
// inherits the changes before it.
void TestSettingsStore::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Settings>("expected");

    Settings top7;
    top7.ledsTop = 7;
    QHash<QString, Settings> expected;
    expected["binary garbage"] = Settings();
    expected["long single line"] = top7;
    Settings s = top7;
    // Each group of three bytes is U+FFFD, the replacement character that stands for undecodable
    // input. The literal is split before Ambi because A is a hex digit and would extend the last
    // escape.
    s.deviceName = QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd" "Ambi\xef\xbf\xbd");
    expected["invalid UTF-8"] = s;
    expected["byte-order mark"] = top7;
    s = top7;
    s.deviceName = "Box";
    expected["CRLF line ends"] = s;
    s = top7;
    s.ledsLeft = 3; // a NUL byte ends its line, not the file
    expected["NUL bytes"] = s;
    expected["duplicate sections and keys"] = s; // sections merge, the last value wins
    expected["lines without equals"] = top7;
    expected["section header only"] = Settings();
    s = Settings();
    // Values beyond the range end at its limits, 0 and 1000, as in the integer rows.
    s.ledsTop = 1000;
    s.ledsLeft = 0;
    s.ledsRight = 1000;
    s.clockwise = true;
    expected["huge and negative integers"] = s;
    s = top7;
    s.deviceName = "Box";
    expected["broken section headers"] = s;
    s = top7;
    s.deviceName.clear();
    s.interval.clear();
    s.prefix = "\"";
    expected["values of only quotes"] = s;

    // A fixture name without an entry in the table yields default Settings, so a new bad file
    // needs an entry here unless the defaults are what it should give.
    for (const auto &bad : TestFixtures::badSettingsFiles())
        QTest::addRow("%s", bad.name) << bad.bytes << expected.value(QString::fromLatin1(bad.name));
}

void TestSettingsStore::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(Settings, expected);
    QCOMPARE(parseSettings(file), expected);

    // Saving over such a file gives a clean section that loads back as saved.
    const QByteArray saved = renderSettings(file, expected);
    QCOMPARE(parseSettings(saved), expected);
}

void TestSettingsStore::ownLightsInTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("lights");
    const QByteArray light = "[device]\nname tv\ntype momo\nchannels 3\n\n[light]\nname a\ncolor red tv 1\nhscan 0 10\nvscan 0 "
                             "100\n";
    QTest::newRow("plain") << light;
    QTest::newRow("comments and blank lines") << "# made by hand\n\n" + light + "\n# the end\n";
    // Lines that would be a section or a key of the settings file, were they not behind Line=.
    QTest::newRow("a section and keys in a comment")
        << light + "# [LEDsettings]\n[LEDsettings]\nLEDs_Top=99\n;x\nLine=\n[OwnLights]\n";
    // The NUL is added as a one-byte array, because inside the literal it would end the text
    // early.
    QTest::newRow("carriage return, NUL, escape and backslash in a line")
        << light + "# a\rLEDs_Top=99\r[Window]\n# " + QByteArray(1, '\0') + " nul \x1b[2J \\x41 \\\\ back\n";
}

// A file's own lights live in a section of the settings file: one file, written in one write,
// read back byte for byte, whatever their lines hold, and a copy of the file alone keeps them.
void TestSettingsStore::ownLightsInTheSettingsFile()
{
    QFETCH(QByteArray, lights);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    Settings s;
    s.ledsTop = 7;
    // Created as a non-const object so that its origin can still be set; Settings then holds it as
    // a pointer to const.
    auto layout = std::make_shared<ConfigFile>(ConfigFile::read(lights));
    layout->origin = QStringLiteral("/etc/vantorix.conf");
    s.ownLayout = layout;
    QVERIFY_SUCCEEDS(saveSettings(path, s, WindowSettings()));
    // System entries are listed as well, which brings in broken links and special files, so
    // nothing at all may stand beside the settings file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"tessaro.cfg"});
    const QByteArray stored = TestFixtures::readFile(path);
    QVERIFY(stored.contains("\n[OwnLights]\n"));
    // A raw carriage return or NUL would disturb the line structure, so such bytes are stored in
    // another form. The comparison of text() below shows that they are restored on reading.
    QVERIFY(!stored.contains('\r') && !stored.contains('\0'));

    QVERIFY(QFile::copy(path, dir.filePath("copied.cfg")));
    // The copy has no other file that belongs to its name, so its lights and their origin can only
    // come from the file itself.
    for (const QString &read : {path, dir.filePath("copied.cfg")}) {
        const auto loaded = readSettingsFile(read);
        QVERIFY(loaded && loaded->ownLayout);
        QCOMPARE(loaded->ownLayout->text(), layout->text());
        QCOMPARE(loaded->ownLayout->origin, layout->origin);
        QCOMPARE(loaded->ledsTop, 7);
    }
    // Saved again, the section is written anew once, at the end; the fields go on as before.
    Settings again = *readSettingsFile(path);
    again.ledsTop = 9;
    QVERIFY_SUCCEEDS(saveSettings(path, again, WindowSettings()));
    const QByteArray twice = TestFixtures::readFile(path);
    QCOMPARE(twice.count("\n[OwnLights]\n"), 1);
    QCOMPARE(readSettingsFile(path)->ownLayout->text(), layout->text());
    QCOMPARE(readSettingsFile(path)->ledsTop, 9);
    // The fields make the layout again: the section goes.
    again.ownLayout.reset();
    QVERIFY_SUCCEEDS(saveSettings(path, again, WindowSettings()));
    QVERIFY(!TestFixtures::readFile(path).contains("OwnLights"));
    QVERIFY(!readSettingsFile(path)->ownLayout);
}

void TestSettingsStore::earlierLightsFileIsFoldedIn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to nothing") << "dangling";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/null") << "null";
}

// The lights file an earlier version wrote beside the settings is read once and folded into the
// section at the next save, then removed (a link as a link); one that is no file is never read as
// lights, and nothing is written where it points.
void TestSettingsStore::earlierLightsFileIsFoldedIn()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    const QString earlier = dir.filePath("tessaro.lights.conf");
    const QByteArray lights = TestFixtures::readFile(TestFixtures::dataPath("others/corners.conf"));
    // OwnLightsFrom names where the earlier lights came from; the loaded layout must take its
    // origin from this key, not from the path of the lights file.
    TestFixtures::writeFile(path, "[LEDsettings]\nLEDs_Top=5\nOwnLightsFrom=/etc/vantorix.conf\n");
    if (kind == "file")
        TestFixtures::writeFile(earlier, lights);
    else if (kind == "dangling")
        QVERIFY(QFile::link(dir.filePath("gone/deeper/lights.conf"), earlier));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(earlier).constData(), 0600), 0);
    else
        QVERIFY(QFile::link("/dev/null", earlier));

    const auto loaded = readSettingsFile(path);
    QVERIFY(loaded);
    QCOMPARE(loaded->ownLayout != nullptr, kind == "file");
    if (kind == "file") {
        QCOMPARE(loaded->ownLayout->text(), ConfigFile::read(lights).text());
        QCOMPARE(loaded->ownLayout->origin, "/etc/vantorix.conf");
    }
    QVERIFY_SUCCEEDS(saveSettings(path, *loaded, WindowSettings()));
    struct stat info = {};
    const bool stays = kind == "fifo"; // no file to fold in, nor one of ours
    // lstat looks at the link itself. With stat, the link to nothing would seem to be gone even if
    // it had been left in place.
    QCOMPARE(::lstat(QFile::encodeName(earlier).constData(), &info) == 0, stays);
    // The link pointed below this folder. Its absence shows that the save neither followed the
    // link nor created the folders on its way.
    QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
    const auto reread = readSettingsFile(path);
    QCOMPARE(reread->ownLayout != nullptr, kind == "file");
    if (kind == "file")
        QCOMPARE(reread->ownLayout->text(), ConfigFile::read(lights).text());
}

// A layout kept as segments is stored as lines a person can read, in the same one write as its
// lights; it reads back as it was, a segment edited by hand makes the lights anew, and a section
// that cannot be read leaves the lights as they are and says so.
void TestSettingsStore::segmentsInTheSettingsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    Settings s;
    s.ownLayout = std::make_shared<const ConfigFile>(ConfigFile::read(TestFixtures::readFile(TestFixtures::dataPath("strips/lead-in.conf"))));
    // Works out the segments from the lights of the layout, so strip is set without being filled
    // in by hand.
    s = withStripFollowingLights(s);
    QVERIFY(s.strip);
    QVERIFY_SUCCEEDS(saveSettings(path, s, WindowSettings()));
    QByteArray stored = TestFixtures::readFile(path);
    QVERIFY(stored.contains("\n[Segments]\n"));
    QVERIFY(stored.indexOf("[Segments]") < stored.indexOf("[OwnLights]"));
    QVERIFY2(stored.contains("Segment=AmbiLight; top; 12 LEDs; from 100 to 0; depth 8; inset 0; 3 dark before; 2 decimals; names led1 led2"),
             stored.mid(stored.indexOf("[Segments]"), 600).constData());

    auto read = readSettingsFile(path);
    QVERIFY(read);
    QVERIFY(read->strip);
    QCOMPARE(stripLines(*read->strip), stripLines(*s.strip));
    // Compares the lights made from the segments that were read with the lights the test began
    // with.
    QVERIFY(sameLightsAsRun(*withStripLightsInForce(*read).ownLayout, *s.ownLayout));

    // Saved again, the file is the same: the sections are written anew, not added.
    QVERIFY_SUCCEEDS(saveSettings(path, *read, WindowSettings()));
    QCOMPARE(TestFixtures::readFile(path), stored);

    // One more LED typed into the section: the lights follow.
    stored.replace("top; 12 LEDs", "top; 13 LEDs");
    TestFixtures::writeFile(path, stored);
    read = readSettingsFile(path);
    QVERIFY(read);
    QCOMPARE(int(withStripLightsInForce(*read).ownLayout->blocksOf(ConfigSection::Light).size()), 13);

    // A line that cannot be read: the lights as they are, and a word of why.
    stored.replace("13 LEDs", "many LEDs");
    TestFixtures::writeFile(path, stored);
    QStringList notTaken;
    read = readSettingsFile(path, nullptr, &notTaken);
    QVERIFY(read);
    QVERIFY(!read->strip);
    // With no strip to go by, the 12 lights stored in [OwnLights] apply again, untouched by either
    // edit.
    QCOMPARE(int(withStripLightsInForce(*read).ownLayout->blocksOf(ConfigSection::Light).size()), 12);
    QCOMPARE(notTaken.size(), 1);
    QVERIFY2(notTaken.front().contains("many LEDs"), qPrintable(notTaken.front()));
}

// Runs the tests on a QCoreApplication, so they need no display. The class is declared in this
// source file, which is why the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
