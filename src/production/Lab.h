#pragma once

#include "core/Color.h"
#include "core/Feature.h"

namespace zendrik {

/// A dark tint for each item, to lie behind it.
constexpr auto NormalInformationColors = Table<Color>({
    {0.3F, 0, 0},
    {0.3F, 0.15F, 0.05F},
    {0.3F, 0.3F, 0.05F},
    {0.15F, 0.3F, 0.05F},
    {0.05F, 0.15F, 0.2F},
    {0.2F, 0.2F, 0.3F},
    {0.25F, 0.05F, 0.25F},
    {0.25F, 0.25F, 0.25F},
    {0.05F, 0.05F, 0.05F},
});

/// Turns the item counts into Energy: each tier strengthens the one below it, and Red produces.
class Lab : public Feature {
public:
    using Feature::Feature;

    /// The chain from `tier` upwards.
    LargeNumber EffectBase(int tier) const { return Chain(tier, data().Items[tier]); }
    /// What one item of `tier` is worth in the chain.
    LargeNumber EffectBaseBase(int tier) const { return Chain(tier, 1); }
    /// The chain with every boost of the layer. For Red it is the Energy per second, except on Tubes.
    LargeNumber EffectTotal(int tier) const;

private:
    /// The chain as if the player held `count` items of `tier`.
    LargeNumber Chain(int tier, LargeNumber count) const;
    LargeNumber RedEffect(LargeNumber count) const;
    LargeNumber FlaskBoost(int tier) const;
};

} // namespace zendrik
