#include "fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace {

QProcessEnvironment environment(const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Whether the process has set up its own handler for the signal yet, or holds it back until it
// has (Linux /proc: SigCgt, SigBlk).
bool inMask(qint64 pid, int signal, const char *mask)
{
    const QByteArray status = TestFixtures::readFile(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(mask))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

bool catches(qint64 pid, int signal)
{
    return inMask(pid, signal, "SigCgt:");
}

} // namespace

// The program as a whole: how it ends, and how it starts where it cannot.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endingSavesTheSettings_data();
    void endingSavesTheSettings();
    void failedSaveOnSignalNeedsNoDialog();
    void secondSignalEndsAtOnce();
    void signalWhileStarting();
    void noDisplay();

private:
    // Starts the window on its own settings folder and waits until it handles the signal.
    static bool start(QProcess &app, const QString &configHome, int signal = SIGTERM);
};

bool TestApp::start(QProcess &app, const QString &configHome, int signal)
{
    app.setProcessEnvironment(environment(configHome));
    app.start(QStringLiteral(TESSARO_APP_PATH), QStringList());
    if (!app.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!catches(app.processId(), signal) && waited.elapsed() < 20000)
        QTest::qWait(20);
    return catches(app.processId(), signal);
}

void TestApp::endingSavesTheSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
    QTest::addRow("SIGHUP") << int(SIGHUP);
}

void TestApp::endingSavesTheSettings()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    TestFixtures::writeFile(dir.filePath("tessaro.cfg"), "[LEDsettings]\nLEDs_Top=33\n");
    QProcess app;
    QVERIFY(start(app, dir.path(), signal));
    ::kill(pid_t(app.processId()), signal);
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray saved = TestFixtures::readFile(dir.filePath("tessaro.cfg"));
    QVERIFY2(saved.contains("\nLEDs_Top=33\n") && saved.contains("\nDecimalSeparator=.\n"), saved);
}

// Nobody may be there to close a message box when a signal ends the program: a failed save is
// said on standard error and the program ends with status 1, at once.
void TestApp::failedSaveOnSignalNeedsNoDialog()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("tessaro.cfg");
    TestFixtures::writeFile(settings, "[LEDsettings]\nLEDs_Top=33\n");
    QProcess app;
    QVERIFY(start(app, dir.path()));
    int status = -1;
    {
        const TestFixtures::LockedPath lock(dir.path());
        if (!lock.locked()) {
            app.kill();
            app.waitForFinished();
            QSKIP("this file system cannot make a folder refuse writes");
        }
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY2(app.waitForFinished(5000), "the program hangs after a failed save");
        status = app.exitCode();
    }
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(status, 1);
    const QByteArray message = app.readAllStandardError();
    QVERIFY2(message.contains("tessaro: Cannot save " + settings.toUtf8()), message);
    QCOMPARE(TestFixtures::readFile(settings), QByteArray("[LEDsettings]\nLEDs_Top=33\n"));
}

// Should the shutdown hang (here: the save waits for a reader of a FIFO), a second signal
// ends the program the way the signal does.
void TestApp::secondSignalEndsAtOnce()
{
    QTemporaryDir dir;
    QProcess app;
    QVERIFY(start(app, dir.path()));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("tessaro.cfg")).constData(), 0600) == 0);
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(!app.waitForFinished(500)); // stuck on the FIFO
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY2(app.waitForFinished(5000), "a second signal did not end the program");
    QCOMPARE(app.exitStatus(), QProcess::CrashExit);
}

// A logout while the window is still starting (its handlers not yet in place) waits for them:
// the window starts, then ends tidily and saves.
void TestApp::signalWhileStarting()
{
    QTemporaryDir dir;
    QProcess app;
    app.setProcessEnvironment(environment(dir.path()));
    app.start(QStringLiteral(TESSARO_APP_PATH), QStringList());
    QVERIFY(app.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // The moment the signal is held, before the window can take it.
    while (!inMask(app.processId(), SIGHUP, "SigBlk:") && waited.elapsed() < 20000)
        QThread::usleep(100);
    ::kill(pid_t(app.processId()), SIGHUP);
    QVERIFY2(waited.elapsed() < 20000, "the signal was never held while the window starts");
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(QFile::exists(dir.filePath("tessaro.cfg")));
}

void TestApp::noDisplay()
{
    QTemporaryDir dir;
    QProcessEnvironment env = environment(dir.path());
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(TESSARO_APP_PATH), QStringList());
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitCode(), 2);
    const QByteArray message = app.readAllStandardError();
    QVERIFY2(message.contains("no display") && message.contains("tessaro-cli"), message);
}

QTEST_GUILESS_MAIN(TestApp)
#include "tst_app.moc"
