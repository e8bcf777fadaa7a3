#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "calibration.h"
#include "changehistory.h"
#include "colourmatchpanel.h"
#include "configcheck.h"
#include "configimport.h"
#include "configtext.h"
#include "daemonclient.h"
#include "daemonnumbers.h"
#include "deviceeditor.h"
#include "devicetypes.h"
#include "fieldbindings.h"
#include "fileio.h"
#include "findstripdialog.h"
#include "glowbackdrop.h"
#include "keyfilters.h"
#include "ledcount.h"
#include "lightedits.h"
#include "lighttable.h"
#include "normalised.h"
#include "pictures.h"
#include "pictureontv.h"
#include "previewwidget.h"
#include "runningconfiguration.h"
#include "problemsbutton.h"
#include "settingsform.h"
#include "simulation.h"
#include "striptest.h"
#include "striptestpanel.h"
#include "televisionarea.h"
#include "tvlayout.h"
#include "tvsizedialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tessaro {

namespace {

constexpr int HintMilliseconds = 15000;
// The desktop's Redo and both keys other desktops use, each once: a key bound twice does nothing.
// Worked out once: the event filter asks at every key pressed in a text field.
const QList<QKeySequence> &redoKeys()
{
    static const QList<QKeySequence> keys = [] {
        QList<QKeySequence> bound = QKeySequence::keyBindings(QKeySequence::Redo);
        for (const QKeySequence &other : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
            if (!bound.contains(other))
                bound << other;
        }
        return bound;
    }();
    return keys;
}

// Room left on the screen for the window system's frame and title bar.
constexpr int FrameAllowance = 24;
constexpr int MinimumWindowSide = 200;
const QString ProposedConfigFile = QStringLiteral("vantorix.conf");
const QString ProposedPicture = QStringLiteral("tessaro-preview.png");
// Long enough to fold the keystrokes of a word into one check, short enough to feel immediate.
constexpr int CheckAfterTypingMilliseconds = 60;
// The settings file follows the window within a second, so that tessaro-cli sees what the
// window shows; the edits of a burst of typing are stored once.
constexpr int SaveAfterChangeMilliseconds = 500;

// The caption carries the version as major.minor, from the one version number of the build.
QString windowCaption()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TESSARO_VERSION));
    return QCoreApplication::translate("Tessaro::MainWindow", "Tessaro v%1.%2 - made by the Tessaro developers")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
}

// A place of the window's reading order: a group, a panel or a control of its own, and the
// controls in it that take the focus, in their own order.
struct Place
{
    QRect rect;
    QList<QWidget *> controls;
};

// The editor inside a spin box or a drop-down takes the focus for it.
bool isInnerEditor(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent));
}

// The controls of a place that take the focus with Tab, in the order of its form, which follows
// its layouts.
QList<QWidget *> focusableIn(QWidget *place)
{
    QList<QWidget *> controls;
    if (place->focusPolicy() & Qt::TabFocus)
        controls << place;
    for (QWidget *widget : place->findChildren<QWidget *>()) {
        // A menu's popup is a window of its own.
        if ((widget->focusPolicy() & Qt::TabFocus) && !isInnerEditor(widget) && widget->window() == place->window())
            controls << widget;
    }
    return controls;
}

} // namespace

QString documentationFolder()
{
    // Installed beside the program, and copied there in a build tree as well.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../" TESSARO_DOCS_INSTALL_DIR));
}

QString translationsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../" TESSARO_TRANSLATIONS_INSTALL_DIR));
}

void installTranslations(const QLocale &locale)
{
    // Kept for the program's life: a translator must outlive its use.
    static QTranslator qt, tessaro;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&tessaro);
    if (tessaro.load(locale, QStringLiteral("tessaro"), QStringLiteral("_"), translationsFolder())) {
        QCoreApplication::installTranslator(&tessaro);
        if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
}

MainWindow::MainWindow(const QString &settingsPath, QWidget *parent)
    : MainWindow(settingsPath, standardDialogs(), parent)
{
}

MainWindow::MainWindow(const QString &settingsPath, Dialogs dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()), m_dialogs(std::move(dialogs)),
      m_settingsPath(settingsPath), m_proposedConfigFile(ProposedConfigFile), m_proposedPicture(ProposedPicture),
      m_checkTimer(new QTimer(this)), m_saveTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowTitle(windowCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    fitToScreen();
    ui->settingsForm->lower(); // the other parts stand over its empty places
    ui->scrollArea->setFocusPolicy(Qt::NoFocus); // the controls in it take the focus, not the area
    // A picture's glow lies behind everything, in the room round the TV that no control takes.
    m_glow = new GlowBackdrop(ui->client);
    m_glow->setGeometry(PreviewWidget::glowArea().translated(ui->preview->pos()));
    m_glow->lower();
    m_glow->freeRegion = [this] { return glowRoom(); };
    connect(ui->preview, &PreviewWidget::pictureColoursChanged, m_glow, &GlowBackdrop::showGlow);
    // Matching the colours stands over the TV's picture, which it does not need meanwhile.
    m_running = new RunningConfiguration(this);
    m_picture = new PictureOnTv(this);
    ui->preview->followPicture(m_picture);
    ui->stripTestPanel->followPicture(m_picture);
    m_colourMatch = new ColourMatchPanel(ui->client);
    m_colourMatch->hide();
    ui->createConfigButton->setIcon(QPixmap::fromImage(createConfigPicture(devicePixelRatioF())));
    // Long hints need time to be read.
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            widget->setToolTipDuration(HintMilliseconds);
    }
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->createConfigButton),
                                    static_cast<QAbstractButton *>(ui->ledCountsFromTvButton)})
        button->installEventFilter(new PressOnEnter(button));
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(CheckAfterTypingMilliseconds);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(SaveAfterChangeMilliseconds);

    // A first start says where to begin, until the first edit.
    ui->preview->showFirstRunHint(!QFileInfo::exists(m_settingsPath));
    // One read of the file: the window's own choices shape the parts set up next.
    const auto stored = readSettingsFile(m_settingsPath, &m_window);
    ui->preview->showLedNumbers(m_window.ledNumbers);
    showClient();
    if (!m_window.picture.isEmpty()) {
        m_picture->show(m_window.picture, pictureNamed(m_window.picture, true)); // gone since: none
        ui->preview->markPictureInUse(m_picture->name());
        if (m_picture->isShown() && !TestPictureNames.contains(m_window.picture))
            m_pictureFile = m_window.picture;
    }
    ui->stripTestPanel->setAddress(m_window.stripTestAddress);
    m_running->setFiles(m_window.runningConfig, m_window.writtenConfig);
    ui->stripTestPanel->useRunningConfiguration(m_running);
    connectParts();
    installShortcuts();
    setReadingTabOrder();
    showStoredSettings(stored);
    problems(); // the window opens with its problems counted
    if (const auto &own = settings().ownLayout)
        ui->problemsIndicator->showNote(
            own->origin.isEmpty()
                ? tr("The layout is a file's own %1 lights (%2). Typing into a layout field makes the fields the layout.")
                      .arg(ledTotal(settings()))
                : tr("The layout is the own %1 lights of %2. Typing into a layout field makes the fields the layout.")
                      .arg(ledTotal(settings())),
            own->origin.isEmpty() ? m_settingsPath : own->origin);
    setAcceptDrops(true); // a configuration file dropped on the window opens
}

