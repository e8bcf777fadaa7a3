/*
 * Runs the command-line program as a child process and checks what each run leaves behind: its
 * exit status, the text on both outputs, and the files it wrote or left alone. The tests go
 * through runCli, which gives the child its own settings folder and a fixed date and hands back a
 * Run. A fresh temporary folder is made before each test row, and the expected texts come from the
 * shared test data. Many tests chain runs, so that the output of one command becomes the input of
 * the next and the order of the steps matters. With TESSARO_UPDATE_GOLDEN set, three tests first
 * rewrite their expected file from the run, so the comparison that follows it then passes by
 * itself.
 */
#include "fixtures.h"
#include "configfile.h"
#include "settingsstore.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// What is left of one finished child process. It is filled as an aggregate at the end of runCli,
// so the order of the fields must match the order of the values there.
struct Run
{
    // The exit code, or -1 when the child was ended by a crash or a signal, so that a crash cannot
    // pass for a status a test expects. The tests expect 0 for success, 1 for content that is
    // refused or output that cannot be written, 2 for wrong usage or unusable input, 3 for a
    // failed connection and 4 for a configuration whose start depends on how the daemon was built.
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs tessaro-cli with its own configuration folder, so that no test sees the user's settings.
// prepare runs in the child just before the program starts.
Run runCli(const QStringList &args, const QString &configHome, const QByteArray &epoch = "1797327000",
           const std::function<void()> &prepare = {}, const QString &program = TESSARO_CLI_PATH)
{
    QProcess process;
    // The child inherits the whole environment of the test, and the two variables below replace
    // whatever the user has set there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // The date line of a written configuration follows this variable. Without a fixed value the
    // comparisons with stored files would fail as soon as the clock moves on.
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
    process.setProcessEnvironment(env);
    // The modifier runs between fork and exec, after QProcess has connected its pipes, which is
    // why a test can replace the child's standard output there. At that point it should make
    // little more than plain system calls, since locks held by other threads at the fork stay held
    // in the child.
    if (prepare)
        process.setChildProcessModifier(prepare);
    process.start(program, args);
    // The limit is in milliseconds: a run gets one minute. Tests of inputs that could block for
    // ever, such as a FIFO, rely on it to come back at all.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once for each
// row.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesTheGoldenFile();
    void writesIntoAFile();
    void badFieldWritesNothing();
    void failedWriteKeepsOldFile();
    void errors_data();
    void errors();
    void helpAndVersion();
    void outputOntoTheSettingsFile();
    void importIntoWhatIsNoSettingsFile_data();
    void importIntoWhatIsNoSettingsFile();
    void standardOutputFailures_data();
    void standardOutputFailures();
    void settingsFromAPipeAndOddNames();
    void unreadableSettingsFolder();
    void check_data();
    void check();
    void checkOfAFifoWithoutWriter();
    void sourceDateEpoch_data();
    void sourceDateEpoch();
    void defaultSettingsFileMissingMeansDefaults();
    void valuesNotTakenAreNamed();
    void previewPicture();
    void lights_data();
    void lights();
    void lightsFromAStartOffset();
    void lightsNameTheirDevice();
    void segmentsListTheStrips();
    void importAConfiguration();
    void hostileInputs_data();
    void hostileInputs();
    void noNetworkAtAll();
    void importKeepsOthersFiles_data();
    void importKeepsOthersFiles();
    void simulateAPicture();
    void simulateEachClient_data();
    void simulateEachClient();
    void lightFormats();
    void layoutFromTheTvSize();
    void ports();

private:
    // The folder of the current test row. It serves as the child's configuration home as well as
    // the place for input and output files, so a file named tessaro.cfg in it is the default
    // settings file of the run.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

// Qt Test calls this before each test function and again before each data row. Assigning the new
// folder destroys the old object, which removes the previous folder with its files, so no row
// finds what an earlier one wrote.
void TestCli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCli::writesTheGoldenFile()
{
    // These settings make a file the daemon refuses (a comma layout): --force writes it. The blank
    // baud rate is left out, never written as 0.
    const Run run =
        runCli({"write", "--force", "--settings", TestFixtures::dataPath("cli-settings.cfg")}, m_dir->path());
    // The dash stands where a file name would: the configuration goes to standard output, so that
    // is the name the finding gives. The line number 44 counts lines of the text being written,
    // not of the settings file.
    QVERIFY2(run.err.startsWith("-:44: error: hscan \"71,2 92,5\": the daemon reads numbers with a period"), run.err);
    QCOMPARE(run.status, 0);
    // The two checks above still judge the run when the expected file is being renewed; only the
    // comparison below then compares the output with itself.
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN"))
        TestFixtures::writeFile(TestFixtures::dataPath("cli-expected.conf"), run.out);
    // The whole text is compared, which also shows that the finding went to standard error alone
    // and did not mix with the configuration.
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath("cli-expected.conf")));
    // Only reading: the settings folder stays empty.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCli::writesIntoAFile()
{
    // The file exists with other content beforehand, so the test can tell a run that wrote nothing
    // from one that emptied or replaced the file.
    const QString out = path("vantorix.conf");
    TestFixtures::writeFile(out, "old\n");
    Run run = runCli({"write", "--settings", TestFixtures::dataPath("cli-settings.cfg"), "--output", out},
                     m_dir->path());
    // What the daemon refuses is not written...
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(out.toUtf8() + ":44: error: hscan \"71,2 92,5\": the daemon reads numbers with a period"),
             run.err);
    // The summary counts lights while the findings are grouped by cause: one printed error line
    // plus the 7 more it mentions make the 8 errors given here.
    QVERIFY2(run.err.contains("tessaro-cli: nothing written: 8 errors, 2 warnings: the daemon will not start"), run.err);
    // One line for each cause, with the count of lights it breaks.
    QCOMPARE(run.err.count(": error: "), 1);
    QVERIFY2(run.err.contains("choose Force Period (not enough values for key hscan) (and 7 more like it)"), run.err);
    QCOMPARE(TestFixtures::readFile(out), QByteArray("old\n"));
    // ...unless it is forced.
    run = runCli({"write", "--force", "--settings", TestFixtures::dataPath("cli-settings.cfg"), "--output", out},
                 m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    // The same expected file as for standard output, so both ways of writing must give the same
    // bytes. The line numbers in the findings agree as well: 44 in both tests.
    QCOMPARE(TestFixtures::readFile(out), TestFixtures::readFile(TestFixtures::dataPath("cli-expected.conf")));
}

void TestCli::badFieldWritesNothing()
{
    const QString settings = path("bad.cfg");
    // Two values that are no numbers, so the test sees that both are reported and that the run
    // does not stop at the first.
    TestFixtures::writeFile(settings, "[LEDsettings]\nGreenAdjust=abc\nMargin_Left=x\n");
    const QString out = path("vantorix.conf");
    Run run = runCli({"write", "--settings", settings, "--output", out}, m_dir->path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("\"abc\" is an invalid float"), run.err);
    // Each bad stored value is named by its key, where the file is.
    QVERIFY2(run.err.contains("bad.cfg: GreenAdjust \"abc\" is not a number") && run.err.contains("bad.cfg: Margin_Left \"x\""),
             run.err);
    // With no file there beforehand, a refused run must not leave an empty or partial one. The
    // second half repeats the run over an existing file, which must keep its content.
    QVERIFY(!QFile::exists(out));

    TestFixtures::writeFile(out, "old\n");
    run = runCli({"write", "--settings", settings, "--output", out}, m_dir->path());
    QCOMPARE(run.status, 1);
    QCOMPARE(TestFixtures::readFile(out), QByteArray("old\n"));
}

void TestCli::failedWriteKeepsOldFile()
{
    const QString folder = path("locked");
    QDir().mkpath(folder);
    const QString out = folder + "/vantorix.conf";
    TestFixtures::writeFile(out, "old\n");
    // Declared outside the block because the checks come after the lock has gone out of scope.
    Run run;
    {
        // The folder is locked, not the file. A file that is writable itself therefore does not
        // help a program that needs to create another file beside it. The old text can be read
        // back for the last check once the block has ended.
        const TestFixtures::LockedPath lock(folder);
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        // No settings are named and none exist in the test's folder, so the run uses the defaults.
        // These give a configuration without errors, which leaves the locked folder as the cause
        // of status 1.
        run = runCli({"write", "--output", out}, m_dir->path());
    }
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(out.toUtf8()), run.err);
    QCOMPARE(TestFixtures::readFile(out), QByteArray("old\n"));
}

