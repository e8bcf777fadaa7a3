#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "configcheck.h"
#include "configtext.h"
#include "fileio.h"
#include "daemonclient.h"
#include "devicetypes.h"
#include "fieldbindings.h"
#include "serialports.h"
#include "decimal.h"
#include "keyfilters.h"
#include "ledcount.h"
#include "ledtable.h"
#include "lightlist.h"
#include "normalised.h"
#include "pictures.h"
#include "previewrender.h"
#include "settingsstore.h"
#include "striptest.h"
#include "televisionarea.h"
#include "tvlayout.h"
#include "tvsizedialog.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>
#include <QVersionNumber>

#include <cstdio>

namespace Tessaro {

namespace {

constexpr int HintMilliseconds = 15000;
// Room left on the screen for the window system's frame and title bar.
constexpr int FrameAllowance = 24;
constexpr int MinimumWindowSide = 200;
const QString ProposedConfigFile = QStringLiteral("vantorix.conf");
const QString ProposedPicture = QStringLiteral("tessaro-preview.png");
constexpr int WrittenNoticeMilliseconds = 8000;
// Long enough to fold the keystrokes of a word into one check, short enough to feel immediate.
constexpr int CheckAfterTypingMilliseconds = 60;
// An item of Output Device that shows more than it stands for: the port's path.
constexpr int PortPathRole = Qt::UserRole + 1;

QLineEdit *spinEdit(QSpinBox *spin)
{
    return spin->findChild<QLineEdit *>();
}

// The caption carries the version as major.minor, from the one version number of the build.
QString windowCaption()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TESSARO_VERSION));
    return QStringLiteral("Tessaro v%1.%2 - made by the Tessaro developers")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
}

void setRadio(QRadioButton *button, bool selected)
{
    if (button->isChecked() == selected)
        return;
    if (selected) {
        button->setChecked(true);
        return;
    }
    // An exclusive button can only be cleared by switching its exclusiveness off for a moment.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// Where the save dialog opens first: the folder of the last file, else the Mac users' folder
// where it exists, else the home folder.
QString startFolder(const QString &proposedFile)
{
    const QFileInfo info(proposedFile);
    if (info.isAbsolute() && info.absoluteDir().exists())
        return info.absolutePath();
    const QString users = QStringLiteral("/Users/");
    return QDir(users).exists() ? users : QDir::homePath();
}

QString askConfigFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Save Vantorix Config file as"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilters({QStringLiteral("Vantorix Config File (*.conf)"), QStringLiteral("Text file (*.txt)")});
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    dialog.setSizeGripEnabled(true);
    while (dialog.exec() == QDialog::Accepted) {
        QString chosen = dialog.selectedFiles().value(0);
        const QFileInfo info(chosen);
        if (!info.absoluteDir().exists()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("The folder %1 does not exist.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));
        } else if (info.exists() && !info.isWritable()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("%1 is read-only. Choose another file.")
                                     .arg(QDir::toNativeSeparators(chosen)));
        } else {
            return chosen;
        }
    }
    return {};
}

QString askPictureFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Save Picture"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("PNG picture (*.png)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QFileInfo(proposedFile).fileName());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

MainWindow::Dialogs standardDialogs()
{
    return {
        [](QWidget *parent, const QString &message) {
            QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
        },
        askConfigFileName,
        [](const QUrl &page) { QDesktopServices::openUrl(page); },
        [](QWidget *parent, const QStringList &problems) {
            QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                            QStringLiteral("The Vantorix daemon will not start with this configuration:"),
                            QMessageBox::Cancel, parent);
            box.setInformativeText(problems.mid(0, 8).join(u'\n')
                                   + (problems.size() > 8 ? QStringLiteral("\n…") : QString()));
            box.setDetailedText(problems.join(u'\n'));
            QPushButton *write = box.addButton(QStringLiteral("Write Anyway"), QMessageBox::AcceptRole);
            box.setDefaultButton(QMessageBox::Cancel);
            box.exec();
            return box.clickedButton() == write;
        },
        askPictureFileName,
        [](TvSizeDialog &dialog) { return dialog.exec() == QDialog::Accepted; },
    };
}

QString documentationFolder()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../" TESSARO_DOCS_INSTALL_DIR);
    if (QFileInfo::exists(installed + QStringLiteral("/index.html")))
        return QDir::cleanPath(installed);
    return QStringLiteral(TESSARO_DOCS_SOURCE_DIR);
}

MainWindow::MainWindow(const QString &settingsPath, QWidget *parent)
    : MainWindow(settingsPath, standardDialogs(), parent)
{
}

