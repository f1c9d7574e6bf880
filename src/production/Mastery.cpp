/*
 * Turns mastery XP into tiers and hands out the slots that decide which items earn it. Crafting
 * adds the XP; Update spends it on tiers, fills slots if the upgrade is on, and last checks that
 * no more slots are used than allowed. The tiers then feed back as a multiplier for each item and,
 * summed over all items, as the mystical effect.
 */
#include "production/Mastery.h"

#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "core/Maths.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "production/NewAccelerators.h"

#include <algorithm>
#include <numeric>

namespace zendrik {
namespace {

constexpr double FirstTierXP = 100;
constexpr double TierXPGrowth = 1.5;
constexpr double EffectPerTier = 1.1;
constexpr double EffectPerMysticalItem = 1.05;

} // namespace

LargeNumber Mastery::MasteryEffect(int item) const
{
    if (layer() == ContentLayer::Cylinders)
        return 1;
    // The upgrade raises the base of the power, not the result. On Flasks level 5 gives 1.1 + 0.05
    // = 1.15, so two tiers are worth 1.3225; on Tubes the same level gives a base of 1.6.
    const double upgrade = layer() == ContentLayer::Flasks ? 0.01 * game.fire.Level(FlaskFireUpgrade::MasteryExponent)
                                                           : 0.1 * game.fire.Level(TubeFireUpgrade::MasteryExponent);
    return Pow(EffectPerTier + upgrade, data().MasteryTiers[item]);
}

LargeNumber Mastery::MasteryCap(int item) const
{
    const LargeNumber tiers = data().MasteryTiers[item];
    // With 2 tiers the cap is 100 * 1.5 * 1.5 = 225. The stored value is keyed by the tier count
    // alone, so nothing else that varies may enter the formula.
    return caps[item].Get(tiers, [&] { return FirstTierXP * Pow(TierXPGrowth, tiers); });
}

LargeNumber Mastery::XPGain() const
{
    return game.accelerators.NormalEffectThis(AcceleratorId::Mastery) * LayerXPBoost()
           * game.shop.DiamondUpgradeEffect(DiamondGroup::Prestige)
           * (game.shop.PermanentBoostOn(PermanentBoost::Mastery) ? 5 : 1);
}

LargeNumber Mastery::LayerXPBoost() const
{
    if (layer() != ContentLayer::Tubes)
        return 1;
    return game.potions.PotionEffect(Potion::MasteryXP) * game.skilling.SkillEffect(SkillId::MasterCrafter)
           * game.skilling.SkillEffect(SkillId::YoureANatural)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::MasteryXP);
}

LargeNumber Mastery::MysticalItems() const
{
    const LargeNumber tiers = std::accumulate(data().MasteryTiers.begin(), data().MasteryTiers.end(), LargeNumber());
    // Only Flasks spend mystical items, and spending leaves the tiers as they are, so the spent
    // amount is taken off the sum.
    return layer() == ContentLayer::Flasks ? tiers - game.assembly.MysticalFlasksSpent() : tiers;
}

LargeNumber Mastery::MysticalEffect() const
{
    return Pow(EffectPerMysticalItem, MysticalItems());
}

int Mastery::MasterySlotsCap() const
{
    int extra = 0;
    if (layer() == ContentLayer::Flasks)
        extra = game.fire.Level(FlaskFireUpgrade::MasterySlot);
    else if (layer() == ContentLayer::Tubes)
        extra = game.simulations.Level(SimulationUpgradeId::MasterySlot);
    // The result lies between 1 and TierCount for any level from 0 up, as an item can hold only
    // one slot.
    return 1 + std::min(extra, TierCount - 1);
}

int Mastery::MasterySlotsUsed() const
{
    return static_cast<int>(std::count(data().Mastering.begin(), data().Mastering.end(), true));
}

void Mastery::ToggleMastery(int item)
{
    if (data().Mastering[item])
        data().Mastering[item] = false;
    else
        Assign(item);
}

void Mastery::Assign(int item)
{
    // An only slot moves to the item; of several, one has to be free.
    if (MasterySlotsCap() == 1)
        data().Mastering = {};
    if (FreeSlots() > 0)
        data().Mastering[item] = true;
}

void Mastery::AssignAllSlots()
{
    FillSlots(std::min(data().HighestResearch, TierCount));
}

// Goes from Red upwards. Setting an item that is already mastered uses no slot, so existing
// choices stay and only free slots are filled.
void Mastery::FillSlots(int items)
{
    for (int item = 0; item < items && FreeSlots() > 0; ++item)
        data().Mastering[item] = true;
}

void Mastery::Update()
{
    BuyTiers();
    if (game.ice.IsOn(IceUpgradeId::AutoAssignMastery))
        AssignAutomatically();
    // The cap depends on the layer and its upgrades and can fall below the number in use. All
    // slots are then cleared, without picking which to keep, and automatic assignment fills them
    // again in the next update.
    if (FreeSlots() < 0)
        data().Mastering = {};
}

void Mastery::BuyTiers()
{
    for (int item = 0; item < TierCount; ++item) {
        // BuyMax gets the same first price and growth as MasteryCap. If they differed, this check
        // and the purchase would disagree on when a tier is due.
        if (data().MasteryXP[item] >= MasteryCap(item))
            Methods::BuyMax(data().MasteryXP[item], FirstTierXP, TierXPGrowth, data().MasteryTiers[item]);
    }
}

void Mastery::AssignAutomatically()
{
    // With a single slot, Red takes it in every update, replacing a choice made by hand. With
    // several, the items already chosen keep theirs.
    if (MasterySlotsCap() == 1)
        Assign(ItemTier::Red);
    else
        FillSlots(TierCount);
}

} // namespace zendrik
