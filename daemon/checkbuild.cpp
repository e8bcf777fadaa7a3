/*
 * Collects the names, devices and colours of a configuration while its lines are read, then judges
 * whether the daemon could build its colours, devices and lights from them. During reading,
 * startBlock opens a block, and the note functions record names in tables that holdsSoFar consults
 * for a light's colour lines. Once everything is read, build goes through colours, devices and
 * lights in that order. The order matters because buildError takes the first error and drops those
 * after it, and takes none when a line was already bad. Warnings go through saying instead, so
 * they are still counted after an error.
 */
#include "checker.h"

namespace Tessaro::CheckRules {

// The first device of a name is the one colour lines use; a colour is there while a block has its
// name.
void Checker::noteName(QByteArrayView name)
{
    // Colours are counted rather than merely marked present, so that forgetColourName can take
    // back one block's name while another block still has it.
    if (m_current->section == Section::Color) {
        ++m_colourNames[name];
        return;
    }
    // m_current must point into m_blocks here, since the pointer difference becomes the index. An
    // index stays right when the vector grows and moves its blocks; a pointer would not.
    if (!m_deviceBlocks.contains(name))
        m_deviceBlocks.insert(name, int(m_current - m_blocks.data()));
}

// The entry must go when its count reaches zero, because isColour asks only whether the name is in
// the table. With two blocks named "red", the first call leaves a count of 1 and the second
// removes the name; an unknown name changes nothing.
void Checker::forgetColourName(QByteArrayView name)
{
    if (const auto found = m_colourNames.find(name); found != m_colourNames.end() && --*found == 0)
        m_colourNames.erase(found);
}

void Checker::givenTwice(int line, QByteArrayView key, int firstLine)
{
    saying(Severity::Warning, Rule::KeyTwice, line, key, [&] {
        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1 is given twice in this block; the daemon uses the first, on line %2")
            .arg(shown(key))
            .arg(firstLine);
    });
}

// A light's keys other than its colour lines, one each: where they stood is all that is kept.
void Checker::noteLightKey(int line, LightKey which, QByteArrayView key, QByteArrayView value)
{
    // The array has three places, for Name, Hscan and Vscan, which come first in LightKey. Color
    // or None would index past its end, so neither may be passed here.
    int &first = m_lightKeyLines[size_t(which)];
    // Zero means the key has not been seen in this light. A repeat returns before anything is
    // stored, so the first name line keeps its place as the light's name.
    if (first != 0) {
        givenTwice(line, key, first);
        return;
    }
    first = line;
    if (which != LightKey::Name)
        return;
    // Stored from the registers it is found in: a copy on the stack, stored in two parts and read
    // back as one, stalled the processor for every light.
    const QByteArrayView name = firstWord(value);
    m_light.firstName = name;
    // startBlock pushes a header for every block, so the last one belongs to the light being read.
    m_headers.back().name = name;
    const int firstLine = m_lightNames.firstLine(name, line);
    if (firstLine == 0)
        return;
    saying(Severity::Warning, Rule::LightTwice, line, "name", [&] {
        return QCoreApplication::translate("Tessaro::ConfigCheck", "light \"%1\" is defined twice (first on line %2); the daemon's clients "
                              "reach only the "
                              "last one")
            .arg(shown(name))
            .arg(firstLine);
    });
}

void Checker::startBlock(Section section, int line)
{
    // This has to come first: the code below overwrites m_light and m_current, which tell whether
    // the light just ended had a name.
    finishLight();
    // A colour or device block can change the cached answers, even a cached "no such device", so
    // they are dropped. Between consecutive lights they stay valid.
    if (section != Section::Light)
        m_known = {};
    int index = -1;
    // Repeated [global] headers share one Block that is not cleared, so keys from all of them
    // gather there.
    if (section == Section::Global) {
        m_global.section = Section::Global;
        m_current = &m_global;
    } else if (section == Section::Light) {
        // One Block serves all lights in turn. Its first name and key lines must be cleared, or a
        // light would inherit those of the light before it.
        m_light.section = Section::Light;
        m_light.line = line;
        m_light.firstName = {};
        m_lightKeyLines = {};
        m_anyLight = true;
        m_current = &m_light;
    } else {
        // The index is taken before the block is added, so it is the new block's own. m_current is
        // set after emplace_back, which may move the whole vector.
        index = int(m_blocks.size());
        m_blocks.emplace_back(section, line);
        m_current = &m_blocks.back();
    }
    m_headers.push_back({line, section, index, {}});
}

// A light block ends: one without a name is refused when the lights are built.
void Checker::finishLight()
{
    // The line kept is that of the light's header, as there is no name line to point at.
    if (m_current == &m_light && m_light.firstName.isEmpty())
        m_lightsWithoutName.push_back(m_light.line);
}

// nullopt means that no device has the name. A device without a channel count gives 0 instead, so
// a use of channel 1 is reported as past the device rather than as an unknown device.
std::optional<long long> Checker::channelsOfDevice(QByteArrayView device) const
{
    const auto found = m_deviceBlocks.constFind(device);
    if (found == m_deviceBlocks.cend())
        return std::nullopt;
    return m_blocks[size_t(*found)].channels;
}

bool Checker::isColour(QByteArrayView colour) const
{
    return m_colourNames.contains(colour);
}

// A colour line is judged against the colours and devices read so far (holdsSoFar); one that does
// not hold yet is judged again, against all of them, when the lights are built.
bool Checker::holdsSoFar(QByteArrayView colour, QByteArrayView device, long long channel)
{
    // A missing device is cached too, as nullopt, so a run of lights naming it costs one look-up.
    // The cache starts with an empty name, which matches no word.
    if (!sameWord(device, m_known.device)) { // a word is never empty
        m_known.device = device;
        m_known.channels = channelsOfDevice(device);
    }
    // Unused places hold empty views, which equal no colour word. A colour that is not found is
    // never put in the cache and is looked up again each time.
    const auto knownColour = std::find_if(m_known.colours.begin(), m_known.colours.end(),
                                          [&](QByteArrayView known) { return sameWord(known, colour); });
    bool colourFound = knownColour != m_known.colours.end();
    if (!colourFound && isColour(colour)) {
        colourFound = true;
        // Shifts the cached colours back by one and overwrites the one added longest ago: [a, b,
        // c] becomes [c, a, b], then [new, a, b]. A hit does not reorder them.
        std::rotate(m_known.colours.rbegin(), m_known.colours.rbegin() + 1, m_known.colours.rend());
        m_known.colours.front() = colour;
    }
    // The device's last channel is allowed: with 150 channels, 150 holds and 151 does not. False
    // here is not yet an error, since the colour or device may be defined further down.
    return colourFound && m_known.channels && channel <= *m_known.channels;
}

// Runs the tests of holdsSoFar again, now that all blocks are known, and without its cache. A line
// that waited only for a later block passes silently.
void Checker::checkPendingColorUse(const ColorUse &use, QByteArrayView light)
{
    const auto channels = channelsOfDevice(use.device);
    if (isColour(use.colour) && channels && use.channel <= *channels)
        return;
    const Entry &line = use.line;
    // The order of the tests picks the one message given: colour, then device, then channel. The
    // last branch may read *channels because the one before it has ruled out nullopt.
    if (!isColour(use.colour))
        buildError(
            Rule::UnknownColour, line.line, "color", line.value,
            [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "there is no colour \"%1\"; the daemon will not start (no color with name %1)")
                    .arg(shown(use.colour));
            },
            light);
    else if (!channels)
        buildError(
            Rule::UnknownDevice, line.line, "color", line.value,
            [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "there is no device \"%1\"; the daemon will not start (no device with name %1)")
                    .arg(shown(use.device));
            },
            light);
    else
        buildError(
            Rule::ChannelPastDevice, line.line, "color", line.value,
            [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" has only %2 channels; the daemon will not start (channel %3 wanted "
                               "but device %1 has %2 channels)")
                    .arg(shown(use.device))
                    .arg(*channels)
                    .arg(use.channel);
            },
            light);
}

