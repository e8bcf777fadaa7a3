#include "glow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessaro {

namespace {

// Light along one edge of the TV: red, green, blue and opacity, premultiplied.
using Light = std::array<float, 4>;
using EdgeLight = std::vector<Light>;

// Softens the stretches between LEDs as the wall does: two passes of a moving mean.
void blur(EdgeLight &line, int radius)
{
    if (line.empty() || radius < 1)
        return;
    const int length = int(line.size());
    EdgeLight source;
    for (int pass = 0; pass < 2; ++pass) {
        source = line;
        Light sum{};
        int count = 0;
        auto add = [&](int i, float sign) {
            if (i < 0 || i >= length)
                return;
            for (size_t c = 0; c < 4; ++c)
                sum[c] += sign * source[size_t(i)][c];
            count += sign > 0 ? 1 : -1;
        };
        for (int i = 0; i < radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            add(i - radius - 1, -1);
            for (size_t c = 0; c < 4; ++c)
                line[size_t(i)][c] = sum[c] / float(count);
        }
    }
}

// The byte nearest a part from 0 to 1, halves up: std::lround of a float that is never negative,
// inline (the library's is a call, for every pixel of the edges). What is left after the whole
// part is exact in single precision.
int byteOf(float part)
{
    const float value = (part > 0 ? std::min(part, 1.0F) : 0.0F) * 255.0F; // no light from a NaN either
    const int whole = int(value);
    return value - float(whole) >= 0.5F ? whole + 1 : whole;
}

// An edge's light as pixels of bytes, so that each distance from the edge costs a few integer
// products.
std::vector<QRgb> pixels(const EdgeLight &line)
{
    std::vector<QRgb> result(line.size());
    std::transform(line.begin(), line.end(), result.begin(), [](const Light &light) {
        return qRgba(byteOf(light[0]), byteOf(light[1]), byteOf(light[2]), byteOf(light[3]));
    });
    return result;
}

// Light at a strength out of 256: each byte times the strength, shifted down. Two bytes go
// through one product at a time: neither can reach into the other's half (255 × 256 < 65536).
QRgb pixel(QRgb light, int strength)
{
    const auto s = quint32(strength);
    const quint32 redBlue = ((light & 0x00ff00ffU) * s >> 8) & 0x00ff00ffU;
    const quint32 alphaGreen = ((light >> 8) & 0x00ff00ffU) * s & 0xff00ff00U;
    return redBlue | alphaGreen;
}

// One light for every step pixels of the line, the mean of theirs.
EdgeLight shrunk(const EdgeLight &line, int step)
{
    if (step <= 1)
        return line;
    EdgeLight result(line.size() / size_t(step));
    for (size_t i = 0; i < result.size(); ++i) {
        Light sum{};
        for (size_t j = 0; j < size_t(step); ++j) {
            for (size_t c = 0; c < 4; ++c)
                sum[c] += line[i * size_t(step) + j][c];
        }
        for (size_t c = 0; c < 4; ++c)
            result[i][c] = sum[c] / float(step);
    }
    return result;
}

Light mixed(const Light &a, const Light &b)
{
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2, (a[3] + b[3]) / 2};
}

} // namespace

