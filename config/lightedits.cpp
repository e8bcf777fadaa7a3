/*
 * Edits a configuration file held in memory, one light, device or global key at a time. The
 * with... functions copy the ConfigFile they are given, change the copy and return it, so the
 * caller's file stays as it was. Lights and devices are found by their count among the blocks of
 * their section, not by their index in file.blocks; a count that matches no block gives the copy
 * back unchanged, while a refused value gives nullopt. Only renameDeviceInLights works in place,
 * on the copy withDeviceKey has already changed.
 */
#include "lightedits.h"

#include "daemonnumbers.h"
#include "settings.h"

#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tessaro {

namespace {

// The index in file.blocks of the light, or -1.
int blockOf(const ConfigFile &file, int light)
{
    // Counts light blocks only: with blocks global, device, light, light, light 1 is at index 3. A
    // negative light matches nothing, as the count starts at 0.
    int seen = 0;
    for (size_t i = 0; i < file.blocks.size(); ++i) {
        if (file.blocks[i].section != ConfigSection::Light)
            continue;
        if (seen++ == light)
            return int(i);
    }
    return -1;
}

// A changed end written with at least the decimals the file gives the scan, and as many more as
// it needs: the shortest text that the daemon (which reads a float) reads as this value, so that
// 12.34 moved by 0.5 reads 12.84, not float noise.
QByteArray endText(double value, int decimals)
{
    // Fixed notation of a float needs at most 39 digits before the point, or some 47 characters
    // for the smallest values, so 64 hold any finite one.
    char digits[64];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), float(value), std::chars_format::fixed);
    QByteArray text(digits, written.ptr - digits);
    const qsizetype point = text.indexOf('.');
    const int has = point < 0 ? 0 : int(text.size() - point - 1);
    // Pads to the file's decimals: with two wanted, 12.5 becomes 12.50 and 13, which has no point
    // yet, becomes 13.00.
    if (has < decimals)
        text += (point < 0 ? QByteArray(".") : QByteArray()) + QByteArray(decimals - has, '0');
    return text == "-0" ? QByteArrayLiteral("0") : text;
}

// A scan's line after an edit: an end the edit left as it reads keeps its text, a changed one is
// written in the file's decimals; the smaller end first, as the daemon wants it.
QByteArray scanText(QByteArrayView written, const double was[2], const double now[2])
{
    // Without a readable scan of two words there is no text to keep, so both ends are written anew
    // with at least one decimal.
    const Words words = wordsOf(written);
    const bool read = readScan(written).has_value() && words.size() >= 2;
    // The finer end sets the decimals for both: in "12.34 50" an end changed to 60 is written
    // 60.00.
    const int decimals = read ? std::max(decimalsOf(words[0]), decimalsOf(words[1])) : 1;
    QByteArray ends[2];
    for (int i = 0; i < 2; ++i)
        ends[i] = read && now[i] == was[i] ? words[size_t(i)].toByteArray() : endText(now[i], decimals);
    // The numbers decide the order, but the texts are swapped, so an end kept as written keeps its
    // text in its new place too.
    if (now[0] > now[1])
        std::swap(ends[0], ends[1]);
    return ends[0] + ' ' + ends[1];
}

bool usableName(const QString &name)
{
    // The test for empty is needed: none_of is true for an empty range and would let an empty name
    // through.
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
}

} // namespace

int decimalsOf(QByteArrayView word)
{
    const qsizetype point = word.indexOf('.');
    if (point < 0)
        return 0;
    qsizetype digits = 0;
    // Stops at the first character that is no digit, so "12.5e1" counts 1 and "12." counts 0.
    while (point + 1 + digits < word.size() && word[point + 1 + digits] >= '0' && word[point + 1 + digits] <= '9')
        ++digits;
    return int(digits);
}

double snappedScan(double percent)
{
    // Rounds in tenths, then clamps: 12.34 becomes 123.4, then 123, then 12.3; 100.2 ends at 100.
    return std::clamp(std::round(percent * 10) / 10, 0.0, 100.0);
}