void Checker::build()
{
    if (!m_global.keys.contains("interface"))
        saying(Severity::Warning, Rule::NoInterface, 0, {}, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                "no interface in [global]: the daemon listens on every network interface and anyone on "
                "the network can drive the lights; add \"interface 127.0.0.1\"");
        });
    buildColors();
    buildDevices();
    buildLights();
}

// The loop runs on after an error, so that warnings about later colours are still given. Names are
// compared by their first word, and a name on three blocks gives two warnings.
void Checker::buildColors()
{
    bool any = false;
    QSet<QByteArrayView> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Color)
            continue;
        any = true;
        const QByteArrayView name = block.name();
        // Skipping the block keeps the empty name out of the set, so two nameless colours are not
        // also called duplicates.
        if (name.isEmpty()) {
            buildError(Rule::ColourWithoutName, block.line, {}, [] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "[color] block without a name; the daemon will not start");
            });
            continue;
        }
        if (names.contains(name))
            saying(
                Severity::Warning, Rule::ColourTwice, block.keys.value("name").line, "name",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "colour \"%1\" is defined twice; color lines use the first")
                        .arg(shown(name));
                },
                name);
        names.insert(name);
    }
    if (!any)
        buildError(Rule::NoColours, 0, {}, [] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "no [color] block; the daemon will not start (no colors defined)");
        });
}

