#pragma once

#include "settings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace Tessaro {

// A kind of device the daemon drives: what it needs in the file, what it reads, and what it is, in
// the user's words. One row per type; the checker, the window's Type drop-down and its hints read
// the same rows.
struct DeviceType
{
    const char *name;
    bool serial;               // a serial port: the rate is a baud rate
    bool needsOptionalLibrary; // only a daemon built with its library runs it
    bool offered;              // in the window's Type drop-down
    std::span<const char *const> keysUsed;     // the others are accepted and ignored
    std::span<const char *const> keysRequired; // refused at build without them
    const char *hint;          // what the daemon does with it, translatable in "Tessaro::DeviceTypes"

    bool uses(QByteArrayView key) const;
    // In the user's language.
    QString hintText() const;
};

// Every type the daemon knows, the drop-down's in its order first.
std::span<const DeviceType> deviceTypes();

// The row of a type, or null for a type the daemon does not know.
const DeviceType *deviceType(QByteArrayView name);

// A key of a [device] block: the daemon's word for it, and what it does, in the user's words.
struct DeviceKey
{
    const char *key;
    const char *hint; // translatable in the context "Tessaro::DeviceKeys"
};

// Every key the daemon reads in a [device] block, in the order a file has them.
std::span<const DeviceKey> deviceKeys();

// The keys to offer for a device: those its type uses (every key for a type the daemon does not
// judge key by key), then any other the block holds, which the daemon ignores.
QList<QByteArray> keysToOffer(const QByteArray &type, const QList<QByteArray> &keysHeld);

// The record without the device keys its type does not use, which the daemon would warn about:
// what a user who picks a type would otherwise have to hunt down and clear. Names what went.
Settings withoutUnusedDeviceKeys(const Settings &settings, QStringList *cleared);

} // namespace Tessaro
