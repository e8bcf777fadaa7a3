/*
 * Runs a settings window for an LED strip round a television: it fills the controls from a stored
 * settings file, redraws a layout preview as they change and writes a configuration file on
 * request. The controls hold the data, and settings() copies them into a record whenever the
 * preview, the counts, the store or the configuration text needs it. The constructor builds the
 * controls, lists, pictures and signal connections before FormCreate loads the stored values,
 * because loading works through the change handlers. Hiding the window from within the program
 * stores the record again. Failures go through showError, which picks a dialog or standard error.
 */
#include "mainunit.h"

#include "ui_mainunit.h"

#include "configtext.h"
#include "decimal.h"
#include "keyfilters.h"
#include "ledcount.h"
#include "pictures.h"
#include "previewrender.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHideEvent>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include <cstdio>

namespace Tessaro {

namespace {

// 15000 ms keeps a hint up for 15 seconds; SetLongHints applies it to widgets that have a tool
// tip.
constexpr int HintMilliseconds = 15000;
// Room left on the screen for the window system's frame and title bar.
constexpr int FrameAllowance = 24;
// Floor for the room fitToScreen reckons with, so that a tiny screen minus the frame allowance
// cannot give a useless or negative size.
constexpr int MinimumWindowSide = 200;
// A bare name without a folder: startFolder sees that it is not absolute and falls back to a
// general folder until the user has picked a file.
const QString ProposedConfigFile = QStringLiteral("vantorix.conf");

// QAbstractSpinBox keeps its lineEdit() accessor protected, so the inner editor is looked up as a
// child object. Callers use the result without a null check, relying on the spin box having
// created its editor.
QLineEdit *spinEdit(QSpinBox *spin)
{
    return spin->findChild<QLineEdit *>();
}

// Brings a radio button to the given state, including the cleared state that a click cannot
// produce. If the state already matches, nothing is touched and no toggled handler runs, so
// callers that depend on a handler's effect must cause it themselves.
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
    // Emits toggled(false), which the handlers in connectEventTable ignore; clearing a button
    // therefore changes neither the direction picture nor the separator in force.
    button->setChecked(false);
    // Without this, a later click on a neighbouring button would leave this one selected too.
    button->setAutoExclusive(true);
}

// Where the save dialog opens first: the folder of the last file, else the Mac users' folder
// where it exists, else the home folder.
QString startFolder(const QString &proposedFile)
{
    // The first proposal, "vantorix.conf", is relative and goes on to the fallbacks; after a file
    // such as /home/me/tv/a.conf was chosen, the dialog opens in /home/me/tv as long as that
    // folder exists.
    const QFileInfo info(proposedFile);
    if (info.isAbsolute() && info.absoluteDir().exists())
        return info.absolutePath();
    const QString users = QStringLiteral("/Users/");
    return QDir(users).exists() ? users : QDir::homePath();
}

// Repeats the save dialog until the choice has an existing folder and is not a read-only file, or
// the user cancels. The same dialog object is run again after a warning, so the user goes on from
// the previous choice. The file itself is not created here.
QString askConfigFileName(QWidget *parent, const QString &proposedFile)
{
    QFileDialog dialog(parent, QStringLiteral("Save Vantorix Config file as"), startFolder(proposedFile));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilters({QStringLiteral("Vantorix Config File (*.conf)"), QStringLiteral("Text file (*.txt)")});
    // Added when the typed name has no suffix: "lights" comes back as "lights.conf".
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    // Just the name part, since the folder was already given to the constructor through
    // startFolder.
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
            // A file that does not exist yet skips this test, as there is nothing to overwrite.
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("%1 is read-only. Choose another file.")
                                     .arg(QDir::toNativeSeparators(chosen)));
        } else {
            return chosen;
        }
    }
    // An empty string stands for cancelled; btnCreateConfFileClick stops on it without a message.
    return {};
}

} // namespace

TMainForm::Dialogs standardDialogs()
{
    // Aggregate initialisation goes by position, so the order must stay that of the members of
    // Dialogs: showError, askConfigFileName, openPage.
    return {
        [](QWidget *parent, const QString &message) {
            QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
        },
        askConfigFileName,
        [](const QUrl &page) { QDesktopServices::openUrl(page); },
    };
}

