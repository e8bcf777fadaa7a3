#include "settingsstore.h"

#include "configfile.h"

#include "fileio.h"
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
#include <unistd.h>

namespace Tessaro {

namespace {

// A real settings file is a few KiB; anything larger is something else, or endless (/dev/zero).
constexpr qsizetype MaxSettingsFileSize = qsizetype(1024) * 1024;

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
};

// The line value of every field, in the order of the table.
constexpr char OwnLightsFromKey[] = "OwnLightsFrom";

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
    // Where a layout of a file's own lights came from, to name the file to the user; read only
    // while there is such a layout.
    if (settings.ownLayout)
        lines.push_back({OwnLightsFromKey, storedValue(settings.ownLayout->origin)});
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
        if (notTaken)
            *notTaken << QStringLiteral("the layout of its own lights, %1, cannot be read (%2); using the fields' layout")
                             .arg(QDir::toNativeSeparators(path), file.reason);
        return nullptr;
    }
    auto layout = std::make_shared<ConfigFile>(ConfigFile::read(file.data));
    if (layout->blocksOf(ConfigSection::Light).empty()) {
        if (notTaken)
            *notTaken << QStringLiteral("the layout of its own lights, %1, holds no [light]; using the fields' layout")
                             .arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    return layout;
}

} // namespace

Expected<Settings> readSettingsFile(const QString &path, WindowSettings *window, QStringList *notTaken)
{
    const FileContent file = readFileUpTo(path, MaxSettingsFileSize);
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
    if (const std::shared_ptr<ConfigFile> layout = readOwnLayout(path, notTaken)) {
        // Which file its lights came from is read only when there are such lights.
        CSimpleIniA ini;
        configure(ini);
        load(ini, file.data);
        layout->origin = unquoted(ini.GetValue(SettingsSection, OwnLightsFromKey, ""));
        settings.ownLayout = layout;
    }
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
    for (const KeyLine &line : values)
        ini.SetValue(section, line.key, line.value.constData());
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
                if (!written[size_t(index)]) {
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
        if (!written[i])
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
    const std::vector<KeyLine> values = keyLines(settings);
    QByteArray text = renderLineByLine(existing, SettingsSection, values);
    if (!existing.isEmpty() && parseSettings(text) != parseSettings(renderLineByLine({}, SettingsSection, values)))
        text = renderWithSimpleIni(existing, SettingsSection, values);
    if (!window)
        return text;
    const std::vector<KeyLine> windowValues = keyLines(*window);
    QByteArray withWindow = renderLineByLine(text, WindowSection, windowValues);
    if (parseWindowSettings(withWindow) != *window || parseSettings(withWindow) != parseSettings(text))
        withWindow = renderWithSimpleIni(text, WindowSection, windowValues);
    return withWindow;
}

MaybeFailure saveSettings(const QString &path, const Settings &settings, const std::optional<WindowSettings> &window)
{
    // A settings "file" that is a device (a link to /dev/null, say) is written into as it is; there
    // is nothing in it to keep.
    const FileContent existing = isSpecialFile(path) ? FileContent() : readFileUpTo(path, MaxSettingsFileSize);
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
    if (text.size() > MaxSettingsFileSize)
        return Failure{QCoreApplication::translate("Tessaro::SettingsStore", "Cannot save the settings: %1 would be larger than 1 MiB, which Tessaro does "
                                      "not read back; its other sections take too much room")
                           .arg(QDir::toNativeSeparators(path))};
    const QString layoutPath = ownLayoutPath(path);
    if (settings.ownLayout) {
        if (MaybeFailure failed = writeFileSafely(layoutPath, settings.ownLayout->text(), true))
            return failed;
    } else if (!isSpecialFile(layoutPath)) {
        ::unlink(nativePath(layoutPath).constData());
    }
    return writeFileSafely(path, text, true);
}

void removeSettingsFile(const QString &path)
{
    ::unlink(nativePath(path).constData());
    if (!isSpecialFile(ownLayoutPath(path)))
        ::unlink(nativePath(ownLayoutPath(path)).constData());
}

} // namespace Tessaro