// Mistakes in the call, each with status 2 and a part of the message that names the mistake.
// Status 1 is kept apart for runs that were called properly and failed on the content or on
// writing.
void TestCli::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");

    QTest::addRow("no command") << QStringList() << 2 << QByteArray("no command");
    QTest::addRow("unknown command") << QStringList{"print"} << 2 << QByteArray("unknown command print");
    QTest::addRow("unknown option") << QStringList{"write", "--fast"} << 2 << QByteArray("unknown option --fast");
    QTest::addRow("option without value") << QStringList{"write", "--output"} << 2
                                          << QByteArray("--output needs a file name");
    QTest::addRow("two commands") << QStringList{"write", "preview"} << 2 << QByteArray("unexpected argument");
    QTest::addRow("missing settings file") << QStringList{"write", "--settings", "/nonexistent/x.cfg"} << 2
                                           << QByteArray("does not exist");
    // A folder exists and can be opened, so a test for existence alone would let it through. It
    // has to fail at reading.
    QTest::addRow("settings file is a folder") << QStringList{"write", "--settings", "/"} << 2
                                               << QByteArray("Cannot read the settings file");
    QTest::addRow("preview without output") << QStringList{"preview"} << 2 << QByteArray("needs --output");
    // An empty argument, as a shell passes for an unset variable in quotes, is treated like a
    // missing one and gets the same message as the row without a value.
    QTest::addRow("empty output") << QStringList{"write", "--output", ""} << 2
                                  << QByteArray("--output needs a file name");
    QTest::addRow("empty settings") << QStringList{"write", "--settings", ""} << 2
                                    << QByteArray("--settings needs a file name");
    // This device delivers zero bytes without end and reports no useful size. The program can meet
    // the limit of 1 MiB only by counting while it reads; trusting the reported size would let it
    // read on until memory runs out.
    QTest::addRow("endless settings") << QStringList{"write", "--settings", "/dev/zero"} << 2
                                      << QByteArray("/dev/zero is larger than 1 MiB: not a Tessaro settings file");
    QTest::addRow("unknown format") << QStringList{"lights", "--format", "xml"} << 2
                                    << QByteArray("unknown format xml: choose table, tsv or json");
    QTest::addRow("format without value") << QStringList{"lights", "--format"} << 2
                                          << QByteArray("--format needs table, tsv or json");
    // Options of another command are a mistake, not something to pass over.
    QTest::addRow("walk for lights") << QStringList{"lights", "--walk"} << 2 << QByteArray("lights takes no --walk");
    QTest::addRow("diagonal for write") << QStringList{"write", "--diagonal", "5"} << 2
                                        << QByteArray("write takes no --diagonal");
    QTest::addRow("settings for check") << QStringList{"check", "--settings", "x.cfg", "x.conf"} << 2
                                        << QByteArray("check takes no --settings");
    // Of the 5000 letters the message shows 80 and an ellipsis. The line end in the expected text
    // proves that nothing follows the cut.
    QTest::addRow("huge unknown command") << QStringList{QString(5000, u'x')} << 2
                                          << QByteArray("unknown command " + QByteArray(80, 'x') + "\u2026\n");
}

void TestCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    const Run run = runCli(args, m_dir->path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), run.err);
    // A mistake leaves standard output empty, so a script that redirects it into a file does not
    // get the error text as a configuration.
    QCOMPARE(run.out, QByteArray());
}

void TestCli::helpAndVersion()
{
    Run run = runCli({"--help"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("Usage: tessaro-cli"));
    QVERIFY(run.out.contains("Examples:"));
    // Each command's help lists its own options, and no others.
    run = runCli({"layout", "--help"}, m_dir->path());
    QCOMPARE(run.status, 0);
    // Checking the start of the output shows that the help of one command replaces the general
    // help and is not added to it. The options tested next belong to layout, while --settings
    // belongs to other commands.
    QVERIFY(run.out.startsWith("Usage: tessaro-cli layout [options]"));
    QVERIFY(run.out.contains("--diagonal D") && run.out.contains("--gap G"));
    QVERIFY(!run.out.contains("--settings"));
    run = runCli({"--version"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("tessaro-cli " TESSARO_VERSION "\n"));
}

// Writing over the settings the text was made from would lose them, also through a link.
void TestCli::outputOntoTheSettingsFile()
{
    // The name matters: the first and third calls below give no --settings, so the program takes
    // tessaro.cfg from its configuration folder, which is this very file.
    const QString settings = path("tessaro.cfg");
    TestFixtures::writeFile(settings, "[LEDsettings]\nLEDs_Top=3\n");
    QVERIFY(QFile::link(settings, path("link.conf")));
    // Three ways to reach the same file: as the default settings, through a symbolic link, and
    // from another command. A comparison of the two paths as text would miss the second.
    for (const QStringList &args : {QStringList{"write", "--output", settings},
                                    QStringList{"write", "--settings", settings, "--output", path("link.conf")},
                                    QStringList{"preview", "--output", settings}}) {
        const Run run = runCli(args, m_dir->path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("is the settings file itself"), run.err);
        QCOMPARE(TestFixtures::readFile(settings), QByteArray("[LEDsettings]\nLEDs_Top=3\n"));
    }
    // The settings file in use not made yet (the first run's): its path is still no output.
    QVERIFY(QFile::remove(settings));
    // With the file gone there is nothing on disk to compare, so the program must recognise the
    // path itself, also when it is spelled with a "./" in it.
    for (const QString &output : {settings, path("./tessaro.cfg")}) {
        const Run run = runCli({"write", "--output", output}, m_dir->path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("is the settings file itself"), run.err);
        QVERIFY(!QFile::exists(settings));
    }
}

void TestCli::importIntoWhatIsNoSettingsFile_data()
{
    QTest::addColumn<QByteArray>("target"); // what the file holds; "input" for the imported file
    QTest::addColumn<QString>("why");
    QTest::newRow("the configuration imported") << QByteArray("input") << "is the configuration being imported";
    QTest::newRow("the daemon's configuration") << QByteArray("[global]\nport 19333\n\n[device]\nname x\n")
                                                << "holds the sections of a Vantorix configuration";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << "is not a text file";
    QTest::newRow("text without a section") << QByteArray("LEDs_Top=3\nname=x\n") << "holds no [section]";
}

// import --into writes into a settings file only: a target that is the input, the daemon's own
// configuration or no settings file at all is refused with status 2 and stays byte for byte.
void TestCli::importIntoWhatIsNoSettingsFile()
{
    // The word "input" in the table is a marker, not content: for that row the target is the
    // imported file itself. The other rows write their bytes into a separate file.
    QFETCH(QByteArray, target);
    QFETCH(QString, why);
    const QString input = path("vantorix.conf");
    TestFixtures::writeFile(input, TestFixtures::readFile(TestFixtures::dataPath("others/corners.conf")));
    const QString into = target == "input" ? input : path("target");
    if (target != "input")
        TestFixtures::writeFile(into, target);
    // Taken just before the run, so the last check holds for both kinds of target: the refused
    // import must not have changed a byte.
    const QByteArray before = TestFixtures::readFile(into);
    const Run run = runCli({"import", input, "--into", into}, m_dir->path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(why.toUtf8()), run.err);
    QCOMPARE(TestFixtures::readFile(into), before);
}

void TestCli::standardOutputFailures_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("reason");

    // On Linux a write to /dev/full fails with the error of a full disk, so the test needs no file
    // system that is really full. A closed descriptor gives the other reason.
    QTest::addRow("write to a full device") << false << QStringList{"write"} << QByteArray("No space left on device");
    QTest::addRow("write to a closed output") << true << QStringList{"write"} << QByteArray("Bad file descriptor");
    QTest::addRow("version to a closed output") << true << QStringList{"--version"}
                                                << QByteArray("Bad file descriptor");
}

void TestCli::standardOutputFailures()
{
    QFETCH(bool, closed);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, reason);
    // The child runs this after QProcess has put its pipe on standard output, so the pipe is what
    // gets closed or replaced. Standard error keeps its own pipe, and the message below can still
    // be read. The flag is captured by value because the function runs in another process.
    const Run run = runCli(args, m_dir->path(), "1797327000", [closed] {
        if (closed)
            ::close(STDOUT_FILENO);
        else
            ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
    });
    QCOMPARE(run.status, 1);
    // The entire text is compared: one line with the system's reason and no second complaint.
    // Without this check a script would take a configuration cut short for a complete one.
    QCOMPARE(run.err, "tessaro-cli: cannot write to standard output: " + reason + "\n");
}