QString documentationFolder()
{
    // The path is taken relative to the parent of the program's folder, so an installed tree can
    // be moved as a whole.
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../" TESSARO_DOCS_INSTALL_DIR);
    // The presence of index.html decides, not that of the folder alone. If it is absent, the path
    // compiled in for the source tree is returned unchecked.
    if (QFileInfo::exists(installed + QStringLiteral("/index.html")))
        return QDir::cleanPath(installed);
    return QStringLiteral(TESSARO_DOCS_SOURCE_DIR);
}

TMainForm::TMainForm(const QString &settingsPath, QWidget *parent)
    : TMainForm(settingsPath, standardDialogs(), parent)
{
}

// The dialogs are stored before the body runs, because FormCreate at its end may already report an
// unreadable settings file through them. The order of the body matters: controls first, then
// lists, pictures and connections, and the stored values last.
TMainForm::TMainForm(const QString &settingsPath, Dialogs dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TMainForm>()), m_dialogs(std::move(dialogs)),
      m_settingsPath(settingsPath)
{
    ui->setupUi(this);
    // The flags are listed one by one to leave out the maximise button, which matches the maximum
    // size set just below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    // The designed size is also the upper limit, so the window can shrink and scroll but not grow
    // past its content.
    setMaximumSize(ui->client->minimumSize());
    fitToScreen();

    // The lists are filled before a text is selected: setCurrentText on a drop-down that is not
    // editable can pick just an existing entry and otherwise does nothing.
    ui->OutputDevice->addItems(outputDeviceChoices());
    ui->OutputDeviceType->addItems(deviceTypeChoices());
    ui->OutputDeviceBaudrate->addItems(baudrateChoices());
    // A default record supplies the initial choices. No handler is connected yet, so these
    // assignments have no side effects.
    const Settings firstRun;
    ui->OutputDevice->setCurrentText(firstRun.OutputDevice);
    ui->OutputDeviceType->setCurrentText(firstRun.OutputDeviceType);
    ui->OutputDeviceBaudrate->setCurrentText(firstRun.OutputDeviceBaudrate);

    // Has to precede FormCreate, whose drawing paints into the overlay image and reads
    // m_television, both prepared here.
    showPictures();
    installKeyFilters();
    keepFieldsSingleLine();
    // Connected before FormCreate so that loading runs the handlers, and after the drop-downs were
    // filled so that filling them does not.
    connectEventTable();
    FormCreate();
}

// Defaulted here and not in the header, where Ui::TMainForm is merely declared: unique_ptr needs
// the complete type to delete it.
TMainForm::~TMainForm() = default;

// The window opens at its designed size, or as large as the screen allows: on a smaller screen
// the scroll bars reach the rest.
void TMainForm::fitToScreen()
{
    QSize size = ui->client->minimumSize();
    if (const QScreen *screen = this->screen()) {
        // The title bar and frame take more height than width, hence the double allowance: 1024 x
        // 600 available leaves 1000 x 552.
        const QSize available = screen->availableSize() - QSize(FrameAllowance, 2 * FrameAllowance);
        // The floor is applied first and the designed size last, so the result does not exceed the
        // design even where that is smaller than the floor.
        size = size.boundedTo(available.expandedTo(QSize(MinimumWindowSide, MinimumWindowSide)));
    }
    resize(size);
}

