#include "striptestpanel.h"

#include "ui_striptestpanel.h"

#include "configtext.h"
#include "daemonclient.h"
#include "document.h"
#include "fileio.h"
#include "keyfilters.h"
#include "lightlist.h"
#include "pictureontv.h"
#include "runningconfiguration.h"
#include "striptest.h"

#include <QCoreApplication>
#include <QDir>
#include <QShortcut>

#include <algorithm>

namespace Tessaro {

namespace {

// A dropped session is tried again this many times, this far apart: a daemon restarting takes a
// few seconds.
constexpr int ReconnectTries = 10;
constexpr int ReconnectMilliseconds = 1500;

// The status's room, and what is left of it while Daemon Restarted is offered below it.
constexpr int RoomForStatus = 78;
constexpr int RoomForStatusWithOffer = 50;

} // namespace

StripTestPanel::StripTestPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::StripTestPanel>())
{
    ui->setupUi(this);
    sayWhyModesWait(false);
    // The status quotes the daemon (its light names) and what was typed: shown as it is, markup in
    // it must not pass for Tessaro's own verdict.
    ui->stripStatusLabel->setTextFormat(Qt::PlainText);
    ui->stripAddressEdit->setPlaceholderText(defaultDaemonAddress());
    ui->stripAddressEdit->setValidator(new SingleLineValidator(ui->stripAddressEdit));
    for (QPushButton *button : {ui->stripConnectButton, ui->stripFindButton, ui->stripLedButton, ui->stripWalkButton,
                                ui->stripSidesButton, ui->stripPictureButton, ui->stripColoursButton,
                                ui->stripBackButton,
                                ui->stripPauseButton, ui->stripForwardButton})
        button->installEventFilter(new PressOnEnter(button));

    connect(ui->stripAddressEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { Q_EMIT addressEdited(text.trimmed()); });
    connect(ui->stripAddressEdit, &QLineEdit::returnPressed, this, [this] {
        if (!m_daemon->isActive())
            toggleConnection();
    });
    connect(ui->stripConnectButton, &QPushButton::clicked, this, &StripTestPanel::toggleConnection);
    connect(ui->stripFindButton, &QPushButton::clicked, this, &StripTestPanel::findStripRequested);
    connect(ui->stripRestartedButton, &QPushButton::clicked, this, [this] {
        m_running->confirmRestart();
    });
    for (QPushButton *mode : modeButtons())
        connect(mode, &QPushButton::clicked, this, [this, mode](bool checked) { onModeClicked(mode, checked); });
    connect(ui->stripPauseButton, &QPushButton::toggled, this, &StripTestPanel::onPaused);
    connect(ui->stripBackButton, &QPushButton::clicked, this, [this] { stepKey(-1); });
    connect(ui->stripForwardButton, &QPushButton::clicked, this, [this] { stepKey(1); });
    // The arrows say nothing to a screen reader.
    ui->stripBackButton->setAccessibleName(tr("Previous"));
    ui->stripForwardButton->setAccessibleName(tr("Next"));
    // The walk's keys work wherever the focus is in the window.
    const std::pair<Qt::Key, QPushButton *> keys[] = {
        {Qt::Key_F6, ui->stripBackButton}, {Qt::Key_F7, ui->stripPauseButton}, {Qt::Key_F8, ui->stripForwardButton}};
    for (const auto &[key, button] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button, &QPushButton::click);
}

StripTestPanel::~StripTestPanel() = default;