LightRegion movedRegion(LightRegion region, double across, double down)
{
    // Limits the shift, not the ends, which is what keeps the width: a region from 80 to 95 moved
    // by 10 shifts by 5, to 85 and 100. The ends must be no more than 100 apart, or the lower
    // bound passed to std::clamp would exceed the upper.
    const double dx = std::clamp(across, -region.hscan[0], 100 - region.hscan[1]);
    const double dy = std::clamp(down, -region.vscan[0], 100 - region.vscan[1]);
    // The shift already fits; this clamp only takes off what floating-point rounding may add past
    // an edge.
    for (double &end : region.hscan)
        end = std::clamp(end + dx, 0.0, 100.0);
    for (double &end : region.vscan)
        end = std::clamp(end + dy, 0.0, 100.0);
    return region;
}

int lightCount(const ConfigFile &file)
{
    return int(std::count_if(file.blocks.begin(), file.blocks.end(),
                             [](const ConfigBlock &block) { return block.section == ConfigSection::Light; }));
}

LightRegion lightRegion(const ConfigFile &file, int light)
{
    const int index = blockOf(file, light);
    return index < 0 ? LightRegion() : lightRegion(file.blocks[size_t(index)]);
}

LightRegion lightRegion(const ConfigBlock &light)
{
    LightRegion region;
    // The arrays decay to pointers in the pairs, so writing through ends fills region itself. A
    // scan that does not read leaves its default of 0 to 100.
    for (const auto &[key, ends] : {std::pair{QByteArrayView("hscan"), region.hscan}, std::pair{QByteArrayView("vscan"), region.vscan}}) {
        if (const auto scan = readScan(light.value(key))) {
            ends[0] = scan->first;
            ends[1] = scan->second;
        }
    }
    return region;
}

QString lightName(const ConfigFile &file, int light)
{
    const int index = blockOf(file, light);
    return index < 0 ? QString() : QString::fromUtf8(file.blocks[size_t(index)].name());
}

ConfigFile withLightRegion(const ConfigFile &file, int light, LightRegion region)
{
    ConfigFile edited = file;
    const int index = blockOf(edited, light);
    if (index < 0)
        return edited;
    ConfigBlock &block = edited.blocks[size_t(index)];
    for (double &end : region.hscan)
        end = std::clamp(end, 0.0, 100.0);
    for (double &end : region.vscan)
        end = std::clamp(end, 0.0, 100.0);
    // Read before either key is set. The ends are compared exactly, so a caller that means to keep
    // an end must pass back the very value lightRegion gave it.
    const LightRegion was = lightRegion(block);
    // A scan the edit did not touch stays as the file writes it, its line included.
    if (region.hscan[0] != was.hscan[0] || region.hscan[1] != was.hscan[1])
        edited.setKey(block, "hscan", scanText(block.value("hscan"), was.hscan, region.hscan));
    if (region.vscan[0] != was.vscan[0] || region.vscan[1] != was.vscan[1])
        edited.setKey(block, "vscan", scanText(block.value("vscan"), was.vscan, region.vscan));
    return edited;
}

std::optional<ConfigFile> withLightName(const ConfigFile &file, int light, const QString &name)
{
    // Checked before the light is looked up, so an unusable name is refused even when there is no
    // such light.
    if (!usableName(name))
        return std::nullopt;
    ConfigFile edited = file;
    const int index = blockOf(edited, light);
    if (index >= 0)
        edited.setKey(edited.blocks[size_t(index)], "name", name.toUtf8());
    return edited;
}

ConfigFile withoutLight(const ConfigFile &file, int light)
{
    ConfigFile edited = file;
    // Lights after the erased one move down by one in the count, so indices a caller holds for
    // them no longer fit.
    if (const int index = blockOf(edited, light); index >= 0)
        edited.blocks.erase(edited.blocks.begin() + index);
    return edited;
}

