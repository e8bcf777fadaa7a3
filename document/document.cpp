#include "document.h"

#include "configfile.h"
#include "configimport.h"
#include "configtext.h"
#include "daemonclient.h"
#include "devicetypes.h"
#include "fileio.h"
#include "ledcount.h"
#include "lightedits.h"
#include "normalised.h"
#include "pictureontv.h"
#include "runningconfiguration.h"
#include "simulation.h"
#include "striplights.h"
#include "striptest.h"
#include "tvlayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace Tessaro {

namespace {

// Long enough to fold the keystrokes of a word into one check, short enough to feel immediate.
constexpr int CheckAfterTypingMilliseconds = 60;
// The settings file follows the window within a second, so that tessaro-cli sees what the
// window shows; the edits of a burst of typing are stored once.
constexpr int SaveAfterChangeMilliseconds = 500;

constexpr unsigned char EverythingAffected = AffectsCounts | AffectsPrefix | AffectsDirection | AffectsPreview;

// What the nearest layout of the fields changes of a file's lights, so that the user knows what
// it gives up: regions (by how much, the first named) and names; empty when neither.
QString differenceWords(const ImportedConfiguration &nearest)
{
    QStringList parts;
    if (nearest.lightsDiffering > 0)
        parts << Document::tr("%1 show another region, by up to %2 % of the picture (%3)")
                     .arg(nearest.lightsDiffering)
                     .arg(QString::number(nearest.largestDifference, 'f', 1),
                          nearest.differingLights.join(QStringLiteral(", "))
                              + (nearest.lightsDiffering > nearest.differingLights.size() ? QStringLiteral(", …")
                                                                                          : QString()));
    if (nearest.namesDiffering > 0)
        parts << Document::tr("%1 show the same region under another name").arg(nearest.namesDiffering);
    if (nearest.extraLights > 0)
        parts << Document::tr("the fields add %1 lights on channels the file leaves dark").arg(nearest.extraLights);
    return parts.join(Document::tr("; "));
}

} // namespace

Document::Document(const QString &settingsPath, QObject *parent)
    : QObject(parent), m_settingsPath(settingsPath), m_checkTimer(new QTimer(this)), m_saveTimer(new QTimer(this)),
      m_picture(new PictureOnTv(this)), m_running(new RunningConfiguration(this)), m_daemon(new DaemonClient(this)),
      m_stripTest(new StripTest(m_daemon, this))
{
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(CheckAfterTypingMilliseconds);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveAfterChangeMilliseconds);
    connect(m_checkTimer, &QTimer::timeout, this, &Document::check);
    connect(m_saveTimer, &QTimer::timeout, this, [this] {
        // While the window is open a failing save is told once, not at every keystroke; closing
        // tells it again, as that is the last chance to keep the settings.
        const MaybeFailure failure = saveSettings(m_settingsPath, m_settings, m_window);
        if (failure && !m_saveFailing)
            Q_EMIT failed(failure->message);
        m_saveFailing = bool(failure);
    });

    m_firstRun = !QFileInfo::exists(m_settingsPath);
    // One read of the file: the window's own choices come with the record.
    const auto stored = readSettingsFile(m_settingsPath, &m_window);
    if (!stored)
        m_readFailure = stored.error();
    m_settings = normalised(withStripLightsInForce(stored ? *stored : Settings()));
    applyClient();
    if (!m_window.picture.isEmpty()) {
        m_picture->show(m_window.picture, pictureNamed(m_window.picture, nullptr)); // gone since: none
        if (m_picture->isShown() && !TestPictureNames.contains(m_window.picture))
            m_pictureFile = m_window.picture;
    }
    m_running->setFiles(m_window.runningConfig, m_window.writtenConfig);
    // From now on a file the daemon is taken to run is remembered; the stored ones were just read.
    connect(m_running, &RunningConfiguration::filesChanged, this, [this](const QString &running, const QString &written) {
        m_window.runningConfig = running;
        m_window.writtenConfig = written;
        storeSoon();
    });
    followPicture();
    check();
}

Document::~Document() = default;

std::shared_ptr<const ConfigFile> Document::lights() const
{
    if (!m_lights) {
        if (m_settings.ownLayout) {
            // With the device and colour fields, as Create Config writes it: a device renamed in its
            // field is renamed here, in Devices… and in the colour lines too.
            m_lights = std::make_shared<const ConfigFile>(withFields(*m_settings.ownLayout, m_settings));
        } else {
            const auto text = configText();
            m_lights = std::make_shared<const ConfigFile>(ConfigFile::read(text ? *text : QByteArray()));
        }
    }
    return m_lights;
}

