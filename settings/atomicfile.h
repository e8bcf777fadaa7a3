#pragma once

#include "expected.h"

#include <QByteArray>
#include <QString>

namespace Tessaro {

// Replaces the file at path with data in one step: either the whole new content is there
// afterwards, or the old file is untouched and no partial or temporary file is left behind.
// With createFolder, a missing parent folder is made first.
Status writeFileAtomically(const QString &path, const QByteArray &data, bool createFolder = false);

} // namespace Tessaro
