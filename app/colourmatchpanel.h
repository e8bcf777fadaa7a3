#pragma once

#include "striptest.h"

#include <QFrame>
#include <QPointer>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Tessaro {

// Matching the strip's colours to the TV's, in a short order in the window: white first (the
// temperature or the Adjust fields), then the greys (gamma), the black level and the primaries.
// Each step shows its test colours on the strip, and on this display too when asked; the colour
// fields count on the strip at once. It says which running file's calibration it undoes.
class ColourMatchPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColourMatchPanel(QWidget *parent = nullptr);
    ~ColourMatchPanel() override;

    // Which file's calibration the daemon is taken to apply; whether a file written since waits
    // for the daemon to be restarted with it.
    void showCalibrationNote(const QString &note, const QString &writtenFile);
    void showStatus(const QString &status);
    // The test colour the strip shows (an index into TestColours), or none (-1).
    void followColour(int index);
    // The Adjust fields as they stand: the slider stands at their temperature when they are one.
    void followAdjust(const std::array<double, 3> &adjust);
    int temperature() const;
    // The step shown: 0 white, 1 greys, 2 black level, 3 primaries.
    int step() const;
    void showStep(int step);

    static constexpr int LowestKelvin = 2000;
    static constexpr int HighestKelvin = 10000;
    static constexpr int NeutralKelvin = 6500;

Q_SIGNALS:
    void colourRequested(int index);
    void temperatureChosen(int kelvin);
    void chooseRunningFileRequested();
    void restartConfirmed();
    void closeRequested();

private:
    void fitHeight();
    void showColourFullScreen(bool shown);
    void paintFullScreen();

    QLabel *m_note;
    QPushButton *m_restarted;
    QButtonGroup *m_steps;
    QLabel *m_guide;
    std::array<QPushButton *, TestColourCount> m_colours{};
    QSlider *m_temperature;
    QLabel *m_kelvin;
    QCheckBox *m_fullScreenBox;
    QLabel *m_status;
    QPointer<QWidget> m_fullScreen;
    int m_colour = 0;
};

} // namespace Tessaro
