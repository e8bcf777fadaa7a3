/*
 * Shows test patterns on the strip through a DaemonClient and checks whether the daemon's lights
 * are those of a layout. Patterns are given by LED index in the layout; light() turns these into
 * the daemon's indexes by name and sends them, while showDaemonLight() skips the layout. The table
 * of indexes is built at the first pattern and dropped when a session becomes ready or the layout
 * changes. A walk is driven by a timer that calls step(), and each other pattern stops that timer
 * first.
 */
#include "striptest.h"

#include "text.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

constexpr LightColour Red{1, 0, 0};
constexpr LightColour Green{0, 1, 0};
constexpr LightColour Blue{0, 0, 1};
constexpr LightColour Yellow{1, 1, 0};
constexpr LightColour White{1, 1, 1};

QString ranges(const double hscan[2], const double vscan[2])
{
    return QStringLiteral("hscan %1–%2 %, vscan %3–%4 %")
        .arg(scanNumber(hscan[0]), scanNumber(hscan[1]), scanNumber(vscan[0]), scanNumber(vscan[1]));
}

// The daemon gives scans as it read them from the file, which holds them to a tenth.
bool sameScan(const double a[2], const double b[2])
{
    // Half a tenth allows for the rounding: 12.34 in the layout and 12.3 from the daemon differ by
    // 0.04 and match.
    return std::abs(a[0] - b[0]) < 0.05 && std::abs(a[1] - b[1]) < 0.05;
}

} // namespace

LightColour sidesColour(size_t index, RingPlace place)
{
    // The first LED is white whatever its side, which marks where the strip begins; yellow is left
    // for a side that is not top, right or left.
    return index == 0                    ? White
         : place.side == Side::Top       ? Red
         : place.side == Side::Right     ? Green
         : place.side == Side::Left      ? Blue
                                         : Yellow;
}

std::optional<LightColour> testColourNamed(const QString &name)
{
    for (const TestColour &test : TestColours) {
        if (name == QLatin1String(test.word))
            return test.colour;
    }
    // The pattern uses \z because $ would also accept a line break at the end. Six hex digits
    // always fit toUInt(), so its result needs no check.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9A-Fa-f]{6}\\z"));
    if (!hex.match(name).hasMatch())
        return std::nullopt;
    // FF8000 gives 255, 128 and 0, so red 1, green about 0.502 and blue 0.
    const uint rgb = name.toUInt(nullptr, 16);
    return LightColour{float((rgb >> 16) & 0xFF) / 255.0F, float((rgb >> 8) & 0xFF) / 255.0F, float(rgb & 0xFF) / 255.0F};
}

Comparison compareLights(const std::vector<DaemonLight> &daemon, const std::vector<LedRow> &layout)
{
    // Begins with the colon at which RunningConfiguration::judged() cuts the message, so a
    // translation has to keep it there.
    const QString restart = QCoreApplication::translate("Tessaro::StripTest", ": write the file and restart the daemon");
    // Equal sizes are settled first, as the loop indexes both lists with one counter. The first
    // difference found is the one reported.
    if (daemon.size() != layout.size())
        return {false, QCoreApplication::translate("Tessaro::StripTest", "the daemon runs %1 lights, this layout has %2").arg(daemon.size()).arg(layout.size())
                           + restart};
    for (size_t i = 0; i < daemon.size(); ++i) {
        const DaemonLight &running = daemon[i];
        const LedRow &planned = layout[i];
        // The full names are compared; the limit of 80 applies only to the text shown. Both names
        // go into one arg() call, so a %3 inside the first is not taken for a placeholder.
        if (QString::fromUtf8(running.name) != planned.name)
            return {false, QCoreApplication::translate("Tessaro::StripTest", "light %1 is %2 in the daemon and %3 in this layout")
                                   .arg(i + 1)
                                   .arg(shownText(running.name, 80), planned.name)
                               + restart};
        if (!sameScan(running.hscan, planned.hscan) || !sameScan(running.vscan, planned.vscan))
            return {false, QCoreApplication::translate("Tessaro::StripTest", "light %1 mirrors %2 in the daemon and %3 in this layout")
                                   .arg(planned.name, ranges(running.hscan, running.vscan),
                                        ranges(planned.hscan, planned.vscan))
                               + restart};
    }
    return {true, QCoreApplication::translate("Tessaro::StripTest", "the daemon runs this layout (%1 lights)").arg(layout.size())};
}

StripTest::StripTest(DaemonClient *client, QObject *parent) : QObject(parent), m_client(client)
{
    // A new session may bring other lights, for which the old indexes would be wrong.
    connect(client, &DaemonClient::ready, this, [this] { m_daemonLight.clear(); });
    connect(client, &DaemonClient::closed, this, &StripTest::sessionEnded);
    connect(client, &DaemonClient::failed, this, &StripTest::sessionEnded);
    m_walkTimer.setInterval(DefaultStepMilliseconds);
    connect(&m_walkTimer, &QTimer::timeout, this, [this] { step(1); });
}

