#include "settingsstore.h"

#include "configfile.h"

#include "fileio.h"
#include "stripdescription.h"
#include "decimal.h"
#include "text.h"

// Keys and values are UTF-8 bytes that need no conversion; names match without regard to case.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessaro {

namespace {

// A real settings file is a few KiB; anything larger is something else, or endless (/dev/zero).
constexpr qsizetype MaxSettingsFileSize = qsizetype(1024) * 1024;
// The own lights' section may hold the largest configuration, each line behind its key.
constexpr qsizetype MaxOwnLightsSectionSize = MostConfigurationBytes + MostConfigurationBytes / 2;
constexpr char OwnLightsSection[] = "OwnLights";
constexpr char OwnLightsLineKey[] = "Line=";
constexpr char SegmentsSection[] = "Segments";

QString tooLargeMessage(const QString &path)
{
    return QCoreApplication::translate("Tessaro::SettingsStore", "%1 is larger than 1 MiB: not a Tessaro settings file").arg(QDir::toNativeSeparators(path));
}

// SimpleIni trims keys and values; it is told to leave quotes alone because it knows only
// double quotes, and a value in single quotes must lose them as well.
void configure(CSimpleIniA &ini)
{
    ini.SetUnicode(true);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    ini.SetQuotes(false);
}

// SimpleIni stops reading at a NUL byte; a damaged file still gives every line after one.
void load(CSimpleIniA &ini, QByteArray text)
{
    text.replace('\0', '\n');
    ini.LoadData(text.constData(), size_t(text.size()));
}

QString unquoted(const char *raw)
{
    QString value = QString::fromUtf8(raw);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// A whole number as stored; one too long for any integer type is still a number, and is held at
// the bound it lies beyond.
std::optional<long long> wholeNumber(const QString &text)
{
    bool ok = false;
    const long long number = text.toLongLong(&ok, 10);
    if (ok)
        return number;
    const bool negative = text.startsWith(u'-');
    const QStringView digits = QStringView(text).mid(text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

// A byte-order mark where a value begins is taken for the file's own and dropped by the reader.
bool isBlankOrQuote(QChar c)
{
    return c == u' ' || c == u'"' || c == u'\'' || c == QChar(0xFEFF);
}

// A value as one line of the file. Reading trims blanks and takes off one pair of enclosing
// quotes, so a value that starts or ends with either is wrapped in one more pair of double quotes:
// it then reads back exactly as it was.
QByteArray storedValue(const QString &value)
{
    const QString line = singleLine(value);
    QByteArray bytes = line.toUtf8();
    if (!line.isEmpty() && (isBlankOrQuote(line.front()) || isBlankOrQuote(line.back())))
        return '"' + bytes + '"';
    return bytes;
}

// One line of a settings file as its reader (SimpleIni) sees it; the writer below must agree with
// the reader on where our section is, or a value it writes would be read as something else.
struct IniLine
{
    enum Kind { Other, Section, BrokenSection, Key } kind = Other;
    QByteArray name; // the section's or the key's
};

bool isIniBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray withoutIniBlanks(const QByteArray &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isIniBlank(text.at(first)))
        ++first;
    while (last > first && isIniBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// A "[" line without its "]" is no section, yet the reader files the keys after it under no
// section that we know: it ends ours all the same.
IniLine classify(const QByteArray &line)
{
    const QByteArray text = withoutIniBlanks(line);
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#'))
        return {};
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close < 0)
            return {IniLine::BrokenSection, {}};
        return {IniLine::Section, withoutIniBlanks(text.mid(1, close - 1))};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return {};
    return {IniLine::Key, withoutIniBlanks(text.left(equals))};
}

// The lines of a text, each with its own line end ("\n", "\r\n", a lone "\r", or none at the end).
std::vector<std::pair<QByteArray, QByteArray>> splitLines(const QByteArray &text)
{
    std::vector<std::pair<QByteArray, QByteArray>> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        // The loader ends a line at a NUL too; the NUL itself is kept as the line's end.
        while (end < text.size() && text.at(end) != '\n' && text.at(end) != '\r' && text.at(end) != '\0')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text.at(next) == '\r' && next + 1 < text.size() && text.at(next + 1) == '\n' ? 2 : 1;
        lines.emplace_back(text.mid(start, end - start), text.mid(end, next - end));
        start = next;
    }
    return lines;
}

struct KeyLine
{
    const char *key;
    QByteArray value;
    bool gone = false; // a key that is no longer to be there: every line of it goes
};

// The line value of every field, in the order of the table.
constexpr char OwnLightsFromKey[] = "OwnLightsFrom";
// The daemon's interface and port, written only where they are not the first run's, so that the
// settings files of earlier versions keep their bytes.
constexpr std::pair<const char *, QString Settings::*> DaemonKeys[] = {{"DaemonInterface", &Settings::daemonInterface},
                                                                       {"DaemonPort", &Settings::daemonPort}};

std::vector<KeyLine> keyLines(const Settings &settings)
{
    const auto fields = settingsFields();
    std::vector<KeyLine> lines;
    lines.reserve(fields.size());
    for (const Field &field : fields) {
        const QByteArray value = std::visit(
            [&](auto member) -> QByteArray {
                using Value = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Value, QString>)
                    return storedValue(settings.*member);
                else if constexpr (std::is_same_v<Value, int>)
                    return QByteArray::number(settings.*member);
                else if constexpr (std::is_same_v<Value, bool>)
                    return settings.*member ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
                else // the separator in force, also when no button shows it
                    return QString(settings.*member).toUtf8();
            },
            field.member);
        lines.push_back({field.storedKey, value});
    }
    static const Settings firstRun;
    for (const auto &[key, member] : DaemonKeys)
        lines.push_back({key, storedValue(settings.*member), settings.*member == firstRun.*member});
    // Where a layout of a file's own lights came from, to name the file to the user; read only
    // while there is such a layout.
    if (settings.ownLayout)
        lines.push_back({OwnLightsFromKey, storedValue(settings.ownLayout->origin)});
    else
        lines.push_back({OwnLightsFromKey, {}, true});
    return lines;
}

// The window's texts and their keys, after LedNumbers.
struct WindowText
{
    const char *key;
    QString &(*of)(WindowSettings &window);
};
constexpr WindowText WindowTexts[] = {
    {"StripTestAddress", [](WindowSettings &w) -> QString & { return w.stripTestAddress; }},
    {"TvDiagonal", [](WindowSettings &w) -> QString & { return w.tv.diagonal; }},
    {"TvAspect", [](WindowSettings &w) -> QString & { return w.tv.aspect; }},
    {"TvDensity", [](WindowSettings &w) -> QString & { return w.tv.density; }},
    {"TvStand", [](WindowSettings &w) -> QString & { return w.tv.stand; }},
    {"Picture", [](WindowSettings &w) -> QString & { return w.picture; }},
    {"RunningConfig", [](WindowSettings &w) -> QString & { return w.runningConfig; }},
    {"WrittenConfig", [](WindowSettings &w) -> QString & { return w.writtenConfig; }},
    {"CaptureClient", [](WindowSettings &w) -> QString & { return w.captureClient; }},
    {"ClientGamma", [](WindowSettings &w) -> QString & { return w.clientGamma; }},
};

std::vector<KeyLine> keyLines(WindowSettings window)
{
    std::vector<KeyLine> lines = {{"LedNumbers", window.ledNumbers ? QByteArrayLiteral("1") : QByteArrayLiteral("0")}};
    for (const auto &[key, of] : WindowTexts)
        lines.push_back({key, storedValue(of(window))});
    return lines;
}

} // namespace

QString homeFolder()
{
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd *user = ::getpwuid(::getuid()))
            home = user->pw_dir;
    }
    return pathFromNative(home);
}