// Checks a device's type first, since the later rules all depend on what that type requires and
// uses. A device with no type, an unknown one or one needing an optional library is left at that
// point, and the loop goes on to the next.
void Checker::buildDevices()
{
    bool any = false;
    QSet<QByteArrayView> names;
    for (const Block &block : m_blocks) {
        if (block.section != Section::Device)
            continue;
        any = true;
        const QByteArrayView name = block.name();
        // A missing type line and one without a word both end up as an empty view, and so get the
        // same error.
        const QByteArrayView type = block.keys.contains("type") ? firstWord(block.keys.value("type").value) : QByteArrayView();
        const int typeLine = block.keys.value("type").line;
        if (type.isEmpty()) {
            buildError(
                Rule::DeviceWithoutType, block.line, "type",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" has no type; the daemon will not start").arg(shown(name));
                },
                name);
            continue;
        }
        const DeviceType *known = deviceType(type);
        // This is a warning, as whether the file runs depends on how the daemon was built. The
        // flag in the result records that separately from the findings.
        if (known && known->needsOptionalLibrary) {
            m_result.needsOptionalLibrary = true;
            saying(
                Severity::Warning, Rule::OptionalLibrary, typeLine, "type",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "type %1: only a daemon built with the %1 library runs it; a stock "
                                          "daemon refuses "
                                          "the file (was built without %1)")
                        .arg(shown(type));
                },
                name);
            continue;
        }
        if (!known) {
            buildError(
                Rule::UnknownType, typeLine, "type",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck",
                                                       "type \"%1\": the daemon knows no such device type and will not start (unknown "
                                                       "type %1)")
                        .arg(shown(type));
                },
                name);
            continue;
        }
        // Several keys may be missing, but buildError words just the first, in the order of the
        // type's own list.
        for (const char *required : known->keysRequired) {
            if (!block.keys.contains(required))
                buildError(
                    Rule::MissingKey, block.line, required,
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck",
                                                           "device \"%1\" has no %2, which a %3 device needs; the daemon will not start "
                                                           "(device %1 has no %2)")
                            .arg(shown(name), QLatin1String(required), shown(type));
                    },
                    name);
        }
        if (block.keys.contains("bits") && block.keys.contains("max"))
            buildError(
                Rule::BitsAndMax, block.keys.value("max").line, "max",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "bits and max cannot both be given; the daemon will not start (device %1 has "
                                   "both bits and max set)")
                        .arg(shown(name));
                },
                name);
        if (type == "ambioder" && block.keys.contains("precision")) {
            // Both ends are allowed: 15 and 255 pass, 14 and 256 do not. An absent precision is
            // not judged.
            const long long precision = readWhole(firstWord(block.keys.value("precision").value)).value;
            if (precision < 15 || precision > 255)
                buildError(
                    Rule::PrecisionRange, block.keys.value("precision").line, "precision",
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck",
                                                           "precision %1: an ambioder device needs 15 to 255; the daemon will not start")
                            .arg(precision);
                    },
                    name);
        }
        if (known->serial && block.keys.contains("rate")) {
            const Entry rate = block.keys.value("rate");
            const long long value = readWhole(firstWord(rate.value)).value;
            // Rates below 1 are passed over here. Of the others, 115200 is in the list and gives
            // nothing, while 115201 gets the warning.
            if (value >= 1 && !isSerialRate(value))
                saying(
                    Severity::Warning, Rule::SerialRate, rate.line, "rate",
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck", "rate %1: a serial port does not take this baud rate; the "
                                              "daemon starts, but the "
                                              "device may not work; choose one such as 115200")
                            .arg(value);
                    },
                    name);
        }
        for (const auto &keyAndEntry : block.keys) {
            const QByteArrayView key = keyAndEntry.first;
            if (!known->uses(key))
                saying(
                    Severity::Warning, Rule::KeyIgnored, keyAndEntry.second.line, key,
                    [&] {
                        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1: a %2 device does not use this key; the daemon ignores it")
                            .arg(shown(key), shown(type));
                    },
                    name);
        }
        // The set can hold an empty name, as nameless devices reach the insert below; without the
        // first test, a second nameless device would be called a duplicate.
        if (!name.isEmpty() && names.contains(name))
            saying(
                Severity::Warning, Rule::DeviceTwice, block.keys.value("name").line, "name",
                [&] {
                    return QCoreApplication::translate("Tessaro::ConfigCheck", "device \"%1\" is defined twice; color lines use the first")
                        .arg(shown(name));
                },
                name);
        names.insert(name);
    }
    if (!any)
        buildError(Rule::NoDevices, 0, {}, [] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "no [device] block; the daemon will not start (no devices defined)");
        });
}

void Checker::buildLights()
{
    if (!m_anyLight) {
        buildError(Rule::NoLights, 0, {}, [] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "no [light] block; the daemon will not start (no lights defined)");
        });
        return;
    }
    // Lights raise only errors, and past the first one the daemon builds nothing more.
    if (buildStopped())
        return;
    // What could not be judged while reading, in the order of the file.
    size_t pending = 0;
    for (const int line : m_lightsWithoutName) {
        // pending carries on across both loops, so no colour line is judged twice. If one fails
        // here, the calls after it add nothing, because buildError returns at once.
        for (; pending < m_pendingColorUses.size() && m_pendingColorUses[pending].first.line.line < line;
             ++pending)
            checkPendingColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second);
        buildError(Rule::LightWithoutName, line, "name", [] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "[light] block without a name; the daemon will not start");
        });
        if (buildStopped())
            return;
    }
    // Takes the colour lines after the last nameless light, or all of them when every light has a
    // name, and ends at the first that fails.
    for (; pending < m_pendingColorUses.size() && !buildStopped(); ++pending)
        checkPendingColorUse(m_pendingColorUses[pending].first, m_pendingColorUses[pending].second);
}

} // namespace Tessaro::CheckRules