QImage paintGlow(const PreviewPlan &plan, QSize overlaySize, const std::vector<int> &cellLeds,
                 const std::vector<SimulatedLed> &leds, int reach, int shrink)
{
    shrink = std::max(shrink, 1);
    int width = overlaySize.width(), height = overlaySize.height();
    if (width < shrink || height < shrink || reach < shrink)
        return {};

    // Each LED lights the edge its cell lies nearest, over the cell's stretch of it; where the
    // cells overlap, the one drawn last is the one seen, as in the preview.
    EdgeLight top(static_cast<size_t>(width)), bottom(static_cast<size_t>(width));
    EdgeLight left(static_cast<size_t>(height)), right(static_cast<size_t>(height));
    for (size_t i = 0; i < plan.cells.size() && i < cellLeds.size(); ++i) {
        const int led = cellLeds[i];
        if (led < 0 || size_t(led) >= leds.size() || leds[size_t(led)].channels.empty())
            continue;
        const std::array<double, 3> shown = shownColour(leds[size_t(led)]);
        Light light{};
        for (size_t c = 0; c < 3; ++c)
            light[c] = float(shown[c]);
        light[3] = std::max({light[0], light[1], light[2]});
        const PreviewCell &cell = plan.cells[i];
        const int x1 = std::clamp(std::min(cell.x1, cell.x2), 0, width - 1);
        const int x2 = std::clamp(std::max(cell.x1, cell.x2), 0, width - 1);
        const int y1 = std::clamp(std::min(cell.y1, cell.y2), 0, height - 1);
        const int y2 = std::clamp(std::max(cell.y1, cell.y2), 0, height - 1);
        const int toTop = y1, toBottom = height - 1 - y2, toLeft = x1, toRight = width - 1 - x2;
        const int nearest = std::min({toTop, toBottom, toLeft, toRight});
        auto fill = [&light](EdgeLight &line, int from, int to) { std::fill(line.begin() + from, line.begin() + to + 1, light); };
        if (toTop <= nearest + 1)
            fill(top, x1, x2);
        if (toBottom <= nearest + 1)
            fill(bottom, x1, x2);
        if (toLeft <= nearest + 1)
            fill(left, y1, y2);
        if (toRight <= nearest + 1)
            fill(right, y1, y2);
    }
    const int radius = std::max(1, reach / 3);
    for (EdgeLight *line : {&top, &bottom, &left, &right}) {
        blur(*line, radius);
        *line = shrunk(*line, shrink);
    }
    width = int(top.size()), height = int(left.size()), reach /= shrink;
    // Every pixel is written once below: the ring of light, and the TV's place left clear.
    QImage glow(width + 2 * reach, height + 2 * reach, QImage::Format_ARGB32_Premultiplied);

    // Strongest at the TV's edge, gone at the reach.
    std::vector<int> strength(size_t(reach) + 1);
    for (int d = 0; d <= reach; ++d) {
        const double rest = 1.0 - double(d) / double(reach);
        strength[size_t(d)] = int(std::lround(0.9 * rest * rest * 256));
    }
    const std::vector<QRgb> topBytes = pixels(top), bottomBytes = pixels(bottom), leftBytes = pixels(left),
                            rightBytes = pixels(right);
    auto *bits = reinterpret_cast<QRgb *>(glow.bits());
    const qsizetype stride = glow.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto at = [bits, stride](int x, int y) -> QRgb & { return bits[qsizetype(y) * stride + x]; };
    for (int d = 0; d < reach; ++d) {
        const int s = strength[size_t(d)];
        QRgb *above = &at(reach, reach - 1 - d);
        QRgb *below = &at(reach, reach + height + d);
        for (int x = 0; x < width; ++x) {
            above[x] = pixel(topBytes[size_t(x)], s);
            below[x] = pixel(bottomBytes[size_t(x)], s);
        }
    }
    for (int y = 0; y < height; ++y) {
        QRgb *line = &at(0, reach + y);
        std::fill_n(line + reach, width, QRgb(0));
        for (int d = 0; d < reach; ++d) {
            line[reach - 1 - d] = pixel(leftBytes[size_t(y)], strength[size_t(d)]);
            line[reach + width + d] = pixel(rightBytes[size_t(y)], strength[size_t(d)]);
        }
    }
    // The corners: the light of both edges meeting there, fading with the distance from the corner.
    const std::vector<QRgb> corners = pixels({mixed(top.front(), left.front()), mixed(top.back(), right.front()),
                                              mixed(bottom.front(), left.back()), mixed(bottom.back(), right.back())});
    for (int dy = 0; dy < reach; ++dy) {
        for (int dx = 0; dx < reach; ++dx) {
            const int d = int(std::lround(std::sqrt(double((dx + 1) * (dx + 1) + (dy + 1) * (dy + 1)))));
            const int s = d < reach ? strength[size_t(d)] : 0; // none past the reach
            at(reach - 1 - dx, reach - 1 - dy) = pixel(corners[0], s);
            at(reach + width + dx, reach - 1 - dy) = pixel(corners[1], s);
            at(reach - 1 - dx, reach + height + dy) = pixel(corners[2], s);
            at(reach + width + dx, reach + height + dy) = pixel(corners[3], s);
        }
    }
    return glow;
}

} // namespace Tessaro