QString configFolder()
{
    // A relative XDG_CONFIG_HOME is to be ignored: it would name a different folder in every
    // working directory.
    QString folder = pathFromNative(qgetenv("XDG_CONFIG_HOME"));
    if (!folder.startsWith(u'/')) {
        folder = homeFolder();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        folder += QStringLiteral(".config");
    }
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString settingsFilePath()
{
    return configFolder() + QStringLiteral("tessaro.cfg");
}

Settings parseSettings(const QByteArray &iniText, QStringList *notTaken)
{
    CSimpleIniA ini;
    configure(ini);
    load(ini, iniText);

    Settings settings;
    auto complain = [&](const Field &field, const QString &value, const QString &why, const QString &using_) {
        if (notTaken)
            notTaken->append(QStringLiteral("%1 %2 %3; using %4")
                                 .arg(QLatin1String(field.storedKey), quoted(value.toUtf8()), why, using_));
    };
    // Each key as the field table names it: Margin_Right is the top and bottom margin (the name is
    // the files' own, kept so that they read as they always did).
    for (const Field &field : settingsFields()) {
        const char *raw = ini.GetValue(SettingsSection, field.storedKey, nullptr);
        if (!raw)
            continue;
        const QString value = unquoted(raw);
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    settings.*member = value;
                } else if constexpr (std::is_same_v<Value, int>) {
                    const auto number = wholeNumber(value);
                    const int maximum = wholeNumberMaximum(field);
                    const int held = number ? int(std::clamp<long long>(*number, SpinMinimum, maximum)) : 0;
                    if (!number)
                        complain(field, value, QStringLiteral("is not a whole number"),
                                 QString::number(settings.*member));
                    else if (held != *number)
                        complain(field, value, QStringLiteral("lies outside %1–%2").arg(SpinMinimum).arg(maximum),
                                 QString::number(held));
                    if (number)
                        settings.*member = held;
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (const auto number = wholeNumber(value))
                        settings.*member = *number != 0;
                    else
                        complain(field, value, QStringLiteral("is not 0 or 1"), settings.*member ? QStringLiteral("1") : QStringLiteral("0"));
                } else {
                    // An unknown separator leaves the period in force with neither button selected.
                    const bool known = value == PeriodSeparator || value == CommaSeparator;
                    settings.*member = known ? value.front() : PeriodSeparator;
                    settings.separatorSelected = known;
                    if (!known)
                        complain(field, value, QStringLiteral("is neither \".\" nor \",\""), QStringLiteral("\".\""));
                }
            },
            field.member);
    }
    for (const auto &[key, member] : DaemonKeys) {
        const char *raw = ini.GetValue(SettingsSection, key, nullptr);
        if (!raw)
            continue;
        const QString value = unquoted(raw);
        const QByteArrayView daemonKey = member == &Settings::daemonPort ? "port" : "interface";
        if (!setGlobalKey(settings, daemonKey, value) && notTaken)
            notTaken->append(QStringLiteral("%1 %2 is no %3; using %4")
                                 .arg(QLatin1String(key), quoted(value.toUtf8()),
                                      member == &Settings::daemonPort ? QStringLiteral("port from 0 to 65535")
                                                                      : QStringLiteral("address without blanks"),
                                      quoted((settings.*member).toUtf8())));
    }
    // A percent or colour fraction that does not read stops every command that needs it; its key
    // is named here, where the file is.
    if (notTaken) {
        for (const Field &field : settingsFields()) {
            if (field.kind != FieldKind::Fraction)
                continue;
            const QString &text = settings.*std::get<QString Settings::*>(field.member);
            const QString typed = field.colourCalibration ? convertDecimalSeparators(text, settings.decimalSeparator) : text;
            if (!text.trimmed().isEmpty() && !readFloat(typed, settings.decimalSeparator))
                notTaken->append(QStringLiteral("%1 %2 is not a number with the decimal separator \"%3\"; what needs it "
                                                "fails")
                                     .arg(QLatin1String(field.storedKey), quoted(text.toUtf8()), settings.decimalSeparator));
        }
    }
    return settings;
}

