/*
 * Keeps a window inside its area while it is dragged, resized or made to step aside for obstacles.
 * The moves made here go through PositionValidator, which applies the margins. StepAside tries its
 * candidates on copies of the window and keeps the best. Code that sets the size, position or area
 * directly has to call PositionValidator itself.
 */
#include "ui/DraggableWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zendrik {
namespace {

constexpr Vector2 Margin{.x = 20, .y = 10};
// These limits bind only OnResize; a size that is set directly may lie outside them.
constexpr Vector2 SmallestSize{.x = 250, .y = 100};
constexpr Vector2 LargestSize{.x = 600, .y = 300};
/// Between a window that has stepped aside and what it made way for.
constexpr double Gap = 4;

using Axis = double Vector2::*;

double Overlap(const Region& a, const Region& b, Axis axis)
{
    const double end = std::min(a.position.*axis + a.size.*axis, b.position.*axis + b.size.*axis);
    // Spans 0 to 10 and 6 to 20 overlap by 4. Spans that lie apart would give a negative length,
    // which becomes 0.
    return std::max(end - std::max(a.position.*axis, b.position.*axis), 0.0);
}

double CoveredArea(const Region& window, std::span<const Region> obstacles)
{
    double area = 0;
    // Where obstacles overlap each other, the shared part counts once for each.
    for (const Region& obstacle : obstacles)
        area += Overlap(window, obstacle, &Vector2::x) * Overlap(window, obstacle, &Vector2::y);
    // In whole units, so that a trace of rounding error does not outweigh the distance when places
    // are compared.
    return std::round(area);
}

/// The positions worth trying along one axis: where the window is, and on either side of each obstacle.
std::vector<double> Stops(const Region& window, std::span<const Region> obstacles, const Region& room, Axis axis)
{
    std::vector<double> stops{window.position.*axis};
    for (const Region& obstacle : obstacles) {
        stops.push_back(obstacle.position.*axis - Gap - window.size.*axis);
        stops.push_back(obstacle.position.*axis + obstacle.size.*axis + Gap);
    }
    const double last = room.position.*axis + room.size.*axis - Gap - window.size.*axis;
    // The near edge is applied last and so wins when the window is too large for the room.
    // std::clamp would not allow a lower bound above the upper one.
    for (double& stop : stops)
        stop = std::max(std::min(stop, last), room.position.*axis + Gap);
    return stops;
}

} // namespace

void DraggableWindow::OnResize(Vector2 movement)
{
    const Vector2 wanted = size + movement / scaleFactor;
    size = {std::clamp(wanted.x, SmallestSize.x, LargestSize.x), std::clamp(wanted.y, SmallestSize.y, LargestSize.y)};
    PositionValidator();
}

void DraggableWindow::PositionValidator(Vector2 offset)
{
    const Vector2 wanted = position + offset;
    const Vector2 farthest = area - Margin - size;
    // With an area 320 wide and a window of 300, the farthest x is 0, and the outer max puts the
    // window at the margin of 20.
    position = {std::max(std::min(wanted.x, farthest.x), Margin.x), std::max(std::min(wanted.y, farthest.y), Margin.y)};
}

double DraggableWindow::StepAside(std::span<const Region> obstacles, Region room)
{
    const Region start{position, size};
    std::pair best{CoveredArea(start, obstacles), 0.0};
    for (const double x : Stops(start, obstacles, room, &Vector2::x)) {
        for (const double y : Stops(start, obstacles, room, &Vector2::y)) {
            DraggableWindow moved = *this;
            // An earlier candidate may have changed position, but the copy starts from the same
            // value, so the offset still leads to {x, y} before the margins apply.
            moved.PositionValidator(Vector2{x, y} - position);
            const Vector2 way = moved.position - start.position;
            // Pairs compare by area first and by distance second: (0, 50) beats (10, 5). The
            // starting place has distance 0, so the window moves only to cover less.
            const std::pair cost{CoveredArea({moved.position, size}, obstacles), std::hypot(way.x, way.y)};
            if (cost < best) {
                best = cost;
                position = moved.position;
            }
        }
    }
    return best.first;
}

} // namespace zendrik
