#include "simulation.h"

#include "configtext.h"
#include "decimal.h"
#include "fileio.h"
#include "ledtable.h"
#include "lightlist.h"
#include "previewplan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaro {

QImage testPicture(const QString &name)
{
    constexpr int Width = 640, Height = 360; // 16:9
    QImage picture(Width, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    if (name == QLatin1String("bars")) {
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
        for (int i = 0; i < 7; ++i)
            painter.fillRect(QRect(i * Width / 7, 0, (i + 1) * Width / 7 - i * Width / 7, Height), bars[i]);
    } else if (name == QLatin1String("film")) {
        // 21:9 in a 16:9 frame: black bars above and below a warm scene with a blue sky.
        const int bar = (Height - Width * 9 / 21) / 2;
        painter.fillRect(picture.rect(), Qt::black);
        QLinearGradient sky(0, bar, 0, Height - bar);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(0.6, QColor(230, 170, 90));
        sky.setColorAt(1, QColor(120, 60, 20));
        painter.fillRect(QRect(0, bar, Width, Height - 2 * bar), sky);
    } else if (name == QLatin1String("sunset")) {
        QLinearGradient sunset(0, 0, 0, Height);
        sunset.setColorAt(0, QColor(30, 20, 90));
        sunset.setColorAt(0.5, QColor(240, 110, 40));
        sunset.setColorAt(1, QColor(255, 210, 120));
        painter.fillRect(picture.rect(), sunset);
    } else if (name == QLatin1String("quarters")) {
        painter.fillRect(QRect(0, 0, Width / 2, Height / 2), Qt::red);
        painter.fillRect(QRect(Width / 2, 0, Width / 2, Height / 2), Qt::green);
        painter.fillRect(QRect(0, Height / 2, Width / 2, Height / 2), Qt::blue);
        painter.fillRect(QRect(Width / 2, Height / 2, Width / 2, Height / 2), Qt::white);
    } else {
        return {};
    }
    return picture;
}

Expected<QImage> readPicture(const QString &path, const QString &shownName)
{
    constexpr qint64 MostPixels = 100'000'000;
    // A pipe or a device would block the reader (a FIFO with no writer forever): only files.
    if (QFileInfo(path).isDir())
        return Failure{QCoreApplication::translate("Tessaro::Simulation", "%1 is a folder, not a picture").arg(shownName)};
    if (isSpecialFile(path))
        return Failure{QCoreApplication::translate("Tessaro::Simulation", "%1 is not a regular file (a pipe, socket or device); "
                                                                          "give a picture file")
                           .arg(shownName)};
    // Qt refuses to decode more than 128 MiB by default; 100 megapixels of 32 bits take 400 MB.
    constexpr qint64 BytesPerPixel = 4;
    QImageReader::setAllocationLimit(int(MostPixels * BytesPerPixel / (qint64(1024) * 1024)) + 1);
    QImageReader reader(path);
    if (const QSize size = reader.size(); size.isValid() && qint64(size.width()) * size.height() > MostPixels)
        return Failure{QCoreApplication::translate("Tessaro::Simulation", "%1 has %2 × %3 pixels, more than the 100 megapixels a picture may have")
                           .arg(shownName)
                           .arg(size.width())
                           .arg(size.height())};
    QImage picture = reader.read();
    if (picture.isNull())
        return Failure{QCoreApplication::translate("Tessaro::Simulation", "cannot read the picture %1: %2").arg(shownName, reader.errorString())};
    return picture;
}

std::vector<SimulatedLed> simulate(const SimulationSetup &setup, const ClientGrab &grab, const ClientOptions &client)
{
    std::vector<SimulatedLed> leds;
    simulate(setup, grab, client, leds);
    return leds;
}

std::vector<SimulatedLed> simulate(const SimulationSetup &setup, const QImage &grab)
{
    ClientOptions plain = clientDefaults(CaptureClient::Plain);
    plain.grab = grab.size();
    return simulate(setup, grabbedBy(grab, plain), plain);
}

namespace {

// Takes the text of the setup unless it already shares it: on the frames after the first the LEDs
// hold the setup's own names, and a copy would cost two atomic counts each, 20 000 a frame.
template <typename Text>
void share(Text &to, const Text &from)
{
    if (to.constData() != from.constData() || to.size() != from.size())
        to = from;
}

// std::lround, here where it can be inlined: four for every light of every frame, and the
// library's is a call. Exact: below 1e15 the part after the point is the difference.
long roundHalfAway(double x)
{
    if (!(std::fabs(x) < 1e15))
        return std::lround(x);
    long whole = static_cast<long>(x); // toward zero
    const double rest = x - double(whole);
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

} // namespace

void simulate(const SimulationSetup &setup, const ClientGrab &grab, const ClientOptions &client,
              std::vector<SimulatedLed> &leds)
{
    const int width = grab.width, height = grab.height;
    // The LEDs of the last frame are filled in again: a frame of the largest layout allocates nothing.
    leds.resize(setup.lights.size());
    std::vector<int> lightColours;
    std::vector<double> values;
    for (size_t index = 0; index < setup.lights.size(); ++index) {
        const SimulatedLight &light = setup.lights[index];
        SimulatedLed &led = leds[index];
        led.number = int(index) + 1;
        share(led.name, light.name);
        led.mean = {0, 0, 0};
        // The light's pixels: both ends of each range included.
        const long x1 = std::max(0L, roundHalfAway(light.hscan[0] / 100 * (width - 1)));
        const long x2 = std::min(long(width - 1), roundHalfAway(light.hscan[1] / 100 * (width - 1)));
        const long y1 = std::max(0L, roundHalfAway(light.vscan[0] / 100 * (height - 1)));
        const long y2 = std::min(long(height - 1), roundHalfAway(light.vscan[1] / 100 * (height - 1)));
        if (x1 <= x2 && y1 <= y2) {
            const double count = double((x2 - x1 + 1) * (y2 - y1 + 1));
            for (size_t j = 0; j < 3; ++j) {
                const double sum = grab.sumTo(x2 + 1, y2 + 1)[j] - grab.sumTo(x1, y2 + 1)[j] -
                                   grab.sumTo(x2 + 1, y1)[j] + grab.sumTo(x1, y1)[j];
                led.mean[j] = std::clamp(sum / count / 255.0, 0.0, 1.0);
            }
            led.mean = withSaturationAndValue(led.mean, client);
        }
        lightColours.clear();
        for (const auto &[colour, channel] : light.channels)
            lightColours.push_back(colour);
        colourValues(led.mean, setup.colours, lightColours, values);
        const auto channelCount = size_t(light.channels.size());
        led.channels.resize(channelCount);
        for (size_t i = 0; i < channelCount; ++i) {
            const SimulatedColour &colour = setup.colours[size_t(light.channels[i].first)];
            const double v = corrected(values[i], colour);
            SimulatedLed::Channel &channel = led.channels[i];
            const SimulatedDevice *device =
                i < size_t(light.devices.size()) && size_t(light.devices[i]) < setup.devices.size()
                    ? &setup.devices[size_t(light.devices[i])]
                    : nullptr;
            share(channel.colour, colour.name);
            channel.rgb = colour.rgb;
            if (device)
                share(channel.device, device->name);
            else
                channel.device.clear();
            channel.channel = light.channels[i].second;
            channel.value = v;
            // A value past 0–1 (an adjust the daemon let through) still sends no byte past the device's range.
            const double maximum = device ? device->maximum : 255;
            channel.byte = std::isfinite(v) ? std::llround(std::clamp(v, 0.0, 1.0) * maximum) : 0;
        }
    }
}

void paintMirroredPicture(QImage &background, const QImage &picture, QSizeF area)
{
    QPainter painter(&background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), area), picture.mirrored(true, false));
}