MainWindow::~MainWindow()
{
    // The dialogs go first, quietly, while the window is whole: a field that loses the focus as its
    // dialog hides would hand its value in, and a dialog's destroyed() (which no blocking stops)
    // would reach a window half taken apart.
    for (QWidget *dialog : {static_cast<QWidget *>(m_deviceEditor), static_cast<QWidget *>(m_lightTable),
                            static_cast<QWidget *>(m_findStrip)}) {
        if (dialog)
            dialog->blockSignals(true);
    }
    delete m_findStrip;
    delete m_deviceEditor;
    delete m_lightTable;
}

const Settings &MainWindow::settings() const
{
    return ui->settingsForm->settings();
}

PreviewWidget *MainWindow::preview() const
{
    return ui->preview;
}

StripTestPanel *MainWindow::stripTestPanel() const
{
    return ui->stripTestPanel;
}

// The window opens at its designed size, or as large as the screen allows: on a smaller screen
// the scroll bars reach the rest.
void MainWindow::fitToScreen()
{
    // On a screen scaled by a fraction (1.5) the window's device pixels round to a size a little
    // short of the design: one pixel to spare keeps the scroll bars away.
    const qreal ratio = devicePixelRatioF();
    const int spare = ratio != std::floor(ratio) ? 1 : 0;
    setMaximumSize(ui->client->minimumSize() + QSize(spare, spare));
    QSize size = maximumSize();
    if (const QScreen *screen = this->screen()) {
        const QSize available = screen->availableSize() - QSize(FrameAllowance, 2 * FrameAllowance);
        size = size.boundedTo(available.expandedTo(QSize(MinimumWindowSide, MinimumWindowSide)));
    }
    resize(size);
}