ConfigFile withLightCopied(const ConfigFile &file, int light)
{
    ConfigFile edited = file;
    const int index = blockOf(edited, light);
    if (index < 0)
        return edited;
    // Only names that start as the copy's can be taken: those are looked at, where they stand.
    const QByteArray base = edited.blocks[size_t(index)].name().toByteArray();
    QSet<QByteArrayView> names;
    for (const ConfigBlock &block : std::as_const(edited.blocks)) {
        if (block.section == ConfigSection::Light) {
            if (const QByteArrayView taken = block.name(); taken.startsWith(base))
                names.insert(taken);
        }
    }
    QByteArray name;
    // The empty name forces the first pass. Numbers start at 2: a copy of top3 is top3_2, or
    // top3_3 where top3_2 is taken.
    for (int n = 2; name.isEmpty() || names.contains(name); ++n)
        name = base + '_' + QByteArray::number(n);
    // A copy by value, not a reference: the insert below may move the vector's blocks.
    ConfigBlock copy = edited.blocks[size_t(index)];
    copy.line = 0; // a block made now: its header is written anew
    edited.setKey(copy, "name", name);
    edited.blocks.insert(edited.blocks.begin() + index + 1, std::move(copy));
    return edited;
}

int deviceCount(const ConfigFile &file)
{
    return int(file.blocksOf(ConfigSection::Device).size());
}

const ConfigBlock *deviceBlock(const ConfigFile &file, int device)
{
    const auto devices = file.blocksOf(ConfigSection::Device);
    // The pointer leads into file.blocks, so it holds only as long as the file lives and no block
    // is added or removed.
    return device >= 0 && size_t(device) < devices.size() ? devices[size_t(device)] : nullptr;
}

std::optional<ConfigFile> withDeviceKey(const ConfigFile &file, int device, QByteArrayView key, const QString &value)
{
    const QString text = value.trimmed();
    // Works on the trimmed text. A blank value is refused for the name, since usableName rejects
    // it; for other keys it goes on to remove the key.
    if (holdsControlCharacter(text) || (key == "name" && (!usableName(text) || deviceNameTaken(file, device, text))))
        return std::nullopt;
    ConfigFile edited = file;
    const auto devices = edited.blocksOf(ConfigSection::Device);
    if (device < 0 || size_t(device) >= devices.size())
        return edited;
    ConfigBlock &block = *devices[size_t(device)];
    // Copied before the key is set, as the block gives only the new name afterwards.
    const QByteArray oldName = block.name().toByteArray();
    if (text.isEmpty())
        ConfigFile::removeKey(block, key);
    else
        edited.setKey(block, key, text.toUtf8());
    // Must follow setKey: the new name is read from the block itself.
    if (key == "name")
        renameDeviceInLights(edited, block, oldName);
    return edited;
}

std::optional<ConfigFile> withGlobalKey(const ConfigFile &file, QByteArrayView key, const QString &value)
{
    // A throwaway record: setGlobalKey is called only for its verdict on the value.
    Settings checked;
    if (!setGlobalKey(checked, key, value))
        return std::nullopt;
    const QString text = value.trimmed();
    ConfigFile edited = file;
    std::vector<ConfigBlock *> globals = edited.blocksOf(ConfigSection::Global);
    if (text.isEmpty()) {
        // Removed from each [global] block, because a line left in an earlier one would otherwise
        // come into force.
        for (ConfigBlock *global : globals)
            ConfigFile::removeKey(*global, key);
        return edited;
    }
    if (globals.empty()) {
        ConfigBlock global;
        global.section = ConfigSection::Global;
        global.header = edited.keep("[global]");
        edited.blocks.insert(edited.blocks.begin(), global);
        // Fetched again to point at the block just inserted; the list was empty until now.
        globals = edited.blocksOf(ConfigSection::Global);
    }
    // The last block that has the key holds the line the daemon reads; earlier ones are read over.
    ConfigBlock *holder = globals.back();
    // Runs to the end without a break so that the last holder wins. Where no block has the key,
    // the last [global] stays chosen.
    for (ConfigBlock *global : globals) {
        if (global->last(key))
            holder = global;
    }
    edited.setKey(*holder, key, text.toUtf8());
    return edited;
}

bool deviceNameTaken(const ConfigFile &file, int device, const QString &name)
{
    const QByteArray wanted = name.trimmed().toUtf8();
    const auto devices = file.blocksOf(ConfigSection::Device);
    for (size_t i = 0; i < devices.size(); ++i) {
        // The device's own block is passed over, so setting a name it already has is not refused.
        if (int(i) != device && devices[i]->name() == wanted)
            return true;
    }
    return false;
}