MainWindow::MainWindow(const QString &settingsPath, Dialogs dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainWindow>()), m_dialogs(std::move(dialogs)),
      m_settingsPath(settingsPath), m_proposedConfigFile(ProposedConfigFile), m_proposedPicture(ProposedPicture)
{
    ui->setupUi(this);
    setWindowTitle(windowCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    setMaximumSize(ui->client->minimumSize());
    fitToScreen();
    placeTelevisionArea();
    ui->resetNotice->hide();
    ui->writtenNotice->hide();
    // Labels that show text from outside (the daemon's light names, a typed address, a path) show
    // it as it is: markup in it must not pass for Tessaro's own words.
    for (QLabel *label : {ui->stripStatusLabel, ui->writtenNotice})
        label->setTextFormat(Qt::PlainText);
    m_problemsMenu = new QMenu(ui->problemsButton);
    ui->problemsButton->setMenu(m_problemsMenu);
    m_writtenTimer = new QTimer(this);
    m_writtenTimer->setSingleShot(true);
    m_writtenTimer->setInterval(WrittenNoticeMilliseconds);
    connect(m_writtenTimer, &QTimer::timeout, this, &MainWindow::showProblems);
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(CheckAfterTypingMilliseconds);
    connect(m_checkTimer, &QTimer::timeout, this, &MainWindow::checkWithDaemonRules);

    ui->outputDeviceCombo->addItems(outputDeviceChoices());
    // The serial ports this machine has follow the fixed list, each with what is on it.
    if (const std::vector<SerialPort> ports = presentSerialPorts(); !ports.empty()) {
        ui->outputDeviceCombo->insertSeparator(ui->outputDeviceCombo->count());
        for (const SerialPort &port : ports) {
            ui->outputDeviceCombo->addItem(portLine(port), port.path);
            ui->outputDeviceCombo->setItemData(ui->outputDeviceCombo->count() - 1, port.path, PortPathRole);
        }
    }
    for (const DeviceType &type : deviceTypes()) {
        if (!type.offered)
            continue;
        ui->deviceTypeCombo->addItem(QLatin1String(type.name));
        ui->deviceTypeCombo->setItemData(ui->deviceTypeCombo->count() - 1, type.hintText(), Qt::ToolTipRole);
    }
    ui->baudrateCombo->addItems(baudrateChoices());

    // Long hints need time to be read.
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            widget->setToolTipDuration(HintMilliseconds);
    }

    for (const Field &field : settingsFields())
        m_controls.push_back(findChild<QWidget *>(QLatin1String(bindingOf(field).control)));
    showPictures();
    installInputRules();
    installShortcuts();
    // One read of the file: the window's own choices shape the controls set up next.
    const auto stored = readSettingsFile(m_settingsPath, &m_window);
    m_labelMetrics = labelMetrics();
    installPreviewMenu();
    installStripTest();
    connect(ui->ledCountsFromTvButton, &QPushButton::clicked, this, &MainWindow::ledCountsFromTvSize);
    connectEventTable();
    showStoredSettings(stored);
    problems(); // the window opens with its problems counted
}

const std::vector<Problem> &MainWindow::problems()
{
    if (m_checkTimer->isActive()) {
        m_checkTimer->stop();
        checkWithDaemonRules();
    }
    return m_problems;
}

MainWindow::~MainWindow() = default;

// The window opens at its designed size, or as large as the screen allows: on a smaller screen
// the scroll bars reach the rest.
void MainWindow::fitToScreen()
{
    QSize size = ui->client->minimumSize();
    if (const QScreen *screen = this->screen()) {
        const QSize available = screen->availableSize() - QSize(FrameAllowance, 2 * FrameAllowance);
        size = size.boundedTo(available.expandedTo(QSize(MinimumWindowSide, MinimumWindowSide)));
    }
    resize(size);
}

// The overlay, the arrows and the marker stand where the television area puts them, relative to
// the picture wherever the form places it, exactly as tessaro-cli draws them.
void MainWindow::placeTelevisionArea()
{
    const QPoint picture = ui->televisionPicture->pos();
    ui->televisionPicture->resize(Television.pictureSize);
    ui->previewCanvas->setGeometry(Television.overlay.translated(picture));
    ui->clockwiseArrow->move(picture + Television.clockwiseArrow);
    ui->counterClockwiseArrow->move(picture + Television.counterClockwiseArrow);
    ui->startMarker->resize(StartMarkerSize);
}