WindowSettings parseWindowSettings(const QByteArray &iniText)
{
    CSimpleIniA ini;
    configure(ini);
    load(ini, iniText);
    WindowSettings window;
    if (const char *raw = ini.GetValue(WindowSection, "LedNumbers", nullptr)) {
        if (const auto number = wholeNumber(unquoted(raw)))
            window.ledNumbers = *number != 0;
    }
    for (const auto &[key, of] : WindowTexts) {
        if (const char *raw = ini.GetValue(WindowSection, key, nullptr))
            of(window) = unquoted(raw);
    }
    return window;
}

QString ownLayoutPath(const QString &settingsPath)
{
    QString path = settingsPath;
    if (path.endsWith(QLatin1String(".cfg")))
        path.chop(4);
    return path + QLatin1String(".lights.conf");
}

namespace {

// The own lights' section of a settings text: from its header to the next section's, or the end.
struct SectionPlace
{
    qsizetype start = -1; // the header's first byte; -1 when there is none
    qsizetype end = -1;
};

SectionPlace sectionPlace(const QByteArray &text, const char *name)
{
    SectionPlace place;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        // Only a line that starts with "[" can open or end a section: the others are not looked at
        // further (the section may hold a million lines).
        qsizetype first = start;
        while (first < end && isIniBlank(text.at(first)))
            ++first;
        if (first == end || text.at(first) != '[') {
            start = end;
            continue;
        }
        const IniLine line = classify(text.mid(start, end - start).trimmed());
        if (place.start >= 0 && (line.kind == IniLine::Section || line.kind == IniLine::BrokenSection)) {
            place.end = start;
            return place;
        }
        if (place.start < 0 && line.kind == IniLine::Section && line.name.compare(name, Qt::CaseInsensitive) == 0)
            place.start = start;
        start = end;
    }
    if (place.start >= 0)
        place.end = text.size();
    return place;
}

