#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "calibration.h"
#include "colourmatchpanel.h"
#include "compactbar.h"
#include "configtext.h"
#include "configcheck.h"
#include "deviceeditor.h"
#include "document.h"
#include "fileio.h"
#include "findstripdialog.h"
#include "glowbackdrop.h"
#include "keyfilters.h"
#include "ledcount.h"
#include "lightedits.h"
#include "striplights.h"
#include "lightsetup.h"
#include "lighttable.h"
#include "pictures.h"
#include "pictureontv.h"
#include "previewwidget.h"
#include "runningconfiguration.h"
#include "problemsbutton.h"
#include "readingorder.h"
#include "settingsform.h"
#include "striptest.h"
#include "stripeditor.h"
#include "striptestpanel.h"
#include "televisionarea.h"
#include "tvlayout.h"
#include "tvsizedialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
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
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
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

// The caption carries the version as major.minor, from the one version number of the build.
QString windowCaption()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TESSARO_VERSION));
    return QCoreApplication::translate("Tessaro::MainWindow", "Tessaro v%1.%2 - made by the Tessaro developers")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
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
      m_document(new Document(settingsPath, this)), m_proposedConfigFile(ProposedConfigFile),
      m_proposedPicture(ProposedPicture)
{
    ui->setupUi(this);
    setWindowTitle(windowCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    m_compactBar = new CompactBar(this);
    ui->mainLayout->addWidget(m_compactBar);
    fitToScreen();
    m_form = new SettingsForm(ui->client, this);
    ui->scrollArea->setFocusPolicy(Qt::NoFocus); // the controls in it take the focus, not the area
    // A picture's glow lies behind everything, in the room round the TV that no control takes.
    m_glow = new GlowBackdrop(ui->client);
    m_glow->setGeometry(PreviewWidget::glowArea().translated(ui->preview->pos()));
    m_glow->lower();
    m_glow->freeRegion = [this] {
        return glowRoom(m_glow, ui->client, ui->preview, {ui->stripTestPanel, ui->problemsIndicator, m_colourMatch});
    };
    connect(ui->preview, &PreviewWidget::pictureColoursChanged, m_glow, &GlowBackdrop::showGlow);
    // Matching the colours stands over the TV's picture, which it does not need meanwhile.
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

    // A first start says where to begin, until the first edit.
    ui->preview->showFirstRunHint(m_document->isFirstRun());
    // The form first: a record it shows otherwise than it came (a choice it does not offer) is
    // the one the other parts then show.
    m_form->setDocument(m_document);
    connectParts(); // before the preview draws: it tells what it cannot draw
    ui->preview->useDocument(m_document);
    ui->stripTestPanel->useDocument(m_document);
    installShortcuts();
    setReadingTabOrder(ui->client, ui->preview);
    if (!m_document->readFailure().isEmpty())
        showError(m_document->readFailure());
    m_document->checkResult();
    showChecked(); // the window opens with its problems counted
    if (const auto &own = settings().ownLayout)
        ui->problemsIndicator->showNote(
            own->origin.isEmpty()
                ? tr("The layout is a file's own %1 lights (%2). Typing into a layout field makes the fields the layout.")
                      .arg(ledTotal(settings()))
                : tr("The layout is the own %1 lights of %2. Typing into a layout field makes the fields the layout.")
                      .arg(ledTotal(settings())),
            own->origin.isEmpty() ? m_document->settingsPath() : own->origin);
    setAcceptDrops(true); // a configuration file dropped on the window opens
}

MainWindow::~MainWindow()
{
    // The dialogs go first, quietly, while the window is whole: a field that loses the focus as its
    // dialog hides would hand its value in, and a dialog's destroyed() (which no blocking stops)
    // would reach a window half taken apart.
    for (QWidget *dialog : {static_cast<QWidget *>(m_deviceEditor), static_cast<QWidget *>(m_lightTable),
                            static_cast<QWidget *>(m_findStrip), static_cast<QWidget *>(m_stripEditor)}) {
        if (dialog)
            dialog->blockSignals(true);
    }
    delete m_findStrip;
    delete m_deviceEditor;
    delete m_lightTable;
    delete m_stripEditor;
}

const Settings &MainWindow::settings() const
{
    return m_document->settings();
}

RunningConfiguration *MainWindow::runningConfiguration() const
{
    return m_document->running();
}

PictureOnTv *MainWindow::pictureOnTv() const
{
    return m_document->picture();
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

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepMostUsedInSight();
}

// Smaller than its design, the window scrolls; the LED and channel counts and Create Config, used
// most, stay in sight in a bar below. The design's places are kept for when it grows again.
void MainWindow::keepMostUsedInSight()
{
    const QSize design = ui->client->minimumSize();
    const bool compact = width() < design.width() || height() < design.height();
    if (compact == m_compactBar->holds())
        return;
    if (compact)
        m_compactBar->take({ui->ledCountLabel, ui->ledCountValue, ui->channelCountLabel, ui->channelCountValue,
                            ui->createConfigButton});
    else
        m_compactBar->giveBack(ui->client);
}

// The window's event table: what each part says, and what the window does with it.
void MainWindow::connectParts()
{
    SettingsForm *form = m_form;
    PreviewWidget *preview = ui->preview;
    StripTestPanel *strip = ui->stripTestPanel;
    Document *document = m_document;
    connect(document, &Document::changed, this, [this](unsigned char affects, Document::Origin origin) {
        showChanges(affects, origin != Document::Origin::Read);
    });
    connect(document, &Document::historyChanged, this, &MainWindow::showHistory);
    connect(document, &Document::checked, this, &MainWindow::showChecked);
    connect(document, &Document::noted, ui->problemsIndicator,
            [this](const QString &text, const QString &file) { ui->problemsIndicator->showNote(text, file); });
    connect(document, &Document::failed, this, &MainWindow::showError);
    connect(form, &SettingsForm::resetRequested, this, &MainWindow::resetToDefaults);
    connect(form, &SettingsForm::devicesRequested, this, &MainWindow::editDevices);
    connect(form, &SettingsForm::undoRequested, this, &MainWindow::undo);
    connect(form, &SettingsForm::redoRequested, this, &MainWindow::redo);
    connect(preview, &PreviewWidget::selectionChanged, strip, &StripTestPanel::followSelection);
    connect(preview, &PreviewWidget::startHereRequested, this, [this](int led) {
        // A file's own lights start where the file says: there is no offset to set.
        if (settings().ownLayout) {
            ui->problemsIndicator->showNote(tr("The file's own lights start where the file lists them first."));
            return;
        }
        // The strip's LED counts from the present start: the offset counts from the gap.
        const int total = ledTotal(settings());
        if (total > 0)
            m_form->setStartOffset((led + startOffsetInForce(settings())) % total);
    });
    connect(preview, &PreviewWidget::openConfigurationRequested, this, [this] { openConfiguration(); });
    connect(preview, &PreviewWidget::pictureRequested, this, &MainWindow::showPicture);
    connect(preview, &PreviewWidget::savePictureRequested, this, &MainWindow::savePicture);
    connect(preview, &PreviewWidget::copyPictureRequested, this, &MainWindow::copyPicture);
    connect(preview, &PreviewWidget::failed, this, &MainWindow::showError);
    connect(strip, &StripTestPanel::ledShown, preview, &PreviewWidget::markLed);
    connect(strip, &StripTestPanel::stripColoursChanged, preview, &PreviewWidget::showStripColours);
    connect(strip, &StripTestPanel::connectedChanged, preview, &PreviewWidget::offerMatchColours);
    // Matching the colours: the strip's Colours mode and the panel go together.
    connect(preview, &PreviewWidget::matchColoursRequested, this, &MainWindow::openColourMatch);
    connect(preview, &PreviewWidget::editLightsRequested, this, &MainWindow::editLights);
    connect(preview, &PreviewWidget::editStripRequested, this, &MainWindow::editStrip);
    connect(preview, &PreviewWidget::describeWithFieldsRequested, this, &MainWindow::describeWithFields);
    connect(preview, &PreviewWidget::lightRegionDragged, this, [this](int led, const LightRegion &region, bool nudged) {
        // A run of nudges of one light by the keys is one step; each drag is one of its own. The
        // outer end of a segment, or its depth, takes the segment with it.
        if (const std::shared_ptr<const StripDescription> strip = settings().strip) {
            if (const auto dragged = withLightDragged(*strip, led, lightRegion(*m_document->lights(), led), region)) {
                m_document->editStrip(*dragged, nudged ? tr("Segment moved.") : tr("Segment dragged."),
                                      nudged ? QStringLiteral("nudge %1").arg(led) : QString());
                return;
            }
        }
        lightsEdited(std::make_shared<const ConfigFile>(withLightRegion(*m_document->lights(), led, region)),
                     nudged ? tr("Light %1 moved.").arg(led + 1) : tr("Light %1 dragged.").arg(led + 1),
                     nudged ? QStringLiteral("nudge %1").arg(led) : QString());
    });
    connect(strip, &StripTestPanel::testColourChanged, this, [this](int index) {
        if (index >= 0 && m_colourMatch->isHidden())
            openColourMatch();
        m_colourMatch->followColour(index);
    });
    connect(m_document->running(), &RunningConfiguration::changed, this, &MainWindow::showCalibrationNote);
    connect(strip, &StripTestPanel::statusChanged, m_colourMatch, &ColourMatchPanel::showStatus);
    connect(m_colourMatch, &ColourMatchPanel::colourRequested, strip, &StripTestPanel::showTestColour);
    connect(m_colourMatch, &ColourMatchPanel::temperatureChosen, this, &MainWindow::setTemperature);
    connect(m_colourMatch, &ColourMatchPanel::chooseRunningFileRequested, this, &MainWindow::chooseRunningFile);
    connect(m_colourMatch, &ColourMatchPanel::restartConfirmed, m_document->running(), &RunningConfiguration::confirmRestart);
    connect(m_colourMatch, &ColourMatchPanel::closeRequested, this, &MainWindow::closeColourMatch);
    connect(strip, &StripTestPanel::findStripRequested, this, &MainWindow::findStrip);
    connect(ui->problemsIndicator, &ProblemsButton::controlChosen, form, &SettingsForm::focusControl);
    connect(ui->problemsIndicator, &ProblemsButton::restartConfirmed, m_document->running(),
            &RunningConfiguration::confirmRestart);
    connect(ui->createConfigButton, &QToolButton::clicked, this, &MainWindow::createConfig);
    connect(ui->ledCountsFromTvButton, &QPushButton::clicked, this, &MainWindow::ledCountsFromTvSize);
    for (QLabel *link : {ui->aboutLink, ui->instructionsLink, ui->vantorixProjectLink, ui->vantorixConfigLink}) {
        connect(link, &QLabel::linkActivated, this, &MainWindow::openHelpPage);
        link->installEventFilter(new TabLeavesLink(link));
    }
}

// Undo and Redo in a window of Tessaro's (the main window, Edit Lights…, Devices…): every step
// of the history, wherever the focus is.
void MainWindow::takeUndoKeys(QWidget *window)
{
    connect(new QShortcut(QKeySequence::Undo, window), &QShortcut::activated, this, &MainWindow::undo);
    auto *redo = new QShortcut(window);
    redo->setKeys(redoKeys());
    connect(redo, &QShortcut::activated, this, &MainWindow::redo);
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
    takeUndoKeys(this);
    qApp->installEventFilter(this);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->preview,
            &PreviewWidget::clearSelection);
}

