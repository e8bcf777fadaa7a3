#include "configfile.h"

#include "daemonnumbers.h"

#include <QHash>

#include <algorithm>

#include <cstring>

namespace Tessaro {

namespace {

QByteArrayView trimmedEnd(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The width Tessaro pads device and colour keys to, for lines made since reading.
constexpr qsizetype KeyWidth = 16;

} // namespace

const char *sectionName(ConfigSection section)
{
    switch (section) {
    case ConfigSection::Global:
        return "global";
    case ConfigSection::Device:
        return "device";
    case ConfigSection::Color:
        return "color";
    case ConfigSection::Light:
        return "light";
    case ConfigSection::None:
        break;
    }
    return "";
}

const ConfigLine *ConfigBlock::first(QByteArrayView key) const
{
    for (const ConfigLine &line : lines) {
        if (line.key == key)
            return &line;
    }
    return nullptr;
}

const ConfigLine *ConfigBlock::last(QByteArrayView key) const
{
    const auto found = std::find_if(lines.rbegin(), lines.rend(), [key](const ConfigLine &line) { return line.key == key; });
    return found == lines.rend() ? nullptr : &*found;
}

QByteArrayView ConfigBlock::value(QByteArrayView key) const
{
    const bool lastCounts = section == ConfigSection::Color || section == ConfigSection::Global;
    const ConfigLine *line = lastCounts ? last(key) : first(key);
    return line ? line->value : QByteArrayView();
}

QByteArrayView ConfigBlock::name() const
{
    return firstWord(value("name"));
}

ConfigFile ConfigFile::read(QByteArray text)
{
    ConfigFile file;
    file.m_text = std::move(text);
    const QByteArrayView all(file.m_text);
    // Room for the blocks of a file as Tessaro writes it, a light in some 130 bytes.
    file.blocks.reserve(size_t(all.size() / 100) + 8);
    struct Keeper
    {
        ConfigFile &file;
        ConfigBlock *current = nullptr;

        void header(ConfigSection section, int number, QByteArrayView line)
        {
            current = &file.blocks.emplace_back();
            current->section = section;
            current->line = number;
            current->header = line;
            // A light has a name, three colour lines, two scans and the blank line after it.
            current->lines.reserve(section == ConfigSection::Light ? 7 : 8);
        }
        void line(const ConfigLine &line) { (current ? current->lines : file.preamble).push_back(line); }
    } keeper{file};
    readConfigLines(all, keeper);
    return file;
}

namespace {

bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}

bool sameLine(const ConfigLine &a, const ConfigLine &b)
{
    return a.number == b.number && sameBytes(a.key, b.key) && sameBytes(a.value, b.value) && sameBytes(a.raw, b.raw);
}

} // namespace

bool sameLines(std::span<const ConfigLine> a, std::span<const ConfigLine> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameLine);
}

bool sameBlock(const ConfigBlock &a, const ConfigBlock &b)
{
    if (a.section != b.section || a.line != b.line || !sameBytes(a.header, b.header))
        return false;
    // The lines of a block no edit touched are still shared with the file it was copied from.
    if (a.lines.constData() == b.lines.constData() && a.lines.size() == b.lines.size())
        return true;
    return sameLines(a.lines, b.lines);
}

QByteArrayView ConfigFile::keep(QByteArray bytes)
{
    if (!m_kept)
        m_kept = std::make_shared<std::deque<QByteArray>>();
    return m_kept->emplace_back(std::move(bytes));
}

void ConfigFile::setKey(ConfigBlock &block, QByteArrayView key, const QByteArray &value)
{
    const QByteArrayView kept = keep(value);
    const auto &lines = std::as_const(block.lines); // looked at without a copy of shared lines
    const auto first = std::find_if(lines.begin(), lines.end(), [key](const ConfigLine &line) { return line.key == key; });
    if (first == lines.end()) {
        block.lines.push_back(ConfigLine{keep(key.toByteArray()), kept, {}, 0});
        return;
    }
    const qsizetype at = first - lines.begin();
    block.lines[at] = ConfigLine{lines[at].key, kept, {}, 0};
    for (qsizetype later = block.lines.size() - 1; later > at; --later) {
        if (lines[later].key == key)
            block.lines.removeAt(later);
    }
}

void ConfigFile::removeKey(ConfigBlock &block, QByteArrayView key)
{
    block.lines.removeIf([key](const ConfigLine &line) { return line.key == key; });
}

