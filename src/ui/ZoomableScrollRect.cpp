/*
 * Turns the movement of two fingers into a pan and a zoom. The content keeps its offset from the
 * fingers' midpoint, while the change in their spread is added to the zoom.
 */
#include "ui/ZoomableScrollRect.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

/// How far the fingers part to zoom from nothing to full size.
constexpr double FullZoomPixels = 1'000;

double Distance(Vector2 a, Vector2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

double ZoomableScrollRect::FixedSize(double zoom)
{
    return std::clamp(zoom, 0.0, 1.0);
}

void ZoomableScrollRect::Pinch(std::span<const Touch> touches)
{
    if (touches.size() < 2) {
        shift.reset();
        return;
    }
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    const Vector2 firstBefore = first.position - first.movement;
    const Vector2 secondBefore = second.position - second.movement;

    const Vector2 midpoint = (firstBefore + secondBefore) / 2;
    // The first step only takes the offset and leaves the content in place; later steps carry it
    // along with the midpoint.
    if (!shift)
        shift = position - midpoint;
    position = midpoint + *shift;

    // Fingers that part by 100 pixels in one step add 0.1 to the zoom.
    const double spread = Distance(first.position, second.position) - Distance(firstBefore, secondBefore);
    Zoom = FixedSize(Zoom + spread / FullZoomPixels);
}

} // namespace zendrik