// The other parts follow a change of the record; an edit (anything but the record read from the
// file) also ends what stood until the first one.
void MainWindow::showChanges(unsigned char affects, bool edit)
{
    if (edit) {
        ui->preview->showFirstRunHint(false);
        ui->preview->showFileRegions({}); // an opened file's regions stand until the next edit
        ui->problemsIndicator->dismissWritten();
    }
    // The preview and the strip test follow the document themselves.
    const bool layout = affects & (AffectsPreview | AffectsDirection);
    if (m_lightTable && m_lightTable->isVisible() && layout)
        m_lightTable->showLights(m_document->lights(), settings().ownLayout != nullptr);
    if (m_deviceEditor && m_deviceEditor->isVisible())
        m_deviceEditor->showDevices(m_document->lights());
    if (m_stripEditor && m_stripEditor->isVisible())
        m_stripEditor->showStrip(m_document->stripInForce());
    if (!m_colourMatch->isHidden()) {
        if (const auto colours = settingsColours(settings()))
            m_colourMatch->followAdjust({(*colours)[0].adjust, (*colours)[1].adjust, (*colours)[2].adjust});
    }
}

const std::vector<Problem> &MainWindow::problems()
{
    m_document->checkResult(); // a check waiting for the typing to pause is made now
    return ui->problemsIndicator->problems();
}