// Settings from a pipe (a shell's <(...)) are read like a file, and a file name that is not UTF-8
// reaches the file it names.
void TestCli::settingsFromAPipeAndOddNames()
{
    // The folder is kept as raw bytes because the byte E9 on its own is not valid UTF-8, and a
    // QString could not carry such a name unchanged. The file is written under a plain name first
    // and then renamed by the system call.
    const QByteArray folder = QFile::encodeName(m_dir->path());
    TestFixtures::writeFile(path("plain.cfg"), "[LEDsettings]\nLEDs_Top=2\n");
    QCOMPARE(::rename(QFile::encodeName(path("plain.cfg")).constData(), (folder + "/caf\xe9.cfg").constData()), 0);
    const QString script = QStringLiteral(R"sh(cli=$1; dir=$2
"$cli" write --settings <(printf '[LEDsettings]\nLEDs_Top=1\n') | grep -c '^\[light\]'
"$cli" write --settings "$(printf '%s/caf\351.cfg' "$dir")" | grep -c '^\[light\]'
"$cli" write --settings "$(printf '%s/caf\351.cfg' "$dir")" --output "$(printf '%s/out\351.conf' "$dir")"
ls "$dir" | LC_ALL=C grep -c '^out.\.conf$')sh");
    // Bash is named because the <(...) form is not part of a plain sh. The word after the script
    // becomes $0, so the program is $1 and the folder $2. In the script, \351 is octal for the
    // same byte E9.
    const Run run = runCli({"-c", script, "sh", TESSARO_CLI_PATH, m_dir->path()}, m_dir->path(), "1797327000", {},
                           "/bin/bash");
    // Qt cannot name these files to remove them with the folder.
    for (const char *name : {"/caf\xe9.cfg", "/out\xe9.conf"})
        ::unlink((folder + name).constData());
    QCOMPARE(run.err, QByteArray());
    // With one LED at the top the configuration has 35 [light] sections, with two it has 36. The
    // difference shows that each run read its own settings and did not fall back to the defaults.
    // The last 1 counts the output file with the odd name; the write that made it printed nothing.
    QCOMPARE(run.out, QByteArray("35\n36\n1\n"));
}

// A settings folder the user may not read is not a missing file: the first-run values would hide
// the real settings.
void TestCli::unreadableSettingsFolder()
{
    QDir().mkpath(path("locked"));
    TestFixtures::writeFile(path("locked/tessaro.cfg"), "[LEDsettings]\nLEDs_Top=3\n");
    // Other users get the right to pass through the outer folder, which a temporary folder does
    // not give them. Otherwise the run as another user would already fail there, and not at the
    // folder under test.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    // The owner keeps neither the read nor the search right, so looking up the settings file in
    // the folder fails with "Permission denied" and not with "no such file".
    QFile::setPermissions(path("locked"), QFile::WriteOwner);
    const bool root = ::geteuid() == 0;
    const passwd *nobody = ::getpwnam("nobody");
    if (root && !nobody)
        QSKIP("running as root, and there is no user 'nobody' to switch to");
    // Root passes over permission bits, so under root the program has to run as an ordinary user
    // for the folder to be locked at all. Other users run it as themselves.
    const uid_t uid = root ? nobody->pw_uid : ::geteuid();
    const gid_t gid = root ? nobody->pw_gid : ::getegid();
    // The permission bits set above are the owner's, so the folder is handed to the user the child
    // will run as.
    if (root && ::chown(QFile::encodeName(path("locked")).constData(), uid, gid) != 0)
        QSKIP("cannot hand the folder to 'nobody'");
    // The order is fixed: the groups go first and the user last, because after setuid the process
    // no longer has the right to change its groups. If a step fails, the child ends with 99 before
    // the program starts, which the trial run below turns into a skip.
    const auto asUser = [root, uid, gid] {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(99);
    };
    // A trial run that needs no settings. If it fails, the user cannot start the program from this
    // folder, and the real run would fail for a reason that has nothing to do with the settings.
    if (runCli({"--version"}, path("locked"), "1797327000", asUser).status != 0)
        QSKIP("'nobody' cannot run tessaro-cli from this build folder");
    const Run run = runCli({"write"}, path("locked"), "1797327000", asUser);
    // The rights are given back before the first check, since a failing check leaves the function
    // at once and the temporary folder could then not be emptied by an ordinary user.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("Cannot read the settings file") && run.err.contains("Permission denied"), run.err);
    QCOMPARE(run.out, QByteArray());
}

void TestCli::check_data()
{
    // In the findings, FILE stands for the path, which is known only once the test has its folder.
    // An empty finding means that standard output must stay empty.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("findings");
    QTest::addColumn<QByteArray>("summary");

    const QByteArray defaults = TestFixtures::readFile(TestFixtures::dataPath("defaults.conf"));
    QByteArray crlf = defaults;
    // The same text with other line ends, so any difference in the result comes from the carriage
    // returns alone. They cost a warning, not an error: the status stays 0.
    crlf.replace("\n", "\r\n");
    QTest::addRow("what Tessaro writes") << defaults << 0 << QByteArray() << QByteArray("no problems found");
    QTest::addRow("CRLF line ends")
        << crlf << 0 << QByteArray("FILE:13: warning: output: the line ends in a carriage return")
        << QByteArray("0 errors, 1 warning: the daemon will start");
    QTest::addRow("byte-order mark")
        << "\xEF\xBB\xBF" + defaults.mid(defaults.indexOf("[global]")) << 0
        << QByteArray("FILE:1: warning: the file starts with a byte-order mark, which hides the first section header")
        << QByteArray("0 errors, 2 warnings: the daemon will start");
    QTest::addRow("a comma layout")
        << TestFixtures::readFile(TestFixtures::dataPath("example-a-comma.conf")) << 1
        << QByteArray("FILE:43: error: hscan \"28,8 50\": the daemon reads numbers with a period and refuses this "
                      "line; choose Force Period")
        << QByteArray("8 errors, 2 warnings: the daemon will not start");
    // A finding of the whole file names no line.
    QTest::addRow("no [global] interface")
        << QByteArray("[device]\nname d\ntype popen\noutput cat\nchannels 3\ninterval 20000\n[color]\nname red\nrgb FF0000\n"
                      "[light]\nname a\ncolor red d 1\nhscan 0 1\nvscan 0 1\n")
        << 0 << QByteArray("FILE: warning: no interface in [global]")
        << QByteArray("0 errors, 1 warning: the daemon will start");
    // Keys and values from the file reach the terminal with their control characters escaped.
    QTest::addRow("control characters")
        << QByteArray("[device]\n\x1b[2J 1\nrate \x1b]0;x\x07\n") << 1
        << QByteArray("FILE:2: error: \\x1b[2J: not a key of [device]")
        << QByteArray("2 errors, 1 warning: the daemon will not start");
}

// check judges any file, named or on standard input, in the form editors and build logs read.
void TestCli::check()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QByteArray, findings);
    QFETCH(QByteArray, summary);
    // The local variable hides the method of the same name, so the method has to be called through
    // this, here and further down.
    const QString path = this->path("vantorix.conf");
    TestFixtures::writeFile(path, file);
    Run run = runCli({"check", path}, m_dir->path());
    QCOMPARE(run.status, status);
    // Findings go to standard output and the summary to standard error. The comparison covers the
    // start of the output, so a row names its first finding while the summary holds the total. The
    // replace changes the fetched copy in place, which does no harm as it is not used again.
    QVERIFY2(findings.isEmpty() ? run.out.isEmpty() : run.out.startsWith(findings.replace("FILE", path.toUtf8())),
             run.out.left(400));
    QVERIFY2(!run.out.contains('\x1b') && !run.out.contains('\x07'), run.out.left(400));
    QVERIFY2(run.err.startsWith(path.toUtf8() + ": " + summary), run.err);

    // After -c and the script, the program becomes $0 and the file $1. No file name is given to
    // check itself, so it reads standard input, and the summary names its source with a dash. The
    // status must be the same as for the named file.
    run = runCli({"-c", QStringLiteral("\"$0\" check < \"$1\""), TESSARO_CLI_PATH, path}, m_dir->path(), "1797327000",
                 {}, "/bin/sh");
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.startsWith("-: " + summary), run.err);

    // A file that cannot be judged gives 2, which keeps it apart from 1, a file that was judged
    // and refused.
    run = runCli({"check", this->path("missing.conf")}, m_dir->path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("does not exist"), run.err);
}