// What every control event starts. The change handlers also run when the program sets a
// control, so loading the settings brings the counts and the preview up to date by itself.
void TMainForm::connectEventTable()
{
    // Two signals are needed for each spin box. Emptying its text leaves the value as it was, so
    // valueChanged stays silent; textChanged catches that case and lets NrOfLEDsChanged put a 0
    // there.
    for (QSpinBox *spin : {ui->NrOfLEDsTop, ui->NrOfLEDsLeft, ui->NrOfLEDsRight, ui->NrOfLEDsBottomLeft,
                           ui->NrOfLEDsBottomPadding, ui->NrOfLEDsBottomRight}) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { NrOfLEDsChanged(spin); });
        connect(spinEdit(spin), &QLineEdit::textChanged, this, [this, spin](const QString &text) {
            if (text.isEmpty())
                NrOfLEDsChanged(spin);
        });
    }
    for (QLineEdit *edit : {ui->LEDBlockDepthColumns, ui->LEDBlockDepthRows, ui->CornerPaddingColumns,
                            ui->CornerPaddingRows, ui->BorderMarginLeftRight, ui->BorderMargingTopBottom})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { NrOfLEDsChanged(edit); });

    // Switching the direction toggles both buttons, one off and one on. Acting on the selected one
    // alone gives one redraw per switch instead of two.
    for (QRadioButton *button : {ui->rbClockwise, ui->rbCounterClockwise})
        connect(button, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                OrientationClick();
        });

    // These fields turn to "0" when emptied. Threadpriority and Prefix are left out, so they can
    // stay blank; the layout fields get the same treatment from NrOfLEDsChanged.
    for (QLineEdit *edit : {ui->Interval, ui->OpenDelay, ui->defineRed, ui->defineGreen, ui->defineBlue,
                            ui->RedGamma, ui->RedAdjust, ui->RedBlacklevel, ui->GreenGamma, ui->GreenAdjust,
                            ui->GreenBlacklevel, ui->BlueGamma, ui->BlueAdjust, ui->BlueBlacklevel})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { NumberChangeZeroTest(edit); });
    // A drop-down has no textChanged of its own; editTextChanged reports typing as well as a
    // choice from the list. The handler needs the inner line edit, so this drop-down must stay
    // editable.
    connect(ui->OutputDeviceBaudrate, &QComboBox::editTextChanged, this,
            [this] { NumberChangeZeroTest(ui->OutputDeviceBaudrate->lineEdit()); });

    // toggled also fires when applySettings switches the box, which clicked would not do.
    connect(ui->UseMagicWord, &QCheckBox::toggled, this, &TMainForm::UseMagicWordChange);
    for (QRadioButton *button : {ui->cbUsePeriod, ui->cbUseComma})
        connect(button, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                changeDecimalSeparator();
        });

    connect(ui->btnCreateConfFile, &QToolButton::clicked, this, &TMainForm::btnCreateConfFileClick);
    connect(ui->buttonDefaults, &QPushButton::clicked, this, &TMainForm::buttonDefaultsClick);
    connect(ui->LinkZentrovo, &QLabel::linkActivated, this, &TMainForm::LinkZentrovoClick);
    connect(ui->LinkZentrovo1, &QLabel::linkActivated, this, &TMainForm::LinkZentrovo1Click);
    connect(ui->LinkVantorixGoogle, &QLabel::linkActivated, this, &TMainForm::LinkVantorixGoogleClick);
    connect(ui->LinkVantorixConfig, &QLabel::linkActivated, this, &TMainForm::LinkVantorixConfigClick);
}

// Attaches one typing rule to each group of fields. The filters act on key events, so text set by
// the program does not pass through them, and CalculatePrefix can write Prefix freely.
void TMainForm::installKeyFilters()
{
    const std::pair<KeyRule, std::vector<QWidget *>> filters[] = {
        {EditIntNumbersOnly, {ui->Interval, ui->OpenDelay, ui->OutputDeviceBaudrate, ui->Threadpriority}},
        {EditHexNumbersOnly, {ui->defineRed, ui->defineGreen, ui->defineBlue}},
        {PrefixKeyPress, {ui->Prefix}},
        {EditFloatNumbersOnly,
         {ui->RedGamma, ui->RedAdjust, ui->RedBlacklevel, ui->GreenGamma, ui->GreenAdjust, ui->GreenBlacklevel,
          ui->BlueGamma, ui->BlueAdjust, ui->BlueBlacklevel, ui->BorderMarginLeftRight, ui->BorderMargingTopBottom,
          ui->LEDBlockDepthRows, ui->LEDBlockDepthColumns, ui->CornerPaddingColumns, ui->CornerPaddingRows}},
    };
    for (const auto &[rule, fields] : filters) {
        for (QWidget *field : fields) {
            // An editable drop-down types into its own line edit, which sees the keys first.
            auto *combo = qobject_cast<QComboBox *>(field);
            // The inner editor exists just for editable drop-downs; a fixed one listed in the
            // table above would give a null target here.
            QWidget *target = combo ? combo->lineEdit() : field;
            target->installEventFilter(new KeyFilter(rule, target));
        }
    }
}

// A paste or a program-set text arrives as one line: a line break in a value would start a new
// line, even a new section, in the settings and configuration files.
void TMainForm::keepFieldsSingleLine()
{
    // The search goes through the whole tree, so it also finds the editors inside editable
    // drop-downs.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget())) // spin boxes take digits only
            edit->setValidator(new SingleLineValidator(edit));
    }
}