std::vector<const ConfigBlock *> ConfigFile::blocksOf(ConfigSection section) const
{
    std::vector<const ConfigBlock *> found;
    for (const ConfigBlock &block : blocks) {
        if (block.section == section)
            found.push_back(&block);
    }
    return found;
}

std::vector<ConfigBlock *> ConfigFile::blocksOf(ConfigSection section)
{
    std::vector<ConfigBlock *> found;
    for (ConfigBlock &block : blocks) {
        if (block.section == section)
            found.push_back(&block);
    }
    return found;
}

namespace {

// The file's text, a piece at a time through put. A line as read is put with its line end where the text read has one right after it, so that lines read
// one after the other are pieces one after the other in memory, which the copy takes at once.
template<typename Put>
void putText(const ConfigFile &file, QByteArrayView read, Put &&put)
{
    static constexpr char Spaces[] = "                ";
    static_assert(sizeof(Spaces) - 1 == KeyWidth);
    const QByteArrayView newline("\n");
    auto putLine = [&](QByteArrayView line) {
        line = trimmedEnd(line);
        const char *end = line.data() + line.size();
        if (!read.isEmpty() && line.data() >= read.data() && end < read.data() + read.size() && *end == '\n') {
            put(QByteArrayView(line.data(), line.size() + 1));
        } else {
            put(line);
            put(newline);
        }
    };
    for (const ConfigLine &line : file.preamble)
        putLine(line.raw);
    // Where the file's own lines of a section start their values (its alignment), found at the
    // first line made since reading that needs it: made lines line up with the file's. -1: the
    // file has no such line, and Tessaro's own alignment is taken.
    std::array<qsizetype, 5> valueColumn;
    valueColumn.fill(-2);
    auto columnOf = [&](ConfigSection section) {
        qsizetype &column = valueColumn[size_t(section)];
        if (column == -2) {
            column = -1;
            for (const ConfigBlock &other : file.blocks) {
                if (other.section != section)
                    continue;
                const auto read = std::find_if(other.lines.begin(), other.lines.end(), [](const ConfigLine &line) {
                    return line.number != 0 && !line.isComment() && !line.value.isEmpty();
                });
                if (read != other.lines.end()) {
                    column = read->value.data() - read->raw.data();
                    break;
                }
            }
        }
        return column;
    };
    for (const ConfigBlock &block : file.blocks) {
        if (block.line != 0) {
            putLine(block.header);
        } else {
            put("[");
            put(sectionName(block.section));
            put("]\n");
        }
        for (const ConfigLine &line : block.lines) {
            if (line.number != 0) {
                putLine(line.raw);
                continue;
            }
            put(line.key);
            const QByteArrayView value = trimmedEnd(line.value);
            if (!value.isEmpty()) {
                // As the file's own lines of the section line up; where it has none, device and
                // colour keys as Tessaro writes them, a light's with one blank.
                const qsizetype column = columnOf(block.section);
                const qsizetype pad = column > 0 ? column - line.key.size()
                                      : block.section == ConfigSection::Light || block.section == ConfigSection::Global
                                          ? 1
                                          : KeyWidth - line.key.size();
                put(QByteArrayView(Spaces, std::clamp<qsizetype>(pad, 1, KeyWidth)));
                put(value);
            }
            put(newline);
        }
        // A block made since reading ends in a blank line, unless it has one already (a copy of
        // a block read with its own).
        const bool endsBlank = !block.lines.isEmpty() && block.lines.back().key.isEmpty() && block.lines.back().value.isEmpty();
        if (block.line == 0 && !endsBlank)
            put(newline);
    }
}

} // namespace

const ConfigLine *globalLine(const ConfigFile &file, QByteArrayView key)
{
    const ConfigLine *found = nullptr;
    for (const ConfigBlock *global : file.blocksOf(ConfigSection::Global)) {
        if (const ConfigLine *line = global->last(key))
            found = line;
    }
    return found;
}

QByteArrayView globalValue(const ConfigFile &file, QByteArrayView key)
{
    const ConfigLine *line = globalLine(file, key);
    return line ? firstWord(line->value) : QByteArrayView();
}