void Document::setWindowSettings(const WindowSettings &window)
{
    if (window == m_window)
        return;
    m_window = window;
    storeSoon();
}

// The record shown everywhere: the history's next step starts from it.
void Document::show(const Settings &settings, Origin origin, unsigned char affects)
{
    m_settings = settings;
    m_lights.reset();
    m_strip.reset();
    if (origin != Origin::Read)
        storeSoon();
    if (affects & (AffectsPreview | AffectsDirection) || m_picture->isShown())
        followPicture(); // the colours and corrections change what the LEDs show too
    m_checkTimer->start();
    Q_EMIT changed(affects, origin);
}

void Document::record(const QString &what, const Settings &before, const QString &joinKey)
{
    m_history.record(what, before, m_settings, joinKey);
    Q_EMIT historyChanged();
}

void Document::typeInto(const Field &field, Settings changed)
{
    unsigned char affects = affectsOf(field);
    // A layout field typed into makes the fields the layout: a file's own lights give way.
    const bool dropsOwnLayout = shapesLayout(field) && changed.ownLayout;
    if (dropsOwnLayout) {
        changed.ownLayout.reset();
        changed.strip.reset();
        affects |= AffectsCounts | AffectsPreview;
    } else if (changed.strip && changed.deviceName != m_settings.deviceName) {
        // The device renamed in its field is renamed in the lights' colour lines: the segments follow.
        changed = withStripFollowingLights(std::move(changed));
    }
    // A ticked "Use Magic Word" keeps the prefix in step with the word and the counts; unticking
    // it leaves the last prefix in place.
    if ((affects & (AffectsCounts | AffectsPrefix)) && changed.useMagicWord)
        changed.prefix = calculatePrefix(changed.magicWord, ledTotal(changed));
    const Settings before = m_settings;
    show(changed, Origin::Typing, affects);
    if (changed.deviceType != before.deviceType) {
        QStringList cleared;
        const Settings tidy = withoutUnusedDeviceKeys(m_settings, &cleared);
        if (!cleared.isEmpty()) {
            // The typing and the keys it clears are one step.
            m_history.record(QString(), before, m_settings, QLatin1String(field.storedKey));
            change(tidy, tr("%1 uses no %2: cleared.").arg(changed.deviceType, cleared.join(QStringLiteral(", "))));
            return;
        }
    }
    // Typing is a step of its own, one for each field typed into in turn: undo takes back what
    // the field's own undo would, and whatever came before it stays a step further back. Giving
    // up a file's own lights is said, and undo brings them back.
    record(dropsOwnLayout ? tr("The fields make the layout.") : QString(), before, QLatin1String(field.storedKey));
    if (dropsOwnLayout)
        Q_EMIT noted(tr("The fields make the layout now, not the file's own lights. Ctrl+Z takes it back."));
}

void Document::change(const Settings &changed, const QString &what, const QString &joinKey)
{
    const Settings before = m_settings;
    // Segments the change keeps while its lights changed otherwise (a light dragged, a device
    // renamed, the lights given up) follow the lights; segments it brings are its own.
    const bool lightsMoved = changed.ownLayout != before.ownLayout || changed.deviceName != before.deviceName;
    const bool follow = changed.strip && changed.strip == before.strip && lightsMoved;
    show(normalised(follow ? withStripFollowingLights(changed) : changed), Origin::Whole, EverythingAffected);
    record(what, before, joinKey);
}

void Document::editStrip(const StripDescription &strip, const QString &what, const QString &joinKey)
{
    Settings changed = m_settings;
    changed.ownLayout = std::make_shared<const ConfigFile>(withStripLights(*lights(), strip));
    changed.strip = std::make_shared<const StripDescription>(strip);
    change(changed, what, joinKey);
}

std::shared_ptr<const StripDescription> Document::stripInForce() const
{
    if (m_settings.strip)
        return m_settings.strip;
    if (!m_strip)
        m_strip = describedAsStrip(*lights());
    return m_strip;
}

