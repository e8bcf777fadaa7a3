#pragma once

#include "daemonnumbers.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <bit>
#include <deque>
#include <memory>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace Tessaro {

// No configuration is larger (5000 LEDs take about 1 MiB): what Tessaro writes and what it reads
// stop here, so that endless input ends.
inline constexpr qsizetype MostConfigurationBytes = qsizetype(64) * 1024 * 1024;

// A Vantorix configuration file as the daemon reads it, kept as it is written: every block in
// the order of the file with every line of it (keys the daemon does not know, lines without a
// value and comments included), and the lines before the first header. The one reader of the
// file format makes it; the checker judges it, the import, the simulation and the strip test
// read it, and the one writer writes it back.
enum class ConfigSection : unsigned char { None, Global, Device, Color, Light };

const char *sectionName(ConfigSection section);

struct ConfigLine
{
    // Views into the file's text, or into text the file keeps for edited lines.
    QByteArrayView key;   // the first word; a comment line's starts with '#'; empty on a blank line
    QByteArrayView value; // the rest after the blanks that follow the key, as written
    QByteArrayView raw;   // the whole line from its key on, as written; empty for a line made since
    int number = 0;       // 1-based line of the text; 0 for a line made since

    // Whether the daemon skips it: a comment or a blank line.
    bool isComment() const { return key.isEmpty() || key.startsWith('#'); }
};

struct ConfigBlock
{
    ConfigSection section = ConfigSection::None;
    int line = 0; // the header's line; 0 for a block made since reading
    QByteArrayView header; // the header's line as written
    // Shared between copies of a file until one of them changes the block: an edit of one light
    // copies that light's lines, not every light's.
    QList<ConfigLine> lines;

    // The first or last line of a key, or null.
    const ConfigLine *first(QByteArrayView key) const;
    const ConfigLine *last(QByteArrayView key) const;
    // The block's name as the daemon knows it: the first word of the first name line of a device
    // or light, of the last of a colour.
    QByteArrayView name() const;
    // The value the daemon uses for a key: the first (devices, lights) or last (colours, global).
    QByteArrayView value(QByteArrayView key) const;
};

// Whether two blocks read the same, line for line as written: a block an edit did not touch
// shares its text with the file it was copied from, and compares at once.
bool sameBlock(const ConfigBlock &a, const ConfigBlock &b);
bool sameLines(std::span<const ConfigLine> a, std::span<const ConfigLine> b);

// The one reading of a configuration's text: line by line as the daemon splits it. Each section
// header goes to header(section, line number, the header line), every other line (blank lines and
// comments too) to line(ConfigLine), in order. ConfigFile::read keeps them all; the checker
// judges them as they come, keeping only what its rules need.
template <typename Reader> void readConfigLines(QByteArrayView all, Reader &reader);

class ConfigFile
{
public:
    // Reads any bytes: never fails. A caller bounds the size of the text it reads.
    static ConfigFile read(QByteArray text);

    QList<ConfigLine> preamble; // before the first header: the daemon ignores them
    std::vector<ConfigBlock> blocks;
    // The file it was read from, as the user chose it, to name it by; not part of the text.
    QString origin;

    // Keeps bytes for the life of the file (and its copies) and gives a view of them, for a line
    // made or edited after reading.
    QByteArrayView keep(QByteArray bytes);

    // A key of one of the file's blocks set: its first line takes the value (the daemon reads the
    // first of a device's or light's keys, the last of a colour's: every later line of the key
    // goes), or a new line comes at the block's end.
    void setKey(ConfigBlock &block, QByteArrayView key, const QByteArray &value);
    static void removeKey(ConfigBlock &block, QByteArrayView key);

    // The blocks of one section, in file order.
    std::vector<const ConfigBlock *> blocksOf(ConfigSection section) const;
    std::vector<ConfigBlock *> blocksOf(ConfigSection section);

    // The file as text, every line ending in a line feed: every line read as it was written (blank
    // lines and comments included, without trailing blanks, so CRLF becomes LF), lines made since
    // lined up as the file's own lines of their section (as Tessaro writes them where it has none).
    QByteArray text() const;

private:
    QByteArray m_text;
    // Bytes of lines made since reading, shared by a file and its copies: it only grows, and an
    // element never moves, so that every view into it stays good in every copy, and a copy made
    // for one edit costs nothing here.
    std::shared_ptr<std::deque<QByteArray>> m_kept;
};

