/*
 * Drives the two ways of writing a file, saveSettings and writeFileSafely, into failures, and
 * checks both the error reported and what is left on disk. Most tests take rows from a data
 * function, send one write through save(), then compare the message, the old content and the
 * folder listing from filesIn(), which exposes leftover temporary files. The last two tests
 * instead start a separate saver process and end it at a random moment, since a process that dies
 * in the middle of a write can't be observed from inside. Rows that need rights or file system
 * features the machine lacks are skipped, not failed.
 */
#include "configtext.h"
#include "fileio.h"
#include "decimal.h"
#include "fixtures.h"
#include "settingsstore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <QThread>

#include <cstring>
#include <thread>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

using namespace Tessaro;

namespace {

enum class Target { Settings, Config };

// What may already stand where a file is written.
enum class Special { Link, DanglingLink, FifoWithReader, NullDevice, FullDevice, Socket };

// Writes a file the way the program writes that kind of file.
MaybeFailure save(Target target, const QString &path, const QByteArray &configText = QByteArray(100000, 'c'))
{
    // The settings branch ignores configText and writes its own long device name, so a test that
    // compares content must build the same Settings again, as specialTargets() does.
    if (target == Target::Settings) {
        Settings s;
        s.deviceName = QString(100000, u'n'); // large enough to overflow a tiny disk
        return saveSettings(path, s);
    }
    return writeFileSafely(path, configText);
}

// Hidden brings in names that start with a dot and System brings in FIFOs, sockets, device nodes
// and dangling links, which a plain listing would leave out. Folders are not listed, so a test may
// expect an empty list while a subfolder exists.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Lets the enums be used as column types in addColumn and QFETCH.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Special)

class TestWriteFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the rows of a test by its name plus "_data", so tests that need just the two
    // targets forward to this shared table. It is no test itself, because slots ending in "_data"
    // are not run as tests.
    void targets_data();
    void missingFolder_data() { targets_data(); }
    void missingFolder();
    void writeProtected_data();
    void writeProtected();
    void targetIsAFolder_data() { targets_data(); }
    void targetIsAFolder();
    void fullDisk_data() { targets_data(); }
    void fullDisk();
    void specialTargets_data();
    void specialTargets();
    void killedWhileSaving();
    void terminatedWhileSaving_data();
    void terminatedWhileSaving();
};

void TestWriteFaults::targets_data()
{
    QTest::addColumn<Target>("target");
    QTest::addRow("settings file") << Target::Settings;
    QTest::addRow("configuration file") << Target::Config;
}

// Two folder levels are missing. Saving settings has to create both, while writing a configuration
// has to fail and not leave even the outer "new" behind.
void TestWriteFaults::missingFolder()
{
    QFETCH(Target, target);
    QTemporaryDir dir;
    const QString path = dir.filePath("new/folder/file");
    const MaybeFailure failure = save(target, path);
    if (target == Target::Settings) {
        // The configuration folder may not exist on a first run: it is made.
        QVERIFY(!failure);
        QVERIFY(QFile::exists(path));
    } else {
        QVERIFY(failure);
        QVERIFY2(failure->message.contains(QDir::toNativeSeparators(path)), qPrintable(failure->message));
        QVERIFY(!QDir(dir.filePath("new")).exists());
    }
}

void TestWriteFaults::writeProtected_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("lockFolder");
    QTest::addRow("settings file, unwritable folder") << Target::Settings << true;
    // On POSIX systems, renaming a new file over a read-only one needs only a writable folder, so
    // this row passes only if the save respects the file's own protection.
    QTest::addRow("settings file, read-only file") << Target::Settings << false;
    QTest::addRow("configuration file, unwritable folder") << Target::Config << true;
    QTest::addRow("configuration file, read-only file") << Target::Config << false;
}

void TestWriteFaults::writeProtected()
{
    QFETCH(Target, target);
    QFETCH(bool, lockFolder);
    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    TestFixtures::writeFile(path, "[LEDsettings]\nLEDs_Top=3\n");
    MaybeFailure failure;
    {
        // The inner block ends the lock's lifetime before the file is read back and the temporary
        // folder is removed; failure is declared outside so that it outlives the block.
        const TestFixtures::LockedPath lock(lockFolder ? dir.path() : path);
        if (!lock.locked())
            QSKIP("this file system cannot make a path refuse writes");
        failure = save(target, path);
    }
    QVERIFY(failure);
    QVERIFY2(failure->message.contains(path), qPrintable(failure->message));
    QCOMPARE(TestFixtures::readFile(path), QByteArray("[LEDsettings]\nLEDs_Top=3\n"));
    QCOMPARE(filesIn(dir.path()), QStringList{"file"});
}

