// The daemon's answers to hello and get lights, any bytes in pieces of any size: what the reader
// takes stays within its bounds, and once it has refused something it takes nothing more.
#include "daemonclient.h"
#include "fuzzinput.h"

#include <cmath>

using namespace Tessaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    DaemonReplies replies;
    bool refused = false;
    while (data.remaining_bytes() > 0) {
        const size_t piece = data.ConsumeIntegralInRange<size_t>(1, 512);
        const std::string chunk = data.ConsumeBytesAsString(piece);
        const auto problem = replies.feed(QByteArrayView(chunk.data(), qsizetype(chunk.size())));
        FuzzInput::require(!refused || problem.has_value(), "nothing is read after a refusal");
        refused = refused || problem.has_value();
        FuzzInput::require(!refused || !problem->isEmpty(), "a refusal says why");
    }
    FuzzInput::require(replies.lights().size() <= size_t(DaemonReplies::MaxLights), "at most 100,000 lights");
    for (const DaemonLight &light : replies.lights()) {
        FuzzInput::require(!light.name.isEmpty() && !light.name.contains(' ') && !light.name.contains('\n'),
                           "a light's name is one word");
        for (const double value : {light.vscan[0], light.vscan[1], light.hscan[0], light.hscan[1]})
            FuzzInput::require(std::isfinite(value), "scan ranges are finite");
    }
    return 0;
}