// Pictures are drawn at one of two scales: a screen ratio of 1 gives 1, while 1.5 gives 2, since
// shrinking a larger picture looks better than enlarging a small one.
qreal TMainForm::pictureRatio() const
{
    return devicePixelRatioF() > 1 ? 2 : 1;
}

void TMainForm::showPictures()
{
    const qreal ratio = pictureRatio();
    // Kept as a member because DrawLEDGrid hands it to paintPreview at each redraw.
    m_television = televisionPicture(ratio);
    ui->imgTVRear->setPixmap(QPixmap::fromImage(m_television));
    ui->imgClockWise->setPixmap(QPixmap::fromImage(arrowPicture(true, ratio)));
    ui->imgCounterClockWise->setPixmap(QPixmap::fromImage(arrowPicture(false, ratio)));
    ui->btnCreateConfFile->setIcon(QPixmap::fromImage(createConfigPicture(ratio)));
    ui->StartLabel->setPixmap(QPixmap::fromImage(startMarkerPicture(ratio)));

    // A reference to the widget's own image: the assignment below replaces what the widget shows,
    // and DrawLEDGrid paints into the same image later.
    QImage &overlay = ui->imgGrid->image();
    // The size is in device pixels: a 300 x 200 widget at ratio 2 gets 600 x 400. Setting the
    // ratio on the image then lets painting go on in the widget's 300 x 200 coordinates.
    overlay = QImage(ui->imgGrid->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, so it is cleared before anything can show it.
    overlay.fill(Qt::transparent);
}

// Brings the window to its starting state. The explicit refreshes after LoadSettings are needed
// because a control that already holds the stored value emits no change signal, and its handler
// then does not run.
void TMainForm::FormCreate()
{
    // The period is in force from the start, whatever the system's locale, until the stored
    // choice is loaded.
    ui->cbUsePeriod->setChecked(true);
    // Called directly as well, since setChecked emits nothing if the button was already selected
    // in the form's design.
    changeDecimalSeparator();
    LoadSettings();
    SetLongHints();
    showOrientationPicture();
    m_proposedConfigFile = ProposedConfigFile;
    // The first draw with the complete record and m_loading off, so a preview error still present
    // after loading is reported now.
    DrawLEDGrid();
    UpdateLEDCount();
}

void TMainForm::hideEvent(QHideEvent *event)
{
    // Spontaneous events come from the window system; close() and hide() produce the other kind,
    // which leads to FormHide and the store.
    QWidget::hideEvent(event);
    // A minimised window is hidden by the window system; only closing stores the settings.
    if (!event->spontaneous())
        FormHide();
}

void TMainForm::FormHide()
{
    SaveSettings();
}

void TMainForm::LoadSettings()
{
    // Holds either a record or an error text. After an error the message is shown and the controls
    // still get a full set of default values.
    const auto stored = readSettingsFile(m_settingsPath);
    if (!stored)
        showError(stored.error());
    // While the fields fill one by one, the preview redraws from half-loaded values (a comma
    // field before the comma is in force, say); only the state after loading is worth a message.
    m_loading = true;
    // m_loading silences the preview errors in DrawLEDGrid for the length of this call; the
    // callers draw once more afterwards, so a lasting error is not lost.
    applySettings(stored ? *stored : Settings());
    m_loading = false;
}

// Sets every control in the order the settings are stored; each change runs its handlers.
void TMainForm::applySettings(const Settings &s)
{
    // Selecting one button clears the other through their exclusiveness, so one call settles the
    // pair.
    setRadio(s.rbClockwise ? ui->rbClockwise : ui->rbCounterClockwise, true);
    ui->LEDBlockDepthColumns->setText(s.LEDBlockDepthColumns);
    ui->LEDBlockDepthRows->setText(s.LEDBlockDepthRows);
    ui->NrOfLEDsTop->setValue(s.NrOfLEDsTop);
    ui->NrOfLEDsLeft->setValue(s.NrOfLEDsLeft);
    ui->NrOfLEDsRight->setValue(s.NrOfLEDsRight);
    ui->NrOfLEDsBottomLeft->setValue(s.NrOfLEDsBottomLeft);
    ui->NrOfLEDsBottomPadding->setValue(s.NrOfLEDsBottomPadding);
    ui->NrOfLEDsBottomRight->setValue(s.NrOfLEDsBottomRight);
    ui->CornerPaddingColumns->setText(s.CornerPaddingColumns);
    ui->CornerPaddingRows->setText(s.CornerPaddingRows);
    ui->BorderMarginLeftRight->setText(s.BorderMarginLeftRight);
    ui->BorderMargingTopBottom->setText(s.BorderMargingTopBottom);
    ui->DeviceName->setText(s.DeviceName);
    ui->EnableDebugging->setChecked(s.EnableDebugging);
    ui->OutputDevice->setCurrentText(s.OutputDevice);
    ui->OutputDeviceType->setCurrentText(s.OutputDeviceType);
    ui->OutputDeviceBaudrate->setCurrentText(s.OutputDeviceBaudrate);
    ui->Threadpriority->setText(s.Threadpriority);
    ui->Prefix->setText(s.Prefix);
    ui->edMagicWord->setText(s.edMagicWord);
    // Comes after the LED counts and the word because switching the box on runs CalculatePrefix,
    // which uses both and replaces the Prefix text set two lines above.
    ui->UseMagicWord->setChecked(s.UseMagicWord);
    ui->Interval->setText(s.Interval);
    ui->OpenDelay->setText(s.OpenDelay);
    ui->defineRed->setText(s.defineRed);
    ui->RedGamma->setText(s.RedGamma);
    ui->RedAdjust->setText(s.RedAdjust);
    ui->RedBlacklevel->setText(s.RedBlacklevel);
    ui->defineBlue->setText(s.defineBlue);
    ui->BlueGamma->setText(s.BlueGamma);
    ui->BlueAdjust->setText(s.BlueAdjust);
    ui->BlueBlacklevel->setText(s.BlueBlacklevel);
    ui->defineGreen->setText(s.defineGreen);
    ui->GreenGamma->setText(s.GreenGamma);
    ui->GreenAdjust->setText(s.GreenAdjust);
    ui->GreenBlacklevel->setText(s.GreenBlacklevel);
    // Period before comma. With comma stored, the first call clears the period button and the
    // second selects comma, which puts the comma in force. With period stored, the first call
    // clears comma through exclusiveness and the second finds nothing to do.
    setRadio(ui->cbUsePeriod, s.cbUsePeriod);
    setRadio(ui->cbUseComma, s.cbUseComma);
    // If the separator buttons already had the stored state, no handler ran; this call still
    // brings the newly loaded colour values to the separator in force.
    ConvertDecimalSeparators();
}

// Copies the texts as typed, without parsing or converting decimals. A reader of the decimal
// fields therefore also needs m_decimalSeparator, which the callers pass along. A new setting has
// to be added both here and in applySettings, or it will not survive a restart.
Settings TMainForm::settings() const
{
    Settings s;
    s.rbClockwise = ui->rbClockwise->isChecked();
    s.LEDBlockDepthColumns = ui->LEDBlockDepthColumns->text();
    s.LEDBlockDepthRows = ui->LEDBlockDepthRows->text();
    s.NrOfLEDsTop = ui->NrOfLEDsTop->value();
    s.NrOfLEDsLeft = ui->NrOfLEDsLeft->value();
    s.NrOfLEDsRight = ui->NrOfLEDsRight->value();
    s.NrOfLEDsBottomLeft = ui->NrOfLEDsBottomLeft->value();
    s.NrOfLEDsBottomPadding = ui->NrOfLEDsBottomPadding->value();
    s.NrOfLEDsBottomRight = ui->NrOfLEDsBottomRight->value();
    s.CornerPaddingColumns = ui->CornerPaddingColumns->text();
    s.CornerPaddingRows = ui->CornerPaddingRows->text();
    s.BorderMarginLeftRight = ui->BorderMarginLeftRight->text();
    s.BorderMargingTopBottom = ui->BorderMargingTopBottom->text();
    s.DeviceName = ui->DeviceName->text();
    s.EnableDebugging = ui->EnableDebugging->isChecked();
    s.OutputDevice = ui->OutputDevice->currentText();
    s.OutputDeviceType = ui->OutputDeviceType->currentText();
    s.OutputDeviceBaudrate = ui->OutputDeviceBaudrate->currentText();
    s.Threadpriority = ui->Threadpriority->text();
    s.Prefix = ui->Prefix->text();
    s.edMagicWord = ui->edMagicWord->text();
    s.UseMagicWord = ui->UseMagicWord->isChecked();
    s.Interval = ui->Interval->text();
    s.OpenDelay = ui->OpenDelay->text();
    s.defineRed = ui->defineRed->text();
    s.RedGamma = ui->RedGamma->text();
    s.RedAdjust = ui->RedAdjust->text();
    s.RedBlacklevel = ui->RedBlacklevel->text();
    s.defineBlue = ui->defineBlue->text();
    s.BlueGamma = ui->BlueGamma->text();
    s.BlueAdjust = ui->BlueAdjust->text();
    s.BlueBlacklevel = ui->BlueBlacklevel->text();
    s.defineGreen = ui->defineGreen->text();
    s.GreenGamma = ui->GreenGamma->text();
    s.GreenAdjust = ui->GreenAdjust->text();
    s.GreenBlacklevel = ui->GreenBlacklevel->text();
    s.cbUsePeriod = ui->cbUsePeriod->isChecked();
    s.cbUseComma = ui->cbUseComma->isChecked();
    return s;
}

void TMainForm::SaveSettings()
{
    // Status holds a value when the operation failed, so the condition is true on failure.
    if (const Status saved = saveSettings(m_settingsPath, settings(), m_decimalSeparator))
        showError(saved->message);
}

// The stored file goes first, because LoadSettings reads that path again and would otherwise bring
// back the old values.
void TMainForm::buttonDefaultsClick()
{
    removeSettingsFile(m_settingsPath);
    LoadSettings();
    // Loading suppressed the preview's errors, and its last redraw may predate the final
    // separator; this draw uses the settled state.
    DrawLEDGrid();
}

// Sets the texts in code and ends with a pass over all child widgets, so tool tips that come from
// the form's design get the longer display time too.
void TMainForm::SetLongHints()
{
    ui->DeviceName->setToolTip(QStringLiteral(
        "Specifies the name of the device, this setting is mandatory and must be unique.\n"
        "(you can't have two devices with the same name)"));
    ui->OutputDevice->setToolTip(QStringLiteral(
        "Specifies where the device has its output, this setting is mandatory except for ibelight devices.\n"
        "For ltbl, momo, atmo, dioder and karate devices this is a serial port (/dev/ttyS0).\n"
        "OpenElec uses a /dev/ttyACM0, for sound devices this is api:device (ALSA:default),\n"
        "for popen devices this is something that can be executed (dd of=/dev/null),\n"
        "for lpd8806 and ws2801 devices, this is the spi device node (/dev/spidev0.0).\n"
        "CAUTION: Prevent trailing whitespace!"));
    ui->OutputDeviceBaudrate->setToolTip(QStringLiteral(
        "Specifies the baudrate for momo, atmo, ltbl, dioder, karate, SEDU, lpd8806 and ws2801 devices,\n"
        "specifies the samplerate for sound devices. This setting is mandatory for those devices."));
    ui->OutputDeviceType->setToolTip(QStringLiteral(
        "Specifies the type of the device, this setting is mandatory.\n"
        "Possible values are ltbl, momo, atmo, sound, popen, dioder, karate, ibelight, sedu, lpd8806 and ws2801."));
    ui->EnableDebugging->setToolTip(QStringLiteral(
        "Turns on debug mode for the device, this setting is optional, the default is off.\n"
        "For momo, atmo, dioder, ltbl and karate devices any data that is written to the serial port or read\n"
        "from the serial port is printed as hex to stdout, for popen devices the float data is written to stdout.\n"
        "For ibelight devices it prints the data sent and received over usb, and it sets the libusb debug level to 3."));
    ui->Prefix->setToolTip(QStringLiteral(
        "Specifies a prefix in hex sent before each burst of rgb information, this setting is optional and only "
        "applies to momo devices."));
    ui->Interval->setToolTip(QStringLiteral(
        "Specifies the update interval in microseconds for all device types except sound, this setting is "
        "mandatory for those devices.\n"
        "A good value seems to be 20000 to update 50 times per second.\n"
        "Clients can also request updates of the devices when they send light input so this value doesn't\n"
        "have to be very low to get good synchronization."));
    ui->OpenDelay->setToolTip(QStringLiteral(
        "delayafteropen\n"
        "Delays writing to the device for n microseconds after opening, this setting is optional and only applies to\n"
        "momo, atmo, karate, dioder, popen and LTBL devices, the default is 0 (no delay).\n"
        "Useful for arduino devices who get reset after opening the serial port for the first time (because DTR is "
        "driven low),\n"
        "a value of 1000000 for a 1 second delay seems to work ok."));
    const QString adjust = QStringLiteral(
        "Specifies the adjust for this color, this setting is optional, the default is 1.0.\n"
        "This is a multiplier for the channel this color is on, the ranges goes from 0.0 to 1.0.");
    for (QLineEdit *edit : {ui->RedAdjust, ui->GreenAdjust, ui->BlueAdjust})
        edit->setToolTip(adjust);
    const QString blacklevel = QStringLiteral(
        "Specifies the blacklevel for this color, this setting is optional, the default is 0.0.\n"
        "This setting is a minimum value for the channel this color is on, the range goes from 0.0 to 1.0.");
    for (QLineEdit *edit : {ui->RedBlacklevel, ui->GreenBlacklevel, ui->BlueBlacklevel})
        edit->setToolTip(blacklevel);
    ui->Threadpriority->setToolTip(QStringLiteral(
        "OPTIONAL! Value 1 (low) to 99 (high).\n"
        "When this is set, it sets the scheduler of the device thread to SCHED_FIFO, and the number after it "
        "specifies the priority of the thread.\n"
        "The minimum and maximum values are determined by sched_get_priority_min() and sched_get_priority_max(), "
        "usual values for linux are 1 and 99.\n"
        "Setting this value will improve timing of the device thread.\n"
        "It is highly recommended that you set this to 99 when using a ws2801 device, because the ws2801 latches in "
        "data when the clock pin has been\n"
        "low for more than 500 microseconds, which might cause flicker when the vantorixd device thread gets "
        "preempted during an spi write."));
    ui->edMagicWord->setToolTip(QStringLiteral(
        "OPTIONAL: Magic Word (For AdaFruit and similar)\n"
        "The Magic Word (often: Ada) is used by setups as seen with AdaFruit, where\n"
        "a magic word, a low Byte and high Byte of the LED count, and a checksum are\n"
        "passed to the Arduino to avoid re-programming the Arduino when LED count changes."));
    ui->UseMagicWord->setToolTip(QStringLiteral(
        "For use with the setups like Adafruit.\n"
        "Calculates Low Byte, High Byte and Checksum automatically."));

    // Long hints need time to be read.
    for (QWidget *widget : findChildren<QWidget *>())
        if (!widget->toolTip().isEmpty())
            widget->setToolTipDuration(HintMilliseconds);
}

// Shared handler of the counts and the layout fields. An emptied field is first set to "0", then
// the totals and the preview are worked out from all controls, not from the sender alone.
void TMainForm::NrOfLEDsChanged(QWidget *sender)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender); edit && edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0")); // runs this handler again with the new text
        return;
    }
    // No return here, unlike above: if the value was already 0, writing "0" makes the spin box
    // emit no valueChanged, and nothing else would call this method again.
    if (auto *spin = qobject_cast<QSpinBox *>(sender); spin && spin->text().isEmpty())
        spinEdit(spin)->setText(QStringLiteral("0"));
    UpdateLEDCount();
    DrawLEDGrid();
}