void StripTestPanel::useDocument(Document *document)
{
    m_document = document;
    setAddress(document->windowSettings().stripTestAddress);
    connect(this, &StripTestPanel::addressEdited, document, [document](const QString &address) {
        WindowSettings window = document->windowSettings();
        window.stripTestAddress = address;
        document->setWindowSettings(window);
    });
    connect(this, &StripTestPanel::pictureStepRequested, document, &Document::stepPicture);
    ui->stripAddressEdit->setPlaceholderText(daemonAddressOf(document->settings()));
    connect(document, &Document::changed, this, [this](unsigned char affects) {
        // Blank, the address is where the layout in force tells the daemon to listen.
        ui->stripAddressEdit->setPlaceholderText(daemonAddressOf(m_document->settings()));
        if (affects & (AffectsPreview | AffectsDirection))
            followLayout();
        followCalibration(); // a test colour on the strip shows the colour fields at once
    });
    m_daemon = document->daemon();
    m_stripTest = document->stripTest();
    m_picture = document->picture();
    m_running = document->running();
    connect(m_daemon, &DaemonClient::ready, this, &StripTestPanel::onReady);
    connect(m_daemon, &DaemonClient::failed, this, [this](const QString &message) {
        // A daemon that drops the connection or refuses it has stopped: restarted, it may well
        // run the file written since.
        const bool dropped = m_connected;
        QPushButton *shown = nullptr;
        for (QPushButton *mode : modeButtons()) {
            // A walk starts again from its first LED: it is not picked up where it stopped.
            if (mode->isChecked() && mode != ui->stripWalkButton)
                shown = mode;
        }
        m_running->sessionEnded(true);
        endMode();
        if (dropped) {
            m_droppedAddress = m_daemon->address();
            m_resumedMode = shown;
            m_reconnectTry = 0;
        }
        if (dropped || m_reconnectTry > 0) {
            reconnectOrGiveUp();
            return;
        }
        showStatus(message);
    });
    m_reconnect.setSingleShot(true);
    connect(&m_reconnect, &QTimer::timeout, this, [this] {
        ui->stripConnectButton->setText(tr("Disconnect"));
        m_daemon->open(m_address.host, m_address.port);
    });
    connect(m_stripTest, &StripTest::walked, this, [this](int index) {
        Q_EMIT ledShown(index);
        showWalkStatus(index);
    });
    connect(m_stripTest, &StripTest::finished, this, [this] {
        endMode();
        showStatus(m_stripTest->layout().empty()
                       ? tr("The layout has no LEDs to walk.")
                       : tr("The walk went through all %1 LEDs.").arg(m_stripTest->layout().size()));
    });
    connect(m_picture, &PictureOnTv::ledsChanged, this, [this] {
        if (m_stripTest->mode() != StripTest::Mode::Picture)
            return;
        if (m_picture->leds().empty()) { // the picture was hidden: so is the frame on the wall
            stopMode();
            return;
        }
        sendCalibrated();
    });
    connect(m_running, &RunningConfiguration::changed, this, [this] {
        showRestartOffer();
        if (m_stripTest->mode() == StripTest::Mode::Picture || showsColours())
            sendCalibrated();
    });
    showRestartOffer();
    followCalibration();
}

// The next try after a dropped session, or the end of them, said in the status.
void StripTestPanel::reconnectOrGiveUp()
{
    if (m_reconnectTry < ReconnectTries) {
        ++m_reconnectTry;
        m_reconnect.start(ReconnectMilliseconds);
        showStatus(tr("The daemon at %1 closed the connection; trying again (%2 of %3)…")
                       .arg(m_droppedAddress)
                       .arg(m_reconnectTry)
                       .arg(ReconnectTries));
        return;
    }
    m_reconnectTry = 0;
    m_resumedMode = nullptr;
    showStatus(tr("The daemon at %1 closed the connection and did not answer %2 tries: press Connect once it runs.")
                   .arg(m_droppedAddress)
                   .arg(ReconnectTries));
}

void StripTestPanel::setAddress(const QString &address)
{
    ui->stripAddressEdit->setText(address);
}

