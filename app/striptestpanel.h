#pragma once

#include "daemonclient.h"
#include "ledcells.h"
#include "ledtable.h"
#include "settings.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QPushButton;

namespace Ui {
class StripTestPanel;
}

namespace Tessaro {

class DaemonClient;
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
    // The layout the strip test lights, and the LED picked in the preview.
    void followLayout(const Settings &settings);
    void followSelection(int led);
    // The picture on the TV, by its title, and the mean colour every LED takes from it in strip
    // order; no colours when there is no picture. The Picture mode shows them on the strip.
    void followPicture(const QString &title, std::vector<LightColour> colours);

    // Connect or Disconnect.
    void toggleConnection();
    // Dark, handed back and closed before the program ends.
    void closeNow();
    QString status() const;
    StripTest *stripTest() const { return m_stripTest; }
    DaemonClient *daemonClient() const { return m_daemon; }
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

private:
    void onReady();
    void onModeClicked(QPushButton *button, bool checked);
    void compare();
    void endMode();
    void showStatus(const QString &text);
    QString ledName(int index) const;
    void onPaused(bool paused);
    void showWalkStatus(int index);
    void showPictureStatus();
    void stepKey(int delta);
    std::array<QPushButton *, 4> modeButtons() const; // LED, Walk, Sides, Picture
    std::array<QPushButton *, 3> walkKeys() const;    // back, Pause, forward

    std::unique_ptr<Ui::StripTestPanel> ui;
    DaemonClient *m_daemon;
    StripTest *m_stripTest;
    Settings m_settings; // the layout to compare and light
    int m_selectedLed = NoLed; // picked in the preview
    QString m_comparison;      // what the daemon runs against the layout, while connected
    QString m_pictureTitle;    // the picture on the TV
    std::vector<LightColour> m_pictureColours; // what each LED takes from it
};

} // namespace Tessaro
