/*
 * Describes a colour by four float channels, opaque white unless told otherwise, and names a few
 * opaque ones.
 */
#pragma once

namespace zendrik {

/// Channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1};
constexpr Color Grey{0.5, 0.5, 0.5};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Yellow{1, 1, 0};
// In 255ths: about 0.92 green and 0.016 blue.
constexpr Color Amber{1, 235 / 255.F, 4 / 255.F};
} // namespace Colors

} // namespace zendrik