void MainWindow::showPictures()
{
    const qreal ratio = devicePixelRatioF() > 1 ? 2 : 1;
    m_television = televisionPicture(ratio);
    ui->televisionPicture->setPixmap(QPixmap::fromImage(m_television));
    ui->clockwiseArrow->setPixmap(QPixmap::fromImage(arrowPicture(true, ratio)));
    ui->counterClockwiseArrow->setPixmap(QPixmap::fromImage(arrowPicture(false, ratio)));
    ui->createConfigButton->setIcon(QPixmap::fromImage(createConfigPicture(ratio)));
    ui->startMarker->setPixmap(QPixmap::fromImage(startMarkerPicture(ratio)));

    QImage &overlay = ui->previewCanvas->image();
    overlay = QImage(ui->previewCanvas->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(ratio);
    overlay.fill(Qt::transparent);
}

// What every control event starts: each field's control updates its field of the record; the
// buttons and links do what they say.
void MainWindow::connectEventTable()
{
    for (const Field &field : settingsFields())
        connectField(field);

    connect(ui->createConfigButton, &QToolButton::clicked, this, &MainWindow::createConfig);
    connect(ui->resetButton, &QPushButton::clicked, this, &MainWindow::resetToDefaults);
    connect(ui->undoResetButton, &QPushButton::clicked, this, &MainWindow::undoReset);
    for (QLabel *link : {ui->aboutLink, ui->instructionsLink, ui->vantorixProjectLink, ui->vantorixConfigLink})
        connect(link, &QLabel::linkActivated, this, &MainWindow::openHelpPage);
}

// The control of a field, found once by its name in the form.
QWidget *MainWindow::controlOf(const Field &field) const
{
    return m_controls[size_t(&field - settingsFields().data())];
}

void MainWindow::connectField(const Field &field)
{
    QWidget *control = controlOf(field);
    switch (field.kind) {
    case FieldKind::WholeNumber: {
        auto *spin = static_cast<QSpinBox *>(control);
        connect(spin, &QSpinBox::valueChanged, this, [this, &field](int value) { onCountEdited(field, value); });
        // An emptied count reads 0; the spin box itself would keep its last value.
        QLineEdit *edit = spinEdit(spin);
        connect(edit, &QLineEdit::textChanged, this, [edit](const QString &text) {
            if (text.isEmpty())
                edit->setText(QStringLiteral("0"));
        });
        break;
    }
    case FieldKind::Fraction:
    case FieldKind::Text:
        connect(static_cast<QLineEdit *>(control), &QLineEdit::textChanged, this,
                [this, &field](const QString &text) { onTextEdited(field, text); });
        break;
    case FieldKind::Choice: {
        auto *combo = static_cast<QComboBox *>(control);
        connect(combo, &QComboBox::currentTextChanged, this, [this, &field, combo](const QString &text) {
            // A port chosen with its description stands for its path: the field shows the path.
            const int item = combo->findText(text);
            const QString path = item >= 0 ? combo->itemData(item, PortPathRole).toString() : QString();
            if (!path.isEmpty() && path != text) {
                combo->setEditText(path);
                return;
            }
            onTextEdited(field, text);
        });
        break;
    }
    case FieldKind::Flag:
        connect(static_cast<QAbstractButton *>(control), &QAbstractButton::toggled, this,
                [this, &field](bool on) { onFlagEdited(field, on); });
        break;
    case FieldKind::Separator:
        connect(ui->periodButton, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                onSeparatorChosen(PeriodSeparator);
        });
        connect(ui->commaButton, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                onSeparatorChosen(CommaSeparator);
        });
        break;
    }
}

void MainWindow::installInputRules()
{
    // A paste or a program-set text arrives as one line: a line break in a value would start a
    // new line, even a new section, in the settings and configuration files.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget())) // spin boxes take digits only
            edit->setValidator(new SingleLineValidator(edit));
    }
    for (const Field &field : settingsFields()) {
        const KeyRule rule = keyRuleFor(bindingOf(field).input);
        if (!rule)
            continue;
        QWidget *control = controlOf(field);
        // An editable drop-down types into its own line edit, which sees the keys first.
        auto *combo = qobject_cast<QComboBox *>(control);
        QWidget *target = combo ? combo->lineEdit() : control;
        target->installEventFilter(new KeyFilter(rule, target));
    }
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)) {
            control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(new WheelOnlyWhenFocused(control));
        }
    }
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->createConfigButton),
                                    static_cast<QAbstractButton *>(ui->resetButton),
                                    static_cast<QAbstractButton *>(ui->undoResetButton)})
        button->installEventFilter(new PressOnEnter(button));
}

void MainWindow::installShortcuts()
{
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &MainWindow::createConfig);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { openHelpPage(QStringLiteral("instructions.html")); });
    // Ctrl+Q whatever the desktop's key scheme, some of which bind no key to quitting.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] {
        if (m_beforeReset)
            undoReset();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &MainWindow::clearSelection);
}

