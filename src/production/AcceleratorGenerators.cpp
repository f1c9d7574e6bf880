// A generator adds a share of what the layer produces to its accelerator's pool, and takes nothing away.

#include "layers/Fire.h"
#include "production/Crafting.h"
#include "production/NewAccelerators.h"
#include "production/Prestige.h"

namespace zendrik {

bool NewAccelerators::AreGeneratorsOffered() const
{
    return game.fire.Owns(FireUpgradeId::UnlockGenerators);
}

bool NewAccelerators::CanBuyGenerator(AcceleratorRow row) const
{
    // GeneratorUnlocked makes this a single purchase per accelerator: a second call to
    // BuyGenerator returns before any Fire is taken.
    return !Record(row).GeneratorUnlocked && data().Fire >= GeneratorCost(row);
}

void NewAccelerators::BuyGenerator(AcceleratorRow row)
{
    if (!CanBuyGenerator(row))
        return;
    data().Fire -= GeneratorCost(row);
    MutableRecord(row).GeneratorUnlocked = true;
    game.fire.UpdateFireUpgradeUI();
}

LargeNumber NewAccelerators::GeneratorRate(AcceleratorRow row) const
{
    constexpr double SharePerLevel = 0.01;
    // Level 0 already gives one share: 1% at level 0, 5% at level 4.
    const double share = (game.fire.Level(FireUpgradeId::GeneratorShare) + 1.0) * SharePerLevel;
    if (!row.IsItem())
        return game.controller.EnergyPerSecond() * share;
    // Golden rows are items too, but their ID is no tier, so they have to leave before the
    // crafting lookups below.
    if (row.IsGolden())
        return game.prestige.PassiveGains() * share;
    const int slots = game.crafting.ItemsCrafting(row.ID);
    // CraftingProduction is the rate of one slot, hence the multiplication by the slots on this
    // item.
    return slots == 0 ? 0 : game.crafting.CraftingProduction(row.ID) * slots * share;
}

void NewAccelerators::RunGenerators()
{
    // Twenty generators follow the Energy rate, which is worked out once for them all.
    std::optional<LargeNumber> energyRate;
    const auto rateOf = [&](AcceleratorRow row) {
        if (row.IsItem())
            return GeneratorRate(row);
        // The first generator that runs fixes the rate for the rest of the loop. Sharing it is
        // right only while GeneratorRate gives the same result for each row that is not an item.
        if (!energyRate)
            energyRate = GeneratorRate(row);
        return *energyRate;
    };

    for (const AcceleratorRow row : AllAccelerators) {
        Data::Accelerator& record = MutableRecord(row);
        // The negated test also catches a value that compares false with everything, such as NaN,
        // which `< 0` would let through. It comes before the unlock check, so locked pools are
        // reset too.
        if (!(record.Energy >= 0))
            record.Energy = 0;
        if (!record.Unlocked || !record.GeneratorUnlocked)
            continue;
        if (const LargeNumber rate = rateOf(row); rate > 0)
            record.Energy += rate * game.GameDeltaTime;
    }
}

} // namespace zendrik
