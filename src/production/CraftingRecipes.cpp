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

struct BaseRecipe {
    LargeNumber cost;
    LargeNumber seconds;
};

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

LargeNumber Crafting::BaseCraftingCost(int tier) const
{
    return BaseRecipes.Has(layer()) ? BaseRecipes[layer()][tier].cost : 0;
}

LargeNumber Crafting::CraftingCost(int tier) const
{
    return BaseCraftingCost(tier) * game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingCost);
}

LargeNumber Crafting::CraftingCount(int tier) const
{
    return game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingCount) * SharedBoost() * LayerYield(tier);
}

LargeNumber Crafting::SharedBoost() const
{
    return game.shop.DiamondUpgradeEffect(DiamondGroup::Crafting) * (game.shop.PermanentBoostOn(PermanentBoost::Crafting) ? 5 : 1);
}

LargeNumber Crafting::LayerYield(int tier) const
{
    switch (layer()) {
    case ContentLayer::Flasks:
        return game.assembly.CraftingCountBoost(tier);
    case ContentLayer::Tubes:
        return TubeYield(tier);
    case ContentLayer::Cylinders:
        return 1;
    }
    return 0;
}

LargeNumber Crafting::TubeYield(int tier) const
{
    LargeNumber yield = game.potions.PotionEffect(Potion::CraftingCount);
    for (SkillId skill : {SkillId::WholeLottaTubes, SkillId::Barracks, SkillId::HolyTubes, SkillId::SkillHacks, SkillId::MoreTubez})
        yield *= game.skilling.SkillEffect(skill);
    return FactorySkills.Has(tier) ? yield * game.skilling.SkillEffect(FactorySkills[tier]) : yield;
}

LargeNumber Crafting::CraftingTime(int tier) const
{
    if (tier < 0 || !BaseRecipes.Has(layer()))
        return 0;
    return BaseRecipes[layer()][tier].seconds / (CommonSpeed(tier) * LayerSpeed(tier));
}

LargeNumber Crafting::CommonSpeed(int tier) const
{
    const NewAccelerators& accelerators = game.accelerators;
    const auto speedOf = [&](int id) { return NewAccelerators::CraftingSpeedOf(accelerators.ItemEffectThis(id)); };
    return accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingSpeed) * speedOf(tier)
           * speedOf(ItemAcceleratorId::GoldenGains) * speedOf(ItemAcceleratorId::GoldenEffect)
           * game.prestige.CraftingSpeed() * (data().CraftingResearchAdTimer > 0 ? 2 : 1) * SharedBoost();
}

LargeNumber Crafting::LayerSpeed(int tier) const
{
    if (layer() == ContentLayer::Flasks)
        return game.assembly.CraftingSpeedBoost(tier);
    if (layer() == ContentLayer::Cylinders)
        return 1;
    return game.potions.PotionEffect(Potion::CraftingSpeed) * game.skilling.SkillEffect(SkillId::CraftingSpeedSucks)
           * (game.ice.IsOn(TubeIceUpgrade::CraftingSpeed) ? 10 : 1);
}

} // namespace zendrik