// A FIFO that no program writes into is waited for a few seconds, not for ever.
void TestCli::checkOfAFifoWithoutWriter()
{
    const QString fifo = path("fifo.conf");
    // Opening a FIFO for reading normally blocks until a program opens it for writing, and none
    // does here. The run must therefore end by the program's own time limit.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const Run run = runCli({"check", fifo}, m_dir->path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("no program writes into this FIFO"), run.err);
}

void TestCli::sourceDateEpoch_data()
{
    // An empty date line marks a value the program must refuse.
    QTest::addColumn<QByteArray>("epoch");
    QTest::addColumn<QByteArray>("dateLine");

    QTest::addRow("set") << QByteArray("1797327000") << QByteArray("# Date: 2026-12-15 09:30:00\n");
    // One day has 86400 seconds, so -86400 is midnight at the start of the day before 1 January
    // 1970. Negative values are whole numbers too and must not be taken for an error.
    QTest::addRow("before 1970") << QByteArray("-86400") << QByteArray("# Date: 1969-12-31 00:00:00\n");
    QTest::addRow("a word") << QByteArray("yesterday") << QByteArray();
    QTest::addRow("a fraction") << QByteArray("1797327000.5") << QByteArray();
    QTest::addRow("blank") << QByteArray(" 17") << QByteArray();
    // This is the first second of the year 10000, the smallest value whose year no longer fits
    // four digits. The next row is too large even for a 64-bit integer, so it must fail in the
    // conversion and not wrap round.
    QTest::addRow("past the year 9999") << QByteArray("253402300800") << QByteArray();
    QTest::addRow("past any integer") << QByteArray("99999999999999999999999") << QByteArray();
}

void TestCli::sourceDateEpoch()
{
    QFETCH(QByteArray, epoch);
    QFETCH(QByteArray, dateLine);
    const Run run = runCli({"write"}, m_dir->path(), epoch);
    // A bad value ends the run with status 2 and no output. Using the current time in its place
    // would quietly break a build that is meant to give the same bytes each time.
    if (dateLine.isEmpty()) {
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("SOURCE_DATE_EPOCH is not a whole number of seconds"), run.err);
        QCOMPARE(run.out, QByteArray());
    } else {
        QCOMPARE(run.status, 0);
        // The line end put before the expected text makes sure that the date stands on a line of
        // its own.
        QVERIFY2(run.out.contains("\n" + dateLine), run.out.left(300));
    }
}

void TestCli::defaultSettingsFileMissingMeansDefaults()
{
    // Neither a settings file nor an option names any values, so this pins down the complete
    // default configuration, including the date fixed by runCli.
    Run run = runCli({"write"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath("defaults.conf")));

    run = runCli({"write"}, m_dir->path(), "yesterday");
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("SOURCE_DATE_EPOCH"));
}

// A settings value the run cannot use as it stands is named on standard error, with what is used
// instead; the run goes on as documented.
void TestCli::valuesNotTakenAreNamed()
{
    const QString settings = path("tessaro.cfg");
    TestFixtures::writeFile(settings, "[LEDsettings]\nLEDs_Top=7x3\nLEDs_Left=5000\nDecimalSeparator=;\n"
                                      "LEDs_Right=4\nUseMagicWord=\"on\"\n");
    const Run run = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.status, 0);
    const QByteArray file = QDir::toNativeSeparators(settings).toUtf8();
    // The whole of standard error is compared, so LEDs_Right, which holds a valid 4, must not be
    // mentioned. A value that is no number falls back to the default, 16, while a number out of
    // range moves to the nearest limit: 5000 becomes 1000. The messages do not follow the order of
    // the file, where DecimalSeparator stands before UseMagicWord.
    QCOMPARE(run.err, file + ": LEDs_Top \"7x3\" is not a whole number; using 16\n"
                     + file + ": LEDs_Left \"5000\" lies outside 0–1000; using 1000\n"
                     + file + ": UseMagicWord \"on\" is not 0 or 1; using 0\n"
                     + file + ": DecimalSeparator \";\" is neither \".\" nor \",\"; using \".\"\n");
    // The replaced values must also be the ones in use: the highest numbered lights are top16 and
    // left1000. The tab ends the name, so a longer number would not match.
    QVERIFY(run.out.contains("top16\t"));
    QVERIFY(run.out.contains("left1000\t"));
}

void TestCli::previewPicture()
{
    const QString png = path("preview.png");
    Run run = runCli({"preview", "--settings", TestFixtures::dataPath("cli-settings.cfg"), "--output", png},
                     m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(QImage(png).size(), QSize(776, 504));

    const QString settings = path("bad.cfg");
    TestFixtures::writeFile(settings, "[LEDsettings]\nLEDDepth_Rows=.\n");
    // The picture of the first run is removed, so the last check proves that the failed run made
    // none.
    QFile::remove(png);
    run = runCli({"preview", "--settings", settings, "--output", png}, m_dir->path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("\".\" is an invalid float"), run.err);
    QVERIFY(!QFile::exists(png));
}

namespace {

// The LEDs of a configuration as lights --format tsv lists them, read from its [light] sections.
QByteArray lightsOfConfiguration(const QByteArray &configuration)
{
    // The header must match that of the TSV listing. Each row holds the number, the name, three
    // channels and two ranges: 1 + 1 + 3 + 4 = 9 columns.
    QByteArray out = "number\tname\tred\tgreen\tblue\thscan_from\thscan_to\tvscan_from\tvscan_to\n";
    int number = 0;
    bool inLight = false;
    QByteArrayList row;
    // Ends the row of one light. A row without cells is passed over and takes no number, so the
    // headers of other sections do not disturb the counting.
    auto flush = [&] {
        if (!row.isEmpty())
            out += QByteArray::number(++number) + '\t' + row.join('\t') + '\n';
        row.clear();
    };
    // Cells are added in the order of the lines, so this relies on each [light] section giving its
    // name first, then the colours red, green and blue, then hscan and vscan. In "color red tv 1"
    // the word at index 3 is the channel.
    for (const QByteArray &line : configuration.split('\n')) {
        const QByteArrayList words = line.simplified().split(' ');
        // Any section header closes the light before it, and this has to happen before the flag
        // below changes. The last light has no header after it, which is why flush is called once
        // more after the loop.
        if (line.startsWith('['))
            flush();
        if (line.startsWith('['))
            inLight = line == "[light]";
        else if (!inLight)
            continue;
        else if (words.front() == "name")
            row << words.at(1);
        else if (words.front() == "color")
            row << words.at(3);
        else if (words.front() == "hscan" || words.front() == "vscan")
            row << words.at(1) << words.at(2);
    }
    flush();
    return out;
}

} // namespace

// The example layout in both directions: the golden listing, which says what the golden
// configuration says of every LED.
void TestCli::lights_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("configuration");
    QTest::addRow("counter-clockwise") << false << "example-a-ccw.lights.tsv" << "example-a-ccw.conf";
    QTest::addRow("clockwise") << true << "example-a-cw.lights.tsv" << "example-a-cw.conf";
}

void TestCli::lights()
{
    QFETCH(bool, clockwise);
    QFETCH(QString, golden);
    QFETCH(QString, configuration);
    const QString settings = path("example.cfg");
    // saveSettings gives back something that counts as true when it fails, hence the negation.
    QVERIFY(!Tessaro::saveSettings(settings, TestFixtures::exampleA(clockwise)));
    const Run run = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN"))
        TestFixtures::writeFile(TestFixtures::dataPath(golden), run.out);
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath(golden)));
    // A second, independent expectation: the listing must agree with a stored configuration. It
    // still tests something while the expected listing is being renewed, because the configuration
    // is not rewritten here.
    QCOMPARE(run.out, lightsOfConfiguration(TestFixtures::readFile(TestFixtures::dataPath(configuration))));
}