// The preview tells what is under the pointer and picks a LED at a click; its context menu
// holds the LED numbers and the picture.
void MainWindow::installPreviewMenu()
{
    // The arrows and the START marker stand over the preview: pointer and clicks go through them.
    for (QWidget *over : {static_cast<QWidget *>(ui->clockwiseArrow), static_cast<QWidget *>(ui->counterClockwiseArrow),
                          static_cast<QWidget *>(ui->startMarker)})
        over->setAttribute(Qt::WA_TransparentForMouseEvents);
    PreviewCanvas *canvas = ui->previewCanvas;
    canvas->hintAt = [this](QPoint point) { return hintAt(point); };
    canvas->clickedAt = [this](QPoint point) { selectAt(point); };
    canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_ledNumbersAction = new QAction(QStringLiteral("Show LED Numbers"), canvas);
    m_ledNumbersAction->setCheckable(true);
    m_ledNumbersAction->setChecked(m_window.ledNumbers);
    connect(m_ledNumbersAction, &QAction::toggled, this, &MainWindow::showLedNumbers);
    auto *separator = new QAction(canvas);
    separator->setSeparator(true);
    auto *save = new QAction(QStringLiteral("Save Picture…"), canvas);
    connect(save, &QAction::triggered, this, &MainWindow::savePicture);
    auto *copy = new QAction(QStringLiteral("Copy Picture"), canvas);
    connect(copy, &QAction::triggered, this, &MainWindow::copyPicture);
    canvas->addActions({m_ledNumbersAction, separator, save, copy});
}

// The strip test lives in its group left of the preview: an address, Connect, three modes and the
// walk's keys, and a status line in words.
void MainWindow::installStripTest()
{
    m_daemon = new DaemonClient(this);
    m_stripTest = new StripTest(m_daemon, this);
    ui->stripAddressEdit->setText(m_window.stripTestAddress);
    ui->stripAddressEdit->setValidator(new SingleLineValidator(ui->stripAddressEdit));
    connect(ui->stripAddressEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_window.stripTestAddress = text.trimmed(); });
    connect(ui->stripAddressEdit, &QLineEdit::returnPressed, this, [this] {
        if (!m_daemon->isReady())
            toggleStripConnection();
    });
    connect(ui->stripConnectButton, &QPushButton::clicked, this, &MainWindow::toggleStripConnection);
    connect(m_daemon, &DaemonClient::ready, this, &MainWindow::onStripTestReady);
    connect(m_daemon, &DaemonClient::failed, this, [this](const QString &message) {
        endStripMode();
        showStripStatus(message);
    });
    for (QPushButton *mode : stripModeButtons())
        connect(mode, &QPushButton::clicked, this, [this, mode](bool checked) { onStripModeClicked(mode, checked); });
    connect(ui->stripPauseButton, &QPushButton::toggled, m_stripTest, &StripTest::setPaused);
    connect(ui->stripBackButton, &QPushButton::clicked, this, [this] { m_stripTest->step(-1); });
    connect(ui->stripForwardButton, &QPushButton::clicked, this, [this] { m_stripTest->step(1); });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, ui->stripBackButton,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F7), this), &QShortcut::activated, ui->stripPauseButton,
            &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, ui->stripForwardButton,
            &QPushButton::click);
    connect(m_stripTest, &StripTest::walked, this, [this](int index) {
        m_selectedLed = index;
        paintOverlay();
        const LedRow &led = m_stripTest->layout()[size_t(index)];
        showStripStatus(QStringLiteral("Walk: LED %1 · %2").arg(led.number).arg(led.name));
    });
    connect(m_stripTest, &StripTest::finished, this, [this] {
        endStripMode();
        showStripStatus(m_stripTest->layout().empty()
                            ? QStringLiteral("The layout has no LEDs to walk.")
                            : QStringLiteral("The walk went through all %1 LEDs.").arg(m_stripTest->layout().size()));
    });
}

void MainWindow::toggleStripConnection()
{
    if (ui->stripConnectButton->text() != QStringLiteral("Connect")) {
        m_daemon->close();
        endStripMode();
        ui->stripConnectButton->setText(QStringLiteral("Connect"));
        showStripStatus(QStringLiteral("Not connected."));
        return;
    }
    const QString typed = ui->stripAddressEdit->text();
    const auto address = parseDaemonAddress(typed.isEmpty() ? ui->stripAddressEdit->placeholderText() : typed);
    if (!address) {
        showStripStatus(QStringLiteral("\"%1\" is no address: write host:port, such as 127.0.0.1:19333.").arg(typed));
        return;
    }
    ui->stripConnectButton->setText(QStringLiteral("Disconnect"));
    m_daemon->open(address->host, address->port);
    // A network that is down fails within open(): its message stays.
    if (m_daemon->isActive())
        showStripStatus(QStringLiteral("Connecting to %1…").arg(m_daemon->address()));
}

