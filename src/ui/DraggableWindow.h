#pragma once

#include "ui/Vector2.h"

#include <span>

namespace zendrik {

struct Region {
    Vector2 position;
    Vector2 size;
};

/// Where a window lies that the player can move and resize within an area.
struct DraggableWindow {
    /// `movement` is the pointer's since the last drag event.
    void OnMove(Vector2 movement) { PositionValidator(movement / scaleFactor); }
    /// Drags the lower right corner.
    void OnResize(Vector2 movement);
    /// Moves the window and keeps it inside the area. Of one too large for it, the left and top edges stay in sight.
    void PositionValidator(Vector2 offset = {});
    /// If the window lies on an obstacle, takes the shortest way to the place in `room` where it covers least.
    /// Gives the area of the obstacles that it still covers there.
    double StepAside(std::span<const Region> obstacles, Region room);

    /// Of the window's top left corner, from the area's.
    Vector2 position;
    Vector2 size;
    Vector2 area;
    /// Pointer pixels to a layout unit; 1 where the view reports movements in units.
    double scaleFactor = 1;
};

} // namespace zendrik