// The last check by the daemon's rules: in the indicator, on the controls, in the table of lights.
void MainWindow::showChecked()
{
    const CheckResult &checked = m_document->checkResult();
    if (!m_document->textFailure().isEmpty()) {
        m_form->markProblems({});
        ui->problemsIndicator->showProblems({{Finding::Severity::Error, m_document->textFailure(), QString(), 0}}, false, 0);
    } else {
        std::vector<Problem> problems = problemsInWindowTerms(checked);
        QHash<QString, bool> errorByControl;
        for (const Problem &problem : problems) {
            if (!problem.widget.isEmpty())
                errorByControl[problem.widget] |= problem.severity == Finding::Severity::Error;
        }
        m_form->markProblems(errorByControl);
        ui->problemsIndicator->showProblems(std::move(problems), checked.daemonStarts(), checked.unlisted,
                                            checked.needsOptionalLibrary);
    }
    if (m_lightTable)
        m_lightTable->showProblems(m_document->lightProblems());
}

void MainWindow::ledCountsFromTvSize()
{
    TvSizeDialog dialog(m_document->windowSettings().tv, this);
    if (!m_dialogs.askTvSize(dialog))
        return;
    WindowSettings window = m_document->windowSettings();
    window.tv = dialog.inputs();
    m_document->setWindowSettings(window);
    const auto counts = dialog.counts();
    if (!counts)
        return;
    Settings changed = settings();
    applyLedCounts(changed, *counts);
    changed.ownLayout.reset(); // the counts make the layout now; Ctrl+Z brings a file's own lights back
    m_document->change(changed, tr("LED counts from the TV's size."));
}

