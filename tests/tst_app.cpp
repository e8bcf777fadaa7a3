#include "fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QProcessEnvironment environment(const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Whether the process has set up its own handler for the signal yet (Linux /proc).
bool catches(qint64 pid, int signal)
{
    const QByteArray status = TestFixtures::readFile(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

// The program as a whole: how it ends, and how it starts where it cannot.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endingSavesTheSettings_data();
    void endingSavesTheSettings();
    void noDisplay();
};

void TestApp::endingSavesTheSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void TestApp::endingSavesTheSettings()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    TestFixtures::writeFile(dir.filePath("tessaro.cfg"), "[LEDsettings]\nLEDs_Top=33\n");
    QProcess app;
    app.setProcessEnvironment(environment(dir.path()));
    app.start(QStringLiteral(TESSARO_APP_PATH), QStringList());
    QVERIFY(app.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(app.processId(), signal), 20000);
    ::kill(pid_t(app.processId()), signal);
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    const QByteArray saved = TestFixtures::readFile(dir.filePath("tessaro.cfg"));
    QVERIFY2(saved.contains("\nLEDs_Top=33\n") && saved.contains("\nDecimalSeparator=.\n"), saved);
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