// segments lists the runs of LEDs along the sides of a configuration, or of the settings' layout,
// with what they make in words under the table; tsv and json are rows only.
void TestCli::segmentsListTheStrips()
{
    const QString strips = TestFixtures::dataPath("strips/two-strips.conf");
    const Run tsv = runCli({"segments", strips, "--format", "tsv"}, m_dir->path());
    QCOMPARE(tsv.status, 0);
    QCOMPARE(tsv.err, QByteArray());
    const QByteArrayList lines = tsv.out.trimmed().split('\n');
    // One header and three segments. The trailing line end was trimmed off before the split; it
    // would have added an empty fifth entry.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], "segment\tdevice\tside\tleds\tfrom\tto\tacross from\tacross to\tpitch\tdark before\tfirst light");
    QCOMPARE(lines[1], "1\tupper\ttop\t16\t100\t0\t0\t8\t0\t0\tup1");
    QCOMPARE(lines[3], "3\tlower\tright\t8\t0\t100\t0\t8\t0\t0\tlow9");
    // A strip cut to a length: LEDs a fixed pitch apart, the last one reaching the edge.
    const Run pitch = runCli({"segments", TestFixtures::dataPath("strips/pitch.conf"), "--format", "tsv"}, m_dir->path());
    QCOMPARE(pitch.out.trimmed().split('\n').value(2), "2\ttv\tleft\t5\t0\t100\t90\t100\t12.5\t0\tled11");
    const Run table = runCli({"segments", strips}, m_dir->path());
    QVERIFY(table.out.trimmed().endsWith("on upper: a strip of 16 LEDs: top 16; on lower: 2 segments of 16 LEDs: left 8, right 8"));
    // The settings' own layout: the fields' ring, its five segments.
    const Run ring = runCli({"segments", "--format", "json"}, m_dir->path());
    QCOMPARE(ring.status, 0);
    const QJsonArray rows = QJsonDocument::fromJson(ring.out).array();
    QCOMPARE(rows.size(), 5);
    // The settings folder is empty, so this is the default layout. Its third segment is the top
    // with the default count of 16 LEDs, in the middle of the five.
    QCOMPARE(rows[2].toObject().value("side").toString(), "top");
    QCOMPARE(rows[2].toObject().value("leds").toInt(), 16);
}

// Lights on two devices name their device: two lights may have the same channels.
void TestCli::lightsNameTheirDevice()
{
    const QString settings = path("two.cfg");
    QCOMPARE(runCli({"import", TestFixtures::dataPath("others/two-devices.conf"), "--into", settings}, m_dir->path()).status, 0);
    const Run run = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.status, 0);
    const QByteArrayList lines = run.out.split('\n');
    QVERIFY2(lines.value(0).startsWith("number\tname\tdevice\tred\t"), lines.value(0));
    // The first and fifth lights both use channels 1, 2 and 3. Only the device column tells left
    // from right, which is why the listing has to show it here. In the JSON below, index 4 is the
    // same fifth light.
    QVERIFY2(lines.value(1).startsWith("1\td0\tleft\t1\t2\t3\t"), lines.value(1));
    QVERIFY2(lines.value(5).startsWith("5\td4\tright\t1\t2\t3\t"), lines.value(5));
    const Run json = runCli({"lights", "--settings", settings, "--format", "json"}, m_dir->path());
    QCOMPARE(QJsonDocument::fromJson(json.out).array().at(4).toObject().value("device").toString(), "right");
}

// A strip that starts past the gap: lights lists it from its first LED, as the file does; a
// settings file without the key starts at the gap.
void TestCli::lightsFromAStartOffset()
{
    const QString settings = path("offset.cfg");
    Tessaro::Settings s = TestFixtures::exampleA(true);
    // The offset is larger than the ring: 13 on 10 LEDs leaves 3, so three lights are passed over
    // and top1 comes first with channels 1 to 3.
    s.startOffset = 13; // 10 LEDs: the fourth of the ring, after start1, left1 and left2
    QVERIFY(!Tessaro::saveSettings(settings, s));
    const Run lights = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    const Run written = runCli({"write", "--settings", settings}, m_dir->path());
    QCOMPARE(lights.status, 0);
    // The listing is compared with the configuration written from the same settings, so both
    // commands must apply the offset in the same way.
    QCOMPARE(lights.out, lightsOfConfiguration(written.out));
    QVERIFY2(lights.out.split('\n').value(1).startsWith("1\ttop1\t1\t2\t3\t"), lights.out.split('\n').value(1));

    TestFixtures::writeFile(settings, "[LEDsettings]\nClockwise=1\n");
    const Run atTheGap = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    QVERIFY(atTheGap.out.split('\n').value(1).startsWith("1\tstart1\t"));
}