std::array<QPushButton *, 3> MainWindow::stripModeButtons() const
{
    return {ui->stripLedButton, ui->stripWalkButton, ui->stripSidesButton};
}

std::array<QPushButton *, 3> MainWindow::stripWalkKeys() const
{
    return {ui->stripBackButton, ui->stripPauseButton, ui->stripForwardButton};
}

void MainWindow::onStripTestReady()
{
    for (QPushButton *mode : stripModeButtons())
        mode->setEnabled(true);
    stripTestFollowsLayout();
}

// The daemon's lights against the layout as it stands, and the lit LEDs with it.
void MainWindow::stripTestFollowsLayout()
{
    if (!m_daemon->isReady())
        return;
    const auto lights = buildLightList(m_settings);
    m_stripTest->setLayout(lights ? ledRows(*lights) : std::vector<LedRow>());
    const Comparison comparison = compareLights(m_daemon->lights(), m_stripTest->layout());
    showStripStatus(QStringLiteral("Connected to %1: %2.").arg(m_daemon->address(), comparison.message));
    switch (m_stripTest->mode()) {
    case StripTest::Mode::Led:
        m_stripTest->showLed(m_selectedLed);
        break;
    case StripTest::Mode::Sides:
        m_stripTest->showSides();
        break;
    case StripTest::Mode::Walk:
    case StripTest::Mode::Off:
        break;
    }
}

void MainWindow::onStripModeClicked(QObject *button, bool checked)
{
    for (QPushButton *mode : stripModeButtons()) {
        if (mode != button)
            mode->setChecked(false);
    }
    const bool walking = checked && button == ui->stripWalkButton;
    for (QPushButton *walkKey : stripWalkKeys())
        walkKey->setEnabled(walking);
    ui->stripPauseButton->setChecked(false);
    if (!checked) {
        m_stripTest->stop();
        stripTestFollowsLayout();
    } else if (button == ui->stripLedButton) {
        if (m_selectedLed == NoLed && !m_stripTest->layout().empty()) {
            m_selectedLed = 0; // the strip's first LED, until another is picked
            paintOverlay();
        }
        m_stripTest->showLed(m_selectedLed);
    } else if (button == ui->stripWalkButton) {
        m_stripTest->startWalk();
    } else {
        m_stripTest->showSides();
    }
}

// Back to no mode, the buttons with it; the session, if any, stays.
void MainWindow::endStripMode()
{
    for (QPushButton *mode : stripModeButtons()) {
        mode->setChecked(false);
        mode->setEnabled(m_daemon->isReady());
    }
    ui->stripPauseButton->setChecked(false);
    for (QPushButton *walkKey : stripWalkKeys())
        walkKey->setEnabled(false);
    if (m_stripTest->mode() != StripTest::Mode::Off)
        m_stripTest->stop(); // dark, when the session is still there
    if (!m_daemon->isReady())
        ui->stripConnectButton->setText(QStringLiteral("Connect"));
}

void MainWindow::showStripStatus(const QString &text)
{
    QString shown = text;
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    ui->stripStatusLabel->setText(shown);
    ui->stripStatusLabel->setToolTip(shown);
}

QString MainWindow::stripTestStatus() const
{
    return ui->stripStatusLabel->text();
}

// Start-up and reset: the file's record as the window shows it, with every control and every
// derived value brought up to date once.
void MainWindow::showStoredSettings(const Expected<Settings> &stored)
{
    if (!stored)
        showError(stored.error());
    m_settings = normalised(stored ? *stored : Settings());
    showRecord();
}

void MainWindow::showRecord()
{
    for (const Field &field : settingsFields())
        pushField(field);
    refresh(AffectsCounts | AffectsPrefix | AffectsDirection | AffectsPreview);
}

