/*
 * Works out what one craft costs, yields and takes, starting from a table by layer and tier. Cost
 * has a single factor for all items, while yield and speed each split into a common part and a
 * part for the tier. The single queries and Recipes combine the same parts, and Recipes works out
 * the common ones just once. A change to a formula therefore has to be made in both places, or the
 * rates shown would drift from what the slots really make.
 */
#include "production/Crafting.h"

#include "adventure/Potions.h"
#include "adventure/Skilling.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"

namespace zendrik {
namespace {

// Cost and time of one craft before any boost. The yield has no entry, since it starts from 1 for
// every item.
struct BaseRecipe {
    LargeNumber cost;
    LargeNumber seconds;
};

// Indexed first by layer, then by tier, so the order of the blocks and of their rows matters.
constexpr auto BaseRecipes = Table<Array<BaseRecipe, TierCount>>({
    // Flasks
    Table<BaseRecipe>({
        {.cost = 10, .seconds = 3},
        {.cost = 10, .seconds = 30},
        {.cost = 20, .seconds = 150},
        {.cost = 100, .seconds = 800},
        {.cost = 200, .seconds = 3'600},
        {.cost = 5e5, .seconds = 2.5e7},
        {.cost = 5e6, .seconds = 1e11},
        {.cost = 1e12, .seconds = 1e17},
        {.cost = 1e10, .seconds = 1e20},
    }),
    // Tubes
    Table<BaseRecipe>({
        {.cost = 10, .seconds = 10},
        {.cost = 100, .seconds = 2'500},
        {.cost = 250, .seconds = 1e5},
        {.cost = 2'500, .seconds = 1e7},
        {.cost = 1e5, .seconds = 1e11},
        {.cost = 1e7, .seconds = 1e13},
        {.cost = 2e10, .seconds = 1e16},
        {.cost = 1e23, .seconds = 1e28},
        {.cost = 1e62, .seconds = 1e69},
    }),
    // Cylinders
    Table<BaseRecipe>({
        {.cost = 10, .seconds = 30},
        {.cost = 100, .seconds = 2'500},
        {.cost = 250, .seconds = 1e5},
        {.cost = 1e4, .seconds = 1e7},
        {.cost = 1e5, .seconds = 1e11},
        {.cost = 1e7, .seconds = 1e13},
        {.cost = 2e10, .seconds = 1e16},
        {.cost = 1e23, .seconds = 1e28},
        {.cost = 1e26, .seconds = 1e40},
    }),
});

/// The skills that multiply the yield of every tube.
constexpr auto YieldSkills = Table<SkillId>({
    SkillId::WholeLottaTubes,
    SkillId::Barracks,
    SkillId::HolyTubes,
    SkillId::SkillHacks,
    SkillId::MoreTubez,
});

/// The skill that multiplies the yield of one tube alone. White and Black have none.
constexpr auto FactorySkills = Table<SkillId>({
    SkillId::LavaFactory,
    SkillId::SodaFactory,
    SkillId::PissTubes,
    SkillId::AcidFactory,
    SkillId::HydroPlant,
    SkillId::DNAFactory,
    SkillId::BubbleFactory,
});

} // namespace

// A layer without recipes costs 0 here, and CraftingCount and CraftingTime give 0 for it as well.
LargeNumber Crafting::BaseCraftingCost(int tier) const
{
    return BaseRecipes.Has(layer()) ? BaseRecipes[layer()][tier].cost : 0;
}

LargeNumber Crafting::CraftingCost(int tier) const
{
    return BaseCraftingCost(tier) * CostFactor();
}

LargeNumber Crafting::CraftingCount(int tier) const
{
    return BaseRecipes.Has(layer()) ? CommonYield() * TierYield(tier) : 0;
}

LargeNumber Crafting::CraftingTime(int tier) const
{
    // A negative tier stands for no item and has to be caught before it is used as an index.
    if (tier < 0 || !BaseRecipes.Has(layer()))
        return 0;
    // Speed divides the time: 3,600 s at a speed of 20 become 180 s.
    return BaseRecipes[layer()][tier].seconds / (CommonSpeed() * TierSpeed(tier));
}

// Entries from `tiers` on stay zero and must not be read as recipes. The table is indexed
// directly, so a caller asking for any items must be on a layer that has recipes.
CraftingRecipes Crafting::Recipes(int tiers) const
{
    const LargeNumber costFactor = CostFactor();
    const LargeNumber yield = CommonYield();
    const LargeNumber speed = CommonSpeed();

    CraftingRecipes recipes{};
    for (int tier = 0; tier < tiers; ++tier) {
        const BaseRecipe& base = BaseRecipes[layer()][tier];
        recipes[tier] = {.cost = base.cost * costFactor,
                         .count = yield * TierYield(tier),
                         .seconds = base.seconds / (speed * TierSpeed(tier))};
    }
    return recipes;
}

// This is a factor on the cost, so a locked accelerator leaves the base cost as it is.
LargeNumber Crafting::CostFactor() const
{
    return game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingCost);
}

// As this enters both yield and speed, its effect on items per second is squared: the permanent
// boost alone makes 5 * 5 = 25 times the items, while the input is used only 5 times as fast.
LargeNumber Crafting::PremiumBoost() const
{
    return game.shop.DiamondUpgradeEffect(DiamondGroup::Crafting)
           * (game.shop.PermanentBoostOn(PermanentBoost::Crafting) ? 5 : 1);
}

LargeNumber Crafting::CommonYield() const
{
    LargeNumber yield = game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingCount) * PremiumBoost();
    // Skills and potions count on Tubes alone; the other layers stop at the accelerator and the
    // premium boost.
    if (layer() != ContentLayer::Tubes)
        return yield;
    for (SkillId skill : YieldSkills)
        yield *= game.skilling.SkillEffect(skill);
    return yield * game.potions.PotionEffect(Potion::CraftingCount);
}

LargeNumber Crafting::TierYield(int tier) const
{
    if (layer() == ContentLayer::Flasks)
        return game.assembly.CraftingCountBoost(tier);
    // Has keeps the lookup inside the list, which is shorter than the list of tiers; an item past
    // its end falls through to 1.
    if (layer() == ContentLayer::Tubes && FactorySkills.Has(tier))
        return game.skilling.SkillEffect(FactorySkills[tier]);
    return 1;
}

// The two golden accelerators speed up every item and so belong here, while the accelerator of a
// single item is applied in TierSpeed.
LargeNumber Crafting::CommonSpeed() const
{
    const LargeNumber speed = game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingSpeed)
                              * ItemAcceleratorSpeed(ItemAcceleratorId::GoldenGains)
                              * ItemAcceleratorSpeed(ItemAcceleratorId::GoldenEffect) * game.prestige.CraftingSpeed()
                              * (data().CraftingResearchAdTimer > 0 ? 2 : 1) * PremiumBoost();
    if (layer() != ContentLayer::Tubes)
        return speed;
    return speed * game.potions.PotionEffect(Potion::CraftingSpeed)
           * game.skilling.SkillEffect(SkillId::CraftingSpeedSucks)
           * (game.ice.IsOn(TubeIceUpgrade::CraftingSpeed) ? 10 : 1);
}

// The tier doubles as the ID of its item accelerator, so the two numberings must stay aligned.
LargeNumber Crafting::TierSpeed(int tier) const
{
    return ItemAcceleratorSpeed(tier) * (layer() == ContentLayer::Flasks ? game.assembly.CraftingSpeedBoost(tier) : 1);
}

// An item accelerator's effect is not itself a speed; CraftingSpeedOf converts it, for golden and
// ordinary ones alike.
LargeNumber Crafting::ItemAcceleratorSpeed(int id) const
{
    return NewAccelerators::CraftingSpeedOf(game.accelerators.ItemEffectThis(id));
}

} // namespace zendrik
