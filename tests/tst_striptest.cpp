/*
 * Checks the strip test of tessaro-cli by its conversation with the light daemon. Most cases write
 * a settings file into a fresh folder, run the program against a FakeDaemon in this process, and
 * compare the exit status, the output and the lines the daemon received with ones built from the
 * same layout. The fake daemon must exist before the program starts, since its port is among the
 * arguments, and it answers only while the event loop here turns. Other cases drive DaemonReplies,
 * compareLights, DaemonClient and StripTest directly. The statuses expected are 0 for success, 1
 * for a difference or a failure once under way, 2 for unusable arguments, 3 for no connection, and
 * 128 plus the number after a signal.
 */
#include "configtext.h"
#include "daemonclient.h"
#include "fakedaemon.h"
#include "fixtures.h"
#include "lightlist.h"
#include "settingsstore.h"
#include "striptest.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <sys/stat.h>

#include <csignal>

using namespace Tessaro;

namespace {

// The light list is dereferenced straight away, so pass only settings from which buildLightList
// can make one.
std::vector<LedRow> layoutOf(const Settings &settings)
{
    return ledRows(*buildLightList(settings));
}

// Example A: ten LEDs, 2 + 2 in the columns, 3 on top, 1 + 2 at the bottom around one gap cell.
std::vector<LedRow> exampleLayout()
{
    return layoutOf(TestFixtures::exampleA());
}

// What one run of the program left behind, filled in by CliRun::finish().
struct Run
{
    // An exit code is never negative, so -1 stands apart as "did not end by itself": crashed, or
    // killed at the deadline.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Whether a program can run in a network namespace of its own, where no address, not even
// 127.0.0.1, can be reached: how a test meets a network that is down without sending anything.
bool canRunOffline()
{
    // Tries the very thing the offline tests need. A missing unshare fails in waitForFinished(), a
    // refused namespace gives a non-zero exit code, and both count as no.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("true")});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Runs tessaro-cli while the event loop serves the fake daemon; offline, in an empty network
// namespace.
class CliRun
{
public:
    // The program starts right here, so whatever it is to talk to must be listening already. It
    // makes progress in the conversation only once the caller turns the event loop, in finish() or
    // in a QTRY_ macro.
    CliRun(const QStringList &args, const QString &configHome, const QString &standardOutput = {},
           bool offline = false)
    {
        // A copy of the whole environment with one variable replaced: the child still needs PATH
        // and the rest, but looks for its configuration in the test's folder and not in that of
        // whoever runs the tests.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        m_process.setProcessEnvironment(env);
        // Left empty, standard output stays a pipe and ends up in Run::out. With a file named, the
        // output goes there and Run::out is empty.
        if (!standardOutput.isEmpty())
            m_process.setStandardOutputFile(standardOutput);
        // unshare replaces itself with the program it is given, so the exit status that finish()
        // reads is still that of tessaro-cli.
        if (offline)
            m_process.start(QStringLiteral("unshare"), QStringList{QStringLiteral("-n"), TESSARO_CLI_PATH} + args);
        else
            m_process.start(QStringLiteral(TESSARO_CLI_PATH), args);
    }
    // For what has to happen while the program runs, such as sending it a signal before finish()
    // is called.
    QProcess &process() { return m_process; }
    // Waits for the end and collects status and output. It polls with qWait() because
    // waitForFinished() would block this thread without turning the event loop: the fake daemon
    // would then answer nothing, and both sides would wait for each other.
    Run finish()
    {
        // A program that hangs is killed after 30 s, which makes its status -1: the test then
        // fails on a comparison instead of blocking the whole suite.
        QDeadlineTimer deadline(30000);
        while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        // exitCode() means something only after a normal exit, so it is asked for only then.
        return {m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1,
                m_process.readAllStandardOutput(), m_process.readAllStandardError()};
    }

private:
    // Destroying a QProcess that still runs kills it, so a check that fails before finish() leaves
    // no program behind.
    QProcess m_process;
};

// What the test sends to light these LEDs of a layout when it takes the lights over: every light,
// in the daemon's order, then the priority.
QByteArrayList takeOver(const std::vector<LedRow> &layout, const QHash<int, QByteArray> &lit)
{
    // The keys of lit are positions from 0, while --led counts from 1. With {{1, "1 0 0"}} and
    // example A this gives ten "set light" lines, red for start2 and "0 0 0" for the other nine,
    // then the priority: eleven lines in all.
    QByteArrayList lines;
    for (size_t i = 0; i < layout.size(); ++i)
        lines << "set light " + layout[i].name.toUtf8() + " rgb " + lit.value(int(i), "0 0 0");
    lines << "set priority 128";
    return lines;
}

QByteArrayList allOff(const std::vector<LedRow> &layout)
{
    // The layout's size plus one lines. The tests that look only at the end of a conversation cut
    // off exactly that many, so a line added here has to be counted there too.
    QByteArrayList lines;
    for (const LedRow &led : layout)
        lines << "set light " + led.name.toUtf8() + " rgb 0 0 0";
    lines << "set priority 255";
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, except init() and the ones ending in _data, which
// supply the rows for the slot of the same name. A slot declared elsewhere in the class would not
// be run.
class TestStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void replies_data();
    void replies();
    void comparison();
    void ledThenOff();
    void addressFromTheSettings();
    void sidesInTheirColours();
    void everyLedInOneColour_data();
    void everyLedInOneColour();
    void runningFileThatIsNone_data();
    void runningFileThatIsNone();
    void walkOneByOne();
    void walkIntoAFullDisk();
    void compareFromTheCommandLine();
    void cannotConnect_data();
    void cannotConnect();
    void daemonHangsUpMidWalk();
    void daemonThatStopsReadingIsLeftInTime();
    void signalTurnsTheLightsOff_data();
    void signalTurnsTheLightsOff();
    void usage_data();
    void usage();
    void emptyLayout();
    void slowResolver();
    void controlCharactersFromTheDaemon();

private:
    QString settingsFile(const Settings &settings = TestFixtures::exampleA());
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStripTest::init()
{
    // Runs before each row, not just before each test, and replaces the former folder, which is
    // deleted with its files. runningFileThatIsNone() depends on this: its mkfifo() would fail on
    // the second row if the first row's FIFO were still there.
    m_dir = std::make_unique<QTemporaryDir>();
}

// The name is the same at each call within a test, so a second call replaces the first file. A
// program started with the earlier settings must have finished by then, as in
// compareFromTheCommandLine().
QString TestStripTest::settingsFile(const Settings &settings)
{
    const QString path = m_dir->filePath("tessaro.cfg");
    saveSettings(path, settings);
    return path;
}

void TestStripTest::replies_data()
{
    // All that the daemon sends in one conversation, replies to hello and to get lights together.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lights");  // read, when all is well
    QTest::addColumn<QString>("says"); // part of what is wrong, or empty

    const QByteArray good = "hello\nlights 2\nlight a scan 0 10 5 17.5\nlight b scan 10 20 5 17.5\n";
    QTest::addRow("hello and two lights") << good << 2 << "";
    // The same replies with line ends of two characters. Fed byte by byte, the carriage return
    // arrives in a piece of its own, before the newline.
    QTest::addRow("carriage returns") << QByteArray(good).replace("\n", "\r\n") << 2 << "";
    QTest::addRow("no lights") << QByteArray("hello\nlights 0\n") << 0 << "";
    QTest::addRow("another greeting") << QByteArray("hi\n") << 0 << "answered \"hi\" to hello";
    QTest::addRow("no count") << QByteArray("hello\nlights many\n") << 0 << "to get lights";
    QTest::addRow("negative count") << QByteArray("hello\nlights -1\n") << 0 << "to get lights";
    // One more than the limit. The row of 100,000 lights below sits exactly on it and must pass,
    // so the two rows fix the limit from both sides.
    QTest::addRow("too many lights") << QByteArray("hello\nlights 100001\n") << 0 << "more than the 100,000";
    QTest::addRow("short light line") << QByteArray("hello\nlights 1\nlight a scan 0 10 5\n") << 0
                                      << "described a light as";
    QTest::addRow("not a number") << QByteArray("hello\nlights 1\nlight a scan 0 x 5 6\n") << 0 << "described";
    QTest::addRow("not finite") << QByteArray("hello\nlights 1\nlight a scan 0 inf 5 6\n") << 0 << "described";
    // The two replies are complete and in order here; the one line too many is still reported,
    // although both lights were read.
    QTest::addRow("said unasked") << good + "ping 1\n" << 0 << "unasked";
    // 70,000 bytes exceed 65,536 and no newline ever comes, so the length has to be noticed while
    // the line is still incomplete.
    QTest::addRow("endless line") << "hello\n" + QByteArray(70000, 'x') << 0 << "longer than 64 KiB";
    // A large layout fits, however the daemon names its lights.
    QByteArray large = "hello\nlights 100000\n";
    for (int i = 0; i < 100000; ++i)
        large += "light bottom_right_" + QByteArray::number(i) + " scan 0.0123 0.0456 0.789012 0.999999\n";
    QTest::addRow("100,000 lights") << large << 100000 << "";
    const QByteArray longName(600, 'n');
    // Each line is 624 bytes, so 48 MiB are passed after some 80,660 lights. That is fewer than
    // the 99,999 announced and each line is far below 64 KiB, which leaves the total size as the
    // limit that is hit.
    QByteArray many = "hello\nlights 99999\n";
    while (many.size() <= DaemonReplies::MaxBytes)
        many += "light " + longName + " scan 0 10 5 17.5\n";
    QTest::addRow("more than 48 MiB") << many << 0 << "more than 48 MiB";
}

void TestStripTest::replies()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lights);
    QFETCH(QString, says);
    // Byte by byte where it is short, as a slow network may hand it over.
    DaemonReplies replies;
    std::optional<QString> problem;
    // Single bytes split the input at every possible place, but would be slow for rows of
    // megabytes; those go in pieces of 4096, whose borders still fall within lines.
    const qsizetype piece = bytes.size() < 1000 ? 1 : 4096;
    // Stops at the first problem, as a caller would. The last piece is cut to what is left, since
    // sliced() must not reach past the end.
    for (qsizetype i = 0; i < bytes.size() && !problem; i += piece)
        problem = replies.feed(QByteArrayView(bytes).sliced(i, std::min(piece, bytes.size() - i)));
    if (says.isEmpty()) {
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
        QVERIFY(replies.lightsReceived());
        QCOMPARE(int(replies.lights().size()), lights);
    } else {
        QVERIFY(problem);
        QVERIFY2(problem->contains(says), qPrintable(*problem));
        // A problem is final: even a correct greeting fed afterwards is answered with a problem,
        // so a reader that has lost its place cannot pick up again halfway.
        QVERIFY(replies.feed("hello\n")); // nothing more is read
    }
}

void TestStripTest::comparison()
{
    const std::vector<LedRow> layout = exampleLayout();
    DaemonReplies replies;
    QVERIFY(!replies.feed("hello\nlights " + QByteArray::number(layout.size()) + '\n'
                          + FakeDaemon::lightsOf(layout).join('\n') + '\n'));
    Comparison result = compareLights(replies.lights(), layout);
    QVERIFY(result.same);
    QCOMPARE(result.message, "the daemon runs this layout (10 lights)");

    QByteArrayList renamed = FakeDaemon::lightsOf(layout);
    // Position 1 in the list is "light 2" in the message, which counts from 1 as the user does.
    renamed[1].replace("start2", "begin2");
    DaemonReplies other;
    QVERIFY(!other.feed("hello\nlights 10\n" + renamed.join('\n') + '\n'));
    result = compareLights(other.lights(), layout);
    QVERIFY(!result.same);
    QCOMPARE(result.message, "light 2 is begin2 in the daemon and start2 in this layout: write the file and restart "
                             "the daemon");
    // The names agree this time, so the areas decide. The vertical range is the same on both
    // sides, yet the message gives both ranges in full, and only for the first light that differs.
    result = compareLights(replies.lights(), layoutOf(TestFixtures::exampleA(true)));
    QCOMPARE(result.message, "light start1 mirrors hscan 28.8–50 %, vscan 75–90 % in the daemon and hscan 71.2–92.5 %, "
                             "vscan 75–90 % in this layout: write the file and restart the daemon");
    // Only the depth changes: the vertical range of start1 grows from 75–90 % to 70–90 % while the
    // horizontal one stays, so a difference in one direction alone is enough.
    Settings deeper = TestFixtures::exampleA();
    deeper.depthRows = QStringLiteral("20");
    result = compareLights(replies.lights(), layoutOf(deeper));
    QVERIFY2(result.message.startsWith("light start1 mirrors hscan 28.8–50 %, vscan 75–90 % in the daemon and "
                                       "hscan 28.8–50 %, vscan 70–90 % in this layout"),
             qPrintable(result.message));
    // With nothing on the daemon's side there is no light to compare, so the message gives the two
    // counts instead of naming a light.
    result = compareLights({}, layout);
    QCOMPARE(result.message, "the daemon runs 0 lights, this layout has 10: write the file and restart the daemon");
}

// The exact conversation of --led: greeting, the lights, one red LED over dark ones, and
// everything off again.
void TestStripTest::ledThenOff()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    // LED 2 on the command line is position 1 in the layout, hence the key 1 in the expected lines
    // below.
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--led", "2",
                "--hold", "0.2"},
               m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The whole conversation is compared, not just searched: 2 lines of greeting and request, 11
    // to take over and 11 to let go, 24 in all. An extra or repeated command would fail the test.
    const QByteArrayList expected =
        QByteArrayList{"hello", "get lights"} + takeOver(layout, {{1, "1 0 0"}}) + allOff(layout);
    QCOMPARE(daemon.received, expected);
    QCOMPARE(daemon.priority, 255);
    QVERIFY(!daemon.closedByDaemon);
}