QByteArray ConfigFile::text() const
{
    // One pass, into a buffer the size of the text read (what a file as read writes), grown
    // where edits made it longer: a file of thousands of lights is walked once.
    QByteArray out(m_text.size() + 4096, Qt::Uninitialized);
    qsizetype used = 0;
    QByteArrayView pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return; // an empty piece may point nowhere
        if (used + pending.size() > out.size())
            out.resize(std::max(2 * out.size(), used + pending.size()));
        std::memcpy(out.data() + used, pending.data(), size_t(pending.size()));
        used += pending.size();
    };
    putText(*this, m_text, [&](QByteArrayView piece) {
        if (!pending.isEmpty() && piece.data() == pending.data() + pending.size()) {
            pending = QByteArrayView(pending.data(), pending.size() + piece.size());
            return;
        }
        flush();
        pending = piece;
    });
    flush();
    out.truncate(used);
    return out;
}

std::array<double, 3> rgbFractions(quint32 rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

std::shared_ptr<const ConfigSetup> configSetupOf(const std::shared_ptr<const ConfigFile> &file)
{
    thread_local std::shared_ptr<const ConfigFile> read; // held, so that no other file is taken for it
    thread_local std::shared_ptr<const ConfigSetup> setup;
    if (!file)
        return std::make_shared<const ConfigSetup>();
    if (read != file) {
        setup = std::make_shared<const ConfigSetup>(configSetup(*file));
        read = file;
    }
    return setup;
}

ConfigSetup configSetup(const ConfigFile &file)
{
    ConfigSetup setup;
    QHash<QByteArray, int> colourIndex; // the last colour of a name
    QHash<QByteArray, int> deviceIndex; // the first device of a name
    for (const ConfigBlock &block : file.blocks) {
        if (block.section == ConfigSection::Color) {
            ConfigSetupColour colour;
            colour.name = block.name().toByteArray();
            const Reading<std::uint32_t> rgb = readHex(firstWord(block.value("rgb")));
            colour.rgb = rgbFractions(rgb.used > 0 ? rgb.value & 0xFFFFFFu : 0);
            for (const auto &[key, target] : {std::pair{"gamma", &colour.gamma}, {"adjust", &colour.adjust},
                                             {"blacklevel", &colour.blacklevel}}) {
                if (const ConfigLine *line = block.last(key))
                    *target = colourFraction(firstWord(line->value));
            }
            colourIndex.insert(colour.name, int(setup.colours.size()));
            setup.colours.push_back(std::move(colour));
        } else if (block.section == ConfigSection::Device) {
            ConfigSetupDevice device;
            device.name = block.name().toByteArray();
            device.type = firstWord(block.value("type")).toByteArray();
            device.channels = readWhole(firstWord(block.value("channels"))).value;
            if (block.first("bits")) {
                const long long bits = readWhole(firstWord(block.value("bits"))).value;
                if (bits >= 1 && bits <= 32)
                    device.maximum = double((1ULL << bits) - 1);
            } else if (block.first("max")) {
                const QByteArrayView word = firstWord(block.value("max"));
                // The check reads max into 64 bits; the device keeps an unsigned 32-bit value.
                device.maximum = double(std::uint32_t(readWhole(word).value));
            }
            if (!deviceIndex.contains(device.name))
                deviceIndex.insert(device.name, int(setup.devices.size()));
            setup.devices.push_back(std::move(device));
        }
    }
    // The same few colour and device names stand in every light: each is made once and shared.
    QHash<QByteArrayView, QByteArray> names;
    auto shared = [&names](QByteArrayView name) {
        auto found = names.find(name);
        if (found == names.end()) {
            QByteArray made = name.toByteArray();
            found = names.insert(QByteArrayView(made), made);
        }
        return *found;
    };
    const auto lights = file.blocksOf(ConfigSection::Light);
    setup.lights.reserve(lights.size());
    for (const ConfigBlock *block : lights) {
        ConfigSetupLight &light = setup.lights.emplace_back();
        light.name = block->name().toByteArray();
        for (const auto &[key, target] : {std::pair{"hscan", &light.hscan}, {"vscan", &light.vscan}}) {
            if (const ConfigLine *line = block->first(key)) {
                if (const auto scan = readScan(line->value)) {
                    (*target)[0] = scan->first;
                    (*target)[1] = scan->second;
                }
            }
        }
        for (const ConfigLine &line : block->lines) {
            if (line.key != "color")
                continue;
            const Words words = wordsOf(line.value);
            if (words.size() < 3)
                continue;
            ConfigSetupColourLine &use = light.colours.emplace_back();
            use.colourName = shared(words[0]);
            use.deviceName = shared(words[1]);
            use.colour = colourIndex.value(use.colourName, -1);
            use.device = deviceIndex.value(use.deviceName, -1);
            use.channel = readWhole(words[2]).value;
        }
    }
    return setup;
}

} // namespace Tessaro