SectionPlace ownLightsSection(const QByteArray &text)
{
    return sectionPlace(text, OwnLightsSection);
}

// The text without the sections of the layout's lights (the segments and the own lights), which
// are written anew at its end.
QByteArray withoutOwnLightsSection(const QByteArray &text)
{
    QByteArray rest = text;
    for (const char *name : {OwnLightsSection, SegmentsSection}) {
        const SectionPlace place = sectionPlace(rest, name);
        if (place.start >= 0)
            rest = rest.left(place.start) + rest.mid(place.end);
    }
    while (rest.endsWith("\n\n"))
        rest.chop(1);
    return rest;
}

// The segments' section: a line a device or a segment.
QByteArray segmentsSectionText(const StripDescription &strip, const QByteArray &lineEnd)
{
    QByteArray out;
    out.append('[').append(SegmentsSection).append(']').append(lineEnd);
    out.append("; The layout's lights as strips, made from these lines: a device and how each of its LEDs takes its")
        .append(lineEnd);
    out.append("; channels, then its segments in channel order. Edit them and the lights follow.").append(lineEnd);
    for (const QByteArray &line : stripLines(strip))
        out.append(line).append(lineEnd);
    return out;
}

// The description the settings text's segments section holds; nothing without one, or when it
// cannot be read (said in notTaken).
std::shared_ptr<const StripDescription> segmentsFrom(const QByteArray &text, QStringList *notTaken)
{
    const SectionPlace place = sectionPlace(text, SegmentsSection);
    if (place.start < 0)
        return nullptr;
    QByteArrayList lines = text.mid(place.start, place.end - place.start).split('\n');
    lines.removeFirst(); // the header
    QString why;
    const std::optional<StripDescription> strip = readStripLines(lines, &why);
    if (!strip) {
        if (notTaken)
            *notTaken << QStringLiteral("the segments of its layout, [%1], %2; using its lights as they are")
                             .arg(QLatin1String(SegmentsSection), why);
        return nullptr;
    }
    return std::make_shared<const StripDescription>(*strip);
}

// A line of the configuration as the section holds it: a backslash and every control character
// but the tab escaped, so that each configuration line is one line of the settings file, and no
// byte of it can start a section or a key of its own.
QByteArray escapedLine(QByteArrayView line)
{
    QByteArray out;
    out.reserve(line.size() + 8);
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out.append("\\\\");
        else if (byte < 0x20 && c != '\t')
            out.append("\\x").append(QByteArray::number(byte, 16).rightJustified(2, '0'));
        else
            out.append(c);
    }
    return out;
}

QByteArray unescapedLine(QByteArrayView line)
{
    QByteArray out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
            out.append('\\');
            ++i;
        } else if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x') {
            bool hex = false;
            const int byte = line.sliced(i + 2, 2).toByteArray().toInt(&hex, 16);
            if (!hex) {
                out.append(line[i]);
                continue;
            }
            out.append(char(byte));
            i += 3;
        } else {
            out.append(line[i]);
        }
    }
    return out;
}

QByteArray ownLightsSectionText(const ConfigFile &lights, const QByteArray &lineEnd)
{
    const QByteArray text = lights.text();
    QByteArray out;
    out.reserve(text.size() + text.size() / 4 + 256);
    out.append('[').append(OwnLightsSection).append(']').append(lineEnd);
    out.append("; The layout's own lights: a Vantorix configuration, one of its lines after each \"Line=\"").append(lineEnd);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        out.append(OwnLightsLineKey).append(escapedLine(QByteArrayView(text).sliced(start, end - start))).append(lineEnd);
        start = end + 1;
    }
    return out;
}

