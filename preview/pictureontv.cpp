/*
 * Keeps one picture, the grab made of it and the LEDs simulated from that grab, each derived from
 * the one before. A new picture or client redoes both the grab and the LEDs, new settings redo the
 * LEDs alone, and the signals go out once the members agree. Without a picture, the client and
 * settings are still stored for the next show.
 */
#include "pictureontv.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace Tessaro {

PictureOnTv::PictureOnTv(QObject *parent) : QObject(parent) {}

void PictureOnTv::show(const QString &name, const QImage &picture)
{
    // A null picture drops its name too, so the name is empty whenever isShown is false.
    m_name = picture.isNull() ? QString() : name;
    m_picture = picture;
    // Scaled once: a change of the settings only measures the grab again.
    m_grab = picture.isNull() ? ClientGrab() : grabbedBy(picture, m_client);
    simulateLeds();
    Q_EMIT pictureChanged();
    Q_EMIT ledsChanged();
}

void PictureOnTv::setClient(const ClientOptions &client)
{
    if (client == m_client)
        return;
    m_client = client;
    if (m_picture.isNull())
        return;
    m_grab = grabbedBy(m_picture, m_client);
    simulateLeds();
    Q_EMIT ledsChanged();
}

void PictureOnTv::followSettings(const Settings &settings)
{
    m_settings = settings;
    if (m_picture.isNull() && m_leds.empty())
        return; // nothing shown, nothing to say
    simulateLeds();
    Q_EMIT ledsChanged();
}

void PictureOnTv::simulateLeds()
{
    if (!m_picture.isNull()) {
        if (const auto setup = simulationSetup(m_settings)) {
            simulate(*setup, m_grab, m_client, m_leds); // into the last frame's LEDs
            return;
        }
    }
    // Also reached when the settings give no setup: LEDs of an earlier layout must not outlive it.
    m_leds.clear();
}

std::vector<std::array<double, 3>> PictureOnTv::channelValues() const
{
    std::vector<std::array<double, 3>> values;
    values.reserve(m_leds.size());
    for (const SimulatedLed &led : m_leds) {
        // The new array starts at zero, so a LED with the single channel 0.5 gives 0.5, 0, 0;
        // channels past the third are left out.
        std::array<double, 3> &channels = values.emplace_back();
        for (size_t j = 0; j < 3 && j < led.channels.size(); ++j)
            channels[j] = led.channels[j].value;
    }
    return values;
}

QString PictureOnTv::titleOf(const QString &name)
{
    const std::pair<QString, const char *> tests[] = {
        {TestPictureNames[0], QT_TRANSLATE_NOOP("Tessaro::PreviewWidget", "Colour Bars")},
        {TestPictureNames[1], QT_TRANSLATE_NOOP("Tessaro::PreviewWidget", "Film Frame 21:9")},
        {TestPictureNames[2], QT_TRANSLATE_NOOP("Tessaro::PreviewWidget", "Sunset")},
        {TestPictureNames[3], QT_TRANSLATE_NOOP("Tessaro::PreviewWidget", "Four Quarters")}};
    for (const auto &[word, title] : tests) {
        if (name == word)
            return QCoreApplication::translate("Tessaro::PreviewWidget", title);
    }
    return QFileInfo(name).fileName();
}

} // namespace Tessaro
