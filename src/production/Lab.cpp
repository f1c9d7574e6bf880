/*
 * Computes the production chain from the item counts, by recursion. Chain takes one tier's link
 * and multiplies it by EffectBase of the tier above, which calls Chain again until Black ends it.
 * Red is the bottom of the chain and goes through RedEffect, which adds the boosts that belong to
 * Red alone; EffectTotal then puts the layer's overall boosts on top.
 */
#include "production/Lab.h"

#include "cylinders/Space.h"
#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"

namespace zendrik {
namespace {

/// By layer: how much stronger one item makes the tier below it.
constexpr auto StrengthPerItem = Table<LargeNumber>({0.1, 0.1, 0.01});

} // namespace

LargeNumber Lab::Chain(int tier, LargeNumber count) const
{
    if (!StrengthPerItem.Has(layer()))
        return 0;
    if (tier == ItemTier::Red)
        return RedEffect(count);
    // On Flasks, 5 Black give 5 * 0.1 + 1 = 1.5, and 10 White give 2 * 1.5 = 3. The + 1 keeps an
    // empty tier neutral, so it does not cut off the tiers above.
    const LargeNumber link = count * StrengthPerItem[layer()] + 1;
    // Black is the last tier, so there is no count above it to read.
    return tier == ItemTier::Black ? link : link * EffectBase(tier + 1);
}

LargeNumber Lab::RedEffect(LargeNumber count) const
{
    if (layer() == ContentLayer::Tubes)
        return 1;
    // Red has no + 1: without any Red the product is 0, whatever the tiers above hold.
    const LargeNumber chain = count * EffectBase(ItemTier::Orange);
    if (layer() == ContentLayer::Cylinders)
        return chain * game.space.PlanetBoosts(ItemTier::Red);
    return chain * game.mastery.MasteryEffect(ItemTier::Red)
           * game.accelerators.NormalEffectThis(AcceleratorId::EnergyProduction)
           * (game.fire.Owns(FlaskFireUpgrade::EnergyBoost) ? game.fire.EnergyBoost() : 1);
}

LargeNumber Lab::EffectTotal(int tier) const
{
    switch (layer()) {
    case ContentLayer::Flasks:
        // The exponent applies to the whole product, so each boost inside FlaskBoost is raised
        // with it.
        return Pow(EffectBase(tier) * FlaskBoost(tier), game.dark.IceAgeEnergyProduction(layer()));
    case ContentLayer::Tubes:
        // On Tubes an empty tier counts as 1, even when the tiers above it hold items.
        return data().Items[tier] == 0 ? 1 : EffectBase(tier);
    case ContentLayer::Cylinders:
        return EffectBase(tier) * game.prestige.PrestigeEffect() * game.ice.IceMakerEffect(ItemTier::Red);
    }
    return 0;
}

LargeNumber Lab::FlaskBoost(int tier) const
{
    return game.prestige.PrestigeEffect() * game.accelerators.ItemEffectThis(tier)
           * game.ice.IceMakerEffect(ItemTier::Red) * game.ice.EnergyBoost() * game.shop.DiamondFlaskEnergyBoost()
           * game.dark.EnergyBoost(layer());
}

} // namespace zendrik
