#pragma once

#include "ui/Vector2.h"

#include <optional>
#include <span>

namespace zendrik {

struct Touch {
    Vector2 position;
    /// Since the last step.
    Vector2 movement;
};

/// Pans and zooms a content area with two fingers.
class ZoomableScrollRect {
public:
    /// Holds a zoom within 0 to 1.
    static double FixedSize(double zoom);

    /// One step of the gesture, with the fingers that are down; fewer than two end it.
    void Pinch(std::span<const Touch> touches);
    bool Shifting() const { return shift.has_value(); }

    /// The content's position and scale.
    Vector2 position;
    double Zoom = 1;

private:
    /// From the fingers' midpoint to the content, as it was when the pinch started.
    std::optional<Vector2> shift;
};

} // namespace zendrik