void TestWriteFaults::targetIsAFolder()
{
    QFETCH(Target, target);
    QTemporaryDir dir;
    const QString path = dir.filePath("folder");
    // The inner folder makes the target non-empty, and finding it afterwards shows that the target
    // was neither removed nor replaced.
    QDir().mkpath(path + "/inside");
    const MaybeFailure failure = save(target, path);
    QVERIFY(failure);
    QVERIFY2(failure->message.contains(path), qPrintable(failure->message));
    QVERIFY(QDir(path + "/inside").exists());
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestWriteFaults::fullDisk()
{
    QFETCH(Target, target);
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("disk");
    QDir().mkpath(mountPoint);
    // The disk holds 64 KiB, 65536 bytes, and both kinds of save write at least 100000, so the new
    // text can't fit even with the disk to itself. Mounting usually needs root, hence the skip.
    if (::mount("tessaro-test", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    const QString path = mountPoint + "/file";
    TestFixtures::writeFile(path, "old\n");
    const MaybeFailure failure = save(target, path);
    // Content and listing are collected before the unmount, because they vanish with the disk. The
    // checks wait until after it, because a failing QVERIFY returns at once and would leave the
    // disk mounted inside the temporary folder.
    const QByteArray after = TestFixtures::readFile(path);
    const QStringList files = filesIn(mountPoint);
    ::umount(QFile::encodeName(mountPoint).constData());

    QVERIFY(failure);
    QVERIFY2(failure->message.contains(path), qPrintable(failure->message));
    QCOMPARE(after, QByteArray("old\n"));
    QCOMPARE(files, QStringList{"file"});
}

void TestWriteFaults::specialTargets_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Special>("special");
    const std::pair<const char *, Special> kinds[] = {
        {"symbolic link", Special::Link},           {"dangling link", Special::DanglingLink},
        {"FIFO with a reader", Special::FifoWithReader}, {"device that takes all", Special::NullDevice},
        {"device that is full", Special::FullDevice}, {"socket", Special::Socket},
    };
    // Each kind is paired with both targets, so six kinds give twelve rows.
    for (const auto &[name, special] : kinds) {
        QTest::addRow("settings file, %s", name) << Target::Settings << special;
        QTest::addRow("configuration file, %s", name) << Target::Config << special;
    }
}

// What stands at the target stays what it is: a link stays a link (its file is replaced; a link to
// nothing is refused), and a device, FIFO or socket is written into or reported, never replaced by
// a regular file.
void TestWriteFaults::specialTargets()
{
    QFETCH(Target, target);
    QFETCH(Special, special);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    const QByteArray native = QFile::encodeName(path);
    const QByteArray text = "the new text\n";
    QByteArray expected = text;
    // The whole file is compared, so this must match what save() writes: the same 100000-character
    // name and, for a link, the same "old\n" that the real file is given below.
    if (target == Target::Settings)
        expected = renderSettings(special == Special::Link ? "old\n" : "",
                                  [] {
                                      Settings s;
                                      s.deviceName = QString(100000, u'n');
                                      return s;
                                  }());
    QByteArray readBack;
    std::thread reader;
    int listener = -1;

    switch (special) {
    case Special::Link:
        TestFixtures::writeFile(dir.filePath("real"), "old\n");
        // A relative link target is resolved from the folder of the link, so this points to the
        // "real" file written just above.
        QVERIFY(QFile::link("real", path));
        break;
    case Special::DanglingLink:
        QVERIFY(QFile::link(dir.filePath("real"), path));
        break;
    case Special::FifoWithReader:
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        // Opening a FIFO for reading blocks until a writer opens it, so the reader needs its own
        // thread. It must also drain while the save is running, since the settings text is larger
        // than a default Linux pipe buffer of 64 KiB.
        reader = std::thread([native, &readBack] { readBack = TestFixtures::readFile(QFile::decodeName(native)); });
        break;
    case Special::NullDevice:
    case Special::FullDevice:
        // On Linux, character device 1:3 is the null device, which accepts every write, and 1:7 is
        // the full device, which fails every write with "no space left".
        if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, special == Special::NullDevice ? 3 : 7)) != 0)
            QSKIP("making a device node needs root");
        break;
    case Special::Socket: {
        // Binding is what creates the socket file. Opening such a file for writing fails, so the
        // save is expected to report an error.
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and the copy stops one byte short of its end, so the path
        // stays null-terminated.
        std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        break;
    }
    }

    // The short text matters to the configuration target only.
    const MaybeFailure failure = save(target, path, text);
    // The join comes before any check: readBack is complete only once the reader has ended, and a
    // failing check would return and destroy a joinable thread, which terminates the program.
    if (reader.joinable())
        reader.join();
    if (listener >= 0)
        ::close(listener);
    const QFileInfo after(path);
    switch (special) {
    case Special::Link:
        QVERIFY_SUCCEEDS(failure);
        QVERIFY(after.isSymLink());
        QCOMPARE(TestFixtures::readFile(dir.filePath("real")), expected);
        QCOMPARE(filesIn(dir.path()).size(), 2);
        break;
    case Special::DanglingLink: // nothing is made where a link points to nothing
        QVERIFY(failure);
        QVERIFY2(failure->message.contains("which does not exist"), qPrintable(failure->message));
        QVERIFY(after.isSymLink());
        QVERIFY(!QFileInfo::exists(dir.filePath("real")));
        QCOMPARE(filesIn(dir.path()).size(), 1);
        break;
    case Special::FifoWithReader:
        QVERIFY_SUCCEEDS(failure);
        QCOMPARE(readBack, expected);
        break;
    case Special::NullDevice:
        QVERIFY_SUCCEEDS(failure);
        break;
    case Special::FullDevice:
    case Special::Socket:
        QVERIFY(failure);
        QVERIFY2(failure->message.contains(path), qPrintable(failure->message));
        break;
    }
    // lstat describes the entry itself without following a link, so this sees whether a regular
    // file has taken the place of the FIFO, device or socket.
    struct stat info = {};
    QCOMPARE(::lstat(native.constData(), &info), 0);
    if (special == Special::FifoWithReader)
        QVERIFY(S_ISFIFO(info.st_mode));
    if (special == Special::NullDevice || special == Special::FullDevice)
        QVERIFY(S_ISCHR(info.st_mode));
    if (special == Special::Socket)
        QVERIFY(S_ISSOCK(info.st_mode));
    // A link row has the link and its real file, the others just the target; anything more would
    // be a leftover temporary file.
    QCOMPARE(filesIn(dir.path()).size(), special == Special::Link ? 2 : 1);
}