void StripTestPanel::toggleConnection()
{
    // Connect or Disconnect pressed ends the tries after a dropped session.
    m_reconnect.stop();
    m_reconnectTry = 0;
    m_resumedMode = nullptr;
    if (m_daemon->isActive()) {
        m_daemon->close();
        m_running->sessionEnded(false);
        endMode();
        showStatus(tr("Not connected."));
        return;
    }
    const QString typed = ui->stripAddressEdit->text();
    const auto address = parseDaemonAddress(typed.isEmpty() ? daemonAddressOf(m_document->settings()) : typed);
    if (!address) {
        showStatus(tr("\"%1\" is no address: write host:port, such as %2.").arg(typed, defaultDaemonAddress()));
        return;
    }
    ui->stripConnectButton->setText(tr("Disconnect"));
    m_comparison.clear();
    m_address = *address;
    m_daemon->open(address->host, address->port);
    // A network that is down fails within open(): its message stays.
    if (m_daemon->isActive())
        showStatus(tr("Connecting to %1…").arg(m_daemon->address()));
}

void StripTestPanel::closeNow()
{
    m_daemon->closeNow();
}

// Every mode in one row: its button, whether ◀ ▶ (and Pause) step it, how it starts, and what it
// sends again when the layout changes. A mode without a row has no button that does anything.
std::vector<StripTestPanel::ModeRow> StripTestPanel::modes() const
{
    return {{StripTest::Mode::Led, ui->stripLedButton, false, false, &StripTestPanel::startLedMode,
             &StripTestPanel::lightSelectedLed},
            {StripTest::Mode::Walk, ui->stripWalkButton, true, true, &StripTestPanel::startWalkMode, nullptr},
            {StripTest::Mode::Sides, ui->stripSidesButton, false, false, &StripTestPanel::startSidesMode,
             &StripTestPanel::lightSides},
            {StripTest::Mode::Picture, ui->stripPictureButton, true, false, &StripTestPanel::startPictureMode,
             &StripTestPanel::sendCalibrated},
            {StripTest::Mode::Colours, ui->stripColoursButton, true, false, &StripTestPanel::startColoursMode,
             &StripTestPanel::sendCalibrated}};
}

std::vector<QPushButton *> StripTestPanel::modeButtons() const
{
    std::vector<QPushButton *> buttons;
    for (const ModeRow &row : modes())
        buttons.push_back(row.button);
    return buttons;
}

std::array<QPushButton *, 3> StripTestPanel::walkKeys() const
{
    return {ui->stripBackButton, ui->stripPauseButton, ui->stripForwardButton};
}

void StripTestPanel::onReady()
{
    for (QPushButton *mode : modeButtons())
        mode->setEnabled(true);
    ui->stripFindButton->setEnabled(true);
    sayWhyModesWait(true);
    m_running->sessionStarted(m_daemon->lights());
    m_reconnectTry = 0;
    compare();
    // Back after a dropped session: the strip shows again what it showed, the colour the colour
    // panel has chosen among it.
    if (QPushButton *mode = std::exchange(m_resumedMode, nullptr)) {
        mode->setChecked(true);
        onModeClicked(mode, true);
    }
}

void StripTestPanel::followLayout()
{
    compare();
}

// The daemon's lights against the layout as it stands, and the lit LEDs with it. Without a
// session the layout is not even worked out.
void StripTestPanel::compare()
{
    if (!m_daemon->isReady())
        return;
    const auto rows = layoutRows(m_document->settings());
    m_stripTest->setLayout(rows ? *rows : std::vector<LedRow>());
    const Comparison comparison = compareLights(m_daemon->lights(), m_stripTest->layout());
    m_comparison = tr("Connected to %1: %2.").arg(m_daemon->address(), comparison.message);
    for (const ModeRow &row : modes()) {
        if (row.mode == m_stripTest->mode() && row.follow)
            (this->*row.follow)();
    }
    showColoursOnPreview();
    // A layout that no longer matches is news in every mode; else the mode keeps its status.
    if (!comparison.same || m_stripTest->mode() == StripTest::Mode::Off)
        showStatus(m_comparison);
}

QString StripTestPanel::ledName(int index) const
{
    if (index < 0 || size_t(index) >= m_stripTest->layout().size())
        return tr("no LED");
    const LedRow &led = m_stripTest->layout()[size_t(index)];
    return tr("LED %1 · %2").arg(led.number).arg(led.name);
}