// A configuration back into settings: exactly, into a settings file, the nearest, and none.
void TestCli::importAConfiguration()
{
    // An offset and a device name are set besides the layout, so the round trip is tested on more
    // than the LED counts. The settings are saved, written as a configuration and imported again,
    // and must come back equal.
    Tessaro::Settings s = TestFixtures::exampleA(true);
    s.startOffset = 4;
    s.deviceName = QStringLiteral("Den");
    const QString settings = path("source.cfg");
    QVERIFY(!Tessaro::saveSettings(settings, s));
    const QString configuration = path("vantorix.conf");
    QCOMPARE(runCli({"write", "--settings", settings, "--output", configuration}, m_dir->path()).status, 0);

    Run run = runCli({"import", configuration}, m_dir->path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(": the layout is recovered exactly\n"), run.err);
    QVERIFY2(!run.err.contains("not kept"), run.err); // Tessaro's own comments come back with the fields
    QCOMPARE(Tessaro::parseSettings(run.out), s);
    {
        // A note of the user's own does not survive the next write: the import says so.
        const QString noted = path("noted.conf");
        // The note is added to a copy, since the later steps still need the configuration as the
        // program wrote it.
        TestFixtures::writeFile(noted, "# the living room\n" + TestFixtures::readFile(configuration));
        const Run withNote = runCli({"import", noted}, m_dir->path());
        QCOMPARE(withNote.status, 0);
        QVERIFY2(withNote.err.contains(": not kept: a comment\n"), withNote.err);
    }

    // "-" is standard output, as everywhere: no file of that name.
    run = runCli({"import", configuration, "--into", "-"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(Tessaro::parseSettings(run.out), s);
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("-")));

    const QString into = path("into.cfg");
    // The target has a section of its own and an LED count that the import must replace. The
    // checks below show both: the [Window] section stays as it was, and the parsed settings equal
    // the source, so the 99 is gone.
    TestFixtures::writeFile(into, "[Window]\nLedNumbers=1\n\n[LEDsettings]\nLEDs_Top=99\n");
    run = runCli({"import", configuration, "--into", into}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    const QByteArray updated = TestFixtures::readFile(into);
    QVERIFY(updated.startsWith("[Window]\nLedNumbers=1\n"));
    QCOMPARE(Tessaro::parseSettings(updated), s);

    // A region moved by hand: the fields hold only the nearest layout, the lights that differ
    // named; the settings keep the file's own lights in their [OwnLights] section, on standard
    // output as in a file, which write, lights and simulate then take.
    QByteArray moved = TestFixtures::readFile(configuration);
    // The smallest change that leaves what the fields can describe: one edge of a scan range moves
    // from 10 to 12. The blank at the end keeps the replacement to the complete number 10, so that
    // 100 is not touched.
    moved.replace("vscan 10 ", "vscan 12 ");
    TestFixtures::writeFile(configuration, moved);
    run = runCli({"import", configuration}, m_dir->path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(": the fields cannot describe these lights; the nearest layout they draw: "), run.err);
    QVERIFY2(run.err.contains("kept in the settings' [OwnLights] section"), run.err);
    QVERIFY2(run.out.contains("\n[OwnLights]\n") && run.out.contains("\nLine=vscan 12 "), run.out);
    run = runCli({"import", configuration, "--into", into}, m_dir->path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(": kept the file's own 10 lights as they are\n") && !run.err.contains("recovered the layout"),
             run.err);
    QVERIFY(TestFixtures::readFile(into).contains("\n[OwnLights]\n"));
    QCOMPARE(QDir(m_dir->path()).entryList({"into*"}), QStringList{"into.cfg"}); // one file, no second beside it
    run = runCli({"write", "--settings", into}, m_dir->path());
    QCOMPARE(run.status, 0);
    // The lights kept in the settings give the edited file back byte for byte. Without them, write
    // would draw the nearest layout and the change made by hand would be lost.
    QCOMPARE(run.out, moved);
    run = runCli({"lights", "--settings", into, "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.status, 0);
    // The listing has to show the moved edge, so it too takes the kept lights and not the ones
    // drawn from the fields.
    QVERIFY2(run.out.contains("\t12\t"), run.out);

    // A file without lights holds no layout to recover. It is refused with 2, the same status as a
    // file that does not exist.
    TestFixtures::writeFile(configuration, "[global]\ninterface 127.0.0.1\n");
    run = runCli({"import", configuration}, m_dir->path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("no [light] sections"), run.err);
    QCOMPARE(runCli({"import", path("missing.conf")}, m_dir->path()).status, 2);
}

void TestCli::hostileInputs_data()
{
    // The placeholder is needed because Qt Test builds the table before init makes the folder of a
    // row, so its path is not known yet.
    QTest::addColumn<QStringList>("args"); // %D stands for the test's folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");     // part of standard error
    const QByteArray head = "[global]\ninterface 127.0.0.1\n[device]\nname tv\ntype momo\noutput /dev/x\nchannels 6\n"
                            "rate 115200\ninterval 20000\n[color]\nname red\nrgb FF0000\n";
    QTest::newRow("picture is a FIFO") << QStringList{"simulate", "--picture", "%D/fifo"} << 2
                                       << "is not a regular file";
    QTest::newRow("picture is a folder") << QStringList{"simulate", "--picture", "%D"} << 2 << "is a folder, not a picture";
    QTest::newRow("simulate a refused file")
        << QStringList{"simulate", "--config", TestFixtures::dataPath("others/refused.conf"), "--picture", "%D/card.png"} << 1
        << "the daemon will not start; the values below are what it would compute";
    QTest::newRow("check a type of an optional library")
        << QStringList{"check", "%D/ibelight.conf"} << 4 << "will start only if it was built with the library";
    QTest::newRow("import without a file") << QStringList{"import"} << 2 << "import needs a FILE";
    QTest::newRow("colour with a line break") << QStringList{"test", "--colour", "ff0000\n"} << 2 << "";
    // The name in this row's file ends in 2147483647, the largest value of a 32-bit signed
    // integer. Adding one to it, or reserving room for that many lights, would fail.
    QTest::newRow("light number near 2^31") << QStringList{"import", "%D/huge-number.conf"} << 0 << "recovered"; // kept as its own lights
    QTest::newRow("scan of -1e308") << QStringList{"import", "%D/tiny-scan.conf"} << 1 << "will not start";
    QTest::newRow("escape sequences") << QStringList{"import", "%D/escapes.conf"} << 1 << "\\x1b";
    QTest::newRow("damaged picture") << QStringList{"simulate", "--picture", "%D/damaged.png"} << 2
                                     << "cannot read the picture";
    QTest::newRow("picture past 128 MiB") << QStringList{"simulate", "--picture", "%D/large.png"} << 0 << "";
    // A wide stand is a valid answer and no error: the status is 0 and the message merely tells
    // the user.
    QTest::newRow("stand as wide as the picture") << QStringList{"layout", "--diagonal", "55in", "--density", "60", "--gap", "500cm"} << 0
                                                  << "the stand is as wide as the picture";
    (void)head;
}

// What a hostile tester tried: special files, crafted files and numbers, arguments that look
// alike. Each ends in time, with its own words and status, and escapes what it shows.
void TestCli::hostileInputs()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, says);
    // Six channels and three colours, enough for the two lights in the files below: the first
    // starts at channel 1, the second at channel 4.
    const QByteArray head = "[global]\ninterface 127.0.0.1\n[device]\nname tv\ntype momo\noutput /dev/x\nchannels 6\n"
                            "rate 115200\ninterval 20000\n[color]\nname red\nrgb FF0000\n[color]\nname green\nrgb 00FF00\n"
                            "[color]\nname blue\nrgb 0000FF\n";
    QVERIFY(::mkfifo(path("fifo").toLocal8Bit().constData(), 0600) == 0);
    QImage card(64, 64, QImage::Format_RGB32);
    card.fill(Qt::red);
    QVERIFY(card.save(path("card.png")));
    // The replacement is made on a copy, since head is const and the files after this one need it
    // with its own type and colour names.
    TestFixtures::writeFile(path("ibelight.conf"), QByteArray(head).replace("type momo", "type ibelight")
                                                       + "[light]\nname a\ncolor red tv 1\n");
    TestFixtures::writeFile(path("huge-number.conf"), head + "[light]\nname left2147483647\ncolor red tv 1\nhscan 0 5\n"
                                                             "vscan 0 50\n[light]\nname top2147483646\ncolor red tv 4\n"
                                                             "hscan 0 50\nvscan 0 5\n");
    TestFixtures::writeFile(path("tiny-scan.conf"), head + "[light]\nname a\ncolor red tv 1\nhscan -1e308 5\nvscan 0 50\n"
                                                           "[light]\nname b\ncolor red tv 4\nhscan 0 5\nvscan 50 1e308\n");
    TestFixtures::writeFile(path("escapes.conf"), QByteArray(head).replace("name red", "name r\x1b]0;owned\x07")
                                                      + "[light]\nname \x1b[2Jx\ncolor red tv 1\nhscan 0 5\nvscan 0 5\n");
    // A PNG signature and then nothing a decoder can use: libpng's own lines stay unseen.
    TestFixtures::writeFile(path("damaged.png"), QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(40, '\0'));
    // Built for this row alone because it is large. 5800 x 5800 pixels at 4 bytes each are
    // 134,560,000 bytes, just above 128 MiB, which is 134,217,728.
    if (qstrcmp(QTest::currentDataTag(), "picture past 128 MiB") == 0) {
        QImage large(5800, 5800, QImage::Format_RGB32);
        large.fill(Qt::blue);
        QVERIFY(large.save(path("large.png")));
    }
    for (QString &arg : args)
        arg.replace("%D", m_dir->path());
    const Run run = runCli(args, m_dir->path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(says.toUtf8()), run.err);
    // Both outputs are searched for the raw escape byte. A terminal would act on it, so text taken
    // from a file may appear in its escaped form only.
    QVERIFY2(!run.err.contains('\x1b') && !run.out.contains('\x1b'), run.err);
    QVERIFY2(!run.err.contains("libpng"), run.err);
    // Status 2 means that nothing was imported. The other import rows, also those with status 1,
    // still give settings, and these are now fed back to the other commands.
    if (args.front() == "import" && status != 2) {
        // What import gives, every command takes: no value the program itself refuses.
        const QString into = path("into.cfg");
        runCli(args + QStringList{"--into", into}, m_dir->path());
        // With --force, a configuration the daemon would refuse does not stop the run, so the
        // check can ask whether the program can read its own imported values.
        const Run written = runCli({"write", "--force", "--settings", into}, m_dir->path());
        QVERIFY2(!written.err.contains("invalid float"), written.err);
        QCOMPARE(runCli({"lights", "--settings", into}, m_dir->path()).status, 0);
        // A light's name is shown, never obeyed: its control characters come escaped.
        for (const QString &format : {QStringLiteral("table"), QStringLiteral("tsv")}) {
            for (const QStringList &shown : {QStringList{"lights", "--settings", into, "--format", format},
                                             QStringList{"simulate", "--settings", into, "--picture", path("card.png"),
                                                         "--format", format}}) {
                const Run table = runCli(shown, m_dir->path());
                QVERIFY2(!table.out.contains('\x1b') && !table.out.contains('\x07'), table.out);
                // For this row the name must be there in escaped form. Otherwise a listing that
                // simply dropped the name would pass the check above.
                if (qstrcmp(QTest::currentDataTag(), "escape sequences") == 0)
                    QVERIFY2(table.out.contains("\\x1b[2Jx"), table.out);
            }
        }
    }
}

// On a machine without any network (an empty network namespace), the test says so in words.
void TestCli::noNetworkAtAll()
{
    // Making a network namespace needs a privilege that ordinary users do not have, so the test is
    // skipped without root.
    if (::geteuid() != 0)
        QSKIP("an empty network namespace needs root");
    // The namespace is changed in the child alone, and the test process keeps its network. A new
    // namespace has a loopback device that is still down, so even ::1, the machine itself, cannot
    // be reached.
    const Run run = runCli({"test", "--compare", "--host", "::1"}, m_dir->path(), "1797327000",
                           [] { ::unshare(CLONE_NEWNET); });
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("Could not connect to [::1]:19333: ") && !run.err.contains("Unknown error"), run.err);
}

void TestCli::importKeepsOthersFiles_data()
{
    TestFixtures::addOthersFilesRows();
}

