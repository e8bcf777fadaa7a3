#include "settingsstore.h"

#include "atomicfile.h"
#include "decimal.h"

// Keys and values are UTF-8 bytes that need no conversion; names match without regard to case.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <variant>

namespace Tessaro {

namespace {

using Member = std::variant<QString Settings::*, int Settings::*, bool Settings::*>;

struct StoredKey
{
    const char *key;
    Member member;
};

// Every stored key in the order it is read and written. The separator pair follows as the 37th
// key, DecimalSeparator, which has a form of its own.
const StoredKey StoredKeys[] = {
    {"Clockwise", &Settings::rbClockwise},
    {"LEDDepth_Columns", &Settings::LEDBlockDepthColumns},
    {"LEDDepth_Rows", &Settings::LEDBlockDepthRows},
    {"LEDs_Top", &Settings::NrOfLEDsTop},
    {"LEDs_Left", &Settings::NrOfLEDsLeft},
    {"LEDs_Right", &Settings::NrOfLEDsRight},
    {"LEDs_BottomLeft", &Settings::NrOfLEDsBottomLeft},
    {"LEDs_BottomCenter", &Settings::NrOfLEDsBottomPadding},
    {"LEDs_BottomRight", &Settings::NrOfLEDsBottomRight},
    {"Corner_Columns", &Settings::CornerPaddingColumns},
    {"Corner_Rows", &Settings::CornerPaddingRows},
    {"Margin_Left", &Settings::BorderMarginLeftRight},
    {"Margin_Right", &Settings::BorderMargingTopBottom},
    {"Name", &Settings::DeviceName},
    {"EnableDebugging", &Settings::EnableDebugging},
    {"OutputDevice", &Settings::OutputDevice},
    {"DeviceType", &Settings::OutputDeviceType},
    {"Baudrate", &Settings::OutputDeviceBaudrate},
    {"ThreadPriority", &Settings::Threadpriority},
    {"Prefix", &Settings::Prefix},
    {"MagicWord", &Settings::edMagicWord},
    {"UseMagicWord", &Settings::UseMagicWord},
    {"Interval", &Settings::Interval},
    {"OpenDelay", &Settings::OpenDelay},
    {"Red", &Settings::defineRed},
    {"RedGamma", &Settings::RedGamma},
    {"RedAdjust", &Settings::RedAdjust},
    {"RedBlack", &Settings::RedBlacklevel},
    {"Blue", &Settings::defineBlue},
    {"BlueGamma", &Settings::BlueGamma},
    {"BlueAdjust", &Settings::BlueAdjust},
    {"BlueBlack", &Settings::BlueBlacklevel},
    {"Green", &Settings::defineGreen},
    {"GreenGamma", &Settings::GreenGamma},
    {"GreenAdjust", &Settings::GreenAdjust},
    {"GreenBlack", &Settings::GreenBlacklevel},
};
constexpr char DecimalSeparatorKey[] = "DecimalSeparator";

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

std::optional<long long> wholeNumber(const QString &text)
{
    bool ok = false;
    const long long number = text.toLongLong(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QString configFolder()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("HOME");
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
    for (const StoredKey &row : StoredKeys) {
        const char *raw = ini.GetValue(SettingsSection, row.key, nullptr);
        if (!raw)
            continue;
        const QString value = unquoted(raw);
        std::visit(
            [&](auto member) {
                using Field = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Field, QString>) {
                    settings.*member = value;
                } else if constexpr (std::is_same_v<Field, int>) {
                    if (const auto number = wholeNumber(value))
                        settings.*member = clampSpin(*number);
                } else {
                    if (const auto number = wholeNumber(value))
                        settings.*member = *number != 0;
                }
            },
            row.member);
    }

    const char *raw = ini.GetValue(SettingsSection, DecimalSeparatorKey, nullptr);
    const QString separator = raw ? unquoted(raw) : QString(PeriodSeparator);
    settings.cbUsePeriod = separator == PeriodSeparator;
    settings.cbUseComma = separator == CommaSeparator;
    return settings;
}

Expected<Settings> readSettingsFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Settings{};
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QStringLiteral("Cannot read the settings file %1: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString())};
    return parseSettings(file.readAll());
}

QByteArray renderSettings(const QByteArray &existing, const Settings &settings, QChar separator)
{
    CSimpleIniA ini;
    configure(ini);
    load(ini, existing);

    for (const StoredKey &row : StoredKeys) {
        const QByteArray value = std::visit(
            [&](auto member) -> QByteArray {
                using Field = std::remove_cvref_t<decltype(settings.*member)>;
                if constexpr (std::is_same_v<Field, QString>)
                    return (settings.*member).toUtf8();
                else if constexpr (std::is_same_v<Field, int>)
                    return QByteArray::number(settings.*member);
                else
                    return settings.*member ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
            },
            row.member);
        ini.SetValue(SettingsSection, row.key, value.constData());
    }
    // The separator in force is stored, so that a start after an unknown stored separator does
    // not silently switch the user to the comma.
    const QChar stored = settings.cbUsePeriod ? PeriodSeparator : settings.cbUseComma ? CommaSeparator : separator;
    ini.SetValue(SettingsSection, DecimalSeparatorKey, QString(stored).toUtf8().constData());

    std::string text;
    ini.Save(text);
    return QByteArray::fromStdString(text);
}

Status saveSettings(const QString &path, const Settings &settings, QChar separator)
{
    QByteArray existing;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return Failure{QStringLiteral("Cannot save %1: the existing file cannot be read (%2)")
                               .arg(QDir::toNativeSeparators(path), file.errorString())};
        existing = file.readAll();
    }
    return writeFileAtomically(path, renderSettings(existing, settings, separator), true);
}

void removeSettingsFile(const QString &path)
{
    QFile::remove(path);
}

} // namespace Tessaro
