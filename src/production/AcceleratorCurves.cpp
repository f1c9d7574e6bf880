#include "production/AcceleratorCurves.h"

namespace zendrik {
namespace {

enum class Shape {
    Logarithm,  ///< log_y(x + 1) + 1
    RootOfLogs, ///< (log10(x + 1) + 1)^y
    RootOfLog,  ///< log10(x + 1)^y + 1
    LogOfLog,   ///< log10(log_y(x + 1) + 1) + 1
    Power,      ///< (factor × x^y)^z + 1
    Discount,   ///< 1 / (x^y / 100 + 1)
};
using enum Shape;

/// A shape applied to x = pool / scale.
struct Curve {
    Shape shape = Power;
    LargeNumber scale = 1;
    double y = 1;
    double factor = 1;
    double z = 1;
    /// A smaller pool does nothing.
    LargeNumber threshold = 0;
};

constexpr auto FlaskNormalCurves = Table<Curve>({
    {.shape = Logarithm, .scale = 1e3, .y = 3},                        // Crafting speed
    {.shape = RootOfLogs, .scale = 1e3, .y = 0.3, .threshold = 1e3},   // Research speed
    {.shape = RootOfLog, .scale = 1e7, .y = 0.5, .threshold = 1e5},    // Crafting count
    {.shape = Power, .scale = 1e15, .y = 0.2, .factor = 5, .z = 0.95}, // Energy production
    {.shape = Discount, .y = 0.009},                                   // Crafting cost
    {.shape = RootOfLogs, .scale = 1e25, .y = 0.33},                   // Mastery
    {.shape = RootOfLog, .scale = 1e35, .y = 0.85},                    // Fire gains
    {.shape = LogOfLog, .scale = 1e90, .y = 10},                       // Normal accelerators
    {.shape = Power, .scale = 1e150, .y = 0.11},                       // Golden effect
    {.shape = Power, .scale = 1e300, .y = 0.01, .factor = 5},          // Golden gains
});

constexpr auto TubeNormalCurves = Table<Curve>({
    {.shape = Logarithm, .scale = 100, .y = 5},                         // Crafting speed
    {.shape = RootOfLogs, .scale = 1e3, .y = 0.25, .threshold = 1e4},   // Research speed
    {.shape = RootOfLog, .scale = 1e7, .y = 0.33, .threshold = 1e6},    // Crafting count
    {.shape = Power, .scale = 1e10, .y = 0.15, .factor = 5, .z = 0.95}, // Energy production
    {.shape = Discount, .y = 0.009},                                    // Crafting cost
    {.shape = RootOfLogs, .scale = 1e25, .y = 0.25},                    // Mastery
    {.shape = RootOfLog, .scale = 1e35, .y = 0.6},                      // Fire gains
    {.shape = LogOfLog, .scale = 1e75, .y = 100},                       // Normal accelerators
    {.shape = Power, .scale = 1e175, .y = 0.03},                        // Golden effect
    {.shape = Power, .scale = 1e250, .y = 0.005, .factor = 5},          // Golden gains
});

constexpr auto FlaskBoosterCurves = Table<Curve>({
    {.shape = Logarithm, .scale = 1e30, .y = 10},                      // Crafting speed
    {.shape = RootOfLogs, .scale = 1e50, .y = 0.3, .threshold = 1e50}, // Research speed
    {.shape = RootOfLog, .scale = 1e55, .y = 0.5, .threshold = 1e55},  // Crafting count
    {.shape = Power, .scale = 1e75, .y = 0.15, .factor = 5},           // Energy production
    {.shape = Discount, .y = 0.001},                                   // Crafting cost
    {.shape = RootOfLogs, .scale = 1e125, .y = 0.33},                  // Mastery
    {.shape = RootOfLog, .scale = 1e145, .y = 0.85},                   // Fire gains
    {.shape = LogOfLog, .scale = 1e210, .y = 10},                      // Normal accelerators
    {.shape = Logarithm, .scale = 1e250, .y = 2},                      // Golden effect
    {.shape = Power, .scale = TenTo(700), .y = 0.00125, .factor = 5},  // Golden gains
});

constexpr auto TubeBoosterCurves = Table<Curve>({
    {.shape = Logarithm, .scale = 1e35, .y = 3},                       // Crafting speed
    {.shape = RootOfLogs, .scale = 1e32, .y = 0.3, .threshold = 1e33}, // Research speed
    {.shape = RootOfLog, .scale = 1e58, .y = 0.5, .threshold = 1e60},  // Crafting count
    {.shape = Power, .scale = 1e100, .y = 0.175, .factor = 5},         // Energy production
    {.shape = Discount, .y = 0.001},                                   // Crafting cost
    {.shape = RootOfLogs, .scale = 1e200, .y = 0.33},                  // Mastery
    {.shape = RootOfLog, .scale = TenTo(350), .y = 0.85},              // Fire gains
    {.shape = LogOfLog, .scale = TenTo(600), .y = 10},                 // Normal accelerators
    {.shape = Logarithm, .scale = TenTo(750), .y = 2},                 // Golden effect
    {.shape = Power, .scale = TenTo(1000), .y = 0.00125, .factor = 5}, // Golden gains
});

constexpr auto FlaskItemCurves = Table<Curve>({
    {.scale = 1e14, .y = 0.5, .factor = 3},   // Red
    {.scale = 1e15, .y = 0.5, .factor = 2},   // Orange
    {.scale = 1e16, .y = 0.5, .factor = 2},   // Yellow
    {.scale = 1e17, .y = 0.5, .factor = 2},   // Green
    {.scale = 1e18, .y = 0.5, .factor = 2},   // Blue
    {.scale = 1e19, .y = 0.5, .factor = 2},   // Purple
    {.scale = 1e18, .y = 0.5, .factor = 2},   // Pink
    {.scale = 1e25, .y = 0.5},                // White
    {.scale = 1e30, .y = 0.5},                // Black
    {.scale = 1e15, .y = 0.45},               // Golden gains
    {.scale = 1e23, .y = 0.45, .factor = 25}, // Golden effect
});

constexpr auto TubeItemCurves = Table<Curve>({
    {.scale = 1e29, .y = 0.3, .factor = 2},   // Red
    {.scale = 1e31, .y = 0.29, .factor = 2},  // Orange
    {.scale = 1e33, .y = 0.28, .factor = 2},  // Yellow
    {.scale = 1e35, .y = 0.27, .factor = 2},  // Green
    {.scale = 1e37, .y = 0.26, .factor = 2},  // Blue
    {.scale = 1e39, .y = 0.25, .factor = 2},  // Purple
    {.scale = 1e41, .y = 0.24, .factor = 2},  // Pink
    {.scale = 1e43, .y = 0.23, .factor = 2},  // White
    {.scale = 1e30, .y = 0.35},               // Black
    {.scale = 1e19, .y = 0.1, .factor = 5},   // Golden gains
    {.scale = 1e24, .y = 0.25, .factor = 25}, // Golden effect
});

LargeNumber Template(const Curve& curve, LargeNumber x)
{
    switch (curve.shape) {
    case Logarithm:
        return Log(x + 1, curve.y) + 1;
    case RootOfLogs:
        return Pow(Log10(x + 1) + 1, curve.y);
    case RootOfLog:
        return Pow(Log10(x + 1), curve.y) + 1;
    case LogOfLog:
        return Log10(Log(x + 1, curve.y) + 1) + 1;
    case Power: {
        const LargeNumber power = curve.factor * Pow(x, curve.y);
        return (curve.z == 1 ? power : Pow(power, curve.z)) + 1;
    }
    case Discount:
        return 1 / (Pow(x, curve.y) / 100 + 1);
    }
    return 1;
}

LargeNumber Evaluate(const Curve& curve, LargeNumber pool)
{
    if (pool == 0 || pool < curve.threshold)
        return 1;
    return Template(curve, pool / curve.scale);
}

/// Above the cap, only half of the further orders of magnitude count.
LargeNumber SoftCapped(LargeNumber pool)
{
    constexpr LargeNumber SoftCap = TenTo(1000);
    return pool > SoftCap ? Sqrt(pool * SoftCap) : pool;
}

} // namespace

// The Cylinders layer shares the curves of the Tubes.

LargeNumber NormalEffectBase(ContentLayer layer, AcceleratorId id, LargeNumber pool)
{
    return Evaluate((layer == ContentLayer::Flasks ? FlaskNormalCurves : TubeNormalCurves)[id], SoftCapped(pool));
}

LargeNumber BoosterEffectBase(ContentLayer layer, AcceleratorId id, LargeNumber pool)
{
    return Evaluate((layer == ContentLayer::Flasks ? FlaskBoosterCurves : TubeBoosterCurves)[id], SoftCapped(pool));
}

LargeNumber ItemEffectBase(ContentLayer layer, int id, LargeNumber pool)
{
    return Evaluate((layer == ContentLayer::Flasks ? FlaskItemCurves : TubeItemCurves)[id], pool);
}

} // namespace zendrik
