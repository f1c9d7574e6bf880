// What a prestige pays, and what golden items do.

#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "layers/Fire.h"
#include "premium/IAPManager.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"
#include "progression/Achievements.h"

namespace zendrik {

LargeNumber Prestige::PrestigeGains(ContentLayer type, LargeNumber energy) const
{
    // 1 leaves a product unchanged, so callers can multiply by the result for an inactive layer
    // too.
    if (type != layer())
        return 1;
    return LayerGains(energy) * game.accelerators.NormalEffectIfUnlocked(AcceleratorId::GoldenGains)
           * (data().DoublePrestigeAd ? 2 : 1) * game.achievements.AchievementBoost();
}

LargeNumber Prestige::LayerGains(LargeNumber energy) const
{
    // Cylinders return before the shared boosts below are applied. At 1e10 Energy this gives 10 *
    // log1.25(2), about 31. The + 1 inside the logarithm makes zero Energy pay zero.
    if (layer() == ContentLayer::Cylinders)
        return 10 * Log(energy / 1e10 + 1, 1.25);

    const LargeNumber boost = game.fire.PowBoost(FireUpgradeId::GoldenGains)
                              * game.accelerators.ItemEffectThis(ItemAcceleratorId::GoldenGains)
                              * game.shop.DiamondUpgradeEffect(DiamondGroup::Prestige);
    // The gains grow with the logarithm of Energy: far above 1e13, ten times the Energy adds only
    // about 7.7 before boosts.
    if (layer() == ContentLayer::Flasks)
        return Log(energy / 1e13 + 1, 1.35) * boost;
    return Log(energy / 1e8 + 1, 1.25) * boost * TubeGainsBoost();
}

LargeNumber Prestige::TubeGainsBoost() const
{
    return game.skilling.SkillEffect(SkillId::Jackpot) * game.skilling.SkillEffect(SkillId::RainingPiss)
           * game.potions.PotionEffect(Potion::GoldenTubeGain)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::GoldenTubeGains);
}

LargeNumber Prestige::PrestigeApproxTotal() const
{
    // Computes the gains twice, with and without one more second of Energy, because the logarithm
    // makes each further second worth less.
    return PrestigeGains(layer(), data().PrestigeEnergy + game.controller.EnergyPerSecond()) - PrestigeGains();
}

bool Prestige::HasPassiveGains() const
{
    return game.fire.Owns(FireUpgradeId::GoldenPerSecond);
}

LargeNumber Prestige::PassiveGains() const
{
    constexpr double SharePerLevel = 0.01;
    // At level 3 with gains of 1,000, this pays 3 * 0.01 * 1,000 = 30 each second.
    return HasPassiveGains() ? game.fire.Level(FireUpgradeId::GoldenPerSecond) * SharePerLevel * PrestigeGains() : 0;
}

LargeNumber Prestige::PrestigeEffect(ContentLayer type, LargeNumber golden) const
{
    // In Tubes, golden items do not multiply Energy; there they work through CraftingSpeed.
    if (type != layer() || type == ContentLayer::Tubes)
        return 1;
    if (type == ContentLayer::Cylinders)
        return 0.05 * golden + 1;
    // 100 golden items give 0.075 * 100 + 1 = 8.5 before the two accelerators.
    return game.accelerators.ItemEffectThis(ItemAcceleratorId::GoldenEffect)
           * game.accelerators.NormalEffectThis(AcceleratorId::GoldenEffect) * (0.075 * golden + 1);
}

LargeNumber Prestige::CraftingSpeed(ContentLayer type, LargeNumber golden) const
{
    // 200 golden items give 1.5 * 1 + 1 = 2.5.
    if (type == ContentLayer::Flasks)
        return 1.5 * Pow(0.005 * golden, 0.75) + 1;
    if (type == ContentLayer::Cylinders)
        return Sqrt(0.03 * golden) + 1;
    const LargeNumber boost = game.accelerators.NormalEffectIfUnlocked(AcceleratorId::GoldenEffect)
                              * game.skilling.SkillEffect(SkillId::NotAGoldETF);
    // The boost scales only the part above 1, so with no golden items the speed stays at 1.
    return boost * Pow(0.025 * golden, 0.6) + 1;
}

} // namespace zendrik