void StripTestPanel::showWalkStatus(int index)
{
    showStatus((ui->stripPauseButton->isChecked() ? tr("Walk paused at %1.") : tr("Walk: %1."))
                   .arg(ledName(index)));
}

// Pause says what it does next: it reads Resume while the walk stands.
void StripTestPanel::onPaused(bool paused)
{
    ui->stripPauseButton->setText(paused ? tr("Resume") : tr("Pause"));
    m_stripTest->setPaused(paused);
    if (m_stripTest->mode() == StripTest::Mode::Walk)
        showWalkStatus(m_stripTest->walkIndex());
}

void StripTestPanel::followSelection(int led)
{
    m_selectedLed = led;
    if (m_stripTest->mode() == StripTest::Mode::Led) {
        m_stripTest->showLed(led);
        showStatus(tr("LED: %1 lit red.").arg(ledName(led)));
    }
}

void StripTestPanel::followCalibration()
{
    const auto colours = settingsColours(m_document->settings());
    // A field that is no number keeps the strip as it was: the window says what is wrong.
    if (!colours)
        return;
    m_windowColours = *colours;
    if (showsColours())
        sendCalibrated();
}

bool StripTestPanel::showsColours() const
{
    return m_stripTest->mode() == StripTest::Mode::Colours;
}

// What the window's calibration makes of the colour shown, sent so that the running file's
// calibration turns it into just that.
void StripTestPanel::sendCalibrated()
{
    std::vector<SimulatedColour> window = m_windowColours;
    if (window.size() != 3)
        window = {{"red", {1, 0, 0}}, {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}};
    const RunningCalibration calibration = m_running ? m_running->calibration() : RunningCalibration();
    auto colourOf = [](const Compensation &compensation) {
        return LightColour{float(compensation.sent[0]), float(compensation.sent[1]), float(compensation.sent[2])};
    };
    if (m_stripTest->mode() == StripTest::Mode::Colours) {
        const LightColour &test = TestColours[m_colourIndex].colour;
        const Compensation compensation =
            compensate(calibrated({test.red, test.green, test.blue}, window), calibration);
        m_lastLimit = limitText(compensation);
        m_stripTest->showColour(colourOf(compensation));
        showColoursStatus();
        return;
    }
    std::vector<LightColour> colours;
    const std::vector<std::array<double, 3>> pictureValues =
        m_picture ? m_picture->channelValues() : std::vector<std::array<double, 3>>();
    colours.reserve(pictureValues.size());
    m_lastLimit.clear();
    for (const auto &values : pictureValues) {
        const Compensation compensation = compensate(values, calibration);
        if (m_lastLimit.isEmpty())
            m_lastLimit = limitText(compensation);
        colours.push_back(colourOf(compensation));
    }
    m_stripTest->showPicture(colours);
    showPictureStatus();
}

QString StripTestPanel::limitText(const Compensation &compensation) const
{
    static const char *const channels[] = {QT_TRANSLATE_NOOP("Tessaro::StripTestPanel", "red"),
                                           QT_TRANSLATE_NOOP("Tessaro::StripTestPanel", "green"),
                                           QT_TRANSLATE_NOOP("Tessaro::StripTestPanel", "blue")};
    const QString channel = compensation.limitedChannel >= 0 ? tr(channels[compensation.limitedChannel]) : QString();
    const QString exactly = tr("; write the file to see it exactly.");
    switch (compensation.limit) {
    case CalibrationLimit::None:
        return {};
    case CalibrationLimit::BlackLevel:
        return tr("The running file's black level hides this") + exactly;
    case CalibrationLimit::Ceiling:
        return tr("The running file's %1 adjust holds it below this").arg(channel) + exactly;
    case CalibrationLimit::Gamma:
        return tr("The running file's %1 gamma lights it fully whatever is sent").arg(channel) + exactly;
    }
    return {};
}

void StripTestPanel::showPictureStatus()
{
    showStatus(tr("Picture: %1 on the strip, in the window's colours. ◀ ▶ switch pictures.")
                   .arg(m_picture ? m_picture->title() : QString())
               + (m_lastLimit.isEmpty() ? QString() : u' ' + m_lastLimit));
}