// Without --host and --port, test goes where the settings' layout tells the daemon to listen.
void TestStripTest::addressFromTheSettings()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    Settings s = TestFixtures::exampleA();
    s.daemonInterface = QStringLiteral("0.0.0.0"); // every interface: reached on this machine
    s.daemonPort = QString::number(daemon.port());
    CliRun cli({"test", "--settings", settingsFile(s), "--compare"}, m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("the daemon runs this layout"), run.out);
    // The port was given nowhere but in the settings, so a connection arriving here shows that it
    // was read from them.
    QCOMPARE(daemon.connections, 1);
}

void TestStripTest::sidesInTheirColours()
{
    const std::vector<LedRow> layout = exampleLayout(); // start1 start2 right1 right2 top1-3 left1 left2 end1
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--sides", "--hold",
                "0.1"},
               m_dir->path());
    QCOMPARE(cli.finish().status, 0);
    // Top is red, right green, left blue and the bottom yellow, on both sides of the gap: start2
    // and end1 share the colour. The first LED is white instead of its side's yellow.
    const QHash<int, QByteArray> sides = {{0, "1 1 1"}, {1, "1 1 0"}, {2, "0 1 0"}, {3, "0 1 0"}, {4, "1 0 0"},
                                          {5, "1 0 0"}, {6, "1 0 0"}, {7, "0 0 1"}, {8, "0 0 1"}, {9, "1 1 0"}};
    QCOMPARE(daemon.received, (QByteArrayList{"hello", "get lights"} + takeOver(layout, sides) + allOff(layout)));
}