// A save killed at any moment leaves either the old or the new file, whole.
void TestWriteFaults::killedWhileSaving()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    Settings second;
    second.ledsTop = 999;
    second.deviceName = QString(2000, u'x');
    // The saver program has to write exactly these two settings, since the file is compared with
    // them byte for byte.
    const QByteArray versions[] = {renderSettings({}, Settings()),
                                   renderSettings({}, second)};

    constexpr int Kills = 500;
    int survived = 0;
    // The path is shared by all rounds, so once one save has completed, later kills hit a save
    // that replaces an existing file.
    for (int i = 0; i < Kills; ++i) {
        QProcess saver;
        saver.start(QStringLiteral(TESSARO_SAVER_PATH), {path});
        // Output from the saver shows that it is running; the random wait of 0 to 2999
        // microseconds then spreads the kills over different stages of a save.
        QVERIFY(saver.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        // On Unix this sends SIGKILL, which a process can't catch, so it has no chance to clean
        // up. That is why only the content is checked here, not the folder listing.
        saver.kill();
        saver.waitForFinished();
        const QByteArray now = TestFixtures::readFile(path);
        if (now.isEmpty() && !QFile::exists(path))
            continue; // killed before its first save finished: no file yet, which is fine too
        QVERIFY2(now == versions[0] || now == versions[1], qPrintable(QString("kill %1 left %2 bytes").arg(i).arg(now.size())));
        ++survived;
    }
    qInfo("%d kills, %d left a complete file, none a broken one", Kills, survived);
}

// A save ended by a signal a user sends removes its temporary file: nothing is left beside the
// settings but the file itself.
void TestWriteFaults::terminatedWhileSaving_data()
{
    QTest::addColumn<int>("signal");
    // sigabbrev_np gives the name without its prefix, so the row for SIGTERM is called "TERM".
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        QTest::addRow("%s", sigabbrev_np(signal)) << signal;
}

void TestWriteFaults::terminatedWhileSaving()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString path = dir.filePath("tessaro.cfg");
    for (int i = 0; i < 60; ++i) {
        QProcess saver;
        saver.start(QStringLiteral(TESSARO_SAVER_PATH), {path});
        QVERIFY(saver.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        ::kill(pid_t(saver.processId()), signal);
        QVERIFY(saver.waitForFinished(10000));
        const QStringList files = filesIn(dir.path());
        // No file is fine when the signal came before the first save finished, and one is the
        // settings file; a second would be a temporary file left behind. The folder is kept
        // between rounds, so the names are printed to show what stayed.
        QVERIFY2(files.size() <= 1, qPrintable(files.join(u' ')));
    }
}

// Runs with a core application only, so no display is needed. The moc output is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
