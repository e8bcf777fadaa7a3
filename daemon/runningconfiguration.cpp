/*
 * Keeps track of which configuration file the daemon is taken to run and derives the calibration
 * from it. Changes of path and starts of session end in check(), which reads the running file if
 * needed and lets judged() compare its lights with the daemon's. Only a match yields the file's
 * calibration; otherwise the default one stands. The file is read only while a session's lights
 * are held, so those must be stored before check() runs. A file written later waits beside the
 * running one until confirmRestart() moves it over, called from outside or by a session that finds
 * its lights.
 */
#include "runningconfiguration.h"

#include "configfile.h"
#include "fileio.h"
#include "striptest.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace Tessaro {

namespace {

// For readRunningFile(), which is no member; the context is the class's own, so all its texts are
// translated together.
QString tr(const char *text)
{
    return QCoreApplication::translate("Tessaro::RunningConfiguration", text);
}

// A configuration's colours and lights, or why there are none.
std::optional<SimulationSetup> readRunningFile(const QString &path, QString *problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A pipe or a device would block on a read that may never end.
    if (isSpecialFile(path)) {
        *problem = tr("%1 is not a regular file").arg(shown);
        return std::nullopt;
    }
    const FileContent content = readFileUpTo(path, MostConfigurationBytes);
    // A file without lights counts as a problem, since an empty setup would compare equal to a
    // daemon that runs none.
    if (content.state == FileContent::State::Read) {
        if (const ConfigFile file = ConfigFile::read(content.data);
            !file.blocksOf(ConfigSection::Light).empty())
            return simulationSetup(file);
        *problem = tr("%1 holds no lights").arg(shown);
    } else if (content.state == FileContent::State::Missing) {
        *problem = tr("%1 is gone").arg(shown);
    } else {
        *problem = tr("cannot read %1").arg(shown);
    }
    return std::nullopt;
}

} // namespace

Comparison compareWithDaemon(const std::vector<DaemonLight> &daemon, const SimulationSetup &file)
{
    // Only name and scans are filled in, the parts compareLights() looks at; the rest of each row
    // keeps its defaults.
    std::vector<LedRow> rows;
    rows.reserve(file.lights.size());
    for (const SimulatedLight &light : file.lights) {
        LedRow &row = rows.emplace_back();
        row.name = light.name;
        std::copy(std::begin(light.hscan), std::end(light.hscan), std::begin(row.hscan));
        std::copy(std::begin(light.vscan), std::end(light.vscan), std::begin(row.vscan));
    }
    return compareLights(daemon, rows);
}

RunningConfiguration::RunningConfiguration(QObject *parent) : QObject(parent)
{
    check();
}

void RunningConfiguration::setFiles(const QString &running, const QString &written)
{
    // Compared before the paths are overwritten. Setting the same paths again still forgets what
    // was read and checks anew, but does not emit filesChanged().
    const bool filesDiffer = running != m_runningPath || written != m_writtenPath;
    // Must precede the next assignment: confirmRestart() passes m_writtenPath itself as running,
    // and the next line empties it.
    m_runningPath = running;
    m_writtenPath = written;
    // Read when a session needs it, not at every start.
    m_runningFile.reset();
    m_runningProblem.clear();
    m_runningRead = false;
    check();
    if (filesDiffer)
        Q_EMIT filesChanged(m_runningPath, m_writtenPath);
}

void RunningConfiguration::fileWritten(const QString &path)
{
    if (m_runningPath.isEmpty()) {
        setFiles(path, QString());
        return;
    }
    m_writtenPath = path;
    // A stop seen before this write says nothing about the new file, so only a later drop may
    // count as its restart.
    m_stoppedSinceWrite = false;
    Q_EMIT filesChanged(m_runningPath, m_writtenPath);
    Q_EMIT changed();
}

void RunningConfiguration::confirmRestart()
{
    m_stoppedSinceWrite = false;
    if (!m_writtenPath.isEmpty())
        setFiles(m_writtenPath, QString());
}

void RunningConfiguration::sessionStarted(const std::vector<DaemonLight> &lights)
{
    m_lights = lights;
    m_runningRead = false; // each session reads the running file as it is now
    check();
    adoptWrittenFileIfRunning();
}

void RunningConfiguration::sessionEnded(bool dropped)
{
    m_lights.reset();
    // A session closed in the ordinary way is no sign of a restart and leaves the flag alone.
    if (dropped && !m_writtenPath.isEmpty())
        m_stoppedSinceWrite = true;
}

// A file written since, whose lights the daemon now runs, after the daemon stopped or while the
// older file's lights it does not: the daemon was restarted with it.
void RunningConfiguration::adoptWrittenFileIfRunning()
{
    if (m_writtenPath.isEmpty())
        return;
    // If both files have the same lights, say because only colours changed, the lights cannot tell
    // them apart; then only a dropped connection decides, or the user.
    if (daemonRunsLightsOf(m_writtenPath) && (m_stoppedSinceWrite || !daemonRunsLightsOf(m_runningPath)))
        confirmRestart();
}

// Reads the file afresh and leaves the members untouched; false without a session or when the file
// cannot be used.
bool RunningConfiguration::daemonRunsLightsOf(const QString &path) const
{
    QString problem;
    const auto file = readRunningFile(path, &problem);
    return m_lights && file && compareWithDaemon(*m_lights, *file).same;
}

void RunningConfiguration::check()
{
    // Reset first, so that each early return of judged() leaves a calibration that corrects
    // nothing.
    m_calibration = RunningCalibration();
    if (!m_runningPath.isEmpty() && !m_runningRead && m_lights) {
        m_runningFile = readRunningFile(m_runningPath, &m_runningProblem);
        // Set after a failed read too: the problem is kept and the file is not tried again until a
        // new session or new paths.
        m_runningRead = true;
    }
    m_note = judged();
    Q_EMIT changed();
}

// The note of the running file as it stands; its calibration, once its lights are the daemon's.
QString RunningConfiguration::judged()
{
    const QString shown = QDir::toNativeSeparators(m_runningPath);
    const QString none = tr("the daemon is taken to correct nothing.");
    if (m_runningPath.isEmpty())
        return tr("No file known to run: ") + none +
               tr(" Choose the file the daemon runs, or write it with Create Config.");
    if (!m_lights)
        return tr("Taken to run: %1 (its lights are compared with the daemon's once connected).").arg(shown);
    if (!m_runningFile)
        return m_runningProblem + QStringLiteral(": ") + none;
    // The message is cut at its first colon, which drops the advice compareLights() appends: "the
    // daemon runs 50 lights, this layout has 60" remains.
    const Comparison comparison = compareWithDaemon(*m_lights, *m_runningFile);
    if (!comparison.same)
        return tr("%1 is not what the daemon runs (%2): ")
                   .arg(shown, comparison.message.section(u':', 0, 0)) +
               none;
    m_calibration = runningCalibration(*m_runningFile);
    QString note = tr("Taken to run: %1, whose lights are the daemon's.").arg(shown);
    if (!m_calibration.plainPrimaries)
        note += tr(" Its colours mix, so the strip comes only near the colours asked for.");
    return note;
}

} // namespace Tessaro