void Document::editLights(std::shared_ptr<const ConfigFile> lights, const QString &what, const QString &joinKey)
{
    Settings changed = m_settings;
    changed.ownLayout = std::move(lights);
    change(changed, what, joinKey);
}

void Document::takeShown(const Settings &shown)
{
    if (shown == m_settings)
        return;
    m_settings = shown;
    m_lights.reset();
    m_strip.reset();
    m_checkTimer->start();
}

void Document::resetToDefaults()
{
    const Settings before = m_settings;
    removeSettingsFile(m_settingsPath);
    const auto stored = readSettingsFile(m_settingsPath);
    if (!stored)
        Q_EMIT failed(stored.error());
    show(normalised(withStripLightsInForce(stored ? *stored : Settings())), Origin::Read, EverythingAffected);
    m_saveTimer->stop(); // the first-run values need no file until the next edit
    record(tr("All fields are back to default."), before);
}

bool Document::undo()
{
    return showStep(m_history.undo());
}

bool Document::redo()
{
    return showStep(m_history.redo());
}

// The record on the other side of a step of the history, if there is one that way.
bool Document::showStep(const std::optional<Settings> &settings)
{
    if (!settings)
        return false;
    show(*settings, Origin::Whole, EverythingAffected);
    Q_EMIT historyChanged();
    return true;
}

QString Document::historyText() const
{
    const QString undoWhat = m_history.undoText();
    const QString redoWhat = m_history.redoText();
    QString text = !undoWhat.isEmpty() ? undoWhat : !redoWhat.isEmpty() ? tr("Undone: %1").arg(redoWhat) : QString();
    if (!text.isEmpty() && m_history.droppedOldest())
        text += QLatin1Char(' ') + tr("(The oldest steps are let go: the history keeps %1 MB.)")
                                      .arg(ChangeHistory::DefaultBudget / (qsizetype(1024) * 1024));
    return text;
}

QString Document::describeWithFields()
{
    const std::shared_ptr<const ConfigFile> own = m_settings.ownLayout;
    if (!own)
        return QString();
    Settings changed = m_settings;
    changed.ownLayout.reset();
    QString differences;
    if (const auto nearest = importConfiguration(own->text())) {
        for (const Field &field : settingsFields()) {
            if (shapesLayout(field))
                std::visit([&](auto member) { changed.*member = nearest->settings.*member; }, field.member);
        }
        differences = differenceWords(*nearest);
    }
    change(changed, tr("The fields describe the layout."));
    return differences;
}

Expected<Document::OpenReport> Document::open(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const FileContent content = readFileUpTo(path, MostConfigurationBytes);
    if (content.state != FileContent::State::Read)
        return Failure{content.state == FileContent::State::TooLarge
                           ? tr("%1 is larger than 64 MiB: not a Vantorix configuration.").arg(shown)
                           : tr("Cannot read %1: %2").arg(shown, content.reason)};
    const auto imported = importConfiguration(content.data, QFileInfo(path).absoluteFilePath());
    if (!imported)
        return Failure{QStringLiteral("%1: %2").arg(shown, imported.error())};
    change(imported->settings, tr("Opened %1.").arg(QFileInfo(path).fileName()));
    OpenReport report;
    if (imported->layoutExact) {
        report.text = tr("The layout of its %1 lights is recovered exactly.").arg(imported->lights);
    } else {
        QString differences = differenceWords(*imported);
        if (differences.isEmpty())
            differences = tr("every light shows the same region under the same name, but the file's colour lines, "
                             "devices or colours are written otherwise");
        report.text = tr("Its %1 lights are kept as they are: the preview shows them, and Create Config writes them "
                         "with the device and colour fields. Of the nearest layout the fields can draw, %2. Typing "
                         "into a layout field makes the fields the layout.")
                          .arg(imported->lights)
                          .arg(differences);
        report.differingRegions = imported->differingRegions;
        if (!report.differingRegions.empty())
            report.text += u' '
                         + tr("The preview outlines them, dashed in magenta, until the next edit: the file's regions that "
                              "the fields' layout would move.");
    }
    if (!imported->strips.isEmpty())
        report.text += tr("\n\nIts lights as strips: %1.").arg(imported->strips);
    if (imported->settings.strip)
        report.text += QLatin1Char(' ') + tr("They are kept as these segments: Edit Strip… changes them as strips.");
    if (!imported->recovered.isEmpty()) // a file of lights alone gives no device or colour back
        report.text += tr("\n\nRecovered: %1.").arg(imported->recovered.join(tr("; ")));
    if (!imported->notKept.isEmpty())
        report.text += tr("\n\nNot kept: %1.").arg(imported->notKept.join(tr("; ")));
    report.text += tr("\n\nCtrl+Z takes it all back.");
    return report;
}

