#pragma once

#include "expected.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace Tessaro {

// The program that grabs the picture and sends the daemon a colour per light. Each grabs its own
// way, and the light a picture gives on the wall depends on it as much as on the configuration.
enum class CaptureClient : unsigned char {
    Desktop,     // the daemon project's desktop client: 64 × 64 single pixels, gamma 2.2
    DesktopSlow, // the same with its slow method (-x): 16 × 16 single pixels, gamma 2.2
    Video,       // the capture-card client: FFmpeg's fast bilinear scaler, 64 × 64, gamma 2.2
    MediaCentre, // the media-centre (Kodi) add-on: 32 × 32 from the player's bilinear scaler, no gamma
    Plain,       // a smooth scale and a plain mean: a client that sets no gamma
};

// The client and the options it runs with, as the clients spell them (-o name=value).
struct ClientOptions
{
    CaptureClient client = CaptureClient::Desktop;
    QSize grab{64, 64};
    double gamma = 2.2; // each pixel's channel p becomes 255 × (p / 255)^gamma before the mean
    int threshold = 0;  // a pixel adds to the sum only when one of its channels is at least this
    double saturation = 1, saturationMin = 0, saturationMax = 1;
    double value = 1, valueMin = 0, valueMax = 1;
    int speed = 100; // sent to the daemon: a still picture ends at the same value

    friend bool operator==(const ClientOptions &, const ClientOptions &) = default;
};

// The client's own defaults: its grab size and gamma, every other option "no change".
ClientOptions clientDefaults(CaptureClient client);

// The word a client is named by (desktop, desktop-slow, video, mediacentre, plain), and back.
const char *clientWord(CaptureClient client);
std::optional<CaptureClient> clientNamed(QStringView word);
inline constexpr CaptureClient CaptureClients[] = {CaptureClient::Desktop, CaptureClient::DesktopSlow,
                                                   CaptureClient::Video, CaptureClient::MediaCentre,
                                                   CaptureClient::Plain};

// The options with one more set as NAME=VALUE: gamma, threshold, saturation, saturationmin,
// saturationmax, value, valuemin, valuemax, speed, or preset=smooth|action|custom (the
// media-centre add-on's presets). Fails, in words, on a name no client knows or a value out of its
// range.
Expected<ClientOptions> withClientOption(ClientOptions options, const QString &assignment);
// The names withClientOption takes.
QStringList clientOptionNames();

// The client the window offers by a word: a client's word, or the media-centre add-on with a
// preset ("mediacentre:smooth", "mediacentre:action"), or a client whose grid is set with its grid
// ("desktop@32": the desktop client's -u 32); and a client gamma ("" for the client's own).
// An unknown word is the desktop client; a gamma or grid out of its range the client's own.
ClientOptions chosenClient(const QString &choice, const QString &gamma);
inline constexpr const char *ClientChoices[] = {"desktop", "desktop-slow", "video", "mediacentre",
                                                "mediacentre:smooth", "mediacentre:action", "plain"};
inline constexpr const char *ClientGammas[] = {"1.0", "1.6", "1.8", "2.0", "2.2", "2.4", "2.6"};

// Whether the client lets its grab size be set (the video client and a plain one do, any W × H;
// the desktop client's two methods N × N, their -u N).
bool grabSizeSettable(CaptureClient client);
bool grabIsSquare(CaptureClient client);
// The grids the window offers the desktop client's methods.
inline constexpr int DesktopGrids[] = {16, 32, 64, 128};

// The picture as the client grabs it: W × H pixels, each channel after the client's gamma (and
// 0 for a pixel below the threshold), as the client sums them. A picture already of the grab's
// size is taken as it is.
struct ClientGrab
{
    int width = 0;
    int height = 0;
    // The pixels (0–255 each, after the client's curve) summed over every rectangle from the top
    // left corner: (width + 1) × (height + 1), row by row, the first row and column 0. Made with
    // the grab, so that a light's sum is four look-ups on every frame however many pixels it has.
    std::vector<std::array<double, 3>> sums;

    const std::array<double, 3> &sumTo(long x, long y) const { return sums[size_t(y * (width + 1) + x)]; }
};
ClientGrab grabbedBy(const QImage &picture, const ClientOptions &options);

// The grid of pixels a client looks at, before its gamma: each client's own reduction.
QImage clientGrid(const QImage &picture, const ClientOptions &options);

// A mean colour (0–1 per channel) through the client's saturation and value, as it is sent:
// unchanged while both and their ranges are at their defaults.
std::array<double, 3> withSaturationAndValue(const std::array<double, 3> &mean, const ClientOptions &options);

} // namespace Tessaro