void TMainForm::OrientationClick()
{
    showOrientationPicture();
    DrawLEDGrid();
}

// Both pictures depend on the one counter-clockwise button, so exactly one arrow is set visible,
// even if neither button is selected.
void TMainForm::showOrientationPicture()
{
    ui->imgCounterClockWise->setVisible(ui->rbCounterClockwise->isChecked());
    ui->imgClockWise->setVisible(!ui->rbCounterClockwise->isChecked());
}

// Plans the preview from the current record, then paints it into the overlay image. The marker
// goes round in a loop: the last state is given to planPreview and the state it returns is kept
// for the next draw.
void TMainForm::DrawLEDGrid()
{
    const PreviewPlan plan = planPreview(settings(), m_decimalSeparator, PreviewGeometry(), m_marker);
    paintPreview(ui->imgGrid->image(), m_television, plan);
    // The image was changed behind the widget's back, so the widget must be told to repaint.
    ui->imgGrid->update();
    m_marker = plan.marker;
    ui->StartLabel->move(m_marker.position);
    ui->StartLabel->setVisible(m_marker.visible);
    if (plan.error && !m_loading)
        showError(*plan.error);
}

// Stores the total before the prefix is worked out, because CalculatePrefix reads NrOfLEDsTotal
// and not the controls. With the magic word in use, each change of a count thus renews Prefix.
void TMainForm::UpdateLEDCount()
{
    NrOfLEDsTotal = ledTotal(settings());
    ui->LEDCount->setText(QString::number(NrOfLEDsTotal));
    ui->ChannelCount->setText(QString::number(NrOfLEDsTotal * ChannelsPerLED));
    if (ui->UseMagicWord->isChecked())
        CalculatePrefix();
}