// The configuration the section found holds; nothing when there is no section.
std::optional<QByteArray> ownLightsText(const QByteArray &settingsText, const SectionPlace &place)
{
    if (place.start < 0)
        return std::nullopt;
    QByteArray text;
    const QByteArrayView section = QByteArrayView(settingsText).sliced(place.start, place.end - place.start);
    qsizetype start = section.indexOf('\n') + 1; // past the header
    const qsizetype keyLength = qsizetype(qstrlen(OwnLightsLineKey));
    while (start > 0 && start < section.size()) {
        qsizetype end = section.indexOf('\n', start);
        if (end < 0)
            end = section.size();
        QByteArrayView line = section.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(QByteArrayView(OwnLightsLineKey, keyLength)))
            text.append(unescapedLine(line.sliced(keyLength))).append('\n');
        start = end + 1;
    }
    return text;
}

// The size of a settings text that counts against its bound: all but the own lights' section.
qsizetype sizeWithout(const QByteArray &text, const SectionPlace &place)
{
    return place.start < 0 ? text.size() : text.size() - (place.end - place.start);
}

qsizetype sizeWithoutOwnLights(const QByteArray &text)
{
    return sizeWithout(text, ownLightsSection(text));
}

// A layout of own lights as the section, or an earlier version's file beside the settings, holds
// it; nothing when there are no lights.
std::shared_ptr<ConfigFile> ownLayoutFrom(const QByteArray &text, const QString &where, QStringList *notTaken)
{
    auto layout = std::make_shared<ConfigFile>(ConfigFile::read(text));
    if (layout->blocksOf(ConfigSection::Light).empty()) {
        if (notTaken)
            *notTaken << QStringLiteral("the layout of its own lights, %1, holds no [light]; using the fields' layout").arg(where);
        return nullptr;
    }
    return layout;
}

// The own layout beside a settings file, if there is one that holds lights.
std::shared_ptr<ConfigFile> readOwnLayout(const QString &settingsPath, QStringList *notTaken)
{
    const QString path = ownLayoutPath(settingsPath);
    if (isSpecialFile(path))
        return nullptr;
    const FileContent file = readFileUpTo(path, MostConfigurationBytes);
    if (file.state == FileContent::State::Missing)
        return nullptr;
    if (file.state != FileContent::State::Read) {
        const QString why = file.state == FileContent::State::TooLarge ? QStringLiteral("it is larger than 64 MiB") : file.reason;
        if (notTaken)
            *notTaken << QStringLiteral("the layout of its own lights, %1, cannot be read (%2); using the fields' layout")
                             .arg(QDir::toNativeSeparators(path), why);
        return nullptr;
    }
    return ownLayoutFrom(file.data, QDir::toNativeSeparators(path), notTaken);
}

} // namespace