// The line the daemon reads for a [global] key: the last of the key in the last [global] block
// that has it, [global] blocks merging; null where none has it.
const ConfigLine *globalLine(const ConfigFile &file, QByteArrayView key);
// Its value as the daemon takes it, the first word; empty where no line has the key.
QByteArrayView globalValue(const ConfigFile &file, QByteArrayView key);

// What the daemon builds from a file, as far as a picture's way to the LEDs goes.
struct ConfigSetupColour
{
    QByteArray name;
    std::array<double, 3> rgb{}; // FF → 1
    double gamma = 1;
    double adjust = 1;
    double blacklevel = 0;
};

struct ConfigSetupDevice
{
    QByteArray name;
    QByteArray type;
    long long channels = 0;
    double maximum = 255; // what a byte device sends for a full channel: 2^bits − 1, max, or 255
};

struct ConfigSetupColourLine
{
    int colour = -1; // index into the colours, -1 for a name no colour has
    int device = -1; // index into the devices, -1 for a name no device has
    QByteArray colourName;
    QByteArray deviceName;
    long long channel = 0;
};

struct ConfigSetupLight
{
    QByteArray name;
    double hscan[2] = {0, 100};
    double vscan[2] = {0, 100};
    std::vector<ConfigSetupColourLine> colours; // in line order
};

struct ConfigSetup
{
    std::vector<ConfigSetupColour> colours;
    std::vector<ConfigSetupDevice> devices;
    std::vector<ConfigSetupLight> lights;
};

// The colours, devices and lights as the daemon reads them: the first device of a name, the last
// colour of a name, numbers read as sscanf reads them. Lines the daemon would refuse are read as
// far as they go; a file the checker passes gives exactly what the daemon runs.
ConfigSetup configSetup(const ConfigFile &file);
// The same of a file in force, read once while the same file is asked for: one change has the
// preview, the simulation and the counts read it.
std::shared_ptr<const ConfigSetup> configSetupOf(const std::shared_ptr<const ConfigFile> &file);

// An rgb value as three fractions, FF → 1.
std::array<double, 3> rgbFractions(quint32 rgb);

// The section a header line's first word opens, if it is one.
inline std::optional<ConfigSection> sectionOfHeader(QByteArrayView word)
{
    if (word.isEmpty() || word.front() != '[')
        return std::nullopt;
    if (word == "[light]")
        return ConfigSection::Light;
    if (word == "[global]")
        return ConfigSection::Global;
    if (word == "[device]")
        return ConfigSection::Device;
    if (word == "[color]")
        return ConfigSection::Color;
    return std::nullopt;
}

// The first line feed from p on, or end. Lines are short: 16 bytes are looked at inline where a
// call to memchr would cost more than the search.
inline const char *lineFeedFrom(const char *p, const char *end)
{
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const int feeds = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))))
            return p + std::countr_zero(unsigned(feeds));
    }
#endif
    const auto *found = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
    return found ? found : end;
}

template <typename Reader> void readConfigLines(QByteArrayView all, Reader &reader)
{
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype end = lineFeedFrom(all.data() + start, all.data() + all.size()) - all.data();
        const QByteArrayView line = all.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        const QByteArrayView key = firstWord(line);
        if (key.isEmpty()) {
            // Blank lines are kept for writing the file back as it was; they say nothing. The
            // text's last line feed ends a line, it does not start an empty one.
            if (end < all.size() || !line.isEmpty())
                reader.line(ConfigLine{{}, {}, {}, lineNumber});
            continue;
        }
        if (const auto section = sectionOfHeader(key)) {
            reader.header(*section, lineNumber, line);
            continue;
        }
        const qsizetype keyStart = key.data() - line.data();
        qsizetype valueStart = keyStart + key.size();
        while (valueStart < line.size() && isBlank(line[valueStart]))
            ++valueStart;
        reader.line(ConfigLine{key, line.sliced(valueStart), line.sliced(keyStart), lineNumber});
    }
}

} // namespace Tessaro
