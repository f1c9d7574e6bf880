/*
 * Lets the player unlock, select and feed accelerators. A row is first resolved to its saved
 * record and to the currency that pays for it, and unlocking and spending then change both through
 * those references. A press selects an unlocked row or tries to buy a locked one. Each update runs
 * the generators first and then repeats a held spend.
 */
#include "production/NewAccelerators.h"

#include "ui/Navigation.h"

#include <algorithm>

namespace zendrik {

void NewAccelerators::StartAccelerators()
{
    selected = {};
    Release();
}

void NewAccelerators::Update()
{
    RunGenerators();
    // On another page ShownFamily differs from the held family or is empty, and an empty optional
    // equals no family, so the condition fails.
    if (hold.Step(game.RealDeltaTime, ShownFamily() == held.family && Record(held).Unlocked))
        Spend(held);
}

Data::Accelerator& NewAccelerators::MutableRecord(AcceleratorRow row) const
{
    if (row.IsItem())
        return data().Item[row.ID];
    return row.family == AcceleratorFamily::Normal ? data().Normal[row.ID] : data().Booster[row.ID];
}

LargeNumber& NewAccelerators::MutableFunds(AcceleratorRow row) const
{
    if (!row.IsItem())
        return data().Energy;
    return row.IsGolden() ? data().GoldenItems : data().Items[row.ID];
}

bool NewAccelerators::IsAffordable(AcceleratorRow row) const
{
    return !Record(row).Unlocked && Funds(row) >= UnlockCost(row);
}

bool NewAccelerators::WaitsForMastery(AcceleratorRow row) const
{
    return row.Is(AcceleratorId::Mastery) && !data().MasteryUnlocked;
}

bool NewAccelerators::CanUnlock(AcceleratorFamily family) const
{
    for (int id = 0; id < AcceleratorCount(family); ++id) {
        if (IsAffordable({family, id}))
            return true;
    }
    return false;
}

void NewAccelerators::Unlock(AcceleratorRow row)
{
    if (!IsAffordable(row) || WaitsForMastery(row))
        return;
    MutableFunds(row) -= UnlockCost(row);
    MutableRecord(row).Unlocked = true;
    if (row.family != AcceleratorFamily::Booster)
        selected[row.family] = row;
}

void NewAccelerators::Action(AcceleratorRow row)
{
    if (Record(row).Unlocked)
        selected[row.family] = row;
    else
        Unlock(row);
}

std::optional<AcceleratorRow> NewAccelerators::Selected(AcceleratorFamily family) const
{
    const std::optional<AcceleratorRow> row = selected[family];
    // A prestige can lock an accelerator again without touching the selection, so the lock is
    // tested on each read.
    return row && Record(*row).Unlocked ? row : std::nullopt;
}

float NewAccelerators::GetRate() const
{
    return std::clamp(data().AcceleratorSlider, 0.F, 1.F);
}

void NewAccelerators::Spend(AcceleratorRow row)
{
    // With 1,000 at hand and the slider at 0.5, the share is 0.5 * 0.9 + 0.1 = 0.55, so 550 moves.
    // It is computed once, since the funds it depends on shrink below.
    const LargeNumber amount = Rate(row);
    const bool noRedItems = row.IsItem() && row.ID == ItemTier::Red && amount == 0;
    // A NaN would otherwise spread into both the pool and the funds.
    if (amount.IsNaN() || noRedItems)
        return;
    MutableRecord(row).Energy += amount;
    MutableFunds(row) -= amount;
    Action(row);
}

void NewAccelerators::Hold(AcceleratorRow row)
{
    held = row;
    hold.Hold();
}

std::optional<AcceleratorFamily> NewAccelerators::ShownFamily() const
{
    switch (game.navigation.ShownPanel()) {
    case Panel::AcceleratorsNormal:
        return AcceleratorFamily::Normal;
    case Panel::AcceleratorsBooster:
        return AcceleratorFamily::Booster;
    case Panel::AcceleratorsItems:
        return AcceleratorFamily::Item;
    default:
        return std::nullopt;
    }
}

} // namespace zendrik