// Any file the daemon runs: import --into keeps it, and write gives it back (line ends made LF);
// the picture's channels are the same from the settings as from the file. A file the daemon
// refuses imports with status 1 and the reason.
void TestCli::importKeepsOthersFiles()
{
    QFETCH(QString, file);
    // Read before any run and kept, since the final comparison is with the bytes of the file as it
    // was.
    const QByteArray original = TestFixtures::readFile(file);
    const bool refused = file.endsWith("refused.conf");
    const QString into = path("into.cfg");
    Run run = runCli({"import", file, "--into", into}, m_dir->path());
    QCOMPARE(run.status, refused ? 1 : 0);
    // The report counts the file's lights, never more than there are, and names those it counts.
    const QRegularExpression counted(QStringLiteral("(\\d+) of (\\d+) lights show another region, by up to [0-9.]+ % of "
                                                    "the picture \\(([^)]*)\\)"));
    // The report is optional: a file whose lights the fields describe has no such line. When it is
    // there, the first number is the count of differing lights, the second the total and the third
    // capture their names. The total must equal the number of lights the configuration parser
    // finds.
    if (const QRegularExpressionMatch match = counted.match(QString::fromUtf8(run.err)); match.hasMatch()) {
        QVERIFY2(match.captured(1).toInt() <= match.captured(2).toInt(), run.err);
        QVERIFY2(!match.captured(3).isEmpty() && !match.captured(3).startsWith(u','), run.err);
        QCOMPARE(match.captured(2).toInt(), int(Tessaro::configSetup(Tessaro::ConfigFile::read(original)).lights.size()));
    }
    // Applies to files without the report as well: an empty list of names or a count of 0 would be
    // a sentence that says nothing.
    QVERIFY2(!run.err.contains("()") && !run.err.contains(" 0 of "), run.err);
    if (refused)
        QVERIFY2(run.err.contains("error: ") && run.err.contains("the daemon will not start"), run.err);
    // --force is given for all the files because the refused one would otherwise not be written.
    // For the others it makes no difference to the text.
    run = runCli({"write", "--force", "--settings", into}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray(original).replace("\r\n", "\n"));

    QImage card(64, 64, QImage::Format_RGB32);
    // Red grows with x, green with y, and blue mixes the two, so nearly any shift of a scan range
    // changes a channel. On a plain picture a wrong region would go unnoticed.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            card.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    }
    const QString picture = path("card.png");
    QVERIFY(card.save(picture));
    const Run fromFile = runCli({"simulate", "--config", file, "--picture", picture, "--format", "tsv"}, m_dir->path());
    const Run fromSettings = runCli({"simulate", "--settings", into, "--picture", picture, "--format", "tsv"}, m_dir->path());
    QCOMPARE(fromFile.status, refused ? 1 : 0); // values no strip will show: said, and status 1
    // Also holds for the refused file: its values are printed although the status is 1, and they
    // must agree with those from the imported settings.
    QCOMPARE(fromSettings.out, fromFile.out);
}

// A test card through example A: the golden rows, the same in JSON, and pictures refused.
void TestCli::simulateAPicture()
{
    const QString settings = path("example.cfg");
    Tessaro::Settings s = TestFixtures::exampleA(false);
    // Gamma and black level are changed for one colour each, so the expected rows also show
    // whether these corrections reach the right channel.
    s.redGamma = QStringLiteral("2.2");
    s.blueBlacklevel = QStringLiteral("0.1");
    QVERIFY(!Tessaro::saveSettings(settings, s));
    // Four quarters: red, green, blue and white, as the picture is seen from the front.
    QImage card(128, 72, QImage::Format_RGB32);
    const QRgb quarters[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int y = 0; y < card.height(); ++y) {
        // The index is 2 for the lower half plus 1 for the right half. The pixel at x 100, y 10
        // gives 0 + 1, which is green; x 100, y 50 gives 2 + 1, which is white.
        for (int x = 0; x < card.width(); ++x)
            card.setPixel(x, y, quarters[(y >= 36 ? 2 : 0) + (x >= 64 ? 1 : 0)]);
    }
    const QString picture = path("card.png");
    QVERIFY(card.save(picture));
    Run run = runCli({"simulate", "--settings", settings, "--picture", picture, "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.status, 0);
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN"))
        TestFixtures::writeFile(TestFixtures::dataPath("example-a-ccw.simulate.tsv"), run.out);
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath("example-a-ccw.simulate.tsv")));
    // The configuration Tessaro writes for these settings gives the same rows; one with an orange
    // red and 16 bits gives its own.
    const QString configuration = path("example.conf");
    QCOMPARE(runCli({"write", "--settings", settings, "--output", configuration}, m_dir->path()).status, 0);
    const Run fromFile = runCli({"simulate", "--config", configuration, "--picture", picture, "--format", "tsv"},
                                m_dir->path());
    QCOMPARE(fromFile.status, 0);
    QCOMPARE(fromFile.out, run.out);
    QByteArray orange = TestFixtures::readFile(configuration);
    // The replacements match the exact column spacing of a written configuration. If that spacing
    // changes, they do nothing, and the check for 65535 below fails. 65535 is the largest 16-bit
    // value, so an output of 1.000000 must reach it.
    orange.replace("rgb             FF0000", "rgb             FF8000").replace("[device]\n", "[device]\nbits            16\n");
    TestFixtures::writeFile(configuration, orange);
    const Run sixteen = runCli({"simulate", "--config", configuration, "--picture", picture, "--format", "tsv"},
                               m_dir->path());
    QCOMPARE(sixteen.status, 0);
    QVERIFY2(sixteen.out.contains("\t9\t1.000000\t65535\n"), sixteen.out); // right1 blue, at 16 bits
    QVERIFY(sixteen.out != run.out);
    // A picture can be drawn from settings, as the call further down shows, but not from a
    // configuration file. The same format is refused here with status 2.
    QCOMPARE(runCli({"simulate", "--config", configuration, "--picture", picture, "--format", "png", "--output",
                     path("x.png")},
                    m_dir->path())
                 .status,
             2);
    const Run json = runCli({"simulate", "--settings", settings, "--picture", picture, "--format", "json",
                             "--client", "plain", "--grab", "16x16"}, m_dir->path());
    QCOMPARE(json.status, 0);
    QVERIFY(json.out.contains("\"red_byte\": "));
    // The picture of it: the set's right side (the card's left, red above) in red.
    const QString png = path("simulated.png");
    QCOMPARE(runCli({"simulate", "--settings", settings, "--picture", picture, "--format", "png", "--output", png},
                    m_dir->path())
                 .status,
             0);
    const QImage area(png);
    QCOMPARE(area.size(), QSize(776, 504));
    QCOMPARE(runCli({"lights", "--settings", settings, "--format", "png"}, m_dir->path()).status, 2);

    const QString huge = path("huge.ppm");
    // A header without any pixels. It announces 20000 x 20000, which is 400 megapixels, so the
    // refusal has to come from the stated size, before memory is taken or data is read.
    TestFixtures::writeFile(huge, "P6\n20000 20000\n255\n");
    run = runCli({"simulate", "--settings", settings, "--picture", huge}, m_dir->path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("more than the 100 megapixels"), run.err);
    TestFixtures::writeFile(huge, "not a picture");
    QCOMPARE(runCli({"simulate", "--settings", settings, "--picture", huge}, m_dir->path()).status, 2);
    // A grab size needs a width and a height; a single number is not read as a square.
    QCOMPARE(runCli({"simulate", "--settings", settings, "--picture", picture, "--grab", "64"}, m_dir->path()).status,
             2);
}

void TestCli::simulateEachClient_data()
{
    QTest::addColumn<QStringList>("client");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("mean"); // every LED's mean red of a flat grey 128
    // The grey is 128 / 255 = 0.501961, and raised to the power 2.2 it becomes 0.219520. The rows
    // with a gamma of 1 and with the plain client therefore expect 0.501961, and a grey of 127
    // gives 0.498039 to the power 2.2, or 0.215764.
    QTest::newRow("the desktop client by default, gamma 2.2") << QStringList() << 0 << QByteArray("0.219520");
    QTest::newRow("its gamma set to 1") << QStringList{"--client", "desktop", "--client-option", "gamma=1"} << 0
                                        << QByteArray("0.501961");
    QTest::newRow("the slow method") << QStringList{"--client", "desktop-slow"} << 0 << QByteArray("0.219520");
    // FFmpeg's scaler works in YUV, as a capture card delivers the frame: the grey comes out 127.
    QTest::newRow("the video client, 32x32") << QStringList{"--client", "video", "--grab", "32x32"} << 0
                                             << QByteArray("0.215764");
    QTest::newRow("plain") << QStringList{"--client", "plain"} << 0 << QByteArray("0.501961");
    QTest::newRow("the add-on's smooth preset: value 10") << QStringList{"--client", "mediacentre", "--client-option",
                                                                          "preset=smooth"}
                                                          << 0 << QByteArray("1.000000");
    QTest::newRow("an unknown client") << QStringList{"--client", "kodi"} << 2 << QByteArray();
    QTest::newRow("the desktop client's grid, its -u 32") << QStringList{"--grab", "32x32"} << 0 << QByteArray("0.219520");
    QTest::newRow("the desktop client's grid is square") << QStringList{"--grab", "32x16"} << 2 << QByteArray();
    QTest::newRow("the add-on's grab is its own") << QStringList{"--client", "mediacentre", "--grab", "32x32"} << 2
                                                  << QByteArray();
    QTest::newRow("an option out of range") << QStringList{"--client-option", "threshold=300"} << 2 << QByteArray();
}

