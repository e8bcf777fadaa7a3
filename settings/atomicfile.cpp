/*
 * Replaces a file through QSaveFile, which collects the data in a temporary file and renames it
 * over the target on commit; each failure becomes a message naming the path.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Tessaro {

namespace {

Failure saveFailure(const QString &path, const QString &reason)
{
    return Failure{QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

Status writeFileAtomically(const QString &path, const QByteArray &data, bool createFolder)
{
    const QFileInfo info(path);
    if (info.isDir())
        return saveFailure(path, QStringLiteral("it is a folder"));
    // Without createFolder, a missing folder shows up as a failure of open below.
    if (createFolder && !info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        return saveFailure(path, QStringLiteral("the folder %1 cannot be created")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(path, file.errorString());
    // A short write counts as failure too; the reason is taken before cancelWriting discards the
    // new content.
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return saveFailure(path, reason);
    }
    if (!file.commit())
        return saveFailure(path, file.errorString());
    return std::nullopt;
}

} // namespace Tessaro