Expected<Settings> readSettingsFile(const QString &path, WindowSettings *window, QStringList *notTaken)
{
    FileContent file = readFileUpTo(path, MaxSettingsFileSize + MaxOwnLightsSectionSize);
    const SectionPlace lights = ownLightsSection(file.data);
    if (file.state == FileContent::State::Read && sizeWithout(file.data, lights) > MaxSettingsFileSize)
        file.state = FileContent::State::TooLarge;
    switch (file.state) {
    case FileContent::State::Missing:
        return Settings{};
    case FileContent::State::Unreadable:
        return Failure{QCoreApplication::translate("Tessaro::SettingsStore", "Cannot read the settings file %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.reason)};
    case FileContent::State::TooLarge:
        return Failure{tooLargeMessage(path)};
    case FileContent::State::Read:
        break;
    }
    if (window)
        *window = parseWindowSettings(file.data);
    Settings settings = parseSettings(file.data, notTaken);
    // The lights live in the settings file's own section; a file of them beside it is what an
    // earlier version wrote, read until the next save folds it in.
    const std::optional<QByteArray> section = ownLightsText(file.data, lights);
    const std::shared_ptr<ConfigFile> layout =
        section ? ownLayoutFrom(*section, QStringLiteral("[%1]").arg(QLatin1String(OwnLightsSection)), notTaken)
                : readOwnLayout(path, notTaken);
    if (layout) {
        // Which file its lights came from is read only when there are such lights.
        CSimpleIniA ini;
        configure(ini);
        load(ini, file.data);
        layout->origin = unquoted(ini.GetValue(SettingsSection, OwnLightsFromKey, ""));
        settings.ownLayout = layout;
    }
    settings.strip = segmentsFrom(file.data, notTaken);
    return settings;
}

namespace {

// Every value of the record written into existing by SimpleIni itself: right for any text the
// reader takes, but it rewrites the other sections in its own form.
QByteArray renderWithSimpleIni(const QByteArray &existing, const char *section, const std::vector<KeyLine> &values)
{
    CSimpleIniA ini;
    configure(ini);
    load(ini, existing);
    for (const KeyLine &line : values) {
        if (line.gone)
            ini.Delete(section, line.key);
        else
            ini.SetValue(section, line.key, line.value.constData());
    }
    std::string text;
    ini.Save(text);
    return QByteArray::fromStdString(text);
}

// Keys of the record are updated where they stand (keeping their spelling), the ones missing are
// added at the end of the section, and every other line is kept byte for byte. SimpleIni would
// rewrite other sections, merging their duplicate keys and dropping lines it does not understand.
QByteArray renderLineByLine(const QByteArray &existing, const char *section, const std::vector<KeyLine> &values)
{
    std::vector<bool> written(values.size(), false);
    auto indexOfKey = [&values](const QByteArray &key) -> qsizetype {
        for (size_t i = 0; i < values.size(); ++i) {
            if (key.compare(values[i].key, Qt::CaseInsensitive) == 0)
                return qsizetype(i);
        }
        return -1;
    };

    QByteArray text = existing;
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    QByteArray out;
    out.reserve(text.size() + 1024);
    if (text.startsWith(byteOrderMark)) {
        out.append(byteOrderMark);
        text.remove(0, byteOrderMark.size());
    }
    const auto lines = splitLines(text);
    const QByteArray lineEnd = lines.empty() || lines.front().second.isEmpty() || lines.front().second == QByteArrayView("\0", 1)
                                   ? QByteArray("\n")
                                   : lines.front().second;

    enum { Elsewhere, FirstSection, LaterSection } where = Elsewhere;
    bool seenSection = false;
    qsizetype missingGoHere = -1;
    for (const auto &[body, end] : lines) {
        const QByteArray ending = end.isEmpty() ? lineEnd : end;
        const IniLine line = classify(body);
        if (line.kind == IniLine::Section || line.kind == IniLine::BrokenSection) {
            const bool ours =
                line.kind == IniLine::Section && line.name.compare(section, Qt::CaseInsensitive) == 0;
            where = !ours ? Elsewhere : seenSection ? LaterSection : FirstSection;
            seenSection = seenSection || ours;
            out.append(body).append(ending);
            if (where == FirstSection)
                missingGoHere = out.size();
            continue;
        }
        if (where != Elsewhere && line.kind == IniLine::Key) {
            if (const qsizetype index = indexOfKey(line.name); index >= 0) {
                if (!written[size_t(index)] && !values[size_t(index)].gone) {
                    written[size_t(index)] = true;
                    out.append(line.name).append('=').append(values[size_t(index)].value).append(ending);
                    if (where == FirstSection)
                        missingGoHere = out.size();
                }
                continue; // a repeated key goes: the value written above is the one that counts
            }
        }
        out.append(body).append(ending);
        if (where == FirstSection && !withoutIniBlanks(body).isEmpty())
            missingGoHere = out.size();
    }

    QByteArray missing;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!written[i] && !values[i].gone)
            missing.append(values[i].key).append('=').append(values[i].value).append(lineEnd);
    }
    if (missingGoHere >= 0) {
        out.insert(missingGoHere, missing);
    } else {
        if (!lines.empty() && !withoutIniBlanks(lines.back().first).isEmpty())
            out.append(lineEnd);
        out.append('[').append(section).append(']').append(lineEnd).append(missing);
    }
    return out;
}

} // namespace