void TestStripTest::everyLedInOneColour_data()
{
    QTest::addColumn<QString>("colour");
    // The test asks isNull(), so a row without a running file needs QString(). An empty string
    // literal is not null and would be taken for a gamma.
    QTest::addColumn<QString>("runningGamma"); // the gamma of the file the daemon runs; none: not given
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("white") << "white" << QString() << QByteArray("1 1 1");
    QTest::newRow("a grey") << "grey25" << QString() << QByteArray("0.25 0.25 0.25");
    QTest::newRow("a mix") << "magenta" << QString() << QByteArray("1 0 1");
    // Each pair of digits is divided by 255: FF gives 1, 80 is 128 / 255 = 0.501961, and 00 gives
    // 0.
    QTest::newRow("hexadecimal") << "FF8000" << QString() << QByteArray("1 0.501961 0");
    // The daemon squares what it is sent: the root of the grey is sent, so that the grey shows.
    QTest::newRow("through the running file's gamma") << "grey25" << "2.0" << QByteArray("0.5 0.5 0.5");
    QTest::newRow("a running file without the gamma") << "grey25" << "1.0" << QByteArray("0.25 0.25 0.25");
}

void TestStripTest::everyLedInOneColour()
{
    QFETCH(QString, colour);
    QFETCH(QString, runningGamma);
    QFETCH(QByteArray, sent);
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    QStringList arguments{"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--colour", colour,
                          "--hold", "0.1"};
    // Builds the file the daemon is said to run from the same example, so that its lights match
    // the fake daemon's and only the gamma is different.
    if (!runningGamma.isNull()) {
        Settings running = TestFixtures::exampleA();
        // The same gamma for all three channels keeps a grey grey: 0.25 with gamma 2.0 becomes 0.5
        // in each of them.
        running.redGamma = running.greenGamma = running.blueGamma = runningGamma;
        const QString runningFile = m_dir->filePath("running.conf");
        TestFixtures::writeFile(runningFile, *buildConfigText(running, QDateTime::currentDateTime()));
        arguments << "--running" << runningFile;
    }
    CliRun cli(arguments, m_dir->path());
    const auto finished = cli.finish();
    QCOMPARE(finished.status, 0);
    if (!runningGamma.isNull())
        QVERIFY2(finished.err.contains("whose lights are the daemon's"), finished.err.constData());
    // Every position has an entry, so the "0 0 0" that takeOver() puts in for missing ones is not
    // used.
    QHash<int, QByteArray> all;
    for (int i = 0; i < int(layout.size()); ++i)
        all.insert(i, sent);
    QCOMPARE(daemon.received, (QByteArrayList{"hello", "get lights"} + takeOver(layout, all) + allOff(layout)));
}

