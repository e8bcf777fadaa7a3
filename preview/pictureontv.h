#pragma once

#include "captureclient.h"
#include "settings.h"
#include "simulation.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace Tessaro {

// The picture on the TV: which one, the picture as the capture client grabs it, and what every
// LED of the layout shows of it in the calibration of the settings. The preview paints it, its glow and
// the strip test's Picture mode follow what the LEDs show; the picture is grabbed once per picture
// and client, a change of the settings only measures the grab again.
class PictureOnTv : public QObject
{
    Q_OBJECT

public:
    explicit PictureOnTv(QObject *parent = nullptr);

    // A picture by its name ("" none, a test picture's name, else a file), read already.
    void show(const QString &name, const QImage &picture);
    // The layout and calibration the LEDs take the picture in.
    void followSettings(const Settings &settings);
    // The client that grabs it, with its options: the picture is grabbed anew.
    void setClient(const ClientOptions &client);
    const ClientOptions &client() const { return m_client; }

    QString name() const { return m_name; }
    // What the window calls it: a test picture by its title, a file by its name.
    QString title() const { return titleOf(m_name); }
    static QString titleOf(const QString &name);
    const QImage &picture() const { return m_picture; }
    bool isShown() const { return !m_picture.isNull(); }
    // What each LED shows of it, in strip order; empty without a picture (or with settings that
    // do not read).
    const std::vector<SimulatedLed> &leds() const { return m_leds; }
    // The channel values every LED takes from it, in strip order.
    std::vector<std::array<double, 3>> channelValues() const;

Q_SIGNALS:
    // Another picture, or none.
    void pictureChanged();
    // What the LEDs show changed: another picture, layout or calibration.
    void ledsChanged();

private:
    void simulateLeds();

    QString m_name;
    QImage m_picture;
    ClientOptions m_client;
    ClientGrab m_grab;
    Settings m_settings;
    std::vector<SimulatedLed> m_leds;
};

} // namespace Tessaro