// The settings section is written into the existing text line by line, which keeps other
// programs' sections byte for byte. A damaged file can hide where the reader sees our section
// (a "[" whose name goes on in the next line, say); when the text written that way would not read
// back as the record, SimpleIni writes it instead.
QByteArray renderSettings(const QByteArray &existing, const Settings &settings,
                          const std::optional<WindowSettings> &window)
{
    // The own lights' section is written anew at the end, after everything else.
    const QByteArray rest = withoutOwnLightsSection(existing);
    const std::vector<KeyLine> values = keyLines(settings);
    QByteArray text = renderLineByLine(rest, SettingsSection, values);
    if (!rest.isEmpty() && parseSettings(text) != parseSettings(renderLineByLine({}, SettingsSection, values)))
        text = renderWithSimpleIni(rest, SettingsSection, values);
    if (window) {
        const std::vector<KeyLine> windowValues = keyLines(*window);
        QByteArray withWindow = renderLineByLine(text, WindowSection, windowValues);
        if (parseWindowSettings(withWindow) != *window || parseSettings(withWindow) != parseSettings(text))
            withWindow = renderWithSimpleIni(text, WindowSection, windowValues);
        text = std::move(withWindow);
    }
    if (settings.ownLayout) {
        const QByteArray lineEnd = text.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
        if (!text.isEmpty() && !text.endsWith('\n'))
            text.append(lineEnd);
        if (settings.strip)
            text.append(lineEnd).append(segmentsSectionText(*settings.strip, lineEnd));
        text.append(lineEnd).append(ownLightsSectionText(*settings.ownLayout, lineEnd));
    }
    return text;
}

namespace {

void removeEarlierOwnLayout(const QString &settingsPath)
{
    const QByteArray earlier = nativePath(ownLayoutPath(settingsPath));
    struct stat info = {};
    if (::lstat(earlier.constData(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
        ::unlink(earlier.constData());
}

} // namespace

MaybeFailure saveSettings(const QString &path, const Settings &settings, const std::optional<WindowSettings> &window)
{
    // A settings "file" that is a device (a link to /dev/null, say) is written into as it is; there
    // is nothing in it to keep.
    const bool special = isSpecialFile(path);
    FileContent existing = special ? FileContent() : readFileUpTo(path, MaxSettingsFileSize + MaxOwnLightsSectionSize);
    if (existing.state == FileContent::State::Read && sizeWithoutOwnLights(existing.data) > MaxSettingsFileSize)
        existing.state = FileContent::State::TooLarge;
    switch (existing.state) {
    case FileContent::State::Unreadable:
        return Failure{QCoreApplication::translate("Tessaro::SettingsStore", "Cannot save %1: the existing file cannot be read (%2)")
                           .arg(QDir::toNativeSeparators(path), existing.reason)};
    case FileContent::State::TooLarge:
        return Failure{QCoreApplication::translate("Tessaro::SettingsStore", "Cannot save the settings: %1").arg(tooLargeMessage(path))};
    case FileContent::State::Missing:
    case FileContent::State::Read:
        break;
    }
    const QByteArray text = renderSettings(existing.data, settings, window);
    // A file the next start would refuse to read is never written: the old one stays.
    if (sizeWithoutOwnLights(text) > MaxSettingsFileSize)
        return Failure{QCoreApplication::translate("Tessaro::SettingsStore", "Cannot save the settings: %1 would be larger than 1 MiB, which Tessaro does "
                                      "not read back; its other sections take too much room")
                           .arg(QDir::toNativeSeparators(path))};
    // One write holds the lights with the fields, so that no moment has the one without the other.
    if (MaybeFailure failed = writeFileSafely(path, text, true))
        return failed;
    // An earlier version's lights beside the settings are in the section now (or given up with
    // them): the file goes, a link as a link, never what it points to.
    if (!special)
        removeEarlierOwnLayout(path);
    return std::nullopt;
}

QString whyNotASettingsFile(const QString &path)
{
    if (isSpecialFile(path))
        return {}; // written into as it is, nothing in it is kept
    const FileContent file = readFileUpTo(path, MostConfigurationBytes);
    if (file.state != FileContent::State::Read)
        return {}; // missing, or saving says why it cannot
    const QByteArray &text = file.data;
    if (text.contains('\0') || !QUtf8StringView(text).isValidUtf8())
        return QStringLiteral("it is not a text file");
    bool section = false;
    bool keys = false;
    for (const auto &[body, end] : splitLines(text)) {
        const QByteArrayView word = firstWord(body);
        if (sectionOfHeader(word))
            return QStringLiteral("it holds the sections of a Vantorix configuration (%1)").arg(QString::fromUtf8(word));
        const IniLine line = classify(body);
        section = section || line.kind == IniLine::Section;
        keys = keys || line.kind == IniLine::Key;
    }
    if (keys && !section)
        return QStringLiteral("it holds no [section]: it is not a settings file");
    return {};
}

void removeSettingsFile(const QString &path)
{
    ::unlink(nativePath(path).constData());
    removeEarlierOwnLayout(path);
}

} // namespace Tessaro
