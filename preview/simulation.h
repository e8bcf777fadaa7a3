#pragma once

#include "captureclient.h"
#include "expected.h"
#include "lightsetup.h"
#include "settings.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace Tessaro {

// The pictures Tessaro has for trying a layout: colour bars, a 21:9 film frame with black bars, a
// sunset gradient and a card of four coloured quarters. Named by the words the settings file
// keeps ("bars", "film", "sunset", "quarters"); a null image for any other word.
QImage testPicture(const QString &name);
inline const QStringList TestPictureNames = {QStringLiteral("bars"), QStringLiteral("film"),
                                             QStringLiteral("sunset"), QStringLiteral("quarters")};

// A picture file, read whole; fails, naming it as shownName, when it cannot be read or has more
// than 100 megapixels (told from its header, before anything is decoded).
Expected<QImage> readPicture(const QString &path, const QString &shownName);

// Every LED's colour and channels for a picture a client grabbed, as the daemon computes them:
// each light's mean of the grab (after the client's gamma and threshold) through the client's
// saturation and value is the colour sent, and its mean.
std::vector<SimulatedLed> simulate(const SimulationSetup &setup, const ClientGrab &grab, const ClientOptions &client);
// The same into the LEDs of an earlier frame, whose memory it takes again.
void simulate(const SimulationSetup &setup, const ClientGrab &grab, const ClientOptions &client,
              std::vector<SimulatedLed> &leds);
// A grid already grabbed, taken as it is by a client that sets no gamma.
std::vector<SimulatedLed> simulate(const SimulationSetup &setup, const QImage &grab);

// The picture on the TV as the preview shows it, from the rear: mirrored, filling area.
void paintMirroredPicture(QImage &background, const QImage &picture, QSizeF area);

// Every LED's cell of a plan filled, inside its outline, with the colour of its channel values.
struct PreviewPlan;
void fillLedCells(QImage &overlay, const PreviewPlan &plan, const std::vector<int> &cellLeds,
                  const std::vector<SimulatedLed> &leds);

} // namespace Tessaro
