#pragma once

#include "ui/ZoomableScrollRect.h"

namespace zendrik {

/// Which part of the space map is seen. Places in the view are measured from its middle.
class SpaceCamera {
public:
    static constexpr double LeastZoom = 0.01;
    /// The wheel may step past it once.
    static constexpr double MostZoom = 2;

    double Zoom() const { return zoom; }
    Vector2 InView(Vector2 mapPoint) const { return origin + mapPoint * zoom; }

    /// Starts a pan that brings the point to the middle of the view.
    void PanTo(Vector2 mapPoint) { target = mapPoint * -zoom; }
    void StopGoingToPlanet() { target.reset(); }
    void Update(double step);

    // Each of the player's own moves stops a pan.
    void Drag(Vector2 movement);
    void Scroll(double notches, Vector2 pointer);
    /// One step of the gesture; fewer than two fingers end it.
    void Pinch(std::span<const Touch> touches);

private:
    void ZoomAbout(Vector2 pivot, double wanted);

    /// Where Earth is in the view.
    Vector2 origin;
    std::optional<Vector2> target;
    /// At first a planet just fits in with its moons.
    double zoom = 0.2;
    ZoomableScrollRect fingers;
};

} // namespace zendrik
