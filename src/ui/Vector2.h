#pragma once

namespace zendrik {

/// A position, a movement or a size. As in the views, y grows downwards.
struct Vector2 {
    double x = 0;
    double y = 0;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator/(Vector2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    bool operator==(const Vector2&) const = default;
};

} // namespace zendrik
