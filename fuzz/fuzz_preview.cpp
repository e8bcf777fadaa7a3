// The preview plan on any settings and overlay sizes, painted into a small overlay.
#include "fuzzinput.h"
#include "previewrender.h"

using namespace Tessaro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PreviewGeometry geometry{};
    // At least 1 × 1, since a QImage without width or height is null. The marker sizes go up to
    // 100, so a marker can be larger than the overlay.
    geometry.overlaySize = QSize(data.ConsumeIntegralInRange(1, 64), data.ConsumeIntegralInRange(1, 64));
    geometry.markerWidth = data.ConsumeIntegralInRange(0, 100);
    geometry.rowMarkerLift = data.ConsumeIntegralInRange(0, 100);
    const Settings s = FuzzInput::settings(data);

    // The state before the redraw goes in with a recognisable position, so that a plan that stops
    // with an error can be checked for handing it back unchanged.
    const MarkerState previous{data.ConsumeBool(), QPoint(7, 9)};
    const PreviewPlan plan = planPreview(s, geometry, previous);
    // The centre gap counts too, because its cells are drawn like those of the LEDs. With an error
    // the plan may hold fewer cells than this, without one exactly as many.
    const size_t most = size_t(s.ledsTop + s.ledsLeft + s.ledsRight + s.ledsBottomLeft
                               + s.bottomCenterPadding + s.ledsBottomRight);
    FuzzInput::require(plan.cells.size() <= most, "at most one cell per LED and gap cell");
    if (plan.error) {
        FuzzInput::require(plan.marker.visible == previous.visible && plan.marker.position == previous.position,
                           "a stopped redraw leaves the marker alone");
    } else {
        FuzzInput::require(plan.cells.size() == most, "a whole redraw draws every cell");
    }

    QImage background(geometry.overlaySize + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::gray);
    QImage overlay(geometry.overlaySize, QImage::Format_ARGB32_Premultiplied);
    paintPreview(overlay, background, plan);
    return 0;
}
