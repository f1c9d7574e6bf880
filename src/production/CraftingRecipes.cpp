#include "production/Crafting.h"

#include "layers/Ice.h"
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
    return game.accelerators.NormalEffectIfUnlocked(AcceleratorId::CraftingCount) * LayerYield(tier); // TODO boost
}

LargeNumber Crafting::LayerYield(int) const
{
    return 1; // TODO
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
           * game.prestige.CraftingSpeed() * (data().CraftingResearchAdTimer > 0 ? 2 : 1); // TODO boost
}

LargeNumber Crafting::LayerSpeed(int) const
{
    return 1; // TODO
}

} // namespace zendrik