void fillLedCells(QImage &overlay, const PreviewPlan &plan, const std::vector<int> &cellLeds,
                  const std::vector<SimulatedLed> &leds)
{
    // Written straight into the pixels: the largest layout has thousands of cells, most of them
    // a pixel or less inside their outline.
    if (overlay.format() != QImage::Format_ARGB32_Premultiplied)
        overlay.convertTo(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = overlay.devicePixelRatio();
    const QRect bounds = overlay.rect();
    auto *bits = reinterpret_cast<QRgb *>(overlay.bits());
    const qsizetype stride = overlay.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto byte = [](double value) { return int(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); };
    for (size_t i = 0; i < plan.cells.size() && i < cellLeds.size(); ++i) {
        const int led = cellLeds[i];
        if (led < 0 || size_t(led) >= leds.size() || leds[size_t(led)].channels.empty())
            continue;
        const std::array<double, 3> shown = shownColour(leds[size_t(led)]);
        const PreviewCell &cell = plan.cells[i];
        const QRect inside = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized().adjusted(2, 2, -1, -1);
        if (inside.isEmpty())
            continue;
        const QRect pixels = QRect(QPoint(int(inside.left() * ratio), int(inside.top() * ratio)),
                                   QPoint(int((inside.right() + 1) * ratio) - 1, int((inside.bottom() + 1) * ratio) - 1))
                                 .intersected(bounds);
        if (pixels.isEmpty())
            continue;
        const QRgb colour = qRgb(byte(shown[0]), byte(shown[1]), byte(shown[2]));
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            std::fill_n(bits + qsizetype(y) * stride + pixels.left(), pixels.width(), colour);
    }
}

} // namespace Tessaro