// Puts a field of the record into its control without running the control's handlers. A text
// is read back: what the control shows (one line) is what the record holds.
void MainWindow::pushField(const Field &field)
{
    QWidget *control = controlOf(field);
    const QSignalBlocker blocked(control);
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(m_settings.*member)>;
            Value &value = m_settings.*member;
            if constexpr (std::is_same_v<Value, int>) {
                auto *spin = static_cast<QSpinBox *>(control);
                const QSignalBlocker editBlocked(spinEdit(spin));
                spin->setValue(value);
            } else if constexpr (std::is_same_v<Value, QString>) {
                if (auto *combo = qobject_cast<QComboBox *>(control)) {
                    combo->setCurrentText(value);
                    value = combo->currentText();
                } else {
                    auto *edit = static_cast<QLineEdit *>(control);
                    edit->setText(value);
                    value = edit->text();
                }
            } else if constexpr (std::is_same_v<Value, bool>) {
                auto *button = static_cast<QAbstractButton *>(control);
                if (const char *otherControl = bindingOf(field).otherControl) {
                    auto *other = findChild<QRadioButton *>(QLatin1String(otherControl));
                    const QSignalBlocker otherBlocked(other);
                    setRadio(value ? static_cast<QRadioButton *>(button) : other, true);
                } else {
                    button->setChecked(value);
                }
            } else {
                const QSignalBlocker periodBlocked(ui->periodButton);
                const QSignalBlocker commaBlocked(ui->commaButton);
                const bool comma = value == CommaSeparator;
                setRadio(ui->commaButton, m_settings.separatorSelected && comma);
                setRadio(ui->periodButton, m_settings.separatorSelected && !comma);
            }
        },
        field.member);
}

void MainWindow::onTextEdited(const Field &field, const QString &typed)
{
    const QString text = fieldText(field, typed);
    m_settings.*std::get<QString Settings::*>(field.member) = text;
    if (text != typed)
        pushField(field); // an emptied number field shows its "0"
    editStarted();
    refresh(bindingOf(field).affects);
}

void MainWindow::onCountEdited(const Field &field, int value)
{
    m_settings.*std::get<int Settings::*>(field.member) = value;
    editStarted();
    refresh(bindingOf(field).affects);
}

void MainWindow::onFlagEdited(const Field &field, bool on)
{
    m_settings.*std::get<bool Settings::*>(field.member) = on;
    editStarted();
    refresh(bindingOf(field).affects);
}

// The colour calibration follows the new separator; the layout fields keep what the user typed.
void MainWindow::onSeparatorChosen(QChar separator)
{
    m_settings.decimalSeparator = separator;
    m_settings.separatorSelected = true;
    for (const Field &field : settingsFields()) {
        if (!field.colourCalibration)
            continue;
        QString &text = m_settings.*std::get<QString Settings::*>(field.member);
        text = convertDecimalSeparators(text, separator);
        pushField(field);
    }
    editStarted();
}

// Any edit keeps the values as they are now: a reset can no longer be taken back.
void MainWindow::editStarted()
{
    m_beforeReset.reset();
    ui->resetNotice->hide();
    m_writtenTimer->stop(); // the next check shows the problems again in place of "Wrote ..."
    ui->writtenNotice->hide();
}

void MainWindow::refresh(unsigned char affects)
{
    if (affects & AffectsCounts)
        refreshCounts();
    if (affects & (AffectsCounts | AffectsPrefix))
        refreshPrefix();
    if (affects & AffectsDirection)
        refreshDirection();
    if (affects & AffectsPreview)
        redrawPreview();
    m_checkTimer->start();
}

void MainWindow::refreshCounts()
{
    const int total = ledTotal(m_settings);
    ui->ledCountValue->setText(QString::number(total));
    ui->channelCountValue->setText(QString::number(total * ChannelsPerLED));
}

// A ticked "Use Magic Word" keeps the prefix in step with the word and the counts; unticking it
// leaves the last prefix in place.
void MainWindow::refreshPrefix()
{
    if (!m_settings.useMagicWord)
        return;
    m_settings.prefix = calculatePrefix(m_settings.magicWord, ledTotal(m_settings));
    const QSignalBlocker blocked(ui->prefixEdit);
    ui->prefixEdit->setText(m_settings.prefix);
}

void MainWindow::refreshDirection()
{
    ui->counterClockwiseArrow->setVisible(!m_settings.clockwise);
    ui->clockwiseArrow->setVisible(m_settings.clockwise);
}

void MainWindow::redrawPreview()
{
    m_plan = planPreview(m_settings, Television.previewGeometry(), m_marker);
    m_cellLeds = ledsOfCells(m_settings, m_plan);
    if (std::find(m_cellLeds.begin(), m_cellLeds.end(), m_selectedLed) == m_cellLeds.end())
        m_selectedLed = NoLed; // the strip has no such LED any more
    paintOverlay();
    stripTestFollowsLayout();
    m_marker = m_plan.marker;
    ui->startMarker->move(ui->previewCanvas->pos() + m_marker.position);
    ui->startMarker->setVisible(m_marker.visible);
    if (m_plan.error)
        showError(*m_plan.error);
}

