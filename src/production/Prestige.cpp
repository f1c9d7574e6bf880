/*
 * Decides when a run may end, pays its golden items and clears what the run built up. The button
 * and the question lead to a reset chosen by layer, while auto prestige takes the soft one, which
 * leaves the accelerators alone. Each of these paths ends in EndRun, which pays before it resets,
 * because the gains are computed from the run's own Energy.
 */
#include "production/Prestige.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "core/Earnings.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "production/Crafting.h"

#include <climits>

namespace zendrik {
namespace {

constexpr double CooldownSeconds = 60;
constexpr double ShortCooldownSeconds = 5;
constexpr double UpgradedTubeEnergy = 10'000;

// Indexed by layer, so the order must match ContentLayer.
constexpr auto ConfirmSettings = Table<bool GlobalData::*>(
    {&GlobalData::PrestigeConfirm, &GlobalData::TubePrestigeConfirm, &GlobalData::CylinderPrestigeConfirm});

} // namespace

LargeNumber Prestige::PrestigeCooldown() const
{
    return game.ice.IsOn(IceUpgradeId::PrestigeCooldown) ? ShortCooldownSeconds : CooldownSeconds;
}

bool Prestige::CanPrestige() const
{
    return data().Runtime >= PrestigeCooldown() && PrestigeGains() >= MinimumGains;
}

bool Prestige::HasAutoPrestige() const
{
    return game.fire.Owns(FireUpgradeId::AutoPrestige);
}

void Prestige::Update()
{
    data().Runtime += game.GameDeltaTime;
    // Passive gains are a rate per second, so the frame's time scales them; the run goes on
    // untouched.
    if (const LargeNumber passive = PassiveGains(); passive > 0)
        Pay(passive * game.GameDeltaTime);
    if (HasAutoPrestige() && data().AutoPrestige && CanPrestige())
        SoftPrestige();
}

void Prestige::PrestigeConfirm()
{
    if (!CanPrestige())
        return;
    if (globalData().*ConfirmSettings[layer()])
        confirmShown = true;
    else
        PrestigeChoose();
}

void Prestige::PrestigeChoose()
{
    ClosePrestigeConfirm();
    // The question may have stood open for a while, so the conditions are tested again.
    if (!CanPrestige())
        return;
    if (layer() == ContentLayer::Flasks)
        NormalPrestige();
    else if (layer() == ContentLayer::Tubes)
        PrestigeTube();
    else
        SoftPrestige();
}

void Prestige::PrestigeTube()
{
    ResetAdventure();
    CancelBrews();
    NormalPrestige();

    if (!game.fire.Owns(TubeFireUpgrade::StartingEnergy))
        return;
    // Has to follow NormalPrestige, whose ResetRun puts Energy back to the normal start.
    // PrestigeEnergy is left as it was reset, so this gift does not count towards the next gains.
    data().Energy = UpgradedTubeEnergy;
    if (HasAutoPrestige()) {
        data().TubeArmy[ItemTier::Red] = 1;
        data().CurrentStage.front() = 1;
    }
}

void Prestige::ResetAdventure()
{
    Data& record = data();
    game.adventure.army.TubeSelected = ItemTier::Red;
    record.TubeArmy = {};
    record.Kills = {};
    record.TotalKills = {};
    record.CurrentStage = {};
    record.CurrentZone = 1;
    record.YouCurrentHP = 0;
    record.EnemyCurrentHP = 0;
}

void Prestige::CancelBrews()
{
    // Cancelling switches a cauldron's auto-brew off, but that choice is the player's.
    const auto switches = data().AutoBrewToggled;
    for (int cauldron = 0; cauldron < CauldronCount; ++cauldron)
        game.potions.CancelBrew(cauldron);
    data().AutoBrewToggled = switches;
}

void Prestige::NormalPrestige()
{
    // Taken first: the golden gains accelerator is among those about to be emptied.
    const LargeNumber gains = PrestigeGains();
    const bool stayUnlocked = game.fire.Owns(FireUpgradeId::KeepAccelerators);
    for (auto* family : {&data().Normal, &data().Booster}) {
        for (Data::Accelerator& accelerator : *family) {
            accelerator.Energy = 0;
            // With the upgrade, an accelerator keeps the state it had; a locked one does not
            // become unlocked. The pool is emptied in both cases.
            accelerator.Unlocked &= stayUnlocked;
        }
    }
    EndRun(gains);
}

void Prestige::EndRun(LargeNumber gains)
{
    if (game.ice.QueueFreeze && !data().FreezeMode) {
        game.ice.ToggleFreeze();
        // The frozen run starts with nothing of the one that ended.
        if (data().FreezeMode)
            gains = PrestigeGains();
    }
    // Stops at the largest int, since overflowing a signed int is undefined.
    if (data().TimesPrestiged < INT_MAX)
        ++data().TimesPrestiged;
    Pay(gains);
    ResetRun();
}

void Prestige::Pay(LargeNumber golden)
{
    data().GoldenItems += golden;
    // Spending on accelerators lowers GoldenItems but not this total.
    data().GoldenItemsTotal += golden;
}

void Prestige::ResetRun()
{
    Data& record = data();
    record.Runtime = 0;
    // Cleared only after the gains were computed, so the doubling lasts for one prestige.
    record.DoublePrestigeAd = false;
    record.Researching = false;
    // Research starts over from Red, but HighestResearch is kept, so what depends on the best tier
    // reached stays available.
    record.CurrentResearch = 0;
    record.ResearchTime = 0;
    if (!game.fire.Owns(FireUpgradeId::KeepCraftingSlots)) {
        game.crafting.ResetSlots();
        ClosePrestigeConfirm();
    }
    record.Items = {};
    record.ItemsTotal = {};
    record.Energy = StartingEnergy;
    record.PrestigeEnergy = StartingEnergy;
}

} // namespace zendrik
