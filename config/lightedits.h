#pragma once

#include "configfile.h"

#include <QString>

#include <optional>

namespace Tessaro {

// A file's own lights as the window edits them, one edit at a time: each gives a new file and
// leaves the one given alone, so that the window's Undo keeps the file before. Lights count from
// 0 in file order; every line of a light an edit does not touch stays as it is written.

// The region of a light: hscan from, to; vscan from, to (percent of the picture).
struct LightRegion
{
    double hscan[2] = {0, 100};
    double vscan[2] = {0, 100};
};

int lightCount(const ConfigFile &file);

// The light's region as the daemon reads it (whole picture for a scan it lacks), its name.
LightRegion lightRegion(const ConfigFile &file, int light);
LightRegion lightRegion(const ConfigBlock &light);
QString lightName(const ConfigFile &file, int light);

// A light moved or resized: a scan line it changes is written anew, the smaller end first, an
// end it changes in the decimals the file gives that scan (at least as many as the value needs),
// an end it keeps as written; a scan it keeps stays as it is.
ConfigFile withLightRegion(const ConfigFile &file, int light, LightRegion region);
// Renamed; a name that is blank or holds a blank or a control character is refused (nullopt).
std::optional<ConfigFile> withLightName(const ConfigFile &file, int light, const QString &name);
ConfigFile withoutLight(const ConfigFile &file, int light);
// A copy right after it, named after it with a number no other light has, its channels kept.
ConfigFile withLightCopied(const ConfigFile &file, int light);
// Moved to another place in the file's order (and so the strip's).
ConfigFile withLightMoved(const ConfigFile &file, int light, int to);

// A file's devices, counted from 0 in file order, as the device editor changes them.
int deviceCount(const ConfigFile &file);
const ConfigBlock *deviceBlock(const ConfigFile &file, int device);
// A device's key set to a value, or removed by a blank one. Refused (nullopt) for a value with a
// line break or another control character, and for a name that is blank or holds a blank (the
// daemon would take its first word) or that another device has. A renamed device takes the colour
// lines that name it along.
std::optional<ConfigFile> withDeviceKey(const ConfigFile &file, int device, QByteArrayView key, const QString &value);

// The daemon's [global] interface or port set (the line the daemon reads, the last of the key; a
// new one in the last [global], or in a [global] put first), or removed by a blank value. Refused
// (nullopt) as setGlobalKey() refuses a value.
std::optional<ConfigFile> withGlobalKey(const ConfigFile &file, QByteArrayView key, const QString &value);
// Whether another device of the file than this one has the name: a colour line means the first
// device of a name, so a second of it would take the first one's lights.
bool deviceNameTaken(const ConfigFile &file, int device, const QString &name);
// A device for a file that has none: named as the first colour line names its device (so that
// the lights drive it), of the type given, with as many channels as the lights use; before the
// first colour or light.
ConfigFile withDeviceAdded(const ConfigFile &file, const QByteArray &type);
// The colour lines that name a device by its old name name it by the new one, when no device
// before it in the file has the old name too (a colour line means the first device of a name).
void renameDeviceInLights(ConfigFile &file, const ConfigBlock &device, const QByteArray &oldName);

// The region moved by so many percent across (hscan) and down (vscan), kept inside the picture
// and as wide and tall as it is.
LightRegion movedRegion(LightRegion region, double across, double down);

// How many decimals a number's word is written with ("12.34": 2, "12": 0).
int decimalsOf(QByteArrayView word);

// A tenth of a percent: where a dragged edge snaps and how a scan is written.
double snappedScan(double percent);

} // namespace Tessaro
