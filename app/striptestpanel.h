#pragma once

#include "calibration.h"
#include "daemonclient.h"
#include "ledcells.h"
#include "ledtable.h"
#include "settings.h"
#include "striptest.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPushButton;

namespace Ui {
class StripTestPanel;
}

namespace Tessaro {

class DaemonClient;
class Document;
class PictureOnTv;
class RunningConfiguration;
class StripTest;

// The Strip test group: a session with the running daemon that lights the real strip. It compares
// the daemon's lights with the layout, lights the picked LED, walks the strip or shows the sides,
// and says in words what it does. Its state is the session's: connected is what the client says.
class StripTestPanel : public QWidget
{
    Q_OBJECT

public:
    explicit StripTestPanel(QWidget *parent = nullptr);
    ~StripTestPanel() override;

    // The address typed; empty means the daemon's own.
    void setAddress(const QString &address);
    // The document's session with the daemon, its layout, its picture (the Picture mode shows on
    // the strip the channel values every LED takes from it in the window's calibration) and which
    // file the daemon runs (what it does to the Picture and Colours modes' values, shared with the
    // colour matching; the session tells it what the daemon runs).
    void useDocument(Document *document);
    // The layout changed: the strip test lights it. The LED picked in the preview.
    void followLayout();
    void followSelection(int led);
    // The window's colours and corrections changed: the Picture and Colours modes show them at once.
    void followCalibration();
    // Every LED in a test colour (an index into TestColours), in the window's calibration; the
    // Colours mode starts when it is not on.
    void showTestColour(int index);
    bool showsColours() const;
    // Daemon Restarted shows where the user is: here while a session is on, unless the colour
    // panel, which has its own, is open.
    void setRestartOfferElsewhere(bool elsewhere);

    // Connect or Disconnect.
    void toggleConnection();
    // Dark, handed back and closed before the program ends.
    void closeNow();
    QString status() const;
    StripTest *stripTest() const { return m_stripTest; }
    // Ends whatever the strip shows, for another user of the session (Find My Strip).
    void stopMode();

Q_SIGNALS:
    void addressEdited(const QString &address);
    // The strip shows this LED (a walk's step, or the first LED for want of a picked one).
    void ledShown(int led);
    // Find My Strip… was pressed, with a session ready.
    void findStripRequested();
    // The Picture mode wants another picture on the TV: the next (1) or previous (-1) one, or
    // any (0) when none is shown.
    void pictureStepRequested(int delta);
    // The Colours mode began, showed another test colour, or ended (-1).
    void testColourChanged(int index);
    void statusChanged(const QString &status);
    // What the Sides and Colours modes light, LED by LED in strip order, for the preview to show
    // as the strip does; none in the other modes.
    void stripColoursChanged(const std::vector<QColor> &colours);
    // A session is ready, or is no more.
    void connectedChanged(bool connected);

private:
    void onReady();
    void reconnectOrGiveUp();
    void onModeClicked(QPushButton *button, bool checked);
    void compare();
    void endMode();
    void showStatus(const QString &text);
    QString ledName(int index) const;
    void onPaused(bool paused);
    void showWalkStatus(int index);
    void showPictureStatus();
    void showColoursStatus();
    void sendCalibrated();
    void showRestartOffer();
    void showColoursOnPreview();
    void sayWhyModesWait(bool connected);
    QString limitText(const Compensation &compensation) const;
    void stepKey(int delta);
    struct ModeRow
    {
        StripTest::Mode mode;
        QPushButton *button;
        bool walkKeys; // ◀ ▶ step it
        bool pause;    // and Pause stops it
        void (StripTestPanel::*start)();
        void (StripTestPanel::*follow)(); // what it sends again for a new layout; null: nothing
    };
    std::vector<ModeRow> modes() const;
    std::vector<QPushButton *> modeButtons() const; // LED, Walk, Sides, Picture, Colours
    void startLedMode();
    void startWalkMode();
    void startSidesMode();
    void startPictureMode();
    void startColoursMode();
    void lightSelectedLed();
    void lightSides();
    std::array<QPushButton *, 3> walkKeys() const;    // back, Pause, forward

    std::unique_ptr<Ui::StripTestPanel> ui;
    Document *m_document = nullptr;
    DaemonClient *m_daemon = nullptr; // the document's session
    StripTest *m_stripTest = nullptr;
    int m_selectedLed = NoLed; // picked in the preview
    QString m_comparison;      // what the daemon runs against the layout, while connected
    const PictureOnTv *m_picture = nullptr;
    std::vector<SimulatedColour> m_windowColours;       // the window's calibration
    int m_colourIndex = 0;                               // the test colour of the Colours mode
    RunningConfiguration *m_running = nullptr;
    QString m_lastLimit;                                 // what the running calibration hides
    std::vector<QColor> m_previewColours;                // what the preview was told the strip shows
    bool m_connected = false;                            // as last said with connectedChanged
    bool m_restartOfferElsewhere = false;
    // A session the daemon dropped (it restarted, say) is tried again a few times, and what the
    // strip showed is shown again once it is back.
    DaemonAddress m_address;        // where the last Connect went
    QTimer m_reconnect;             // the wait before the next try
    int m_reconnectTry = 0;         // which try is under way; 0 while none is
    QString m_droppedAddress;       // the daemon that dropped the session, as the status names it
    QPushButton *m_resumedMode = nullptr; // the mode the strip was in when the session dropped
};

} // namespace Tessaro