// The window's event table: what each part says, and what the window does with it.
void MainWindow::connectParts()
{
    SettingsForm *form = ui->settingsForm;
    PreviewWidget *preview = ui->preview;
    StripTestPanel *strip = ui->stripTestPanel;
    connect(form, &SettingsForm::edited, this, [this](unsigned char affects, const QString &field, bool droppedOwnLayout) {
        editStarted();
        showChanges(affects);
        if (settings().deviceType != m_deviceType) {
            m_deviceType = settings().deviceType;
            QStringList cleared;
            const Settings tidy = withoutUnusedDeviceKeys(settings(), &cleared);
            if (!cleared.isEmpty()) {
                // The typing and the keys it clears are one step.
                m_history.record(QString(), m_recorded, settings(), field);
                m_recorded = settings();
                applyAsOneChange(tidy, tr("%1 uses no %2: cleared.").arg(m_deviceType, cleared.join(QStringLiteral(", "))));
                return;
            }
        }
        // Typing is a step of its own, one for each field typed into in turn: Ctrl+Z takes back
        // what the field's own undo would, and whatever the window did before it stays a step
        // further back. Giving up a file's own lights is said, and Ctrl+Z brings them back.
        m_history.record(droppedOwnLayout ? tr("The fields make the layout.") : QString(), m_recorded, settings(), field);
        m_recorded = settings();
        if (droppedOwnLayout)
            ui->problemsIndicator->showNote(tr("The fields make the layout now, not the file's own lights. Ctrl+Z takes it back."));
        showHistory();
    });
    connect(form, &SettingsForm::resetRequested, this, &MainWindow::resetToDefaults);
    connect(form, &SettingsForm::devicesRequested, this, &MainWindow::editDevices);
    connect(form, &SettingsForm::undoRequested, this, &MainWindow::undo);
    connect(form, &SettingsForm::redoRequested, this, &MainWindow::redo);
    connect(preview, &PreviewWidget::selectionChanged, strip, &StripTestPanel::followSelection);
    connect(preview, &PreviewWidget::ledNumbersToggled, this, [this](bool shown) {
        m_window.ledNumbers = shown;
        m_saveTimer->start();
    });
    connect(preview, &PreviewWidget::startHereRequested, this, [this](int led) {
        // A file's own lights start where the file says: there is no offset to set.
        if (settings().ownLayout) {
            ui->problemsIndicator->showNote(tr("The file's own lights start where the file lists them first."));
            return;
        }
        // The strip's LED counts from the present start: the offset counts from the gap.
        const int total = ledTotal(settings());
        if (total > 0)
            ui->settingsForm->setStartOffset((led + startOffsetInForce(settings())) % total);
    });
    connect(preview, &PreviewWidget::openConfigurationRequested, this, [this] { openConfiguration(); });
    connect(preview, &PreviewWidget::pictureRequested, this, &MainWindow::showPicture);
    connect(preview, &PreviewWidget::clientRequested, this, [this](const QString &choice, const QString &gamma) {
        m_window.captureClient = choice;
        m_window.clientGamma = gamma;
        showClient();
        ui->preview->showLayout(settings()); // what the LEDs show of the picture changed
        m_saveTimer->start();
    });
    connect(preview, &PreviewWidget::savePictureRequested, this, &MainWindow::savePicture);
    connect(preview, &PreviewWidget::copyPictureRequested, this, &MainWindow::copyPicture);
    connect(preview, &PreviewWidget::failed, this, &MainWindow::showError);
    connect(strip, &StripTestPanel::ledShown, preview, &PreviewWidget::markLed);
    connect(strip, &StripTestPanel::stripColoursChanged, preview, &PreviewWidget::showStripColours);
    connect(strip, &StripTestPanel::connectedChanged, preview, &PreviewWidget::offerMatchColours);
    connect(strip, &StripTestPanel::pictureStepRequested, this, &MainWindow::stepPicture);
    // Matching the colours: the strip's Colours mode and the panel go together.
    connect(preview, &PreviewWidget::matchColoursRequested, this, &MainWindow::openColourMatch);
    connect(preview, &PreviewWidget::editLightsRequested, this, &MainWindow::editLights);
    connect(preview, &PreviewWidget::describeWithFieldsRequested, this, &MainWindow::describeWithFields);
    connect(preview, &PreviewWidget::lightRegionDragged, this, [this](int led, const LightRegion &region, bool nudged) {
        // A run of nudges of one light by the keys is one step; each drag is one of its own.
        lightsEdited(std::make_shared<const ConfigFile>(withLightRegion(*lightsInForce(), led, region)),
                     nudged ? tr("Light %1 moved.").arg(led + 1) : tr("Light %1 dragged.").arg(led + 1),
                     nudged ? QStringLiteral("nudge %1").arg(led) : QString());
    });
    connect(strip, &StripTestPanel::testColourChanged, this, [this](int index) {
        if (index >= 0 && m_colourMatch->isHidden())
            openColourMatch();
        m_colourMatch->followColour(index);
    });
    connect(m_running, &RunningConfiguration::changed, this, &MainWindow::showCalibrationNote);
    connect(m_running, &RunningConfiguration::filesChanged, this, [this](const QString &running, const QString &written) {
        m_window.runningConfig = running;
        m_window.writtenConfig = written;
        m_saveTimer->start();
    });
    connect(strip, &StripTestPanel::statusChanged, m_colourMatch, &ColourMatchPanel::showStatus);
    connect(m_colourMatch, &ColourMatchPanel::colourRequested, strip, &StripTestPanel::showTestColour);
    connect(m_colourMatch, &ColourMatchPanel::temperatureChosen, this, &MainWindow::setTemperature);
    connect(m_colourMatch, &ColourMatchPanel::chooseRunningFileRequested, this, &MainWindow::chooseRunningFile);
    connect(m_colourMatch, &ColourMatchPanel::restartConfirmed, m_running, &RunningConfiguration::confirmRestart);
    connect(m_colourMatch, &ColourMatchPanel::closeRequested, this, &MainWindow::closeColourMatch);
    connect(strip, &StripTestPanel::findStripRequested, this, &MainWindow::findStrip);
    connect(strip, &StripTestPanel::addressEdited, this,
            [this](const QString &address) {
                m_window.stripTestAddress = address;
                m_saveTimer->start();
            });
    connect(ui->problemsIndicator, &ProblemsButton::controlChosen, form, &SettingsForm::focusControl);
    connect(ui->problemsIndicator, &ProblemsButton::restartConfirmed, m_running, &RunningConfiguration::confirmRestart);
    connect(m_checkTimer, &QTimer::timeout, this, &MainWindow::checkWithDaemonRules);
    connect(m_saveTimer, &QTimer::timeout, this, &MainWindow::storeSoon);
    connect(ui->createConfigButton, &QToolButton::clicked, this, &MainWindow::createConfig);
    connect(ui->ledCountsFromTvButton, &QPushButton::clicked, this, &MainWindow::ledCountsFromTvSize);
    for (QLabel *link : {ui->aboutLink, ui->instructionsLink, ui->vantorixProjectLink, ui->vantorixConfigLink}) {
        connect(link, &QLabel::linkActivated, this, &MainWindow::openHelpPage);
        link->installEventFilter(new TabLeavesLink(link));
    }
}

void MainWindow::installShortcuts()
{
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &MainWindow::createConfig);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, [this] { openConfiguration(); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { openHelpPage(QStringLiteral("instructions.html")); });
    // Ctrl+Q whatever the desktop's key scheme, some of which bind no key to quitting.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    // Whole-record changes undo and redo wherever the focus is: the fields' own undo gives way
    // to them (see eventFilter()).
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &MainWindow::undo);
    auto *redo = new QShortcut(this);
    redo->setKeys(redoKeys());
    connect(redo, &QShortcut::activated, this, &MainWindow::redo);
    qApp->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->preview,
            &PreviewWidget::clearSelection);
}