void TestStripTest::runningFileThatIsNone_data()
{
    // The rows are made before init() creates the folder, so its path is not known yet; the test
    // puts it in place of %D.
    QTest::addColumn<QString>("running"); // %D: the test's folder
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("missing") << "%D/gone.conf" << QByteArray("does not exist");
    QTest::newRow("a folder") << "%D" << QByteArray("cannot read");
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero in the next row has no
    // end. Both must be turned down by their kind, or the run would last until finish() kills it.
    QTest::newRow("a FIFO") << "%D/fifo" << QByteArray("is not a regular file");
    QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray("is not a regular file");
    QTest::newRow("no lights") << "%D/global.conf" << QByteArray("holds no [light]");
}

// --running names the file the daemon runs: one that is none is said with status 2, and the
// daemon is not even asked.
void TestStripTest::runningFileThatIsNone()
{
    QFETCH(QString, running);
    QFETCH(QByteArray, why);
    // Both files are made for each row, whichever one it names. Settings, colour and daemon are in
    // order, which leaves the running file as the one thing wrong.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir->filePath("fifo")).constData(), 0600), 0);
    TestFixtures::writeFile(m_dir->filePath("global.conf"), "[global]\ninterface 127.0.0.1\n");
    FakeDaemon daemon(FakeDaemon::lightsOf(exampleLayout()));
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--colour", "white",
                "--running", running.replace("%D", m_dir->path()), "--hold", "0.1"},
               m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(why), run.err.constData());
    QCOMPARE(daemon.received, QByteArrayList());
}

