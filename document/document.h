#pragma once

#include "changehistory.h"
#include "configcheck.h"
#include "expected.h"
#include "settings.h"
#include "settingsstore.h"
#include "stripdescription.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Tessaro {

class ConfigFile;
class DaemonClient;
class PictureOnTv;
class RunningConfiguration;
class StripTest;

// What the daemon would say of one light: whether the worst of it is an error, and the words.
struct LightProblems
{
    bool error = false;
    QStringList messages;
};

// Everything the window shows and edits, in one place: the settings record with the window's own
// choices, the lights the layout gives (whatever made them), the change history with undo and
// redo, the last check by the daemon's rules, the picture on the TV and who grabs it, which file
// the daemon runs, the session with the daemon, and storing all of it in the settings file soon
// after a change. The window's parts show it and hand their edits to it; none keeps a record of
// its own. Qt Core and the picture classes only: no widget.
class Document : public QObject
{
    Q_OBJECT

public:
    // How a change came: typing into a field (its control shows the new value already), a change
    // of the whole record (open, undo, a light dragged …), or the record read from the file (the
    // start, a reset), which is no edit.
    enum class Origin : unsigned char { Typing, Whole, Read };

    // Reads the settings file; a file that exists but cannot be read is told by failed() once the
    // window listens (see readFailure()), and the first-run values stand in for it.
    explicit Document(const QString &settingsPath, QObject *parent = nullptr);
    ~Document() override;

    QString settingsPath() const { return m_settingsPath; }
    // Why the settings file could not be read at the start; empty when it could (or was not there).
    QString readFailure() const { return m_readFailure; }
    // No settings file at the start: the window says where to begin.
    bool isFirstRun() const { return m_firstRun; }

    const Settings &settings() const { return m_settings; }
    // The lights the layout gives, as the configuration writes them: a file's own with the device
    // and colour fields applied, or those the fields make; worked out once per change.
    std::shared_ptr<const ConfigFile> lights() const;
    const WindowSettings &windowSettings() const { return m_window; }
    // The window's own choices (the picture, the TV's size, the strip test's address …), stored
    // soon; no step of the history.
    void setWindowSettings(const WindowSettings &window);

    // The user typed into a field: changed is the record with the field's new value. Each field
    // typed into in turn is a step of its own; a field that shapes the layout makes the fields the
    // layout (a file's own lights given up, which undo brings back); a ticked magic word keeps the
    // prefix in step; a new device type clears the keys it does not use, in a step of its own.
    void typeInto(const Field &field, Settings changed);
    // A change of the whole record as one step named what (empty: not announced); a change with
    // the same non-empty joinKey as the last step, right on top of it, extends that step.
    void change(const Settings &changed, const QString &what, const QString &joinKey = {});
    // The lights edited (in the table, on the preview, in the devices): the layout's own now.
    void editLights(std::shared_ptr<const ConfigFile> lights, const QString &what, const QString &joinKey = {});
    // Where the daemon listens, its [global] interface or port as typed (blank: the daemon's own),
    // as one change: the fields write it, a file's own lights keep it in their [global]. False,
    // changing nothing, for a value the daemon cannot take (see setGlobalKey()).
    bool setDaemonKey(QByteArrayView key, const QString &value);
    // The layout edited as strips (Edit Strip…): its lights made from the segments, on the devices
    // and colours in force, as one step.
    void editStrip(const StripDescription &strip, const QString &what, const QString &joinKey = {});
    // The layout as strips: its segments, or the lights in force fitted as segments (the fields'
    // ring as its five); null for lights no segments describe.
    std::shared_ptr<const StripDescription> stripInForce() const;
    // The record as the controls could show it (a choice they do not offer reads as theirs): no
    // step, no edit.
    void takeShown(const Settings &shown);
    // ALL fields to Default: the settings file goes and the first-run values show, a step that
    // undo takes back; nothing is stored until the next edit.
    void resetToDefaults();
    bool undo();
    bool redo();
    const ChangeHistory &history() const { return m_history; }
    // What the change notice says: the step undo takes back, or the one redo does again.
    QString historyText() const;
    // Describe with the Fields: the nearest layout the fields draw in place of a file's own
    // lights, as one step; what it changes of the file's lights, in words (empty when nothing).
    QString describeWithFields();
    // Open Configuration…: a configuration file's settings as one step, which undo takes back.
    struct OpenReport
    {
        QString text; // what was recovered, kept and given up, in words
        std::vector<std::array<double, 4>> differingRegions; // of the lights the fields show otherwise
    };
    Expected<OpenReport> open(const QString &path);

    // The configuration text of the record, as Create Config writes it.
    Expected<QByteArray> configText() const;
    // The last check by the daemon's rules, of the very text Create Config would write; a check
    // still waiting for the typing to pause is made now. Without a text, textFailure() says why.
    const CheckResult &checkResult();
    QString textFailure() const { return m_textFailure; }
    // The last check's findings, by light name.
    const QHash<QString, LightProblems> &lightProblems();

    // Storing: soon after every change, and at once when asked (closing).
    bool storePending() const;
    MaybeFailure storeNow();

    // The picture on the TV, its client, and the pictures the strip's Picture mode goes through.
    PictureOnTv *picture() const { return m_picture; }
    // Shows a picture by its name ("" none, a test picture's name, else a file); false, said with
    // failed() unless quiet, when the file cannot be read.
    bool showPicture(const QString &name, bool quiet = false);
    // The next (1) or previous (-1) picture of the last file shown and the test pictures, or the
    // first (0) when none is shown.
    void stepPicture(int delta);
    void setClient(const QString &choice, const QString &gamma);

    RunningConfiguration *running() const { return m_running; }
    // The session with the daemon, which the strip test and Find My Strip share.
    DaemonClient *daemon() const { return m_daemon; }
    StripTest *stripTest() const { return m_stripTest; }

Q_SIGNALS:
    // The record changed; affects: what else changes with it (Affects flags).
    void changed(unsigned char affects, Tessaro::Document::Origin origin);
    // The steps undo and redo go through changed.
    void historyChanged();
    // A check was made: checkResult() and lightProblems() hold it.
    void checked();
    // Something to tell the user about a change, in the problems indicator's words (a %1 in text
    // is file, shown as a link).
    void noted(const QString &text, const QString &file = {});
    // Something failed that the user must hear of: a store (once until one works again), a
    // picture that cannot be read.
    void failed(const QString &message);
    // Another picture, or client: the preview marks the choice.
    void pictureChosen();

private:
    void show(const Settings &settings, Origin origin, unsigned char affects);
    void record(const QString &what, const Settings &before, const QString &joinKey = {});
    bool showStep(const std::optional<Settings> &settings);
    void check();
    void storeSoon();
    void followPicture();
    void applyClient();
    static QImage pictureNamed(const QString &name, QString *failure);

    QString m_settingsPath;
    QString m_readFailure;
    bool m_firstRun = false;
    Settings m_settings;
    WindowSettings m_window;
    ChangeHistory m_history;
    mutable std::shared_ptr<const ConfigFile> m_lights; // of the fields, once asked for
    mutable std::shared_ptr<const StripDescription> m_strip; // the lights fitted, once asked for
    QTimer *m_checkTimer;
    QTimer *m_saveTimer;
    bool m_saveFailing = false;
    CheckResult m_checked;
    QString m_textFailure;
    QHash<QString, LightProblems> m_lightProblems;
    PictureOnTv *m_picture;
    QString m_pictureFile; // the last picture file shown, for the Picture mode
    RunningConfiguration *m_running;
    DaemonClient *m_daemon;
    StripTest *m_stripTest;
};

} // namespace Tessaro
