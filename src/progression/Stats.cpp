/*
 * Rates each item by what its slots make per second, switching to a stock-limited count when one
 * slot's input runs short, then takes off what the next item and, on Tubes, the brewing use up.
 */
#include "progression/Stats.h"

#include "adventure/Potions.h"
#include "production/Crafting.h"

namespace zendrik {

bool Stats::FastNotAffordable(int tier) const
{
    return game.crafting.Input(tier) < game.crafting.UsageProduction(tier);
}

LargeNumber Stats::NotFastProduction(int tier) const
{
    const Crafting& crafting = game.crafting;
    return crafting.TotalAffordCount(crafting.Input(tier), tier) * crafting.ItemsCrafting(tier);
}

LargeNumber Stats::Production(int tier) const
{
    if (FastNotAffordable(tier))
        return NotFastProduction(tier);
    const Crafting& crafting = game.crafting;
    const LargeNumber made = crafting.CraftingProduction(tier) * crafting.ItemsCrafting(tier);
    const int next = tier + 1;
    // An unresearched next item takes nothing. Otherwise, making 10 while 2 slots of the next item
    // use 3 each leaves 4.
    return crafting.IsResearched(next) ? made - crafting.UsageProduction(next) * crafting.ItemsCrafting(next) : made;
}

LargeNumber Stats::NetProduction(int tier) const
{
    const LargeNumber brewed = layer() == ContentLayer::Tubes ? game.potions.TotalPotionCostPerSecond(tier) : 0;
    return Production(tier) - brewed;
}

} // namespace zendrik
