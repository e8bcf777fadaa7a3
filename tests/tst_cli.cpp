#include "fixtures.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs tessaro-cli with its own configuration folder, so that no test sees the user's settings.
Run runCli(const QStringList &args, const QString &configHome, const QByteArray &epoch = "1797327000")
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESSARO_CLI_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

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
    void defaultSettingsFileMissingMeansDefaults();
    void previewPicture();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestCli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCli::writesTheGoldenFile()
{
    const Run run = runCli({"write", "--settings", TestFixtures::dataPath("cli-settings.cfg")}, m_dir->path());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN"))
        TestFixtures::writeFile(TestFixtures::dataPath("cli-expected.conf"), run.out);
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath("cli-expected.conf")));
    // Only reading: the settings folder stays empty.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCli::writesIntoAFile()
{
    const QString out = path("vantorix.conf");
    TestFixtures::writeFile(out, "old\n");
    const Run run = runCli({"write", "--settings", TestFixtures::dataPath("cli-settings.cfg"), "--output", out},
                           m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(TestFixtures::readFile(out), TestFixtures::readFile(TestFixtures::dataPath("cli-expected.conf")));
}

void TestCli::badFieldWritesNothing()
{
    const QString settings = path("bad.cfg");
    TestFixtures::writeFile(settings, "[LEDsettings]\nGreenAdjust=abc\nMargin_Left=x\n");
    const QString out = path("vantorix.conf");
    Run run = runCli({"write", "--settings", settings, "--output", out}, m_dir->path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("\"abc\" is an invalid float"), run.err);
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
    Run run;
    {
        const TestFixtures::LockedPath lock(folder);
        if (!lock.locked())
            QSKIP("this file system cannot make a folder refuse writes");
        run = runCli({"write", "--output", out}, m_dir->path());
    }
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(out.toUtf8()), run.err);
    QCOMPARE(TestFixtures::readFile(out), QByteArray("old\n"));
}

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
    QTest::addRow("settings file is a folder") << QStringList{"write", "--settings", "/"} << 2
                                               << QByteArray("Cannot read the settings file");
    QTest::addRow("preview without output") << QStringList{"preview"} << 2 << QByteArray("needs --output");
}

void TestCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    const Run run = runCli(args, m_dir->path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), run.err);
    QCOMPARE(run.out, QByteArray());
}

void TestCli::helpAndVersion()
{
    Run run = runCli({"--help"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("Usage: tessaro-cli"));
    QVERIFY(run.out.contains("Example:"));
    run = runCli({"--version"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("tessaro-cli " TESSARO_VERSION "\n"));
}

void TestCli::defaultSettingsFileMissingMeansDefaults()
{
    Run run = runCli({"write"}, m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, TestFixtures::readFile(TestFixtures::dataPath("defaults.conf")));

    run = runCli({"write"}, m_dir->path(), "yesterday");
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("SOURCE_DATE_EPOCH"));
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
    QFile::remove(png);
    run = runCli({"preview", "--settings", settings, "--output", png}, m_dir->path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("\".\" is an invalid float"), run.err);
    QVERIFY(!QFile::exists(png));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
