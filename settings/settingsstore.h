#pragma once

#include "expected.h"
#include "settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tessaro {

inline constexpr char SettingsSection[] = "LEDsettings";
// The window's own choices have a section of their own, so that the layout's keys stay as the
// files people have hold them.
inline constexpr char WindowSection[] = "Window";

// What a user knows of the set, as typed: the picture's diagonal and the stand's width with their
// units (a bare number: inches, and cm), the aspect ratio and the LEDs per metre of the reel.
struct TvInputs
{
    QString diagonal = QStringLiteral("55 in");
    QString aspect = QStringLiteral("16:9");
    QString density = QStringLiteral("60");
    QString stand = QStringLiteral("0 cm");

    friend bool operator==(const TvInputs &, const TvInputs &) = default;
};

struct WindowSettings
{
    bool ledNumbers = false;  // the LED numbers in the preview
    QString stripTestAddress; // where the strip test finds the daemon; empty: the daemon's own
    TvInputs tv;              // what was last typed for LED counts from the TV's size
    QString picture;          // the picture shown in the preview: a test picture's name or a file
    QString runningConfig;    // the configuration file the daemon is taken to run
    QString writtenConfig;    // a file written since, until the daemon is known to run it
    QString captureClient = QStringLiteral("desktop"); // who grabs the picture on the TV, as the menu offers it
    QString clientGamma;      // and its gamma; empty for the client's own

    friend bool operator==(const WindowSettings &, const WindowSettings &) = default;
};

// The user's home folder: $HOME, or the user database's entry when HOME is unset.
QString homeFolder();

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// <home>/.config, with a trailing "/".
QString configFolder();

// Where the window and the command-line tool keep their settings: <config folder>tessaro.cfg.
QString settingsFilePath();

// Where a layout of a file's own lights is kept beside a settings file: the settings file's name
// with ".lights.conf" for its ".cfg" (tessaro.lights.conf). It is a Vantorix configuration as
// the file was imported (its devices, colours and comments too), so that tessaro-cli and the
// daemon read it as any other; while it is there, it is the layout, and the fields only describe
// the nearest one they can draw.
QString ownLayoutPath(const QString &settingsPath);

// The record stored in an ini text, each key with the reader and default of its row. Keys and
// the section are found without regard to case; missing ones give the first-run values. A value
// that cannot be taken as it stands keeps the first-run value (or is held at a bound); notTaken,
// if given, gets a line for each such value: `LEDs_Top "7x3" is not a whole number; using 16`.
Settings parseSettings(const QByteArray &iniText, QStringList *notTaken = nullptr);

// The window's choices in an ini text; missing ones are the defaults.
WindowSettings parseWindowSettings(const QByteArray &iniText);

// Reads the settings file. A file that does not exist gives the first-run values; one that exists
// but cannot be read, or is larger than 1 MiB, is a failure, so that nobody mistakes it for the
// defaults. The window's choices come with it where asked for; they stay as they are unless the
// file was read.
Expected<Settings> readSettingsFile(const QString &path, WindowSettings *window = nullptr,
                                    QStringList *notTaken = nullptr);

// The ini text with every key of the record written into existing, keeping every other section
// and key where it stands. The separator stored is the one in force.
// With window settings, their section is written the same way.
QByteArray renderSettings(const QByteArray &existing, const Settings &settings,
                          const std::optional<WindowSettings> &window = std::nullopt);

// Stores the record in one atomic write, creating the configuration folder when it is missing;
// its own layout is written first (or removed when the fields make the layout), so that a save
// that fails part-way leaves the layout the last good settings had or the new one, never none.
// Values are written as single lines that read back unchanged. An existing file that cannot be
// read, or is too large to be a settings file, is left alone.
MaybeFailure saveSettings(const QString &path, const Settings &settings,
                          const std::optional<WindowSettings> &window = std::nullopt);

// Why a file is no settings file to write settings into, in words: it holds the sections of a
// Vantorix configuration, it is not text, or it is text without a section; empty when it is a
// settings file, is empty, or is not there yet.
QString whyNotASettingsFile(const QString &path);

// Deletes the settings file and its own layout; whether that worked does not matter to the reset.
void removeSettingsFile(const QString &path);

} // namespace Tessaro