void StripTestPanel::showColoursStatus()
{
    showStatus(tr("Colours: %1 (%2 of %3), in the window's colours. ◀ ▶ the other colours.")
                   .arg(QCoreApplication::translate("Tessaro::TestColours", TestColours[m_colourIndex].title))
                   .arg(m_colourIndex + 1)
                   .arg(TestColourCount)
               + (m_lastLimit.isEmpty() ? QString() : u' ' + m_lastLimit));
}

void StripTestPanel::showTestColour(int index)
{
    m_colourIndex = std::clamp(index, 0, TestColourCount - 1);
    if (!m_daemon->isReady()) {
        Q_EMIT testColourChanged(m_colourIndex);
        return;
    }
    if (!showsColours()) {
        ui->stripColoursButton->setChecked(true);
        onModeClicked(ui->stripColoursButton, true);
        return;
    }
    sendCalibrated();
    showColoursOnPreview();
    Q_EMIT testColourChanged(m_colourIndex);
}

// Daemon Restarted, where the strip test is, while a file written since waits for the restart.
void StripTestPanel::showRestartOffer()
{
    const QString written = m_running ? m_running->writtenPath() : QString();
    const bool offered = !written.isEmpty() && m_connected && !m_restartOfferElsewhere;
    ui->stripRestartedButton->setVisible(offered);
    ui->stripRestartedButton->setToolTip(
        tr("The daemon now runs %1: take its calibration").arg(QDir::toNativeSeparators(written)));
    ui->stripStatusArea->setFixedHeight(offered ? RoomForStatusWithOffer : RoomForStatus);
}

void StripTestPanel::setRestartOfferElsewhere(bool elsewhere)
{
    m_restartOfferElsewhere = elsewhere;
    showRestartOffer();
}

// The walk's keys step the walk, switch the pictures of the Picture mode or the test colours.
void StripTestPanel::stepKey(int delta)
{
    if (m_stripTest->mode() == StripTest::Mode::Picture)
        Q_EMIT pictureStepRequested(delta);
    else if (showsColours())
        showTestColour((m_colourIndex + delta + TestColourCount) % TestColourCount);
    else
        m_stripTest->step(delta);
}

void StripTestPanel::onModeClicked(QPushButton *button, bool checked)
{
    const bool wasWalking = m_stripTest->mode() == StripTest::Mode::Walk;
    for (QPushButton *mode : modeButtons()) {
        if (mode != button)
            mode->setChecked(false);
    }
    const auto rows = modes();
    const auto row = std::find_if(rows.begin(), rows.end(), [button](const ModeRow &r) { return r.button == button; });
    const bool started = checked && row != rows.end();
    const bool walking = started && row->mode == StripTest::Mode::Walk;
    const bool wasColours = showsColours();
    for (QPushButton *walkKey : walkKeys())
        walkKey->setEnabled(started && (walkKey == ui->stripPauseButton ? row->pause : row->walkKeys));
    ui->stripPauseButton->setChecked(false);
    if (wasColours && !(started && row->mode == StripTest::Mode::Colours))
        Q_EMIT testColourChanged(-1);
    // The walk's outline goes with the walk: the preview shows the LED picked there again.
    if (wasWalking && !walking)
        Q_EMIT ledShown(m_selectedLed);
    if (!started) {
        m_stripTest->stop();
        showStatus(m_comparison);
    } else {
        (this->*row->start)();
    }
    showColoursOnPreview();
}

void StripTestPanel::startLedMode()
{
    if (m_selectedLed == NoLed && !m_stripTest->layout().empty()) {
        m_selectedLed = 0; // the strip's first LED, until another is picked
        Q_EMIT ledShown(0);
    }
    lightSelectedLed();
    showStatus(tr("LED: %1 lit red.").arg(ledName(m_selectedLed)));
}

void StripTestPanel::lightSelectedLed()
{
    m_stripTest->showLed(m_selectedLed);
}

