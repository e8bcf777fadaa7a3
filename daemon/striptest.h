#pragma once

#include "daemonclient.h"
#include "ledtable.h"

#include <QObject>
#include <QTimer>

#include <iterator>
#include <optional>
#include <vector>

namespace Tessaro {

// Whether the daemon runs the layout: the names of its lights in order, and their scan ranges.
struct Comparison
{
    bool same = false;
    QString message; // "the daemon runs this layout (56 lights)", or the first difference
};
Comparison compareLights(const std::vector<DaemonLight> &daemon, const std::vector<LedRow> &layout);

// The colours every LED shows in turn for matching the strip's colours to the TV's: white, three
// greys, the primaries and their mixes. The word names one on the command line; the window shows
// the title in the user's language.
struct TestColour
{
    const char *word;
    const char *title;
    LightColour colour;
};
inline constexpr TestColour TestColours[] = {
    {"white", QT_TRANSLATE_NOOP("Tessaro::TestColours", "White"), {1, 1, 1}},           {"grey75", QT_TRANSLATE_NOOP("Tessaro::TestColours", "75 % grey"), {0.75F, 0.75F, 0.75F}},
    {"grey50", QT_TRANSLATE_NOOP("Tessaro::TestColours", "50 % grey"), {0.5F, 0.5F, 0.5F}}, {"grey25", QT_TRANSLATE_NOOP("Tessaro::TestColours", "25 % grey"), {0.25F, 0.25F, 0.25F}},
    {"grey5", QT_TRANSLATE_NOOP("Tessaro::TestColours", "5 % grey"), {0.05F, 0.05F, 0.05F}},
    {"red", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Red"), {1, 0, 0}},               {"green", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Green"), {0, 1, 0}},
    {"blue", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Blue"), {0, 0, 1}},             {"cyan", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Cyan"), {0, 1, 1}},
    {"magenta", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Magenta"), {1, 0, 1}},       {"yellow", QT_TRANSLATE_NOOP("Tessaro::TestColours", "Yellow"), {1, 1, 0}},
};
inline constexpr int TestColourCount = int(std::size(TestColours));

// The Sides mode's colour of a LED: the first white, the top red, the right side green, the left
// side blue, the bottom yellow.
LightColour sidesColour(size_t index, RingPlace place);

// A test colour by its word, or any colour as RRGGBB in hexadecimal.
std::optional<LightColour> testColourNamed(const QString &name);

// Lights the strip for a test through a daemon session: one LED, each LED in turn, or the sides
// in their colours. LEDs are the layout's, by index in strip order; they reach the daemon by
// name, and only names the daemon reported are sent.
class StripTest : public QObject
{
    Q_OBJECT

public:
    enum class Mode : unsigned char { Off, Led, Walk, Sides, Picture, Colours };
    static constexpr int DefaultStepMilliseconds = 250;

    StripTest(DaemonClient *client, QObject *parent = nullptr);

    void setLayout(std::vector<LedRow> layout);
    const std::vector<LedRow> &layout() const { return m_layout; }
    Mode mode() const { return m_mode; }

    // One LED red, the rest dark.
    void showLed(int index);
    // The top red, the right column green, the left column blue, both bottom parts yellow and
    // the start LED white: sides as the layout names them, seen from the rear.
    void showSides();
    // Every LED in its own colour, by index in strip order (LEDs beyond the list dark): what a
    // grabbing client would send for a picture.
    void showPicture(const std::vector<LightColour> &colours);
    // Every LED in one colour.
    void showColour(LightColour colour);
    // Each LED red in turn, step apart, from the first (or the one given); walked() names each as
    // it lights, and finished() follows the last.
    void startWalk(int stepMilliseconds = DefaultStepMilliseconds, int firstIndex = 0);
    void setPaused(bool paused);
    // The walk's next or previous LED (delta 1 or -1), paused or not.
    void step(int delta);
    int walkIndex() const { return m_walkIndex; }
    // Every light dark; the session stays.
    void stop();

    // Find My Strip's light: the daemon's light of this index, in the order the daemon runs them
    // whatever the layout, white and the rest dark; -1 for all dark.
    void showDaemonLight(int index);
    int daemonLightCount() const;

Q_SIGNALS:
    void walked(int index);
    void finished();
    // The session is over: closed, or the daemon went away.
    void sessionEnded();

private:
    void light(const std::vector<std::pair<int, LightColour>> &byLed);
    void walkTo(int index);

    DaemonClient *m_client;
    std::vector<LedRow> m_layout;
    std::vector<int> m_daemonLight; // of each LED, or -1; empty until the next light()
    Mode m_mode = Mode::Off;
    QTimer m_walkTimer;
    int m_walkIndex = -1;
};

} // namespace Tessaro