void TMainForm::CalculatePrefix()
{
    ui->Prefix->setText(calculatePrefix(ui->edMagicWord->text(), NrOfLEDsTotal));
}

// Switching the box off leaves the last calculated text in Prefix, where it can be edited.
void TMainForm::UseMagicWordChange()
{
    if (ui->UseMagicWord->isChecked())
        CalculatePrefix();
}

// Setting "0" emits textChanged and enters this method a second time; the text is then not empty,
// so it ends there.
void TMainForm::NumberChangeZeroTest(QLineEdit *sender)
{
    if (sender->text().isEmpty())
        sender->setText(QStringLiteral("0"));
}

void TMainForm::changeDecimalSeparator()
{
    // Reads just the comma button: the period applies if neither is selected.
    m_decimalSeparator = ui->cbUseComma->isChecked() ? CommaSeparator : PeriodSeparator;
    ConvertDecimalSeparators();
}

// Converts the nine colour fields alone; the depth, padding and margin fields keep their text as
// typed. Each setText may run NumberChangeZeroTest, which leaves a filled field as it is.
void TMainForm::ConvertDecimalSeparators()
{
    for (QLineEdit *edit : {ui->RedGamma, ui->GreenGamma, ui->BlueGamma, ui->RedAdjust, ui->GreenAdjust,
                            ui->BlueAdjust, ui->RedBlacklevel, ui->GreenBlacklevel, ui->BlueBlacklevel})
        edit->setText(convertDecimalSeparators(edit->text(), m_decimalSeparator));
}