bool Document::setDaemonKey(QByteArrayView key, const QString &value)
{
    const QString shown = value.trimmed();
    const QString word = QString::fromUtf8(key);
    const QString what = shown.isEmpty() ? tr("Removed the daemon's %1").arg(word) : tr("The daemon's %1 %2").arg(word, shown);
    if (!m_settings.ownLayout) {
        Settings changed = m_settings;
        if (!setGlobalKey(changed, key, value))
            return false;
        change(changed, what);
        return true;
    }
    const auto edited = withGlobalKey(*lights(), key, value);
    if (!edited)
        return false;
    editLights(std::make_shared<const ConfigFile>(*edited), what);
    return true;
}

Expected<QByteArray> Document::configText() const
{
    return buildConfigText(m_settings, QDateTime::currentDateTime());
}

const CheckResult &Document::checkResult()
{
    if (m_checkTimer->isActive()) {
        m_checkTimer->stop();
        check();
    }
    return m_checked;
}

const QHash<QString, LightProblems> &Document::lightProblems()
{
    checkResult();
    return m_lightProblems;
}

// Every change is judged by the daemon's rules, on the very text Create Config would write.
void Document::check()
{
    m_lightProblems.clear();
    const auto text = configText();
    if (!text) {
        m_checked = CheckResult();
        m_textFailure = text.error();
        Q_EMIT checked();
        return;
    }
    m_textFailure.clear();
    m_checked = checkConfiguration(*text);
    for (const Finding &finding : m_checked.findings) {
        if (finding.section != "light" || finding.block.isEmpty())
            continue;
        LightProblems &problemsOfLight = m_lightProblems[QString::fromUtf8(finding.block)];
        problemsOfLight.error |= finding.severity == Finding::Severity::Error;
        problemsOfLight.messages << finding.message();
    }
    Q_EMIT checked();
}

bool Document::storePending() const
{
    return m_saveTimer->isActive();
}

MaybeFailure Document::storeNow()
{
    m_saveTimer->stop();
    return saveSettings(m_settingsPath, m_settings, m_window);
}

void Document::storeSoon()
{
    m_saveTimer->start();
}

// What the LEDs show of the picture follows the layout and the calibration.
void Document::followPicture()
{
    m_picture->followSettings(m_settings);
}

QImage Document::pictureNamed(const QString &name, QString *failure)
{
    if (TestPictureNames.contains(name))
        return testPicture(name);
    const auto picture = readPicture(name, QDir::toNativeSeparators(name));
    if (!picture && failure) {
        *failure = picture.error() + u'.';
        (*failure)[0] = (*failure)[0].toUpper();
    }
    return picture ? *picture : QImage();
}

bool Document::showPicture(const QString &name, bool quiet)
{
    QString failure;
    const QImage picture = name.isEmpty() ? QImage() : pictureNamed(name, &failure);
    if (!name.isEmpty() && picture.isNull()) {
        if (!quiet)
            Q_EMIT failed(failure);
        return false;
    }
    m_window.picture = name;
    if (!name.isEmpty() && !TestPictureNames.contains(name))
        m_pictureFile = name;
    m_picture->show(name, picture);
    storeSoon();
    Q_EMIT pictureChosen();
    return true;
}

void Document::stepPicture(int delta)
{
    QStringList names = TestPictureNames;
    if (!m_pictureFile.isEmpty())
        names.prepend(m_pictureFile);
    const qsizetype shown = names.indexOf(m_window.picture);
    if (shown < 0)
        showPicture(names.front());
    else if (delta != 0)
        showPicture(names[(shown + delta + names.size()) % names.size()]);
}

void Document::setClient(const QString &choice, const QString &gamma)
{
    m_window.captureClient = choice;
    m_window.clientGamma = gamma;
    applyClient();
    storeSoon();
    Q_EMIT pictureChosen();
}

// The capture client the window's choice names: the picture is grabbed as it grabs it.
void Document::applyClient()
{
    m_picture->setClient(chosenClient(m_window.captureClient, m_window.clientGamma));
}

} // namespace Tessaro
