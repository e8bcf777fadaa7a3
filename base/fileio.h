#pragma once

#include "expected.h"

#include <QByteArray>
#include <QString>

namespace Tessaro {

// File names on this system are bytes, and not every name is UTF-8. A name read from the command
// line or the environment is decoded so that each byte that is not part of a UTF-8 sequence
// becomes a character of its own (U+DC80 to U+DCFF), and nativePath() gives those bytes back: the
// file that was named is the one that is opened, whatever its name holds.
QString pathFromNative(const QByteArray &native);
QByteArray nativePath(const QString &path);

// Whether a file or folder exists at path (links followed).
bool pathExists(const QString &path);

// Whether path names a device, FIFO or socket (links followed): something to write into, but
// never to read back as a file's content.
bool isSpecialFile(const QString &path);

// Whether two paths name one file: the same file after links, or a hard link of it. A file that
// does not exist yet is the same as another path to the place it would be made in.
bool isSameFile(const QString &first, const QString &second);

// A whole file read into memory, up to a limit that keeps endless inputs (/dev/zero, a runaway
// pipe) from taking all memory.
struct FileContent
{
    enum class State { Read, Missing, Unreadable, TooLarge };
    State state = State::Missing;
    QByteArray data;
    QString reason; // why it could not be read (Unreadable)
};
FileContent readFileUpTo(const QString &path, qsizetype limit);

// Writes data to path so that a failure never leaves a half-written file:
// - a regular file, or none yet: the whole new content replaces it in one atomic step; either the
//   new file is there afterwards, or the old one is untouched and no temporary file is left;
// - a symbolic link: the file it points to is replaced that way, and the link stays a link;
// - a device, FIFO or socket: the data is written straight into it, never renamed over it.
// With createFolder, a missing parent folder is made first.
MaybeFailure writeFileSafely(const QString &path, const QByteArray &data, bool createFolder = false);

// Writes all of data to standard output; a failure (a closed or full output) comes back with the
// system's reason.
MaybeFailure writeStandardOutput(const QByteArray &data);

// Closes standard output and reports what the system says, so that an error that only shows at
// close (a full disk behind a buffer) is not lost.
MaybeFailure closeStandardOutput();

} // namespace Tessaro
