#include "lightedits.h"

#include "daemonnumbers.h"
#include "settings.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// The index in file.blocks of the light, or -1.
int blockOf(const ConfigFile &file, int light)
{
    int seen = 0;
    for (size_t i = 0; i < file.blocks.size(); ++i) {
        if (file.blocks[i].section != ConfigSection::Light)
            continue;
        if (seen++ == light)
            return int(i);
    }
    return -1;
}

QByteArray scanText(double from, double to)
{
    auto number = [](double value) {
        QByteArray text = QByteArray::number(snappedScan(value), 'f', 1);
        if (text.endsWith(".0"))
            text.chop(2);
        return text;
    };
    return number(std::min(from, to)) + ' ' + number(std::max(from, to));
}

bool usableName(const QString &name)
{
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
}

} // namespace

double snappedScan(double percent)
{
    return std::clamp(std::round(percent * 10) / 10, 0.0, 100.0);
}

LightRegion movedRegion(LightRegion region, double across, double down)
{
    const double dx = std::clamp(across, -region.hscan[0], 100 - region.hscan[1]);
    const double dy = std::clamp(down, -region.vscan[0], 100 - region.vscan[1]);
    for (double &end : region.hscan)
        end = snappedScan(end + dx);
    for (double &end : region.vscan)
        end = snappedScan(end + dy);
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
    edited.setKey(block, "hscan", scanText(region.hscan[0], region.hscan[1]));
    edited.setKey(block, "vscan", scanText(region.vscan[0], region.vscan[1]));
    return edited;
}

std::optional<ConfigFile> withLightName(const ConfigFile &file, int light, const QString &name)
{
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
    QSet<QByteArray> names;
    for (const ConfigBlock &block : edited.blocks) {
        if (block.section == ConfigSection::Light)
            names.insert(block.name().toByteArray());
    }
    const QByteArray base = edited.blocks[size_t(index)].name().toByteArray();
    QByteArray name;
    for (int n = 2; name.isEmpty() || names.contains(name); ++n)
        name = base + '_' + QByteArray::number(n);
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
    return device >= 0 && size_t(device) < devices.size() ? devices[size_t(device)] : nullptr;
}

std::optional<ConfigFile> withDeviceKey(const ConfigFile &file, int device, QByteArrayView key, const QString &value)
{
    const QString text = value.trimmed();
    if (holdsControlCharacter(text) || (key == "name" && !usableName(text)))
        return std::nullopt;
    ConfigFile edited = file;
    const auto devices = edited.blocksOf(ConfigSection::Device);
    if (device < 0 || size_t(device) >= devices.size())
        return edited;
    ConfigBlock &block = *devices[size_t(device)];
    const QByteArray oldName = block.name().toByteArray();
    if (text.isEmpty())
        ConfigFile::removeKey(block, key);
    else
        edited.setKey(block, key, text.toUtf8());
    if (key == "name")
        renameDeviceInLights(edited, block, oldName);
    return edited;
}

void renameDeviceInLights(ConfigFile &file, const ConfigBlock &device, const QByteArray &oldName)
{
    const QByteArray newName = device.name().toByteArray();
    if (newName == oldName || oldName.isEmpty())
        return;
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
    if (from < 0 || target < 0 || from == target)
        return edited;
    ConfigBlock moved = std::move(edited.blocks[size_t(from)]);
    edited.blocks.erase(edited.blocks.begin() + from);
    // Light "to" of the others takes its place, or it follows the last.
    const int place = to < count - 1 ? blockOf(edited, to) : blockOf(edited, count - 2) + 1;
    edited.blocks.insert(edited.blocks.begin() + place, std::move(moved));
    return edited;
}

} // namespace Tessaro