// Each capture client on a flat grey: the means are the colour the client sends.
void TestCli::simulateEachClient()
{
    QFETCH(QStringList, client);
    QFETCH(int, status);
    QFETCH(QByteArray, mean);
    QImage grey(160, 90, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QString picture = path("grey.png");
    QVERIFY(grey.save(picture));
    // The options of the row come last, after a call that is the same for all clients. The picture
    // is one flat colour, so the position of a light cannot change its mean.
    const Run run = runCli(QStringList{"simulate", "--settings", TestFixtures::dataPath("cli-settings.cfg"), "--picture",
                                       picture, "--format", "tsv"}
                               + client,
                           m_dir->path());
    QCOMPARE(run.status, status);
    // Refused calls have no rows to look at, and their expected mean is empty.
    if (status != 0)
        return;
    const QByteArrayList rows = run.out.trimmed().split('\n');
    // Without this check, an output holding just the header would pass, since the loop below would
    // then have nothing to compare.
    QVERIFY(rows.size() > 1);
    for (const QByteArray &row : rows.mid(1))
        QCOMPARE(row.split('\t').at(2), mean);
}

// The table and JSON say what the TSV says; a comma layout lists with periods; a field that is
// no number fails as write does; --output writes a file.
void TestCli::lightFormats()
{
    const QString settings = TestFixtures::dataPath("cli-settings.cfg"); // comma separator
    const Run tsv = runCli({"lights", "--settings", settings, "--format", "tsv"}, m_dir->path());
    QCOMPARE(tsv.status, 0);
    const QByteArrayList tsvLines = tsv.out.trimmed().split('\n');
    // One header and the lights of the five parts of the ring: 1 + 10 = 11 lines.
    QCOMPARE(tsvLines.size(), 1 + 3 + 2 + 2 + 1 + 2);
    // The settings use a comma as decimal separator, yet the listing must hold no comma at all, so
    // that other programs can read the numbers.
    QVERIFY2(tsvLines.at(1).contains('.') && !tsv.out.contains(','), tsv.out);

    const Run table = runCli({"lights", "--settings", settings}, m_dir->path());
    QCOMPARE(table.status, 0);
    const QByteArrayList tableLines = table.out.trimmed().split('\n');
    QCOMPARE(tableLines.size(), tsvLines.size());
    for (qsizetype i = 0; i < tableLines.size(); ++i) {
        // Runs of blanks collapse to one before the split. This works because no cell of these
        // lights contains a blank or is empty, so table and TSV break into the same cells.
        QCOMPARE(tableLines.at(i).simplified().split(' '), tsvLines.at(i).split('\t'));
        // Aligned: every column ends where it ends in the header.
        QCOMPARE(tableLines.at(i).size(), tableLines.front().size());
    }

    const Run json = runCli({"lights", "--settings", settings, "--format", "json", "--output", path("l.json")},
                            m_dir->path());
    QCOMPARE(json.status, 0);
    const QJsonArray array = QJsonDocument::fromJson(TestFixtures::readFile(path("l.json"))).array();
    QCOMPARE(array.size(), tsvLines.size() - 1);
    const QByteArrayList header = tsvLines.front().split('\t');
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject led = array.at(i).toObject();
        const QByteArrayList cells = tsvLines.at(i + 1).split('\t');
        // The number of keys is compared too, so a value added to one format but not to the other
        // is noticed.
        QCOMPARE(led.keys().size(), header.size());
        QCOMPARE(led.value(QStringLiteral("name")).toString().toUtf8(), cells.at(1));
        // Column 1 is left out because it holds the name, compared as text above. The other eight
        // are compared as numbers, since JSON may write the same value with fewer digits.
        for (qsizetype c : {0, 2, 3, 4, 5, 6, 7, 8})
            QCOMPARE(led.value(QString::fromUtf8(header.at(c))).toDouble(), cells.at(c).toDouble());
    }

    const QString bad = path("bad.cfg");
    TestFixtures::writeFile(bad, "[LEDsettings]\nLEDDepth_Rows=.\n");
    const Run failed = runCli({"lights", "--settings", bad}, m_dir->path());
    QCOMPARE(failed.status, 1);
    QVERIFY2(failed.err.contains("\".\" is an invalid float"), failed.err);
    QCOMPARE(failed.out, QByteArray());
}

void TestCli::layoutFromTheTvSize()
{
    // The diagonal is read in inches and the gap in centimetres. 55 inches are 139.7 cm, in 16:9 a
    // picture of 121.8 by 68.5 cm. At 60 LEDs per metre that is 73 across and 41 up. The gap of 30
    // cm takes 18 places at the bottom and leaves 55, split into 27 and 28. The total of 73 + 41 +
    // 41 + 27 + 28 = 210 leaves the gap out.
    Run run = runCli({"layout", "--diagonal", "55", "--density", "60", "--gap", "30"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "[LEDsettings]\nLEDs_Top=73\nLEDs_Left=41\nLEDs_Right=41\nLEDs_BottomLeft=27\n"
                      "LEDs_BottomCenter=18\nLEDs_BottomRight=28\n");
    QCOMPARE(run.err, "tessaro-cli: a picture of 121.8 x 68.5 cm, 210 LEDs in all\n");
    // What it prints is a settings file the window and write read.
    TestFixtures::writeFile(path("counts.cfg"), run.out);
    run = runCli({"lights", "--settings", path("counts.cfg"), "--format", "tsv"}, m_dir->path());
    QCOMPARE(run.out.count('\n'), 1 + 210);
    // A gap far wider than the picture is cut to its width. The bottom has 13 places, all of them
    // go to the gap, and none are left on either side; no count may go negative or overflow.
    run = runCli({"layout", "--diagonal", "20", "--density", "30", "--gap", "99999999999"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "[LEDsettings]\nLEDs_Top=13\nLEDs_Left=7\nLEDs_Right=7\nLEDs_BottomLeft=0\n"
                      "LEDs_BottomCenter=13\nLEDs_BottomRight=0\n");

    // Each row breaks one rule: a missing option, a text that is no number, a negative density, a
    // wrong aspect, or a result outside the allowed counts. For example, 400 inches are about 8.9
    // m across, and at 144 LEDs per metre that is more than 1200, past the limit of 1000 for a
    // side.
    const QList<std::pair<QStringList, QByteArray>> bad = {
        {{"layout", "--density", "60"}, "layout needs --diagonal and --density"},
        {{"layout", "--diagonal", "big", "--density", "60"}, "--diagonal: \"big\" is no length"},
        {{"layout", "--diagonal", "55", "--density", "-3"}, "--density: \"-3\" LEDs per metre"},
        {{"layout", "--diagonal", "55", "--density", "60", "--aspect", "16/9"}, "--aspect: \"16/9\" is no aspect"},
        {{"layout", "--diagonal", "55", "--density", "60", "--gap", "wide"}, "--gap: \"wide\" is no length"},
        {{"layout", "--diagonal", "400", "--density", "144"}, "more than the 1000 a side takes"},
        {{"layout", "--diagonal", "1e300cm", "--density", "60"}, "e+299 LEDs would go along a side"},
        {{"layout", "--diagonal", "0.1cm", "--density", "60"}, "not one LED fits"},
        {{"layout", "--diagonal", "1,000", "--density", "60"}, "--diagonal: \"1,000\" is no length"},
    };
    for (const auto &[args, says] : bad) {
        run = runCli(args, m_dir->path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(says), run.err);
        // The output of layout is meant to be saved as a settings file, so a refused call must not
        // print part of one.
        QCOMPARE(run.out, QByteArray());
    }
}

// The machine's ports, whatever they are here: a path each, with what is on it.
void TestCli::ports()
{
    const Run run = runCli({"ports"}, m_dir->path());
    QCOMPARE(run.status, 0);
    // The machine decides how many lines there are, so the test checks the form of each line and
    // not the list. The text ends in a line end, so the split gives an empty last entry, which is
    // passed over.
    for (const QByteArray &line : run.out.split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(line.startsWith("/dev/") && line.contains(" — "), run.out); // what is on it, or that nothing says
    }
    // A machine without ports is no failure: the status is still 0, standard output stays empty,
    // and the sentence goes to standard error, where a script reading the list does not trip over
    // it.
    QVERIFY(!run.out.isEmpty() || run.err == "tessaro-cli: this machine has no serial ports\n");
}

// This main function makes a QCoreApplication, so the tests run without a display. QImage works
// without a window system. The moc file is included afterwards because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