// The cells as last planned, the LED numbers when they are on, and the picked LED on top.
void MainWindow::paintOverlay()
{
    QImage &image = ui->previewCanvas->image();
    paintPreview(image, m_television, m_plan);
    if (m_window.ledNumbers)
        paintLedLabels(image, m_plan, ledLabels(m_settings, m_plan, m_cellLeds, m_labelMetrics));
    // A preview stopped part-way by a field that is no number may not have the LED's cell.
    if (const auto cell = std::find(m_cellLeds.begin(), m_cellLeds.end(), m_selectedLed);
        m_selectedLed != NoLed && cell != m_cellLeds.end()) {
        const int index = int(cell - m_cellLeds.begin());
        paintSelection(image, m_plan.cells[size_t(index)]);
        paintLedLabels(image, m_plan, {{index, m_selectedLed + 1}});
    }
    ui->previewCanvas->update();
}

QString MainWindow::hintAt(QPoint point) const
{
    const int cell = cellAt(m_plan, point);
    if (cell < 0 || size_t(cell) >= m_cellLeds.size())
        return {};
    const int led = m_cellLeds[size_t(cell)];
    if (led == NoLed)
        return QStringLiteral("Bottom gap · holds no LED");
    const auto lights = buildLightList(m_settings);
    if (!lights)
        return {};
    const LedRow row = ledRowAt(*lights, led);
    return QStringLiteral("LED %1 · %2 · channels %3–%4 · hscan %5–%6 % · vscan %7–%8 %")
        .arg(row.number)
        .arg(row.name)
        .arg(row.red)
        .arg(row.blue)
        .arg(scanNumber(row.hscan[0]), scanNumber(row.hscan[1]), scanNumber(row.vscan[0]), scanNumber(row.vscan[1]));
}

void MainWindow::selectAt(QPoint point)
{
    const int cell = cellAt(m_plan, point);
    const int led = cell >= 0 && size_t(cell) < m_cellLeds.size() ? m_cellLeds[size_t(cell)] : NoLed;
    if (led == m_selectedLed)
        return;
    m_selectedLed = led; // a click beside every LED, or on the gap, clears the choice
    paintOverlay();
    if (m_stripTest->mode() == StripTest::Mode::Led)
        m_stripTest->showLed(m_selectedLed);
}

void MainWindow::clearSelection()
{
    if (m_selectedLed == NoLed)
        return;
    m_selectedLed = NoLed;
    paintOverlay();
    if (m_stripTest->mode() == StripTest::Mode::Led)
        m_stripTest->showLed(NoLed);
}

void MainWindow::showLedNumbers(bool shown)
{
    if (m_window.ledNumbers == shown)
        return;
    m_window.ledNumbers = shown;
    m_ledNumbersAction->setChecked(shown);
    paintOverlay();
}

void MainWindow::ledCountsFromTvSize()
{
    TvSizeDialog dialog({m_window.tvDiagonal, m_window.tvAspect, m_window.tvDensity, m_window.tvStand}, this);
    if (!m_dialogs.askTvSize(dialog))
        return;
    const TvInputs typed = dialog.inputs();
    m_window.tvDiagonal = typed.diagonal;
    m_window.tvAspect = typed.aspect;
    m_window.tvDensity = typed.density;
    m_window.tvStand = typed.stand;
    const auto counts = dialog.counts();
    if (!counts)
        return;
    applyTvCounts(m_settings, *counts);
    for (const Field &field : settingsFields()) {
        if (std::holds_alternative<int Settings::*>(field.member))
            pushField(field);
    }
    editStarted();
    refresh(AffectsCounts | AffectsPrefix | AffectsPreview);
}

void MainWindow::savePicture()
{
    const QString path = m_dialogs.askPictureFileName(this, m_proposedPicture);
    if (path.isEmpty())
        return;
    m_proposedPicture = path;
    const auto picture = renderTelevisionArea(m_settings);
    if (!picture) {
        showError(picture.error());
        return;
    }
    if (const MaybeFailure failure = writePng(path, *picture))
        showError(failure->message);
}

void MainWindow::copyPicture()
{
    const auto picture = renderTelevisionArea(m_settings);
    if (!picture) {
        showError(picture.error());
        return;
    }
    QGuiApplication::clipboard()->setImage(*picture);
}