// Tab walks the window as it reads: the row above the picture from left to right (a pair of links
// one above the other counts as one place of the row), the column left
// of it, the picture, the column right of it from top to bottom, then what lies below it, row by
// row.
// Each group keeps the order of its own layout.
void MainWindow::setReadingTabOrder()
{
    const QRect picture = ui->preview->geometry();
    std::vector<Place> places;
    auto add = [&](QWidget *place, QPoint offset) {
        if (place != ui->settingsForm)
            places.push_back({place->geometry().translated(offset), focusableIn(place)});
    };
    for (QWidget *child : ui->client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        add(child, {});
    for (QWidget *child : ui->settingsForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        add(child, ui->settingsForm->pos());
    // Bands by the middle of each place: 0 above the picture, 1 left of it, 2 the picture itself,
    // 3 right of it, 4 below.
    auto band = [&](const QRect &r) {
        const QPoint middle = r.center();
        if (r == picture)
            return 2;
        if (middle.y() < picture.top())
            return 0;
        if (middle.y() > picture.bottom())
            return 4;
        return middle.x() < picture.left() ? 1 : 3;
    };
    // Below the picture, places side by side are one row: a row starts where a place begins under
    // the bottom of every place before it.
    std::stable_sort(places.begin(), places.end(), [&](const Place &a, const Place &b) {
        const int bandA = band(a.rect);
        const int bandB = band(b.rect);
        if (bandA != bandB)
            return bandA < bandB;
        if (bandA >= 1 && bandA <= 3)
            return a.rect.top() < b.rect.top();
        // Above the picture is one row, read from left to right: each corner's pair of links
        // stays together.
        if (bandA == 0)
            return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
        if (a.rect.bottom() < b.rect.top() || b.rect.bottom() < a.rect.top())
            return a.rect.top() < b.rect.top();
        return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    // Each form's chain already follows its layouts: only the steps from place to place are set.
    auto nextTakingTab = [](QWidget *widget) {
        QWidget *next = widget->nextInFocusChain();
        while (next != widget && !((next->focusPolicy() & Qt::TabFocus) && !isInnerEditor(next)))
            next = next->nextInFocusChain();
        return next;
    };
    QWidget *previous = nullptr;
    for (const Place &place : places) {
        for (QWidget *control : place.controls) {
            if (previous && nextTakingTab(previous) != control)
                setTabOrder(previous, control);
            previous = control;
        }
    }
}

// Start-up and reset: the file's record as the window shows it, with every part brought up to
// date once.
void MainWindow::showStoredSettings(const Expected<Settings> &stored)
{
    if (!stored)
        showError(stored.error());
    showSettings(normalised(stored ? *stored : Settings()));
}

void MainWindow::showSettings(const Settings &settings)
{
    m_deviceType = settings.deviceType;
    ui->settingsForm->setSettings(settings);
    m_recorded = this->settings();
    showChanges(AffectsCounts | AffectsPrefix | AffectsDirection | AffectsPreview);
}

// The other parts follow a change of the record.
void MainWindow::showChanges(unsigned char affects)
{
    // What the LEDs show of a picture first: the preview paints it.
    if (affects & (AffectsPreview | AffectsDirection) || m_picture->isShown())
        m_picture->followSettings(settings()); // the colours and corrections change it too
    if (affects & (AffectsPreview | AffectsDirection)) {
        ui->preview->showLayout(settings());
        ui->stripTestPanel->followLayout(settings());
    } else if (m_picture->isShown()) {
        ui->preview->showLayout(settings());
    }
    // A test colour on the strip shows the colour fields at once.
    ui->stripTestPanel->followCalibration(settings());
    if (affects & (AffectsPreview | AffectsDirection))
        ui->preview->showOwnLayoutNote(settings().ownLayout ? ledTotal(settings()) : 0,
                                       settings().ownLayout ? settings().ownLayout->origin : QString());
    if (m_lightTable && m_lightTable->isVisible() && (affects & (AffectsPreview | AffectsDirection)))
        m_lightTable->showLights(lightsInForce(), settings().ownLayout != nullptr);
    if (m_deviceEditor && m_deviceEditor->isVisible())
        m_deviceEditor->showDevices(lightsInForce());
    if (!m_colourMatch->isHidden()) {
        if (const auto colours = settingsColours(settings()))
            m_colourMatch->followAdjust({(*colours)[0].adjust, (*colours)[1].adjust, (*colours)[2].adjust});
    }
    m_checkTimer->start();
}

// Any edit keeps the values as they are now: a reset can no longer be taken back, and the
// settings file follows soon.
void MainWindow::editStarted()
{
    m_saveTimer->start();
    ui->preview->showFirstRunHint(false);
    ui->preview->showFileRegions({}); // an opened file's regions stand until the next edit
    ui->problemsIndicator->dismissWritten();
}

const std::vector<Problem> &MainWindow::problems()
{
    if (m_checkTimer->isActive()) {
        m_checkTimer->stop();
        checkWithDaemonRules();
    }
    return ui->problemsIndicator->problems();
}

// Every change is judged by the daemon's rules, on the very text Create Config would write.
void MainWindow::checkWithDaemonRules()
{
    const auto text = buildConfigText(settings(), QDateTime::currentDateTime());
    if (!text) {
        ui->settingsForm->markProblems({});
        ui->problemsIndicator->showProblems({{Finding::Severity::Error, text.error(), QString(), 0}}, false, 0);
        return;
    }
    const CheckResult checked = checkConfiguration(*text);
    std::vector<Problem> problems = problemsInWindowTerms(checked);
    QHash<QString, bool> errorByControl;
    for (const Problem &problem : problems) {
        if (!problem.widget.isEmpty())
            errorByControl[problem.widget] |= problem.severity == Finding::Severity::Error;
    }
    ui->settingsForm->markProblems(errorByControl);
    ui->problemsIndicator->showProblems(std::move(problems), checked.daemonStarts(), checked.unlisted);
    // The lights' own problems, for the table of lights.
    m_lightProblems.clear();
    for (const Finding &finding : checked.findings) {
        if (finding.section != "light" || finding.block.isEmpty())
            continue;
        LightTable::LightProblems &problemsOfLight = m_lightProblems[QString::fromUtf8(finding.block)];
        problemsOfLight.error |= finding.severity == Finding::Severity::Error;
        problemsOfLight.messages << finding.message();
    }
    if (m_lightTable)
        m_lightTable->showProblems(m_lightProblems);
}

void MainWindow::ledCountsFromTvSize()
{
    TvSizeDialog dialog(m_window.tv, this);
    if (!m_dialogs.askTvSize(dialog))
        return;
    m_window.tv = dialog.inputs();
    m_saveTimer->start();
    const auto counts = dialog.counts();
    if (!counts)
        return;
    Settings changed = settings();
    applyLedCounts(changed, *counts);
    changed.ownLayout.reset(); // the counts make the layout now; Ctrl+Z brings a file's own lights back
    applyAsOneChange(changed, tr("LED counts from the TV's size."));
}

void MainWindow::findStrip()
{
    if (m_findStrip)
        return;
    StripTestPanel *strip = ui->stripTestPanel;
    strip->stopMode();
    m_findStrip = new FindStripDialog(strip->stripTest(), settings(), this);
    m_findStrip->setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->preview, &PreviewWidget::pointClicked, m_findStrip, &FindStripDialog::pointClicked);
    connect(m_findStrip, &FindStripDialog::applied, this, [this](const FoundLayout &found) {
        Settings changed = settings();
        applyFoundLayout(changed, found);
        changed.ownLayout.reset(); // the strip found is the layout now
        applyAsOneChange(changed, tr("The found strip's layout."));
        ui->problemsIndicator->showNote(tr("The strip's layout is set. Ctrl+Z takes it back."));
    });
    connect(m_findStrip, &FindStripDialog::testFileRequested, this, &MainWindow::writeFindingFile);
    connect(m_findStrip, &QObject::destroyed, this, [this] { m_findStrip = nullptr; });
    // A session that ends takes the dialog with it.
    connect(strip->stripTest(), &StripTest::sessionEnded, m_findStrip, &QDialog::reject);
    // Inside the picture of the TV, clear of the outline the first clicks go to.
    m_findStrip->adjustSize();
    const QRect picture(ui->preview->mapToGlobal(QPoint(0, 0)), ui->preview->size());
    m_findStrip->move(picture.center() - QPoint(m_findStrip->width() / 2, m_findStrip->height() / 2));
    m_findStrip->show();
}

// A configuration for finding the strip: lights to spare on every side, a quarter more than the
// TV's size gives (or than the counts in the window, without one), in channel order from the gap.
void MainWindow::writeFindingFile()
{
    Settings spare = settings();
    spare.ownLayout.reset(); // lights to spare in channel order, whatever the layout in force
    if (const auto size = readTvSize(m_window.tv, {})) {
        if (const auto counts = countsForTv(*size))
            applyLedCounts(spare, *counts);
    }
    for (int Settings::*count : {&Settings::ledsTop, &Settings::ledsLeft, &Settings::ledsRight,
                                 &Settings::ledsBottomLeft, &Settings::ledsBottomRight})
        spare.*count = clampSpin((spare.*count * 5 + 3) / 4 + 1);
    spare.startOffset = 0;
    const auto text = buildConfigText(spare, QDateTime::currentDateTime());
    if (!text) {
        showError(text.error());
        return;
    }
    const QString path = m_dialogs.askConfigFileName(this, QStringLiteral("vantorix-find.conf"));
    if (path.isEmpty())
        return;
    if (const MaybeFailure failure = writeFileSafely(path, *text)) {
        showError(failure->message);
        return;
    }
    ui->problemsIndicator->showNote(tr("Wrote %1 with %2 lights. Run the daemon with it, then Find My "
                                                   "Strip again.")
                                        .arg(QStringLiteral("%1"), QString::number(ledTotal(spare))),
                                    path);
}

// A change of many fields at once that Undo (Ctrl+Z) takes back, as it does a reset.
void MainWindow::applyAsOneChange(const Settings &changed, const QString &what, const QString &joinKey)
{
    const Settings before = settings();
    editStarted();
    showSettings(changed);
    m_history.record(what, before, settings(), joinKey);
    showHistory();
}

// Where a picture's glow may show, in the glow's pixels: its area less the places of the
// window's controls shown, a little room round each. The window's parts (the settings form, the
// strip test, the problems indicator, the colour panel) hold controls: theirs count one by one.
QRegion MainWindow::glowRoom() const
{
    constexpr int ClearMargin = 3;
    const QList<const QWidget *> parts{ui->settingsForm, ui->stripTestPanel, ui->problemsIndicator, m_colourMatch};
    QRegion room(m_glow->rect());
    std::function<void(const QWidget *)> keepClear = [&](const QWidget *widget) {
        if (!widget->isVisibleTo(this))
            return;
        if (parts.contains(widget)) {
            for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                keepClear(child);
            return;
        }
        const QRect place(m_glow->mapFrom(this, widget->mapTo(this, QPoint(0, 0))), widget->size());
        room -= place.adjusted(-ClearMargin, -ClearMargin, ClearMargin, ClearMargin);
    };
    for (const QWidget *child : ui->client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != ui->preview && child != m_glow)
            keepClear(child);
    }
    return room;
}

// The lights the layout gives: a file's own, or those the fields make.
std::shared_ptr<const ConfigFile> MainWindow::lightsInForce() const
{
    if (settings().ownLayout)
        return settings().ownLayout;
    const auto text = buildConfigText(settings(), QDateTime::currentDateTime());
    return std::make_shared<const ConfigFile>(ConfigFile::read(text ? *text : QByteArray()));
}

void MainWindow::editLights()
{
    if (!m_lightTable) {
        m_lightTable = new LightTable(this);
        connect(m_lightTable, &LightTable::edited, this,
                [this](std::shared_ptr<const ConfigFile> lights, const QString &what) { lightsEdited(std::move(lights), what); });
        connect(m_lightTable, &LightTable::lightChosen, ui->preview, &PreviewWidget::selectLed);
        connect(ui->preview, &PreviewWidget::selectionChanged, m_lightTable, &LightTable::selectLight);
        connect(m_lightTable, &LightTable::describeWithFieldsRequested, this, &MainWindow::describeWithFields);
    }
    m_lightTable->showLights(lightsInForce(), settings().ownLayout != nullptr);
    problems(); // a check waiting for the typing to pause is made now
    m_lightTable->showProblems(m_lightProblems);
    m_lightTable->show();
    m_lightTable->raise();
    m_lightTable->activateWindow();
}

void MainWindow::editDevices()
{
    if (!m_deviceEditor) {
        m_deviceEditor = new DeviceEditor(this);
        connect(m_deviceEditor, &DeviceEditor::keyEdited, this, &MainWindow::deviceKeyEdited);
        connect(m_deviceEditor, &DeviceEditor::deviceAddRequested, this, [this] {
            lightsEdited(std::make_shared<const ConfigFile>(withDeviceAdded(*lightsInForce(), settings().deviceType.toUtf8())),
                         tr("A device added."));
        });
    }
    m_deviceEditor->showDevices(lightsInForce());
    m_deviceEditor->show();
    m_deviceEditor->raise();
    m_deviceEditor->activateWindow();
}

// A device key typed in Devices…: the first device's keys that the device group has go into its
// fields (which write the first device); any other key makes the lights the layout's own, as an
// edit of a light does.
void MainWindow::deviceKeyEdited(int device, const QByteArray &key, const QString &value)
{
    const QString shown = value.trimmed();
    const QString what = shown.isEmpty() ? tr("Removed %1 of the device").arg(QString::fromUtf8(key))
                                         : tr("Device %1 %2").arg(QString::fromUtf8(key), shown);
    if (key == "name" && deviceNameTaken(*lightsInForce(), device, value)) {
        m_deviceEditor->showRefusal(tr("Another device is named %1: the lights of a name go to the first device of it.")
                                        .arg(shown));
        m_deviceEditor->showDevices(lightsInForce());
        return;
    }
    // The first device's keys that the device group has are its fields, which write that device.
    if (Settings changed = settings(); device == 0 && setDeviceKey(changed, key, value)) {
        m_deviceEditor->showRefusal(QString());
        applyAsOneChange(changed, what);
        return;
    }
    const auto edited = withDeviceKey(*lightsInForce(), device, key, value);
    if (!edited) {
        m_deviceEditor->showRefusal(key == "name" ? tr("A device's name is one word, without blanks.")
                                                  : tr("A value is one line, without control characters."));
        m_deviceEditor->showDevices(lightsInForce());
        return;
    }
    m_deviceEditor->showRefusal(QString());
    lightsEdited(std::make_shared<const ConfigFile>(*edited), what);
}

// What the nearest layout of the fields changes of a file's lights, so that the user knows what
// it gives up: regions (by how much, the first named) and names; empty when neither.
QString MainWindow::differenceWords(const ImportedConfiguration &nearest)
{
    QStringList parts;
    if (nearest.lightsDiffering > 0)
        parts << tr("%1 show another region, by up to %2 % of the picture (%3)")
                     .arg(nearest.lightsDiffering)
                     .arg(QString::number(nearest.largestDifference, 'f', 1),
                          nearest.differingLights.join(QStringLiteral(", "))
                              + (nearest.lightsDiffering > nearest.differingLights.size() ? QStringLiteral(", …")
                                                                                          : QString()));
    if (nearest.namesDiffering > 0)
        parts << tr("%1 show the same region under another name").arg(nearest.namesDiffering);
    if (nearest.extraLights > 0)
        parts << tr("the fields add %1 lights on channels the file leaves dark").arg(nearest.extraLights);
    return parts.join(tr("; "));
}

// The nearest layout the fields can draw in place of the file's own lights (as Open Configuration…
// finds it), as one change; the note says what it changes.
void MainWindow::describeWithFields()
{
    const std::shared_ptr<const ConfigFile> own = settings().ownLayout;
    if (!own)
        return;
    Settings changed = settings();
    changed.ownLayout.reset();
    QString differences;
    if (const auto nearest = importConfiguration(own->text())) {
        // Every field that shapes the layout (as the field table marks them) from the nearest.
        for (const Field &field : settingsFields()) {
            if (bindingOf(field).affects & AffectsPreview)
                std::visit([&](auto member) { changed.*member = nearest->settings.*member; }, field.member);
        }
        changed = normalised(changed);
        differences = differenceWords(*nearest);
    }
    applyAsOneChange(changed, tr("The fields describe the layout."));
    ui->problemsIndicator->showNote(differences.isEmpty()
                                        ? tr("The fields describe the layout. Ctrl+Z brings the file's own lights back.")
                                        : tr("The fields describe the layout; of the file's lights %1. Ctrl+Z brings them back.")
                                              .arg(differences));
}

// An edit in the table of lights: the lights become the layout's own, asked once when the fields
// made them.
void MainWindow::lightsEdited(std::shared_ptr<const ConfigFile> lights, const QString &what, const QString &joinKey)
{
    if (!settings().ownLayout && !m_ownLightsConfirmed) {
        if (!m_dialogs.confirmOwnLights || !m_dialogs.confirmOwnLights(this)) {
            if (m_lightTable)
                m_lightTable->showLights(lightsInForce(), false);
            if (m_deviceEditor)
                m_deviceEditor->showDevices(lightsInForce());
            ui->preview->showLayout(settings()); // the dragged light goes back
            return;
        }
        m_ownLightsConfirmed = true;
    }
    Settings changed = settings();
    changed.ownLayout = std::move(lights);
    applyAsOneChange(changed, what, joinKey); // the table follows, as it follows every change
}

void MainWindow::showHistory()
{
    const QString undoWhat = m_history.undoText();
    const QString redoWhat = m_history.redoText();
    QString text = !undoWhat.isEmpty() ? undoWhat : !redoWhat.isEmpty() ? tr("Undone: %1").arg(redoWhat) : QString();
    if (!text.isEmpty() && m_history.droppedOldest())
        text += QLatin1Char(' ') + tr("(The oldest steps are let go: the history keeps %1 MB.)")
                                      .arg(ChangeHistory::DefaultBudget / (qsizetype(1024) * 1024));
    ui->settingsForm->showChangeNotice(text, undoWhat, redoWhat);
}

// Ctrl+Z and Ctrl+Shift+Z reach the window's shortcuts while there is a whole-record change to
// step through: a text field would take them for its own undo, whose history the change cleared.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool undoKey = key->matches(QKeySequence::Undo);
        const bool redoKey = redoKeys().contains(QKeySequence(key->keyCombination()));
        if (widget && widget->window() == this
            && ((undoKey && m_history.canUndo()) || (redoKey && m_history.canRedo()))) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::openConfiguration(const QString &file)
{
    const QString path = file.isEmpty() && m_dialogs.askConfigurationToOpen
                             ? m_dialogs.askConfigurationToOpen(this, m_proposedConfigFile)
                             : file;
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    const FileContent content = readFileUpTo(path, MostConfigurationBytes);
    if (content.state != FileContent::State::Read) {
        showError(content.state == FileContent::State::TooLarge
                      ? tr("%1 is larger than 64 MiB: not a Vantorix configuration.").arg(shown)
                      : tr("Cannot read %1: %2").arg(shown, content.reason));
        return;
    }
    const auto imported = importConfiguration(content.data, QFileInfo(path).absoluteFilePath());
    if (!imported) {
        showError(QStringLiteral("%1: %2").arg(shown, imported.error()));
        return;
    }
    applyAsOneChange(normalised(imported->settings), tr("Opened %1.").arg(QFileInfo(path).fileName()));
    QString text;
    if (imported->layoutExact) {
        text = tr("The layout of its %1 lights is recovered exactly.").arg(imported->lights);
    } else {
        QString differences = differenceWords(*imported);
        if (differences.isEmpty())
            differences = tr("every light shows the same region under the same name, but the file's colour lines, "
                             "devices or colours are written otherwise");
        text = tr("Its %1 lights are kept as they are: the preview shows them, and Create Config writes them with the "
                  "device and colour fields. Of the nearest layout the fields can draw, %2. Typing into a layout "
                  "field makes the fields the layout.")
                   .arg(imported->lights)
                   .arg(differences);
        ui->preview->showFileRegions(imported->differingRegions); // outlined until the next edit
    }
    text += tr("\n\nRecovered: %1.").arg(imported->recovered.join(tr("; ")));
    if (!imported->notKept.isEmpty())
        text += tr("\n\nNot kept: %1.").arg(imported->notKept.join(tr("; ")));
    text += tr("\n\nCtrl+Z takes it all back.");
    if (m_dialogs.showNotice)
        m_dialogs.showNotice(this, tr("Opened %1").arg(QFileInfo(path).fileName()), text);
    ui->problemsIndicator->showNote(tr("Opened %1."), path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    openConfiguration(urls.front().toLocalFile());
}

// A test picture by its name, or a picture file; a null image, said when not quiet, for a file
// that cannot be read or is too large.
QImage MainWindow::pictureNamed(const QString &name, bool quiet)
{
    if (TestPictureNames.contains(name))
        return testPicture(name);
    const auto picture = readPicture(name, QDir::toNativeSeparators(name));
    if (!picture && !quiet) {
        QString message = picture.error() + u'.';
        message[0] = message[0].toUpper();
        showError(message);
    }
    return picture ? *picture : QImage();
}

void MainWindow::showPicture(const QString &name)
{
    QString chosen = name;
    if (name == QLatin1String("file")) {
        chosen = m_dialogs.askPictureToShow ? m_dialogs.askPictureToShow(this) : QString();
        if (chosen.isEmpty())
            return;
    }
    const QImage picture = chosen.isEmpty() ? QImage() : pictureNamed(chosen, false);
    if (!chosen.isEmpty() && picture.isNull())
        return;
    m_window.picture = chosen;
    if (!chosen.isEmpty() && !TestPictureNames.contains(chosen))
        m_pictureFile = chosen;
    m_picture->show(chosen, picture);
    ui->preview->markPictureInUse(chosen);
    m_saveTimer->start();
}

// The capture client the window's choice names: the picture is grabbed as it grabs it.
void MainWindow::showClient()
{
    m_picture->setClient(chosenClient(m_window.captureClient, m_window.clientGamma));
    ui->preview->markClientInUse(m_window.captureClient, m_window.clientGamma);
}

// The pictures the strip's Picture mode goes through: the last file shown, then the test pictures.
void MainWindow::stepPicture(int delta)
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

void MainWindow::openColourMatch()
{
    const QRect tv = Television.overlay.translated(ui->preview->pos());
    const int width = std::min(tv.width() - 40, 560);
    m_colourMatch->resize(width, m_colourMatch->sizeHint().height());
    m_colourMatch->move(tv.center().x() - width / 2, tv.top() + 24);
    m_colourMatch->show();
    m_colourMatch->raise();
    showCalibrationNote();
    m_colourMatch->showStatus(ui->stripTestPanel->status());
    if (const auto colours = settingsColours(settings()))
        m_colourMatch->followAdjust({(*colours)[0].adjust, (*colours)[1].adjust, (*colours)[2].adjust});
}

// Done: the panel goes, and the strip's test colour with it.
void MainWindow::closeColourMatch()
{
    if (ui->stripTestPanel->showsColours())
        ui->stripTestPanel->stopMode();
    m_colourMatch->followColour(-1);
    m_colourMatch->close();
}

void MainWindow::showCalibrationNote()
{
    m_colourMatch->showCalibrationNote(m_running->note(), m_running->writtenPath());
}

// The temperature's white in the three Adjust fields, as one change.
void MainWindow::setTemperature(int kelvin)
{
    const Settings changed = withWhiteOf(settings(), kelvin);
    if (changed != settings())
        applyAsOneChange(changed, tr("Temperature %1 K.").arg(kelvin), QStringLiteral("temperature"));
}

void MainWindow::chooseRunningFile()
{
    const QString path = m_dialogs.askRunningConfiguration
                             ? m_dialogs.askRunningConfiguration(this, m_window.runningConfig.isEmpty()
                                                                           ? m_proposedConfigFile
                                                                           : m_window.runningConfig)
                             : QString();
    if (!path.isEmpty())
        m_running->setFiles(path, QString());
}

void MainWindow::savePicture()
{
    const QString path = m_dialogs.askPictureFileName(this, m_proposedPicture);
    if (path.isEmpty())
        return;
    m_proposedPicture = path;
    if (const MaybeFailure failure = writePng(path, ui->preview->shownPicture())) {
        showError(failure->message);
        return;
    }
    ui->problemsIndicator->showNote(tr("Saved the picture as %1."), path);
}

void MainWindow::copyPicture()
{
    QGuiApplication::clipboard()->setImage(ui->preview->shownPicture());
    ui->problemsIndicator->showNote(tr("Copied the picture to the clipboard."));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ui->stripTestPanel->closeNow(); // the strip goes dark and back to the daemon's other clients
    m_saveTimer->stop();
    storeSettings();
    QWidget::closeEvent(event);
}

void MainWindow::storeSettings()
{
    if (const MaybeFailure failure = saveSettings(m_settingsPath, settings(), m_window))
        showError(failure->message);
}

// While the window is open a failing save is told once, not at every keystroke; closing tells it
// again, as that is the last chance to keep the settings.
void MainWindow::storeSoon()
{
    const MaybeFailure failure = saveSettings(m_settingsPath, settings(), m_window);
    if (failure && !m_saveFailing)
        showError(failure->message);
    m_saveFailing = bool(failure);
}

void MainWindow::resetToDefaults()
{
    const Settings before = settings();
    removeSettingsFile(m_settingsPath);
    showStoredSettings(readSettingsFile(m_settingsPath));
    m_saveTimer->stop(); // the first-run values need no file until the next edit
    m_history.record(tr("All fields are back to default."), before, settings());
    showHistory();
}

void MainWindow::undo()
{
    if (const auto before = m_history.undo()) {
        editStarted();
        showSettings(*before);
        showHistory();
    }
}

void MainWindow::redo()
{
    if (const auto after = m_history.redo()) {
        editStarted();
        showSettings(*after);
        showHistory();
    }
}

void MainWindow::createConfig()
{
    // The file's text is made before any question, so the answer concerns what will be written.
    const auto text = buildConfigText(settings(), QDateTime::currentDateTime());
    if (!text) {
        showError(text.error());
        return;
    }
    const CheckResult checked = checkConfiguration(*text);
    if (!checked.daemonStarts() && !m_dialogs.confirmWriteAnyway(this, problemsInWindowTerms(checked)))
        return;
    const QString path = m_dialogs.askConfigFileName(this, m_proposedConfigFile);
    if (path.isEmpty())
        return;
    m_proposedConfigFile = path;
    if (const MaybeFailure failure = writeFileSafely(path, *text)) {
        showError(failure->message);
        return;
    }
    m_running->fileWritten(path); // the daemon runs it now, or once it is restarted
    ui->problemsIndicator->showWritten(path, !m_running->writtenPath().isEmpty());
}

// The help pages ship with the program; a link names its page.
void MainWindow::openHelpPage(const QString &page)
{
    const QString path = documentationFolder() + u'/' + page;
    // The guide's pictures in the window's language.
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(QStringLiteral("lang=") + tr("en", "the language code of the help pages' pictures"));
    // Without a browser the desktop says nothing: the window says where the page is.
    if (!m_dialogs.openPage(url))
        ui->problemsIndicator->showNote(tr("No browser opened the help page: open %1 yourself."), path);
}

int MainWindow::closeWithoutDialogs()
{
    m_errorsToTerminal = true;
    close();
    return m_failedWithoutDialogs ? 1 : 0;
}

void MainWindow::showError(const QString &message)
{
    if (m_errorsToTerminal) {
        std::fprintf(stderr, "tessaro: %s\n", qUtf8Printable(message));
        m_failedWithoutDialogs = true;
        return;
    }
    m_dialogs.showError(this, message);
}

} // namespace Tessaro