// Each LED in turn, named as it lights; a step changes two lights only.
void TestStripTest::walkOneByOne()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--walk", "--step",
                "10"},
               m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 0);
    QByteArray named;
    // The first LED is lit by the full takeover of all ten lights. From there on a step sends two
    // lines, the old LED dark and the next one red.
    QByteArrayList expected = QByteArrayList{"hello", "get lights"} + takeOver(layout, {{0, "1 0 0"}});
    for (size_t i = 0; i < layout.size(); ++i) {
        named += QByteArray::number(layout[i].number) + ' ' + layout[i].name.toUtf8() + '\n';
        expected << "set light " + layout[i].name.toUtf8() + " rgb 0 0 0";
        // The last LED has no successor, so only its dark line is sent before everything is turned
        // off. With ten LEDs that makes 2 + 11 + 19 + 11 = 43 lines.
        if (i + 1 < layout.size())
            expected << "set light " + layout[i + 1].name.toUtf8() + " rgb 1 0 0";
    }
    QCOMPARE(run.out, named);
    QCOMPARE(daemon.received, expected + allOff(layout));
}

// Standard output that takes nothing ends the walk at its first LED, with the lights off.
void TestStripTest::walkIntoAFullDisk()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    // /dev/full can be opened, but each write to it fails as on a full disk, so the error shows
    // only when the first LED is named.
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--walk", "--step",
                "10"},
               m_dir->path(), QStringLiteral("/dev/full"));
    const Run run = cli.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("cannot write to standard output"), run.err);
    // Only the last eleven lines are compared, one for each light and one for the priority: what
    // matters is the state in which the lights are left.
    QCOMPARE(daemon.received.mid(daemon.received.size() - int(layout.size()) - 1), allOff(layout));
}

void TestStripTest::compareFromTheCommandLine()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    CliRun same({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--compare"},
                m_dir->path());
    Run run = same.finish();
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "the daemon runs this layout (10 lights)\n");
    QCOMPARE(daemon.received, (QByteArrayList{"hello", "get lights"})); // nothing lit, nothing to undo

    // The daemon is still the one from above and takes a second connection. settingsFile() now
    // overwrites the settings of the first run, which has ended.
    CliRun other({"test", "--settings", settingsFile(TestFixtures::exampleA(true)), "--port",
                  QString::number(daemon.port()), "--compare"},
                 m_dir->path());
    run = other.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.startsWith("light start1 mirrors hscan 28.8–50 %"), run.out);

    // A daemon of 30,000 lights is read whole and compared; one that answers hello and then
    // sends what it should not was reached: status 1, in words that say so.
    QByteArrayList thirtyThousand;
    for (int i = 0; i < 30000; ++i)
        thirtyThousand << "light top_" + QByteArray::number(i) + " scan 0 0.1 0.5 0.6";
    FakeDaemon large(thirtyThousand);
    CliRun compared({"test", "--settings", settingsFile(), "--port", QString::number(large.port()), "--compare"},
                    m_dir->path());
    run = compared.finish();
    // A difference is status 1 and not 0, so a script can tell it from a match without reading the
    // message.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, "the daemon runs 30000 lights, this layout has 10: write the file and restart the daemon\n");
    // A light line with three numbers where four are needed, the same fault as the "short light
    // line" row of replies_data(), now seen from the command line.
    FakeDaemon garbled({"light a scan 0 0.1 0.5"});
    CliRun answered({"test", "--settings", settingsFile(), "--port", QString::number(garbled.port()), "--compare"},
                    m_dir->path());
    run = answered.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("answered, but the daemon described a light as") && !run.err.contains("Could not connect"),
             run.err.constData());
}