// Every change is judged by the daemon's rules, on the very text Create Config would write.
void MainWindow::checkWithDaemonRules()
{
    const auto text = buildConfigText(m_settings, QDateTime::currentDateTime());
    if (text) {
        const CheckResult checked = checkConfiguration(*text);
        m_problems = problemsInWindowTerms(checked);
        m_errors = checked.errors;
        m_warnings = checked.warnings;
        m_unlisted = checked.unlisted;
    } else {
        m_problems = {{Finding::Severity::Error, text.error(), QString(), 0}};
        m_errors = 1;
        m_warnings = 0;
        m_unlisted = 0;
    }
    if (!m_writtenTimer->isActive())
        showProblems();
}

void MainWindow::showProblems()
{
    ui->writtenNotice->hide();
    m_problemsMenu->clear();
    const int errors = m_errors;
    const int warnings = m_warnings;
    for (const Problem &problem : m_problems) {
        const bool error = problem.severity == Finding::Severity::Error;
        QString text = problem.text;
        if (problem.alike > 0)
            text += QStringLiteral(" (and %1 more like it)").arg(problem.alike);
        QAction *action = m_problemsMenu->addAction(
            style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning), text);
        const QString widget = problem.widget;
        connect(action, &QAction::triggered, this, [this, widget] { focusField(widget); });
    }
    if (m_unlisted > 0)
        m_problemsMenu->addAction(QStringLiteral("… and %1 more").arg(m_unlisted))->setEnabled(false);
    if (m_problems.empty()) {
        ui->problemsButton->hide();
        return;
    }
    QStringList parts;
    if (errors > 0)
        parts << countOf(errors, "error");
    if (warnings > 0)
        parts << countOf(warnings, "warning");
    ui->problemsButton->setText(parts.join(QStringLiteral(", "))
                                + (errors > 0 ? QStringLiteral(": the daemon will not start")
                                              : QStringLiteral(": the daemon starts")));
    ui->problemsButton->setStyleSheet(errors > 0
                                          ? QStringLiteral("QToolButton { background: #F9D6D5; color: #7A1010; "
                                                           "border: 1px solid #D46A6A; border-radius: 4px; }")
                                          : QStringLiteral("QToolButton { background: #FFF3C4; color: #3A3000; "
                                                           "border: 1px solid #D8B84A; border-radius: 4px; }"));
    ui->problemsButton->show();
}

void MainWindow::focusField(const QString &widget)
{
    if (widget.isEmpty())
        return;
    if (QWidget *field = findChild<QWidget *>(widget)) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    }
}

// Something was written: say where, and what comes next, until the next edit or a few seconds.
void MainWindow::showWritten(const QString &path)
{
    ui->problemsButton->hide();
    ui->writtenNotice->setText(QStringLiteral("Wrote %1. Copy it to the box as /etc/vantorix.conf and restart the "
                                              "daemon.")
                                   .arg(QDir::toNativeSeparators(path)));
    ui->writtenNotice->show();
    m_writtenTimer->start();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_daemon->closeNow(); // the strip goes dark and back to the daemon's other clients
    storeSettings();
    QWidget::closeEvent(event);
}

void MainWindow::storeSettings()
{
    if (const MaybeFailure failure = saveSettings(m_settingsPath, m_settings, m_window))
        showError(failure->message);
}

void MainWindow::resetToDefaults()
{
    const Settings before = m_settings;
    removeSettingsFile(m_settingsPath);
    showStoredSettings(readSettingsFile(m_settingsPath));
    m_beforeReset = before;
    ui->resetNotice->show();
}

void MainWindow::undoReset()
{
    if (!m_beforeReset)
        return;
    m_settings = *m_beforeReset;
    if (ui->undoResetButton->hasFocus())
        ui->resetButton->setFocus(); // rather than whatever follows the notice that goes away
    editStarted();
    showRecord();
}

void MainWindow::createConfig()
{
    const Settings settings = m_settings; // as it is before the dialog
    const QString path = m_dialogs.askConfigFileName(this, m_proposedConfigFile);
    if (path.isEmpty())
        return;
    m_proposedConfigFile = path;

    const auto text = buildConfigText(settings, QDateTime::currentDateTime());
    if (!text) {
        showError(text.error());
        return;
    }
    const CheckResult checked = checkConfiguration(*text);
    if (!checked.daemonStarts()) {
        QStringList errors;
        for (const Problem &problem : problemsInWindowTerms(checked)) {
            if (problem.severity == Finding::Severity::Error)
                errors << problem.text;
        }
        if (!m_dialogs.confirmWriteAnyway(this, errors))
            return;
    }
    if (const MaybeFailure failure = writeFileSafely(path, *text)) {
        showError(failure->message);
        return;
    }
    showWritten(path);
}

// The help pages ship with the program; a link names its page.
void MainWindow::openHelpPage(const QString &page)
{
    m_dialogs.openPage(QUrl::fromLocalFile(documentationFolder() + u'/' + page));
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
