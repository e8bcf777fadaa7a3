#include "settingsstore.h"

#include "fileio.h"
#include "decimal.h"

// Keys and values are UTF-8 bytes that need no conversion; names match without regard to case.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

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
constexpr qsizetype MaxSettingsFileSize = 1024 * 1024;

QString tooLargeMessage(const QString &path)
{
    return QStringLiteral("%1 is larger than 1 MiB: not a Tessaro settings file").arg(QDir::toNativeSeparators(path));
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

bool isBlankOrQuote(QChar c)
{
    return c == u' ' || c == u'"' || c == u'\'';
}

// A value as one line of the file. Reading trims blanks and takes off one pair of enclosing
// quotes, so a value that starts or ends with either is wrapped in one more pair of double quotes:
// it then reads back exactly as it was.
QByteArray storedValue(const QString &value)
{
    const QString line = singleLine(value);
    const QByteArray bytes = line.toUtf8();
    if (!line.isEmpty() && (isBlankOrQuote(line.front()) || isBlankOrQuote(line.back())))
        return '"' + bytes + '"';
    return bytes;
}

QByteArray withoutByteOrderMark(const QByteArray &line)
{
    return line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
}

// The name of the section a line opens, if it is a section header.
std::optional<QByteArray> sectionName(const QByteArray &line)
{
    const QByteArray text = withoutByteOrderMark(line).trimmed();
    const qsizetype close = text.indexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    return text.mid(1, close - 1).trimmed();
}

// The key a line sets, if it is a key line.
std::optional<QByteArray> keyOf(const QByteArray &line)
{
    const QByteArray text = withoutByteOrderMark(line).trimmed();
    const qsizetype equals = text.indexOf('=');
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#') || equals < 0)
        return std::nullopt;
    return text.left(equals).trimmed();
}

struct KeyLine
{
    const char *key;
    QByteArray value;
};

// The line value of every field, in the order of the table.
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

Settings parseSettings(const QByteArray &iniText)
{
    CSimpleIniA ini;
    configure(ini);
    load(ini, iniText);

    Settings settings;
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
                    if (const auto number = wholeNumber(value))
                        settings.*member = clampSpin(*number);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (const auto number = wholeNumber(value))
                        settings.*member = *number != 0;
                } else {
                    // An unknown separator leaves the period in force with neither button selected.
                    const bool known = value == PeriodSeparator || value == CommaSeparator;
                    settings.*member = known ? value.front() : PeriodSeparator;
                    settings.separatorSelected = known;
                }
            },
            field.member);
    }
    return settings;
}

Expected<Settings> readSettingsFile(const QString &path)
{
    const FileContent file = readFileUpTo(path, MaxSettingsFileSize);
    switch (file.state) {
    case FileContent::State::Missing:
        return Settings{};
    case FileContent::State::Unreadable:
        return Failure{QStringLiteral("Cannot read the settings file %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.reason)};
    case FileContent::State::TooLarge:
        return Failure{tooLargeMessage(path)};
    case FileContent::State::Read:
        break;
    }
    return parseSettings(file.data);
}

// The settings section is written into the existing text line by line: keys of the record are
// updated where they stand (keeping their spelling), the ones missing are added at the end of the
// section, and every other line, above all those of other programs' sections, is kept byte for
// byte. SimpleIni would rewrite those sections, merging their duplicate keys and dropping lines it
// does not understand.
QByteArray renderSettings(const QByteArray &existing, const Settings &settings)
{
    const std::vector<KeyLine> values = keyLines(settings);
    std::vector<bool> written(values.size(), false);
    auto indexOfKey = [&values](const QByteArray &key) -> qsizetype {
        for (size_t i = 0; i < values.size(); ++i) {
            if (key.compare(values[i].key, Qt::CaseInsensitive) == 0)
                return qsizetype(i);
        }
        return -1;
    };

    QByteArray text = existing;
    text.replace('\0', '\n'); // as the loader reads it
    const qsizetype firstBreak = text.indexOf('\n');
    const QByteArray lineEnd = firstBreak > 0 && text.at(firstBreak - 1) == '\r' ? "\r\n" : "\n";
    QByteArrayList lines = text.split('\n');
    if (text.isEmpty() || text.endsWith('\n'))
        lines.removeLast();

    QByteArray out;
    out.reserve(text.size() + 1024);
    enum { Elsewhere, FirstSection, LaterSection } where = Elsewhere;
    bool seenSection = false;
    qsizetype missingGoHere = -1;
    for (const QByteArray &line : lines) {
        const bool carriageReturn = line.endsWith('\r');
        const QByteArray body = carriageReturn ? line.chopped(1) : line;
        if (const auto name = sectionName(body)) {
            const bool ours = name->compare(SettingsSection, Qt::CaseInsensitive) == 0;
            where = !ours ? Elsewhere : seenSection ? LaterSection : FirstSection;
            seenSection = seenSection || ours;
            out.append(line).append('\n');
            if (where == FirstSection)
                missingGoHere = out.size();
            continue;
        }
        if (where != Elsewhere) {
            if (const auto key = keyOf(body)) {
                if (const qsizetype index = indexOfKey(*key); index >= 0) {
                    if (!written[size_t(index)]) {
                        written[size_t(index)] = true;
                        out.append(*key).append('=').append(values[size_t(index)].value);
                        out.append(carriageReturn ? "\r\n" : "\n");
                        if (where == FirstSection)
                            missingGoHere = out.size();
                    }
                    continue; // a repeated key goes: the value written above is the one that counts
                }
            }
        }
        out.append(line).append('\n');
        if (where == FirstSection && !body.trimmed().isEmpty())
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
        if (!out.isEmpty() && !out.endsWith("\n\n") && !out.endsWith("\r\n\r\n"))
            out.append(lineEnd);
        out.append('[').append(SettingsSection).append(']').append(lineEnd).append(missing);
    }
    return out;
}

MaybeFailure saveSettings(const QString &path, const Settings &settings)
{
    // A settings "file" that is a device (a link to /dev/null, say) is written into as it is; there
    // is nothing in it to keep.
    const FileContent existing = isSpecialFile(path) ? FileContent() : readFileUpTo(path, MaxSettingsFileSize);
    switch (existing.state) {
    case FileContent::State::Unreadable:
        return Failure{QStringLiteral("Cannot save %1: the existing file cannot be read (%2)")
                           .arg(QDir::toNativeSeparators(path), existing.reason)};
    case FileContent::State::TooLarge:
        return Failure{QStringLiteral("Cannot save the settings: %1").arg(tooLargeMessage(path))};
    case FileContent::State::Missing:
    case FileContent::State::Read:
        break;
    }
    return writeFileSafely(path, renderSettings(existing.data, settings), true);
}

void removeSettingsFile(const QString &path)
{
    ::unlink(nativePath(path).constData());
}

} // namespace Tessaro
