/*
 * Imitates how different capture programs reduce a picture to a small grid of pixels and turn that
 * into colours. Options start from a client's defaults and are changed one NAME=VALUE at a time,
 * or from the window's choice. grabbedBy takes the grid from clientGrid, applies threshold and
 * gamma, and stores running sums from which the mean of a rectangle can be had quickly. Such a
 * mean then goes through withSaturationAndValue. No state is kept between calls here, apart from
 * FFmpeg's log level, which applies to the whole process.
 */
#include "captureclient.h"

extern "C" {
#include <libavutil/log.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Indexed by the value of CaptureClient, so the order must be that of the enum: MediaCentre is 3
// and finds "mediacentre". A new client needs its word at the same position.
constexpr const char *Words[] = {"desktop", "desktop-slow", "video", "mediacentre", "plain"};

// The picture scaled by FFmpeg's own scaler, as the video client and the player do it.
QImage scaledBySwscale(const QImage &picture, QSize size, int flags)
{
    const QImage in = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(size, QImage::Format_RGB32);
    // Quiet: a scaler that finds no accelerated path says so on standard error every time.
    av_log_set_level(AV_LOG_ERROR);
    // QImage's RGB32 is a native 0xffRRGGBB word, which is FFmpeg's RGB32 too.
    SwsContext *context = sws_getContext(in.width(), in.height(), AV_PIX_FMT_RGB32, size.width(), size.height(),
                                         AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr);
    // Without a scaler the caller still gets a grid of the size it asked for, in black, so no
    // failure has to be handled further up.
    if (!context) {
        out.fill(Qt::black);
        return out;
    }
    const uint8_t *source[] = {in.constBits()};
    const int sourceStride[] = {int(in.bytesPerLine())};
    uint8_t *target[] = {out.bits()};
    const int targetStride[] = {int(out.bytesPerLine())};
    sws_scale(context, source, sourceStride, 0, in.height(), target, targetStride);
    sws_freeContext(context);
    return out;
}

// Each grid pixel is one pixel of the picture, at the given place.
template <typename Place>
QImage sampled(const QImage &picture, QSize grid, Place place)
{
    // RGB32 stores each pixel as one 32-bit word, which is what allows the scan lines to be read
    // and written as QRgb below.
    const QImage in = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(grid, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        // place turns a cell index into a pixel index from the picture's and the grid's size along
        // one axis; the clamp keeps the result inside the picture.
        const int from = std::clamp(place(y, in.height(), grid.height()), 0, in.height() - 1);
        const auto *source = reinterpret_cast<const QRgb *>(in.constScanLine(from));
        auto *target = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < grid.width(); ++x)
            target[x] = source[std::clamp(place(x, in.width(), grid.width()), 0, in.width() - 1)];
    }
    return out;
}

// The functions here belong to no QObject class, so the translation context is given by hand.
// Translations are looked up under this exact string, and changing it would lose them.
QString tr(const char *text)
{
    return QCoreApplication::translate("Tessaro::CaptureClient", text);
}

} // namespace

// Starts from the initialisers of ClientOptions, 64 × 64 and gamma 2.2, and sets what differs, so
// changing those initialisers changes the clients that break out at once.
ClientOptions clientDefaults(CaptureClient client)
{
    ClientOptions options;
    options.client = client;
    switch (client) {
    case CaptureClient::Desktop:
    case CaptureClient::Video:
        break;
    case CaptureClient::DesktopSlow:
        options.grab = {16, 16};
        break;
    case CaptureClient::MediaCentre:
        options.grab = {32, 32};
        options.gamma = 1;
        break;
    case CaptureClient::Plain:
        options.gamma = 1;
        break;
    }
    return options;
}

const char *clientWord(CaptureClient client)
{
    return Words[size_t(client)];
}

// The match is exact and case-sensitive. An unknown word gives nullopt, and the caller picks the
// fallback.
std::optional<CaptureClient> clientNamed(QStringView word)
{
    for (const CaptureClient client : CaptureClients) {
        if (word == QLatin1String(clientWord(client)))
            return client;
    }
    return std::nullopt;
}

// Splits the choice at "@" first and then at ":". "desktop@32" gives the word "desktop" and grid
// 32; "mediacentre:smooth" gives the word "mediacentre" and preset "smooth". Without an "@" the
// grid text is empty, toInt fails and the default grid stays.
ClientOptions chosenClient(const QString &choice, const QString &gamma)
{
    const QString client = choice.section(u'@', 0, 0);
    const QString word = client.section(u':', 0, 0);
    const QString preset = client.section(u':', 1);
    ClientOptions options = clientDefaults(clientNamed(word).value_or(CaptureClient::Desktop));
    bool read = false;
    const int grid = choice.section(u'@', 1).toInt(&read);
    if (read && grid >= 1 && grid <= 1024 && grabSizeSettable(options.client))
        options.grab = {grid, grid};
    // A preset or gamma the clients do not know leaves the client's own.
    auto take = [&options](const QString &assignment) {
        // withClientOption works on a copy, so a refused assignment leaves options untouched and
        // its message is dropped.
        if (const auto set = withClientOption(options, assignment))
            options = *set;
    };
    if (!preset.isEmpty())
        take(QStringLiteral("preset=") + preset);
    if (!gamma.isEmpty())
        take(QStringLiteral("gamma=") + gamma);
    return options;
}