void MainWindow::findStrip()
{
    if (m_findStrip)
        return;
    StripTestPanel *strip = ui->stripTestPanel;
    strip->stopMode();
    m_findStrip = new FindStripDialog(m_document, this);
    m_findStrip->setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->preview, &PreviewWidget::pointClicked, m_findStrip, &FindStripDialog::pointClicked);
    connect(m_findStrip, &FindStripDialog::applied, this, [this](const FoundLayout &found) {
        Settings changed = settings();
        applyFoundLayout(changed, found);
        m_document->change(changed, tr("The found strip's layout."));
        ui->problemsIndicator->showNote(tr("The strip's layout is set. Ctrl+Z takes it back."));
    });
    connect(m_findStrip, &FindStripDialog::testFileRequested, this, &MainWindow::writeFindingFile);
    connect(m_findStrip, &QObject::destroyed, this, [this] { m_findStrip = nullptr; });
    // A session that ends takes the dialog with it.
    connect(m_document->stripTest(), &StripTest::sessionEnded, m_findStrip, &QDialog::reject);
    m_findStrip->showBeside(QRect(ui->preview->mapToGlobal(QPoint(0, 0)), ui->preview->size()));
}

// A configuration for finding the strip, with lights to spare on every side.
void MainWindow::writeFindingFile()
{
    const Settings spare = withLightsToSpare(settings(), m_document->windowSettings().tv);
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

void MainWindow::editLights()
{
    if (!m_lightTable) {
        m_lightTable = new LightTable(this);
        takeUndoKeys(m_lightTable);
        connect(m_lightTable, &LightTable::edited, this,
                [this](std::shared_ptr<const ConfigFile> lights, const QString &what) { lightsEdited(std::move(lights), what); });
        connect(m_lightTable, &LightTable::lightChosen, ui->preview, &PreviewWidget::selectLed);
        connect(ui->preview, &PreviewWidget::selectionChanged, m_lightTable, &LightTable::selectLight);
        connect(m_lightTable, &LightTable::describeWithFieldsRequested, this, &MainWindow::describeWithFields);
    }
    m_lightTable->showLights(m_document->lights(), settings().ownLayout != nullptr);
    m_lightTable->showProblems(m_document->lightProblems());
    m_lightTable->show();
    m_lightTable->raise();
    m_lightTable->activateWindow();
}

void MainWindow::editStrip()
{
    if (!m_stripEditor) {
        m_stripEditor = new StripEditor(this);
        takeUndoKeys(m_stripEditor);
        connect(m_stripEditor, &StripEditor::edited, this, [this](const StripDescription &strip, const QString &what) {
            m_document->editStrip(strip, what); // the editor follows, as it follows every change
        });
    }
    m_stripEditor->showStrip(m_document->stripInForce());
    m_stripEditor->show();
    m_stripEditor->raise();
    m_stripEditor->activateWindow();
}

void MainWindow::editDevices()
{
    if (!m_deviceEditor) {
        m_deviceEditor = new DeviceEditor(this);
        takeUndoKeys(m_deviceEditor);
        connect(m_deviceEditor, &DeviceEditor::keyEdited, this, &MainWindow::deviceKeyEdited);
        connect(m_deviceEditor, &DeviceEditor::globalKeyEdited, this, &MainWindow::globalKeyEdited);
        connect(m_deviceEditor, &DeviceEditor::deviceAddRequested, this, [this] {
            lightsEdited(std::make_shared<const ConfigFile>(withDeviceAdded(*m_document->lights(), settings().deviceType.toUtf8())),
                         tr("A device added."));
        });
    }
    m_deviceEditor->showDevices(m_document->lights());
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
    if (key == "name" && deviceNameTaken(*m_document->lights(), device, value)) {
        m_deviceEditor->showRefusal(tr("Another device is named %1: the lights of a name go to the first device of it.")
                                        .arg(shown));
        m_deviceEditor->showDevices(m_document->lights());
        return;
    }
    // The first device's keys that the device group has are its fields, which write that device.
    if (Settings changed = settings(); device == 0 && setDeviceKey(changed, key, value)) {
        m_deviceEditor->showRefusal(QString());
        m_document->change(changed, what);
        return;
    }
    const auto edited = withDeviceKey(*m_document->lights(), device, key, value);
    if (!edited) {
        m_deviceEditor->showRefusal(key == "name" ? tr("A device's name is one word, without blanks.")
                                                  : tr("A value is one line, without control characters."));
        m_deviceEditor->showDevices(m_document->lights());
        return;
    }
    m_deviceEditor->showRefusal(QString());
    lightsEdited(std::make_shared<const ConfigFile>(*edited), what);
}

// The daemon's interface or port typed in Devices…: the fields write it, a file's own lights
// keep it in their [global].
void MainWindow::globalKeyEdited(const QByteArray &key, const QString &value)
{
    if (m_document->setDaemonKey(key, value)) {
        m_deviceEditor->showRefusal(QString());
        return;
    }
    m_deviceEditor->showRefusal(key == "port" ? tr("A port is a whole number from 0 to 65535, or blank for %1.").arg(DaemonPort)
                                              : tr("An interface is one address, without blanks."));
    m_deviceEditor->showDevices(m_document->lights());
}

// The nearest layout the fields can draw in place of the file's own lights (as Open Configuration…
// finds it), as one change; the note says what it changes.
void MainWindow::describeWithFields()
{
    if (!settings().ownLayout)
        return;
    const QString differences = m_document->describeWithFields();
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
                m_lightTable->showLights(m_document->lights(), false);
            if (m_deviceEditor)
                m_deviceEditor->showDevices(m_document->lights());
            ui->preview->showLayout(); // the dragged light goes back
            return;
        }
        m_ownLightsConfirmed = true;
    }
    m_document->editLights(std::move(lights), what, joinKey); // the table follows, as it follows every change
}

