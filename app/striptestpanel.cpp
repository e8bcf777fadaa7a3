#include "striptestpanel.h"

#include "ui_striptestpanel.h"

#include "daemonclient.h"
#include "keyfilters.h"
#include "lightlist.h"
#include "striptest.h"

#include <QShortcut>

namespace Tessaro {

StripTestPanel::StripTestPanel(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::StripTestPanel>()), m_daemon(new DaemonClient(this)),
      m_stripTest(new StripTest(m_daemon, this))
{
    ui->setupUi(this);
    // The status quotes the daemon (its light names) and what was typed: shown as it is, markup in
    // it must not pass for Tessaro's own verdict.
    ui->stripStatusLabel->setTextFormat(Qt::PlainText);
    ui->stripAddressEdit->setPlaceholderText(defaultDaemonAddress());
    ui->stripAddressEdit->setValidator(new SingleLineValidator(ui->stripAddressEdit));
    for (QPushButton *button : {ui->stripConnectButton, ui->stripFindButton, ui->stripLedButton, ui->stripWalkButton,
                                ui->stripSidesButton, ui->stripPictureButton, ui->stripBackButton,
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
    connect(m_daemon, &DaemonClient::ready, this, &StripTestPanel::onReady);
    connect(m_daemon, &DaemonClient::failed, this, [this](const QString &message) {
        endMode();
        showStatus(message);
    });
    for (QPushButton *mode : modeButtons())
        connect(mode, &QPushButton::clicked, this, [this, mode](bool checked) { onModeClicked(mode, checked); });
    connect(ui->stripPauseButton, &QPushButton::toggled, this, &StripTestPanel::onPaused);
    connect(ui->stripBackButton, &QPushButton::clicked, this, [this] { stepKey(-1); });
    connect(ui->stripForwardButton, &QPushButton::clicked, this, [this] { stepKey(1); });
    // The walk's keys work wherever the focus is in the window.
    const std::pair<Qt::Key, QPushButton *> keys[] = {
        {Qt::Key_F6, ui->stripBackButton}, {Qt::Key_F7, ui->stripPauseButton}, {Qt::Key_F8, ui->stripForwardButton}};
    for (const auto &[key, button] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button, &QPushButton::click);
    connect(m_stripTest, &StripTest::walked, this, [this](int index) {
        Q_EMIT ledShown(index);
        showWalkStatus(index);
    });
    connect(m_stripTest, &StripTest::finished, this, [this] {
        endMode();
        showStatus(m_stripTest->layout().empty()
                       ? QStringLiteral("The layout has no LEDs to walk.")
                       : QStringLiteral("The walk went through all %1 LEDs.").arg(m_stripTest->layout().size()));
    });
}

StripTestPanel::~StripTestPanel() = default;

void StripTestPanel::setAddress(const QString &address)
{
    ui->stripAddressEdit->setText(address);
}

void StripTestPanel::toggleConnection()
{
    if (m_daemon->isActive()) {
        m_daemon->close();
        endMode();
        showStatus(QStringLiteral("Not connected."));
        return;
    }
    const QString typed = ui->stripAddressEdit->text();
    const auto address = parseDaemonAddress(typed.isEmpty() ? defaultDaemonAddress() : typed);
    if (!address) {
        showStatus(QStringLiteral("\"%1\" is no address: write host:port, such as %2.").arg(typed, defaultDaemonAddress()));
        return;
    }
    ui->stripConnectButton->setText(QStringLiteral("Disconnect"));
    m_comparison.clear();
    m_daemon->open(address->host, address->port);
    // A network that is down fails within open(): its message stays.
    if (m_daemon->isActive())
        showStatus(QStringLiteral("Connecting to %1…").arg(m_daemon->address()));
}

void StripTestPanel::closeNow()
{
    m_daemon->closeNow();
}

std::array<QPushButton *, 4> StripTestPanel::modeButtons() const
{
    return {ui->stripLedButton, ui->stripWalkButton, ui->stripSidesButton, ui->stripPictureButton};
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
    compare();
}

void StripTestPanel::followLayout(const Settings &settings)
{
    m_settings = settings;
    compare();
}

// The daemon's lights against the layout as it stands, and the lit LEDs with it. Without a
// session the layout is not even worked out.
void StripTestPanel::compare()
{
    if (!m_daemon->isReady())
        return;
    const auto lights = buildLightList(m_settings);
    m_stripTest->setLayout(lights ? ledRows(*lights) : std::vector<LedRow>());
    const Comparison comparison = compareLights(m_daemon->lights(), m_stripTest->layout());
    m_comparison = QStringLiteral("Connected to %1: %2.").arg(m_daemon->address(), comparison.message);
    switch (m_stripTest->mode()) {
    case StripTest::Mode::Led:
        m_stripTest->showLed(m_selectedLed);
        break;
    case StripTest::Mode::Sides:
        m_stripTest->showSides();
        break;
    case StripTest::Mode::Picture:
        m_stripTest->showPicture(m_pictureColours);
        break;
    case StripTest::Mode::Walk:
    case StripTest::Mode::Off:
        break;
    }
    // A layout that no longer matches is news in every mode; else the mode keeps its status.
    if (!comparison.same || m_stripTest->mode() == StripTest::Mode::Off)
        showStatus(m_comparison);
}

QString StripTestPanel::ledName(int index) const
{
    if (index < 0 || size_t(index) >= m_stripTest->layout().size())
        return QStringLiteral("no LED");
    const LedRow &led = m_stripTest->layout()[size_t(index)];
    return QStringLiteral("LED %1 · %2").arg(led.number).arg(led.name);
}

void StripTestPanel::showWalkStatus(int index)
{
    showStatus((ui->stripPauseButton->isChecked() ? QStringLiteral("Walk paused at %1.") : QStringLiteral("Walk: %1."))
                   .arg(ledName(index)));
}

// Pause says what it does next: it reads Resume while the walk stands.
void StripTestPanel::onPaused(bool paused)
{
    ui->stripPauseButton->setText(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    m_stripTest->setPaused(paused);
    if (m_stripTest->mode() == StripTest::Mode::Walk)
        showWalkStatus(m_stripTest->walkIndex());
}

void StripTestPanel::followSelection(int led)
{
    m_selectedLed = led;
    if (m_stripTest->mode() == StripTest::Mode::Led) {
        m_stripTest->showLed(led);
        showStatus(QStringLiteral("LED: %1 lit red.").arg(ledName(led)));
    }
}

void StripTestPanel::followPicture(const QString &title, std::vector<LightColour> colours)
{
    m_pictureTitle = title;
    m_pictureColours = std::move(colours);
    if (m_stripTest->mode() != StripTest::Mode::Picture)
        return;
    if (m_pictureColours.empty()) { // the picture was hidden: so is the frame on the wall
        stopMode();
        return;
    }
    m_stripTest->showPicture(m_pictureColours);
    showPictureStatus();
}

void StripTestPanel::showPictureStatus()
{
    showStatus(QStringLiteral("Picture: %1 on the strip, each LED in its mean colour. ◀ ▶ switch pictures.")
                   .arg(m_pictureTitle));
}

// The walk's keys step the walk, or switch the pictures of the Picture mode.
void StripTestPanel::stepKey(int delta)
{
    if (m_stripTest->mode() == StripTest::Mode::Picture)
        Q_EMIT pictureStepRequested(delta);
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
    const bool walking = checked && button == ui->stripWalkButton;
    const bool picturing = checked && button == ui->stripPictureButton;
    for (QPushButton *walkKey : walkKeys())
        walkKey->setEnabled(walking || (picturing && walkKey != ui->stripPauseButton));
    ui->stripPauseButton->setChecked(false);
    // The walk's outline goes with the walk: the preview shows the LED picked there again.
    if (wasWalking && !walking)
        Q_EMIT ledShown(m_selectedLed);
    if (!checked) {
        m_stripTest->stop();
        showStatus(m_comparison);
    } else if (button == ui->stripLedButton) {
        if (m_selectedLed == NoLed && !m_stripTest->layout().empty()) {
            m_selectedLed = 0; // the strip's first LED, until another is picked
            Q_EMIT ledShown(0);
        }
        m_stripTest->showLed(m_selectedLed);
        showStatus(QStringLiteral("LED: %1 lit red.").arg(ledName(m_selectedLed)));
    } else if (button == ui->stripWalkButton) {
        // From the LED picked in the preview, else from the first.
        m_stripTest->startWalk(StripTest::DefaultStepMilliseconds, m_selectedLed == NoLed ? 0 : m_selectedLed);
    } else if (button == ui->stripPictureButton) {
        if (m_pictureColours.empty())
            Q_EMIT pictureStepRequested(0); // a picture on the TV first; it arrives through followPicture
        m_stripTest->showPicture(m_pictureColours);
        if (m_pictureColours.empty())
            showStatus(QStringLiteral("Picture: no picture to show. Choose one with Show Picture in the preview's menu."));
        else
            showPictureStatus();
    } else {
        m_stripTest->showSides();
        showStatus(QStringLiteral("Sides: the first LED white, the top red, the right side green, the left side blue, "
                                  "the bottom yellow."));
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
    if (m_stripTest->mode() != StripTest::Mode::Off)
        m_stripTest->stop(); // dark, when the session is still there
    if (!m_daemon->isActive())
        ui->stripConnectButton->setText(QStringLiteral("Connect"));
}

void StripTestPanel::showStatus(const QString &text)
{
    QString shown = text;
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    ui->stripStatusLabel->setText(shown);
    ui->stripStatusLabel->setToolTip(shown);
}

QString StripTestPanel::status() const
{
    return ui->stripStatusLabel->text();
}

} // namespace Tessaro