ConfigFile withDeviceAdded(const ConfigFile &file, const QByteArray &type)
{
    ConfigFile edited = file;
    QByteArray name;
    long long channels = 0;
    for (const ConfigBlock *light : edited.blocksOf(ConfigSection::Light)) {
        for (const ConfigLine &line : light->lines) {
            const Words words = wordsOf(line.value);
            if (line.key != "color" || words.size() < 3)
                continue;
            // The first colour line of three words or more settles the name, and from then on only
            // lines with that name count. Lines "red strip 1" and "blue strip 30" give strip with
            // 30 channels.
            if (name.isEmpty())
                name = words[1].toByteArray();
            if (words[1] == name)
                channels = std::max(channels, readWhole(words[2]).value);
        }
    }
    // With no colour line to go by, the device is called strip and, by the std::max below, gets 1
    // channel.
    if (name.isEmpty())
        name = "strip";
    ConfigBlock device;
    device.section = ConfigSection::Device;
    device.header = edited.keep("[device]");
    const std::pair<QByteArray, QByteArray> keys[] = {
        {"name", name}, {"type", type.isEmpty() ? QByteArray("momo") : type}, {"channels", QByteArray::number(std::max(channels, 1LL))}};
    // The keys the device group adds go with these, at the block's end.
    for (const auto &[key, value] : keys)
        device.lines.push_back(ConfigLine{edited.keep(key), edited.keep(value), {}, 0});
    const auto first = std::find_if(edited.blocks.begin(), edited.blocks.end(), [](const ConfigBlock &block) {
        return block.section == ConfigSection::Color || block.section == ConfigSection::Light;
    });
    // Where there is no colour or light block, first is the end and the device goes last.
    edited.blocks.insert(first, std::move(device));
    return edited;
}

void renameDeviceInLights(ConfigFile &file, const ConfigBlock &device, const QByteArray &oldName)
{
    // The block must already carry its new name and be an element of file.blocks, because the loop
    // below recognises it by address.
    const QByteArray newName = device.name().toByteArray();
    if (newName == oldName || oldName.isEmpty())
        return;
    // Looks only at blocks before the device: when the second of two devices called a is renamed
    // to b, the colour lines still mean the first and stay.
    for (const ConfigBlock &block : file.blocks) {
        if (&block == &device)
            break;
        if (block.section == ConfigSection::Device && block.name() == oldName)
            return; // the colour lines mean that one
    }
    for (ConfigBlock *light : file.blocksOf(ConfigSection::Light)) {
        for (ConfigLine &line : light->lines) {
            const Words words = wordsOf(line.value);
            if (line.key != "color" || words.size() < 3 || words[1] != oldName)
                continue;
            // Only the middle word changes: with strip renamed to tv, "red strip 5" becomes "red
            // tv 5".
            const QByteArray value = words[0].toByteArray() + ' ' + newName + ' ' + words[2].toByteArray();
            line = ConfigLine{line.key, file.keep(value), {}, 0};
        }
    }
}

ConfigFile withLightMoved(const ConfigFile &file, int light, int to)
{
    ConfigFile edited = file;
    const int from = blockOf(edited, light);
    const int count = lightCount(edited);
    to = std::clamp(to, 0, count - 1);
    const int target = blockOf(edited, to);
    // Past this check there are at least two lights, so count - 2 below is a valid light.
    if (from < 0 || target < 0 || from == target)
        return edited;
    ConfigBlock moved = std::move(edited.blocks[size_t(from)]);
    // Places are counted after the erase: moving A of A B C D to 2 leaves B C D, where light 2 is
    // D, and A goes before it, giving B C A D. Moving it to 3 puts it behind D.
    edited.blocks.erase(edited.blocks.begin() + from);
    // Light "to" of the others takes its place, or it follows the last.
    const int place = to < count - 1 ? blockOf(edited, to) : blockOf(edited, count - 2) + 1;
    edited.blocks.insert(edited.blocks.begin() + place, std::move(moved));
    return edited;
}

} // namespace Tessaro
