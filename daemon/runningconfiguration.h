#pragma once

#include "calibration.h"
#include "daemonclient.h"
#include "lightsetup.h"
#include "striptest.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace Tessaro {

// Which configuration file the daemon runs, as far as Tessaro can know it, and so the calibration
// the daemon applies to whatever a client sends. A file is taken to run once the daemon's lights
// are its lights; until then, or without one, the daemon is taken to correct nothing. A file
// written since the running one runs once the daemon is restarted with it: the user says so, or
// a session finds the daemon running its lights after the connection dropped (the daemon
// stopped), or while the older file's lights it does not.
//
// The strip test, the colour matching and tessaro-cli test share it, so that all three send the
// same values for a colour and say the same of the file.
class RunningConfiguration : public QObject
{
    Q_OBJECT

public:
    explicit RunningConfiguration(QObject *parent = nullptr);

    // The file taken to run and one written since (either may be empty).
    void setFiles(const QString &running, const QString &written);
    QString runningPath() const { return m_runningPath; }
    QString writtenPath() const { return m_writtenPath; }
    // Create Config wrote a file: the first is taken to run at once, a later one after a restart.
    // A file written over the running one's own path keeps the calibration read before: the
    // daemon still runs the old text until it is restarted.
    void fileWritten(const QString &path);
    // The daemon was restarted with the file written last.
    void confirmRestart();

    // A session began with the daemon running these lights: the running file is read as it is
    // now, and compared with them.
    void sessionStarted(const std::vector<DaemonLight> &lights);
    // The session ended; dropped: the daemon went away or refused, so that a restarted daemon
    // may well run the file written since.
    void sessionEnded(bool dropped);

    // What the daemon is taken to apply: a file's, once its lights are the daemon's; else nothing
    // is corrected.
    const RunningCalibration &calibration() const { return m_calibration; }
    // In words: which file is taken to run and what that means.
    QString note() const { return m_note; }

Q_SIGNALS:
    // The running or the written file changed, to be remembered.
    void filesChanged(const QString &running, const QString &written);
    // The calibration, the note or the file written since changed.
    void changed();

private:
    void check();
    QString judged();
    void adoptWrittenFileIfRunning();
    bool daemonRunsLightsOf(const QString &path) const;

    QString m_runningPath;
    QString m_writtenPath;
    std::optional<std::vector<DaemonLight>> m_lights; // the session's, while there is one
    std::optional<SimulationSetup> m_runningFile;     // its colours and lights, once read
    bool m_runningRead = false;                       // read since the path was set or the session began
    QString m_runningProblem;                         // why it could not be read
    RunningCalibration m_calibration;
    QString m_note;
    bool m_stoppedSinceWrite = false;
};

// Whether the daemon's lights are a configuration's, by name and region, in order.
Comparison compareWithDaemon(const std::vector<DaemonLight> &daemon, const SimulationSetup &file);

} // namespace Tessaro