// From the LED picked in the preview, else from the first.
void StripTestPanel::startWalkMode()
{
    m_stripTest->startWalk(StripTest::DefaultStepMilliseconds, m_selectedLed == NoLed ? 0 : m_selectedLed);
}

void StripTestPanel::startSidesMode()
{
    lightSides();
    showStatus(tr("Sides: the first LED white, the top red, the right side green, the left side blue, "
                  "the bottom yellow."));
}

void StripTestPanel::lightSides()
{
    m_stripTest->showSides();
}

void StripTestPanel::startPictureMode()
{
    const auto shows = [this] { return m_picture && !m_picture->leds().empty(); };
    if (!shows())
        Q_EMIT pictureStepRequested(0); // a picture on the TV first
    m_stripTest->showPicture({});
    if (!shows())
        showStatus(tr("Picture: no picture to show. Choose one with Show Picture in the preview's menu."));
    else
        sendCalibrated();
}

void StripTestPanel::startColoursMode()
{
    m_stripTest->showColour(Black);
    sendCalibrated();
    Q_EMIT testColourChanged(m_colourIndex);
}

void StripTestPanel::showColoursOnPreview()
{
    std::vector<QColor> colours;
    const std::vector<LedRow> &layout = m_stripTest->layout();
    auto shown = [](const LightColour &c) { return QColor::fromRgbF(c.red, c.green, c.blue); };
    if (m_stripTest->mode() == StripTest::Mode::Sides) {
        colours.reserve(layout.size());
        for (size_t i = 0; i < layout.size(); ++i)
            colours.push_back(shown(sidesColour(i, layout[i].place)));
    } else if (showsColours()) {
        colours.assign(layout.size(), shown(TestColours[m_colourIndex].colour));
    }
    if (colours != m_previewColours) {
        m_previewColours = colours;
        Q_EMIT stripColoursChanged(m_previewColours);
    }
}

void StripTestPanel::stopMode()
{
    endMode();
    showStatus(m_comparison);
}

// Back to no mode, the buttons with it; the session, if any, stays.
void StripTestPanel::endMode()
{
    for (QPushButton *mode : modeButtons()) {
        mode->setChecked(false);
        mode->setEnabled(m_daemon->isReady());
    }
    ui->stripFindButton->setEnabled(m_daemon->isReady());
    ui->stripPauseButton->setChecked(false);
    for (QPushButton *walkKey : walkKeys())
        walkKey->setEnabled(false);
    if (m_stripTest->mode() == StripTest::Mode::Walk)
        Q_EMIT ledShown(m_selectedLed);
    const bool wasColours = showsColours();
    if (m_stripTest->mode() != StripTest::Mode::Off)
        m_stripTest->stop(); // dark, when the session is still there
    if (wasColours)
        Q_EMIT testColourChanged(-1);
    if (!m_daemon->isActive())
        ui->stripConnectButton->setText(tr("Connect"));
    sayWhyModesWait(m_daemon->isReady());
    showColoursOnPreview();
}

// A greyed button says why: its hint tells that the strip test connects first.
void StripTestPanel::sayWhyModesWait(bool connected)
{
    const auto modes = modeButtons();
    std::vector<QPushButton *> buttons(modes.begin(), modes.end());
    buttons.push_back(ui->stripFindButton);
    for (QPushButton *button : buttons) {
        if (!button->property("ownHint").isValid())
            button->setProperty("ownHint", button->toolTip());
        const QString own = button->property("ownHint").toString();
        button->setToolTip(connected ? own : own + u'\n' + tr("Connect first: the strip test lights the strip through the running daemon."));
    }
    if (connected != m_connected) {
        m_connected = connected;
        showRestartOffer();
        Q_EMIT connectedChanged(connected);
    }
}

void StripTestPanel::showStatus(const QString &text)
{
    QString shown = text;
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    ui->stripStatusLabel->setText(shown);
    ui->stripStatusLabel->setToolTip(shown);
    Q_EMIT statusChanged(shown);
}

QString StripTestPanel::status() const
{
    return ui->stripStatusLabel->text();
}

} // namespace Tessaro