void TMainForm::btnCreateConfFileClick()
{
    Settings s = settings(); // the direction, and everything else, as it is before the dialog
    const QString path = m_dialogs.askConfigFileName(this, m_proposedConfigFile);
    if (path.isEmpty())
        return;
    // Remembered before the text is built and written, so after a failure the next attempt
    // proposes the same file and folder.
    m_proposedConfigFile = path;

    // The whole text is made before the file is touched: if building fails, a file already at that
    // path keeps its content.
    const auto text = buildConfigText(s, m_decimalSeparator, QDateTime::currentDateTime());
    if (!text) {
        showError(text.error());
        return;
    }
    if (const Status written = writeConfigFile(path, *text))
        showError(written->message);
}

void TMainForm::LinkZentrovoClick()
{
    openShippedPage(QStringLiteral("index.html"));
}

void TMainForm::LinkZentrovo1Click()
{
    openShippedPage(QStringLiteral("instructions.html"));
}

void TMainForm::LinkVantorixGoogleClick()
{
    openShippedPage(QStringLiteral("vantorix.html"));
}

void TMainForm::LinkVantorixConfigClick()
{
    openShippedPage(QStringLiteral("vantorix-config.html"));
}

// The folder is looked up at each click, and fromLocalFile turns the path into a valid URL even if
// it contains blanks.
void TMainForm::openShippedPage(const QString &fileName)
{
    m_dialogs.openPage(QUrl::fromLocalFile(documentationFolder() + u'/' + fileName));
}

int TMainForm::closeWithoutDialogs()
{
    // Set before close(), since hiding the window runs SaveSettings inside that call and a failure
    // there must already take the terminal route.
    m_errorsToTerminal = true;
    close();
    // showError sets this flag on the terminal route, so a failed save turns into exit status 1.
    return m_failedWithoutDialogs ? 1 : 0;
}

// Common end of the failure paths in this class. On the terminal route it also records the failure
// for closeWithoutDialogs; on the dialog route it leaves no trace in the object.
void TMainForm::showError(const QString &message)
{
    if (m_errorsToTerminal) {
        std::fprintf(stderr, "tessaro: %s\n", qUtf8Printable(message));
        m_failedWithoutDialogs = true;
        return;
    }
    m_dialogs.showError(this, message);
}

} // namespace Tessaro