void MainWindow::showHistory()
{
    m_form->showChangeNotice(m_document->historyText(), m_document->history().undoText(),
                                       m_document->history().redoText());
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
        const QWidget *window = widget ? widget->window() : nullptr;
        const bool ours = window && (window == this || window == m_lightTable || window == m_deviceEditor);
        if (ours
            && ((undoKey && m_document->history().canUndo()) || (redoKey && m_document->history().canRedo()))) {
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
    const auto report = m_document->open(path);
    if (!report) {
        showError(report.error());
        return;
    }
    // Create Config proposes the file opened, in its folder: the one the user knows it by.
    m_proposedConfigFile = QFileInfo(path).absoluteFilePath();
    ui->preview->showFileRegions(report->differingRegions); // outlined until the next edit
    if (m_dialogs.showNotice)
        m_dialogs.showNotice(this, tr("Opened %1").arg(QFileInfo(path).fileName()), report->text);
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

void MainWindow::showPicture(const QString &name)
{
    QString chosen = name;
    if (name == QLatin1String("file")) {
        chosen = m_dialogs.askPictureToShow ? m_dialogs.askPictureToShow(this) : QString();
        if (chosen.isEmpty())
            return;
    }
    m_document->showPicture(chosen);
}

void MainWindow::openColourMatch()
{
    const QRect tv = Television.overlay.translated(ui->preview->pos());
    const int width = std::min(tv.width() - 40, 560);
    m_colourMatch->resize(width, m_colourMatch->sizeHint().height());
    m_colourMatch->move(tv.center().x() - width / 2, tv.top() + 24);
    m_colourMatch->show();
    m_colourMatch->raise();
    ui->stripTestPanel->setRestartOfferElsewhere(true);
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
    ui->stripTestPanel->setRestartOfferElsewhere(false);
}

void MainWindow::showCalibrationNote()
{
    m_colourMatch->showCalibrationNote(runningConfiguration()->note(), runningConfiguration()->writtenPath());
}

// The temperature's white in the three Adjust fields, as one change.
void MainWindow::setTemperature(int kelvin)
{
    const Settings changed = withWhiteOf(settings(), kelvin);
    if (changed != settings())
        m_document->change(changed, tr("Temperature %1 K.").arg(kelvin), QStringLiteral("temperature"));
}

void MainWindow::chooseRunningFile()
{
    const QString running = m_document->windowSettings().runningConfig;
    const QString path = m_dialogs.askRunningConfiguration
                             ? m_dialogs.askRunningConfiguration(this, running.isEmpty() ? m_proposedConfigFile : running)
                             : QString();
    if (!path.isEmpty())
        runningConfiguration()->setFiles(path, QString());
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
    if (const MaybeFailure failure = m_document->storeNow())
        showError(failure->message);
    QWidget::closeEvent(event);
}

void MainWindow::resetToDefaults()
{
    m_document->resetToDefaults();
}

void MainWindow::undo()
{
    m_document->undo();
}

void MainWindow::redo()
{
    m_document->redo();
}

void MainWindow::createConfig()
{
    // The file's text is made before any question, so the answer concerns what will be written.
    const auto text = m_document->configText();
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
    runningConfiguration()->fileWritten(path); // the daemon runs it now, or once it is restarted
    // Daemon Restarted in the note only while no session shows it in the strip test.
    using Offer = ProblemsButton::RestartOffer;
    ui->problemsIndicator->showWritten(path, runningConfiguration()->writtenPath().isEmpty() ? Offer::None
                                             : m_document->daemon()->isReady()              ? Offer::InStripTest
                                                                                            : Offer::InNote);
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