void TestStripTest::cannotConnect_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("listening");
    // Set for a daemon that accepts the connection and then says nothing. It has an effect only
    // where listening is true, since otherwise no daemon is there.
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("offline"); // in an empty network namespace: nothing is sent anywhere
    QTest::addRow("refused") << "127.0.0.1" << false << false << "refused" << false;
    QTest::addRow("no answer") << "127.0.0.1" << true << true << "no answer in 3 s" << false;
    // The address belongs to a block reserved for documentation. In the empty namespace the
    // attempt fails at once, and the message must suggest an ssh tunnel, as the daemon is not on
    // this machine.
    QTest::addRow("another machine") << "192.0.2.1" << false << false << "ssh -N -L" << true;
    // The failure comes before the event loop runs: the program must still end.
    QTest::addRow("network down") << "127.0.0.1" << false << false << "unreachable" << true;
}

void TestStripTest::cannotConnect()
{
    QFETCH(QString, host);
    QFETCH(bool, listening);
    QFETCH(bool, silent);
    QFETCH(QString, says);
    QFETCH(bool, offline);
    // Without the namespace these rows would try the real network, so they are skipped before
    // anything is started.
    if (offline && !canRunOffline())
        QSKIP("this machine cannot make a network namespace (unshare -n)");
    quint16 port = 0;
    std::unique_ptr<FakeDaemon> daemon;
    {
        // Asks the system for a port that was free a moment ago. The daemon must be gone at the
        // end of this block, or the "refused" row would find somebody listening.
        FakeDaemon closed({});
        port = closed.port(); // free again once it is gone
    }
    if (listening) {
        // It needs no lights: being silent, it is never asked to describe any before the program
        // gives up.
        daemon = std::make_unique<FakeDaemon>(QByteArrayList{});
        daemon->silent = silent;
        port = daemon->port();
    }
    CliRun cli({"test", "--settings", settingsFile(), "--host", host, "--port", QString::number(port), "--led", "1"},
               m_dir->path(), {}, offline);
    const Run run = cli.finish();
    // Status 3 is kept for a daemon that was not reached. One that answered and then failed gives
    // 1, as in compareFromTheCommandLine().
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains(QStringLiteral("Could not connect to %1:%2").arg(host).arg(port).toUtf8()), run.err);
    QVERIFY2(run.err.contains(says.toUtf8()), run.err);
}

void TestStripTest::daemonHangsUpMidWalk()
{
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    daemon.closeAfterLines = 2 + int(layout.size()) + 1 + 4; // during the third step
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--walk", "--step",
                "50"},
               m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("the daemon closed the connection"), run.err);
}

void TestStripTest::signalTurnsTheLightsOff_data()
{
    QTest::addColumn<int>("signal");
    // The default action of each of these signals ends a process at once, which would leave the
    // LEDs lit. Rows are named after the signal without its SIG, such as "TERM".
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM})
        QTest::addRow("%s", sigabbrev_np(signal)) << signal;
}

void TestStripTest::signalTurnsTheLightsOff()
{
    QFETCH(int, signal);
    const std::vector<LedRow> layout = exampleLayout();
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    // A hold of 60 s outlasts the 30 s that finish() allows, so the run can end in time only
    // because of the signal.
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--led", "3",
                "--hold", "60"},
               m_dir->path());
    // The priority is the last line of the takeover. Once it is here, all lights have been sent
    // and there is something to turn off; a signal sent earlier might meet a program that is still
    // starting.
    QTRY_VERIFY_WITH_TIMEOUT(daemon.received.contains("set priority 128"), 10000);
    ::kill(pid_t(cli.process().processId()), signal);
    const Run run = cli.finish();
    // SIGTERM is 15, so 143 is expected, the number a shell reports. A program killed by the
    // signal itself would give -1 in finish(), so this also shows that it ended by a normal exit.
    QCOMPARE(run.status, 128 + signal);
    QCOMPARE(daemon.received.mid(daemon.received.size() - int(layout.size()) - 1), allOff(layout));
    QCOMPARE(daemon.priority, 255);
}

