#include "fileio.h"

#include "terminationsignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QDir>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <unistd.h>

namespace Tessaro {

namespace {

constexpr char32_t EscapedByteBase = 0xDC00;
constexpr int MaxLinkDepth = 40;
constexpr qsizetype ReadChunk = qsizetype(64) * 1024;
// How long a write into a FIFO waits for a program to open its other end.
constexpr int FifoReaderWaitMs = 5000;
constexpr int FifoPollMs = 20;

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when it is not one.
int utf8SequenceLength(const unsigned char *bytes, qsizetype available)
{
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Failure saveFailure(const QString &path, const QString &reason)
{
    return Failure{QCoreApplication::translate("Tessaro::FileIo", "Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

// Writes all of data to an open descriptor, going on after interruptions and partial writes.
bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

// The file a path finally names once every symbolic link on its last part is followed.
Expected<QByteArray> followLinks(QByteArray path)
{
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return Failure{systemReason(errno)};
        target.truncate(length);
        if (!target.startsWith('/'))
            target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = target;
    }
    return Failure{systemReason(ELOOP)};
}

QByteArray parentFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// mkdir -p on the bytes of a name.
bool makeFolders(const QByteArray &folder)
{
    struct stat info = {};
    if (::stat(folder.constData(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const QByteArray parent = parentFolder(folder);
    if (parent != folder && !makeFolders(parent))
        return false;
    return ::mkdir(folder.constData(), 0777) == 0 || errno == EEXIST;
}

bool isSpecialFile(const struct stat &info)
{
    return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}

// A device, FIFO or socket takes the data as it comes. A FIFO that nobody reads yet gets a few
// seconds for its reader to arrive, rather than blocking the program for good.
MaybeFailure writeIntoSpecialFile(const QString &path, const QByteArray &target, const struct stat &info,
                            const QByteArray &data)
{
    if (S_ISSOCK(info.st_mode))
        return saveFailure(path, QCoreApplication::translate("Tessaro::FileIo", "it is a socket, which cannot be written as a file"));
    int fd = -1;
    for (int waited = 0;; waited += FifoPollMs) {
        fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO || !S_ISFIFO(info.st_mode) || waited >= FifoReaderWaitMs)
            break;
        QThread::msleep(FifoPollMs);
    }
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(info.st_mode))
            return saveFailure(path, QCoreApplication::translate("Tessaro::FileIo", "no program reads from this FIFO"));
        return saveFailure(path, systemReason(errno));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool written = writeAll(fd, data);
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return saveFailure(path, systemReason(errno));
    return written ? MaybeFailure() : saveFailure(path, systemReason(writeError));
}

// A fresh file beside target, made with the permissions a new file gets (the umask applies).
int createTemporaryBeside(const QByteArray &target, QByteArray &temporary)
{
    const QByteArray folder = parentFolder(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// While a temporary file stands beside its target, a signal that ends the program removes it
// first and then takes its course as before (the default ends the program; the window's handler
// makes it close in order). The signals wait while the file is made and while the guard is set up
// or taken down, so that none falls between. Only async-signal-safe calls happen in the handler.
class TemporaryFileGuard
{
public:
    TemporaryFileGuard() { block(SIG_BLOCK); }
    ~TemporaryFileGuard()
    {
        block(SIG_BLOCK);
        if (s_armed) {
            restore();
            s_armed = 0;
        }
        block(SIG_SETMASK);
    }
    TemporaryFileGuard(const TemporaryFileGuard &) = delete;
    TemporaryFileGuard &operator=(const TemporaryFileGuard &) = delete;

    // The temporary file is there: from now on a signal removes it.
    void arm(const QByteArray &temporary)
    {
        if (temporary.size() < qsizetype(sizeof s_path)) {
            std::memcpy(s_path, temporary.constData(), size_t(temporary.size()) + 1);
            struct sigaction action = {};
            action.sa_handler = removeAndPassOn;
            sigfillset(&action.sa_mask);
            const auto signals = terminationSignals();
            for (size_t i = 0; i < signals.size() && i < MaxSignals; ++i)
                ::sigaction(signals[i], &action, &s_previous[i]);
            s_armed = 1;
        }
        block(SIG_SETMASK);
    }

private:
    static constexpr size_t MaxSignals = 8;

    // SIG_BLOCK: the termination signals wait; SIG_SETMASK: back to the mask of before.
    void block(int how)
    {
        if (how == SIG_SETMASK) {
            ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
            return;
        }
        sigset_t signals;
        sigemptyset(&signals);
        for (const int signal : terminationSignals())
            sigaddset(&signals, signal);
        ::pthread_sigmask(SIG_BLOCK, &signals, how == SIG_BLOCK && !m_saved ? &m_before : nullptr);
        m_saved = true;
    }
    static void restore()
    {
        const auto signals = terminationSignals();
        for (size_t i = 0; i < signals.size() && i < MaxSignals; ++i)
            ::sigaction(signals[i], &s_previous[i], nullptr);
    }
    static void removeAndPassOn(int signal)
    {
        if (s_armed) {
            s_armed = 0;
            ::unlink(s_path);
            restore();
        }
        ::raise(signal); // delivered once this handler returns, to the action of before
    }

    sigset_t m_before = {};
    bool m_saved = false;
    static inline char s_path[PATH_MAX];
    static inline volatile sig_atomic_t s_armed = 0;
    static inline struct sigaction s_previous[MaxSignals] = {};
};

MaybeFailure replaceAtomically(const QString &path, const QByteArray &target, const struct stat *existing,
                         const QByteArray &data)
{
    QByteArray temporary;
    TemporaryFileGuard guard;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        return saveFailure(path, systemReason(errno));
    guard.arm(temporary);
    if (existing) {
        // The new file keeps what the old one had: its permissions and, where allowed, its owner.
        ::fchmod(fd, existing->st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    bool done = writeAll(fd, data) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.constData(), target.constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        return saveFailure(path, systemReason(error));
    }
    // The rename itself is on the disk once the folder is.
    if (const int folder = ::open(parentFolder(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

} // namespace

QString pathFromNative(const QByteArray &native)
{
    QString path;
    path.reserve(native.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(native.constData());
    const qsizetype size = native.size();
    for (qsizetype i = 0; i < size;) {
        const int length = utf8SequenceLength(bytes + i, size - i);
        if (length == 0) {
            path.append(QChar(char16_t(EscapedByteBase + bytes[i])));
            ++i;
        } else {
            path.append(QString::fromUtf8(native.constData() + i, length));
            i += length;
        }
    }
    return path;
}

QByteArray nativePath(const QString &path)
{
    QByteArray native;
    native.reserve(path.size());
    const qsizetype size = path.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = path.at(i).unicode();
        if (unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xFF) {
            native.append(char(unit - EscapedByteBase));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && path.at(i + 1).isLowSurrogate()) {
            native.append(path.mid(i, 2).toUtf8());
            ++i;
        } else {
            native.append(QString(QChar(unit)).toUtf8());
        }
    }
    return native;
}

bool pathExists(const QString &path)
{
    struct stat info = {};
    return ::stat(nativePath(path).constData(), &info) == 0;
}

bool isSpecialFile(const QString &path)
{
    struct stat info = {};
    return ::stat(nativePath(path).constData(), &info) == 0 && isSpecialFile(info);
}

namespace {

// Where a path leads: its links followed, its folder made absolute and free of links (the file
// itself need not exist).
QByteArray placeOf(const QString &path)
{
    const auto target = followLinks(nativePath(path));
    if (!target)
        return {};
    const QByteArray folder = parentFolder(*target);
    char resolved[PATH_MAX];
    if (!::realpath(folder.constData(), resolved))
        return {};
    const qsizetype slash = target->lastIndexOf('/');
    return QByteArray(resolved) + '/' + (slash < 0 ? *target : target->mid(slash + 1));
}

} // namespace

bool isSameFile(const QString &first, const QString &second)
{
    struct stat a = {};
    struct stat b = {};
    const bool firstThere = ::stat(nativePath(first).constData(), &a) == 0;
    const bool secondThere = ::stat(nativePath(second).constData(), &b) == 0;
    if (firstThere && secondThere)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstThere || secondThere)
        return false;
    const QByteArray place = placeOf(first);
    return !place.isEmpty() && place == placeOf(second);
}

namespace {

// Whether a program opens a FIFO to write into it within as long as a write waits for a reader.
bool waitForWriter(int fd)
{
    QDeadlineTimer deadline(FifoReaderWaitMs);
    for (;;) {
        pollfd ready = {fd, POLLIN, 0};
        const int result = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

FileContent readFileUpTo(const QString &path, qsizetype limit)
{
    FileContent content;
    // Opened without waiting: a FIFO that no program writes into would block the open for ever.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return content; // Missing
        content.state = FileContent::State::Unreadable;
        content.reason = systemReason(errno);
        return content;
    }
    content.state = FileContent::State::Read;
    QByteArray &data = content.data;
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) {
        // Without a writer the FIFO reads as ended at once; a writer that is there but slow is
        // waited for as long as it takes.
        char first = 0;
        const ssize_t got = ::read(fd, &first, 1);
        if (got == 1)
            data.append(first);
        else if (got == 0 && !waitForWriter(fd)) {
            ::close(fd);
            content.state = FileContent::State::Unreadable;
            content.reason = QCoreApplication::translate("Tessaro::FileIo", "no program writes into this FIFO");
            return content;
        }
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    for (;;) {
        const qsizetype used = data.size();
        const qsizetype wanted = std::min(ReadChunk, limit + 1 - used);
        data.resize(used + wanted);
        const ssize_t got = ::read(fd, data.data() + used, size_t(wanted));
        if (got < 0 && errno == EINTR) {
            data.truncate(used);
            continue;
        }
        if (got < 0) {
            content.state = FileContent::State::Unreadable;
            content.reason = systemReason(errno);
            data.clear();
            break;
        }
        data.truncate(used + got);
        if (got == 0)
            break;
        if (data.size() > limit) {
            content.state = FileContent::State::TooLarge;
            data.clear();
            break;
        }
    }
    ::close(fd);
    return content;
}

MaybeFailure writeFileSafely(const QString &path, const QByteArray &data, bool createFolder)
{
    const auto target = followLinks(nativePath(path));
    if (!target)
        return saveFailure(path, target.error());
    struct stat info = {};
    const bool exists = ::stat(target->constData(), &info) == 0;
    // A link whose target is not there would have the write make a file (and folders) wherever
    // the link points: nothing is written through it.
    if (!exists && *target != nativePath(path))
        return saveFailure(path, QCoreApplication::translate("Tessaro::FileIo", "it is a link to %1, which does not exist")
                                     .arg(QDir::toNativeSeparators(pathFromNative(*target))));
    if (exists && S_ISDIR(info.st_mode))
        return saveFailure(path, QCoreApplication::translate("Tessaro::FileIo", "it is a folder"));
    if (exists && isSpecialFile(info))
        return writeIntoSpecialFile(path, *target, info, data);

    const QByteArray folder = parentFolder(*target);
    if (createFolder && !makeFolders(folder))
        return saveFailure(path, QCoreApplication::translate("Tessaro::FileIo", "the folder %1 cannot be created")
                                     .arg(QDir::toNativeSeparators(pathFromNative(folder))));
    // Renaming over a write-protected file would work in a writable folder; the protection means
    // the file is not to be changed.
    if (exists && ::access(target->constData(), W_OK) != 0)
        return saveFailure(path, systemReason(errno));
    return replaceAtomically(path, *target, exists ? &info : nullptr, data);
}

MaybeFailure writeStandardOutput(const QByteArray &data)
{
    if (!writeAll(STDOUT_FILENO, data))
        return Failure{systemReason(errno)};
    return std::nullopt;
}

MaybeFailure closeStandardOutput()
{
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return Failure{systemReason(errno)};
    return std::nullopt;
}

} // namespace Tessaro
