/*
 * Keeps one offset and one scale, which `InView` applies to every map point. A pan eases the
 * offset towards a target in view units, worked out at the zoom of that moment, so dragging or
 * zooming drops the target first.
 */
#include "cylinders/SpaceCamera.h"

#include "core/Maths.h"

#include <algorithm>
#include <cmath>

namespace zendrik {

void SpaceCamera::Update(double step)
{
    constexpr float Speed = 25;

    if (!target)
        return;
    // A longer step would carry the map past its target.
    const float boundedStep = std::min(static_cast<float>(step), 1 / Speed);
    Methods::Smooth(origin.x, target->x, Speed, boundedStep);
    Methods::Smooth(origin.y, target->y, Speed, boundedStep);
    if (std::abs(origin.x - target->x) < 1 && std::abs(origin.y - target->y) < 1) {
        origin = *target;
        StopGoingToPlanet();
    }
}

void SpaceCamera::Drag(Vector2 movement)
{
    StopGoingToPlanet();
    origin = origin + movement;
}

void SpaceCamera::Scroll(double notches, Vector2 pointer)
{
    constexpr double SharePerNotch = 0.1;

    // At zoom 2 one notch in gives 2.2, and the next is ignored; zooming out stays possible at any
    // zoom.
    if (notches < 0 || zoom <= MostZoom)
        ZoomAbout(pointer, zoom + notches * zoom * SharePerNotch);
}

void SpaceCamera::Pinch(std::span<const Touch> touches)
{
    const Vector2 before = fingers.position;
    fingers.Zoom = zoom;
    fingers.Pinch(touches);
    if (!fingers.Shifting())
        return;
    Drag(fingers.position - before);
    ZoomAbout((touches[0].position + touches[1].position) / 2, fingers.Zoom);
}

void SpaceCamera::ZoomAbout(Vector2 pivot, double wanted)
{
    StopGoingToPlanet();
    const double next = std::max(wanted, LeastZoom);
    // Keeps the map point under the pivot where it is: with the pivot at 300, the origin at 100
    // and the zoom doubled, the origin becomes 300 - 200 * 2 = -100. `LeastZoom` keeps the divisor
    // above zero.
    origin = pivot + (origin - pivot) * (next / zoom);
    zoom = next;
}

} // namespace zendrik