// A daemon that stops reading cannot take the lights-off commands: closing gives up after 3 s
// and cuts the connection, instead of waiting for ever.
void TestStripTest::daemonThatStopsReadingIsLeftInTime()
{
    QByteArrayList lights;
    std::vector<LedRow> layout;
    for (int i = 0; i < 30000; ++i) {
        // The daemon's list and the layout are built side by side with the same names, l0 to
        // l29999. So many lights make each round of commands some 800 kB, more than the small send
        // buffer set below can take.
        lights << "light l" + QByteArray::number(i) + " scan 0 1 0 1";
        LedRow &row = layout.emplace_back();
        row.number = i + 1;
        row.name = QStringLiteral("l%1").arg(i);
    }
    FakeDaemon daemon(lights);
    daemon.stopsReadingAfterLights = true;
    DaemonClient client;
    StripTest test(&client);
    test.setLayout(layout);
    QSignalSpy ready(&client, &DaemonClient::ready);
    QSignalSpy closed(&client, &DaemonClient::closed);
    QSignalSpy failed(&client, &DaemonClient::failed);
    client.open(QStringLiteral("127.0.0.1"), daemon.port());
    QVERIFY(ready.wait(10000));
    // Done after ready, when the connection stands, and before the first colour is sent. With a
    // small buffer the system accepts little, so the commands stay queued in the client, which is
    // the case to be tested.
    if (auto *socket = client.findChild<QTcpSocket *>())
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    test.showColour({1, 0, 0});
    QElapsedTimer timer;
    timer.start();
    // Closing wants to send the lights-off commands behind a colour that has not gone out yet. The
    // clock starts just before, so only the closing is timed.
    client.close();
    // Either ending is accepted, since the system's buffers decide how much still gets through;
    // what must not happen is that neither signal comes.
    QTRY_VERIFY_WITH_TIMEOUT(closed.size() + failed.size() > 0, 10000);
    // The 3 s limit and as much again for a slow machine.
    QVERIFY(timer.elapsed() < 6000);
    if (!failed.isEmpty())
        QVERIFY2(failed.front().front().toString().contains("took no more commands in 3 s"),
                 qPrintable(failed.front().front().toString()));
}

void TestStripTest::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("says");
    QTest::addRow("no mode") << QStringList{"test"} << QByteArray("test needs one of --compare");
    QTest::addRow("two modes") << QStringList{"test", "--walk", "--sides"} << QByteArray("one of --compare");
    QTest::addRow("port 0") << QStringList{"test", "--compare", "--port", "0"}
                            << QByteArray("--port 0: a whole number from 1 to 65535");
    // The default settings file holds example A with its ten LEDs, so 11 is the first number past
    // the end. The limit comes from the layout and is not fixed.
    QTest::addRow("LED past the strip") << QStringList{"test", "--led", "11"}
                                        << QByteArray("--led 11: the layout has LEDs 1 to 10");
    QTest::addRow("negative hold") << QStringList{"test", "--sides", "--hold", "-1"}
                                   << QByteArray("--hold -1: seconds from 0");
    QTest::addRow("step of nothing") << QStringList{"test", "--walk", "--step"} << QByteArray("--step needs a value");
    QTest::addRow("unknown colour") << QStringList{"test", "--colour", "mauve"}
                                    << QByteArray("--colour mauve: name a test colour");
    // Three digits are not read as short for six: FFF is refused like an unknown name.
    QTest::addRow("short hexadecimal") << QStringList{"test", "--colour", "FFF"} << QByteArray("--colour FFF:");
    QTest::addRow("colour and sides") << QStringList{"test", "--colour", "red", "--sides"} << QByteArray("one of --compare");
}