// The media-centre grid stays at its default, and chosenClient asks here before it applies a grid.
bool grabSizeSettable(CaptureClient client)
{
    return client != CaptureClient::MediaCentre;
}

bool grabIsSquare(CaptureClient client)
{
    return client == CaptureClient::Desktop || client == CaptureClient::DesktopSlow;
}

// Must be kept in step with the ranges table in withClientOption, plus "preset", which is handled
// apart. The list is also shown in the message for an unknown name.
QStringList clientOptionNames()
{
    return {QStringLiteral("gamma"),         QStringLiteral("threshold"), QStringLiteral("saturation"),
            QStringLiteral("saturationmin"), QStringLiteral("saturationmax"), QStringLiteral("value"),
            QStringLiteral("valuemin"),      QStringLiteral("valuemax"),  QStringLiteral("speed"),
            QStringLiteral("preset")};
}

// Splits at the first equals sign, so " Gamma = 1.8" sets gamma to 1.8. The name loses its case,
// the value does not: "preset=Smooth" is refused.
Expected<ClientOptions> withClientOption(ClientOptions options, const QString &assignment)
{
    const qsizetype equals = assignment.indexOf(u'=');
    const QString name = assignment.left(equals).trimmed().toLower();
    const QString text = equals < 0 ? QString() : assignment.mid(equals + 1).trimmed();
    if (equals < 0 || text.isEmpty())
        return Failure{tr("%1: give a client option as NAME=VALUE").arg(assignment)};
    if (name == QLatin1String("preset")) {
        // The media-centre add-on's presets; custom leaves the numbers as they are.
        if (text == QLatin1String("smooth") || text == QLatin1String("action")) {
            // A preset overwrites saturation, value and speed and leaves the rest, gamma included,
            // so options set earlier for those three are lost.
            options.saturation = 3;
            options.value = 10;
            options.speed = text == QLatin1String("smooth") ? 20 : 80;
        } else if (text != QLatin1String("custom")) {
            return Failure{tr("preset=%1: the presets are smooth, action and custom").arg(text)};
        }
        return options;
    }
    struct Range
    {
        const char *name;
        double *target;
        double least, most;
    };
    // The table writes through pointers to double, but these two are int in the options. They pass
    // through local copies and are rounded back at the end, so a threshold of 127.5 becomes 128
    // and an untouched one returns unchanged.
    double threshold = options.threshold, speed = options.speed;
    const Range ranges[] = {{"gamma", &options.gamma, 0.01, 10},
                            {"threshold", &threshold, 0, 255},
                            {"saturation", &options.saturation, 0, 20},
                            {"saturationmin", &options.saturationMin, 0, 1},
                            {"saturationmax", &options.saturationMax, 0, 1},
                            {"value", &options.value, 0, 20},
                            {"valuemin", &options.valueMin, 0, 1},
                            {"valuemax", &options.valueMax, 0, 1},
                            {"speed", &speed, 0, 100}};
    const auto range = std::find_if(std::begin(ranges), std::end(ranges),
                                    [&](const Range &r) { return name == QLatin1String(r.name); });
    if (range == std::end(ranges))
        return Failure{tr("%1: no client option of that name (%2)").arg(name, clientOptionNames().join(QStringLiteral(", ")))};
    bool read = false;
    const double value = text.toDouble(&read);
    if (!read || !std::isfinite(value) || value < range->least || value > range->most)
        return Failure{tr("%1=%2: give a number from %3 to %4")
                           .arg(name, text, QString::number(range->least), QString::number(range->most))};
    *range->target = value;
    options.threshold = int(std::lround(threshold));
    options.speed = int(std::lround(speed));
    return options;
}