// The index counts the daemon's lights, not the layout's LEDs, so this works without a layout. A
// negative one turns everything dark.
void StripTest::showDaemonLight(int index)
{
    m_walkTimer.stop();
    if (index < 0)
        m_client->show({});
    else
        m_client->show({{index, White}});
}

int StripTest::daemonLightCount() const
{
    return int(m_client->lights().size());
}

void StripTest::setLayout(std::vector<LedRow> layout)
{
    m_layout = std::move(layout);
    m_daemonLight.clear();
}

void StripTest::light(const std::vector<std::pair<int, LightColour>> &byLed)
{
    if (m_daemonLight.empty() && !m_layout.empty()) {
        // The last light of a name is the one the daemon's clients reach.
        QHash<QString, int> daemonLights;
        const std::vector<DaemonLight> &lights = m_client->lights();
        // insert() replaces an earlier entry: with lights a, b, a the name a ends at index 2. An
        // LED whose name the daemon lacks gets -1 below.
        for (size_t i = 0; i < lights.size(); ++i)
            daemonLights.insert(QString::fromUtf8(lights[i].name), int(i));
        m_daemonLight.reserve(m_layout.size());
        for (const LedRow &led : m_layout)
            m_daemonLight.push_back(daemonLights.value(led.name, -1));
    }
    std::vector<std::pair<int, LightColour>> lit;
    lit.reserve(byLed.size());
    // Indexes outside the layout and LEDs without a daemon light are skipped. If nothing is left,
    // the empty list still goes out and turns the strip black.
    for (const auto &[led, colour] : byLed) {
        if (led >= 0 && size_t(led) < m_daemonLight.size() && m_daemonLight[size_t(led)] >= 0)
            lit.emplace_back(m_daemonLight[size_t(led)], colour);
    }
    m_client->show(lit);
}

void StripTest::showLed(int index)
{
    m_walkTimer.stop();
    m_mode = Mode::Led;
    light({{index, Red}});
}

void StripTest::showSides()
{
    m_walkTimer.stop();
    m_mode = Mode::Sides;
    std::vector<std::pair<int, LightColour>> colours;
    colours.reserve(m_layout.size());
    for (size_t i = 0; i < m_layout.size(); ++i)
        colours.emplace_back(int(i), sidesColour(i, m_layout[i].place));
    light(colours);
}

void StripTest::showPicture(const std::vector<LightColour> &colours)
{
    m_walkTimer.stop();
    m_mode = Mode::Picture;
    std::vector<std::pair<int, LightColour>> byLed;
    byLed.reserve(std::min(colours.size(), m_layout.size()));
    // Surplus colours are ignored, and LEDs beyond the last colour stay black.
    for (size_t i = 0; i < colours.size() && i < m_layout.size(); ++i)
        byLed.emplace_back(int(i), colours[i]);
    light(byLed);
}

void StripTest::showColour(LightColour colour)
{
    showPicture(std::vector<LightColour>(m_layout.size(), colour));
    // Set after showPicture(), which sets its own mode.
    m_mode = Mode::Colours;
}

void StripTest::startWalk(int stepMilliseconds, int firstIndex)
{
    if (m_layout.empty()) { // nothing to walk: over at once
        stop();
        Q_EMIT finished();
        return;
    }
    m_mode = Mode::Walk;
    // At least 1 ms, since a timer of 0 would fire whenever the event loop is idle.
    m_walkTimer.setInterval(std::max(stepMilliseconds, 1));
    // The layout is not empty here, so the upper bound is at least 0, as clamp() requires.
    // Lighting the first LED before the timer starts gives it a full step.
    walkTo(std::clamp(firstIndex, 0, int(m_layout.size()) - 1));
    m_walkTimer.start();
}

void StripTest::setPaused(bool paused)
{
    if (m_mode != Mode::Walk)
        return;
    if (paused)
        m_walkTimer.stop();
    else
        m_walkTimer.start();
}

void StripTest::step(int delta)
{
    if (m_mode != Mode::Walk)
        return;
    // With 60 LEDs, a step on from 59 gives 60 and ends the walk, while a step back from 0 gives
    // -1 and stays at 0.
    const int next = m_walkIndex + delta;
    if (next >= int(m_layout.size())) {
        // Stopped before the signal, so whoever receives finished() finds the strip test off and
        // may start another pattern.
        stop();
        Q_EMIT finished();
        return;
    }
    walkTo(std::max(next, 0));
}

// Does not check the index; startWalk() and step() bring it into range.
void StripTest::walkTo(int index)
{
    m_walkIndex = index;
    light({{index, Red}});
    Q_EMIT walked(index);
}

void StripTest::stop()
{
    m_walkTimer.stop();
    m_mode = Mode::Off;
    m_walkIndex = -1;
    light({});
}

} // namespace Tessaro