// A light name that would steer the terminal (set its title, clear the screen) is printed escaped.
void TestStripTest::controlCharactersFromTheDaemon()
{
    std::vector<LedRow> layout = exampleLayout();
    QByteArrayList lights = FakeDaemon::lightsOf(layout);
    // Changing the name of the first light makes it the first difference, so the comparison has to
    // quote it in its message; a name that matched would not be printed.
    lights[0].replace("light start1", "light \x1b]0;owned\x07\x1b[2J");
    FakeDaemon daemon(lights);
    CliRun cli({"test", "--settings", settingsFile(), "--port", QString::number(daemon.port()), "--compare"},
               m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(!run.out.contains('\x1b') && !run.out.contains('\x07'), run.out);
    // The backslashes are doubled in the source: the output holds the four characters \x1b in
    // place of the escape byte, so the name can still be read and recognised.
    QVERIFY2(run.out.contains("\\x1b]0;owned\\x07\\x1b[2J"), run.out);
}

// A name server that never answers: the test says so at 3 s and ends then, not when the resolver
// gives up; a Ctrl+C during the lookup ends it at once.
void TestStripTest::slowResolver()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("-n"), QStringLiteral("true")});
    // Blocking here is fine, as no fake daemon has to be served meanwhile. The probe asks for both
    // namespaces, because the run below needs both at once.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        QSKIP("this machine cannot make a mount and network namespace (unshare -m -n needs root)");
    const QString resolv = m_dir->filePath("resolv.conf");
    // Two attempts of 5 s each make the resolver wait 10 s, well past the 3 s the program allows.
    // Shorter times here would let the lookup fail by itself and prove nothing.
    TestFixtures::writeFile(resolv, "nameserver 127.0.0.1\noptions timeout:5 attempts:2\n");
    // The order is a chain: unshare starts the helper, which gets the resolv.conf to use and then
    // the program with its arguments. The name ends in .invalid, which is reserved and belongs to
    // no real host.
    const QStringList args = {QStringLiteral("-m"), QStringLiteral("-n"), TESSARO_SILENT_RESOLVER_PATH, resolv,
                              TESSARO_CLI_PATH, "test", "--settings", settingsFile(), "--host", "daemon.invalid",
                              "--compare"};
    for (const bool interrupted : {false, true}) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->path());
        cli.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        cli.start(QStringLiteral("unshare"), args);
        QVERIFY(cli.waitForStarted());
        if (interrupted) {
            // One second is enough for the lookup to have begun and well short of the 3 s limit,
            // so the two ways of ending cannot be confused.
            QTest::qWait(1000);
            ::kill(pid_t(cli.processId()), SIGINT); // the helper passes it on
        }
        QVERIFY(cli.waitForFinished(30000));
        const qint64 took = clock.elapsed();
        const QByteArray err = cli.readAllStandardError();
        // Looked at before the comparison below, which would otherwise report a helper that could
        // not set up its surroundings as a failure of the program.
        if (cli.exitCode() == 125)
            QSKIP(err.constData()); // no /etc/resolv.conf to stand in for, say
        // Interrupted, 128 + 2 = 130 is expected; left alone, 3, the same status as for any daemon
        // that cannot be reached.
        QCOMPARE(cli.exitCode(), interrupted ? 128 + SIGINT : 3);
        if (!interrupted)
            QVERIFY2(err.contains("no answer in 3 s"), err);
        // Not a speed goal: the resolver gives up only after 10 s, which the test must not wait for.
        QVERIFY2(took < 8000, qPrintable(QString::number(took)));
    }
}

// A layout of no LEDs has nothing to light: the walk ends at once, before any connection.
void TestStripTest::emptyLayout()
{
    Settings none;
    none.ledsTop = none.ledsLeft = none.ledsRight = none.ledsBottomLeft = none.ledsBottomRight = 0;
    // No fake daemon is started here. An attempt to connect to port 1 would end in status 3, so
    // status 1 tells that the layout was checked first.
    CliRun cli({"test", "--settings", settingsFile(none), "--port", "1", "--walk"}, m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("the layout has no LEDs"), run.err);

    DaemonClient client;
    StripTest test(&client);
    QSignalSpy walked(&test, &StripTest::walked);
    QSignalSpy finished(&test, &StripTest::finished);
    // No layout was set and the client was never opened. The event loop does not turn before the
    // checks below, so finished must be emitted within this very call, once and without a walked
    // before it.
    test.startWalk();
    QCOMPARE(walked.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(test.mode(), StripTest::Mode::Off);
}

void TestStripTest::usage()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, says);
    // --settings stands before the command, so each row adds only what it is about. There is no
    // daemon here, because each mistake must be found before a connection is tried.
    CliRun cli(QStringList{"--settings", settingsFile()} + args, m_dir->path());
    const Run run = cli.finish();
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(says), run.err);
}

// Brings a QCoreApplication, whose event loop the sockets and processes need, but no display. The
// .moc file is included because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestStripTest)
#include "tst_striptest.moc"