// A picture that already has the grid's size skips the client's reduction, so its pixels are not
// filtered a second time.
QImage clientGrid(const QImage &picture, const ClientOptions &options)
{
    const QSize grid = options.grab;
    if (picture.size() == grid)
        return picture.convertToFormat(QImage::Format_RGB32);
    switch (options.client) {
    case CaptureClient::Desktop:
        // X Render's nearest filter: the pixel under each cell's centre, truncated.
        return sampled(picture, grid, [](int at, int size, int cells) {
            // With 1920 columns and 64 cells a cell is 30 wide: cell 0 reads column 15 and cell 63
            // column 1905.
            return int(std::floor((at + 0.5) * size / cells));
        });
    case CaptureClient::DesktopSlow:
        // Takes the pixel near each cell's left or top edge, in integer division. With 1920
        // columns and 16 cells, cell 0 reads column 0, cell 1 column 119 and cell 15 column 1799,
        // so the far edge is never looked at.
        return sampled(picture, grid, [](int at, int size, int cells) { return (size - 1) * at / cells; });
    case CaptureClient::Video:
        return scaledBySwscale(picture, grid, SWS_FAST_BILINEAR);
    case CaptureClient::MediaCentre:
        return scaledBySwscale(picture, grid, SWS_BILINEAR);
    case CaptureClient::Plain:
        break;
    }
    return picture.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

ClientGrab grabbedBy(const QImage &picture, const ClientOptions &options)
{
    const QImage grid = clientGrid(picture, options);
    ClientGrab grab;
    grab.width = grid.width();
    grab.height = grid.height();
    // One column and one row more than the grid, both left at 0, so that the first pixels have an
    // entry above them and need no special case.
    const size_t stride = size_t(grab.width) + 1;
    grab.sums.assign(stride * (size_t(grab.height) + 1), {0, 0, 0});
    // The client's curve, in single precision as it computes it; skipped at a gamma of 1.
    std::array<float, 256> curve{};
    // Computed once for the 256 possible channel values rather than for each pixel. At gamma 2.2 a
    // channel of 128 becomes about 56.
    for (int p = 0; p < 256; ++p)
        curve[size_t(p)] = options.gamma == 1 ? float(p) : 255.0F * std::pow(float(p) / 255.0F, float(options.gamma));
    for (int y = 0; y < grab.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(grid.constScanLine(y));
        // Sum of the current line from its left end up to x, so it has to start at 0 again on
        // every line.
        std::array<double, 3> row{};
        for (int x = 0; x < grab.width; ++x) {
            const int rgb[] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            // Below the threshold a pixel adds nothing, though it still counts.
            const bool counted = std::any_of(std::begin(rgb), std::end(rgb), [&](int c) { return c >= options.threshold; });
            for (size_t j = 0; j < 3; ++j)
                row[j] += double(counted ? curve[size_t(rgb[j])] : 0.0F);
            // The entry one line up already holds everything above, so adding the current line's
            // sum completes the rectangle. In a 2 × 2 grid of tens the last entry is 20 from above
            // plus 20 from the line, 40. The vector got its full size beforehand, so the reference
            // stays valid during the write.
            const auto &above = grab.sums[size_t(y) * stride + size_t(x) + 1];
            grab.sums[(size_t(y) + 1) * stride + size_t(x) + 1] = {above[0] + row[0], above[1] + row[1], above[2] + row[2]};
        }
    }
    return grab;
}

std::array<double, 3> withSaturationAndValue(const std::array<double, 3> &mean, const ClientOptions &options)
{
    // With nothing to change the mean goes back exactly as it came, without the rounding of a trip
    // through HSV.
    if (options.saturation == 1 && options.value == 1 && options.saturationMin == 0 && options.saturationMax == 1
        && options.valueMin == 0 && options.valueMax == 1)
        return mean;
    const double largest = std::max({mean[0], mean[1], mean[2]});
    const double smallest = std::min({mean[0], mean[1], mean[2]});
    // To HSV: the hue from the largest channel; a grey has none.
    double hue = 0;
    // Equal channels would divide by a span of 0. A grey keeps hue 0, which is red, so a
    // saturationmin above 0 tints it red.
    if (largest > smallest) {
        const double span = largest - smallest;
        // Adding 6 before fmod keeps the hue from going negative when blue exceeds green: (1, 0,
        // 0.5) gives -0.5 + 6 = 5.5.
        if (largest == mean[0])
            hue = std::fmod((mean[1] - mean[2]) / span + 6, 6);
        else if (largest == mean[1])
            hue = 2 + (mean[2] - mean[0]) / span;
        else
            hue = 4 + (mean[0] - mean[1]) / span;
    }
    // Black has no saturation to compute, and the test avoids dividing by 0.
    double s = largest > 0 ? (largest - smallest) / largest : 0;
    double v = largest;
    // The factor comes first and the limits after it, so with a value factor of 10 a mean of 0.2
    // reaches 2 and is cut to valuemax.
    s = std::clamp(s * options.saturation, options.saturationMin, options.saturationMax);
    v = std::clamp(v * options.value, options.valueMin, options.valueMax);
    // Back by the six sectors of the hue.
    const int sector = int(std::floor(hue)) % 6;
    const double f = hue - std::floor(hue);
    // p is the lowest channel, q one that falls across the sector and t one that rises. For (0.5,
    // 0.25, 0.25) at saturation factor 2, s is 1, v 0.5 and f 0, so t and p are 0 and sector 0
    // gives (0.5, 0, 0).
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    std::array<double, 3> rgb;
    switch (sector) {
    case 0: rgb = {v, t, p}; break;
    case 1: rgb = {q, v, p}; break;
    case 2: rgb = {p, v, t}; break;
    case 3: rgb = {p, q, v}; break;
    case 4: rgb = {t, p, v}; break;
    default: rgb = {v, p, q}; break;
    }
    for (double &c : rgb)
        c = std::clamp(c, 0.0, 1.0);
    return rgb;
}

} // namespace Tessaro
