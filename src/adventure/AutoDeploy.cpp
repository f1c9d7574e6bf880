/*
 * Moves a share of the tube stock into the army at intervals, and takes Energy for the unlocks and
 * speed levels behind it. Update drives the work kind by kind: it caps the saved level, lets the
 * ice upgrade do the buying, then has Run advance the timer and deploy. Unlocks, levels, switches
 * and rates live in data(), while the timers and the selection live in the object. Upgrades,
 * switches and rates set for a single kind apply to the one that Select last accepted.
 */
#include "adventure/AutoDeploy.h"

#include "adventure/Skilling.h"
#include "core/Maths.h"
#include "layers/Ice.h"

#include <cmath>

namespace zendrik {
namespace {

struct Prices {
    LargeNumber unlock;
    LargeNumber base;
    int mult;
};

constexpr auto Deployers = Table<Prices>({
    {.unlock = 1e30, .base = 1e30, .mult = 5},
    {.unlock = 1e40, .base = 1e40, .mult = 6},
    {.unlock = 1e50, .base = 1e50, .mult = 7},
    {.unlock = 1e60, .base = 1e60, .mult = 8},
    {.unlock = 1e80, .base = 1e70, .mult = 9},
    {.unlock = 1e100, .base = 1e80, .mult = 10},
    {.unlock = 1e200, .base = 1e90, .mult = 11},
    {.unlock = LargeNumber::Scientific(1, 400), .base = 1e200, .mult = 12},
    {.unlock = LargeNumber::Scientific(1, 1000), .base = LargeNumber::Scientific(1, 500), .mult = 15},
});

constexpr double BaseSeconds = 60;
constexpr double SpeedPerLevel = 1.05;

constexpr double FirstAutoBuySeconds = 4;
constexpr double AutoBuySeconds = 3;

} // namespace

LargeNumber AutoDeploy::AutoDeployUnlockCost(int kind)
{
    return Deployers[kind].unlock;
}

LargeNumber AutoDeploy::AutoDeployCost(int kind) const
{
    // Every level already bought multiplies the price by mult, so kind 0 at level 2 costs 1e30 * 5
    // * 5 = 2.5e31.
    return Deployers[kind].base * Pow(Deployers[kind].mult, data().AutoDeploySpeedLevel[kind]);
}

LargeNumber AutoDeploy::Reinforcements(int kind) const
{
    return AutoDeployAmount(kind) * game.skilling.SkillEffect(SkillId::GeneralMellowfen);
}

float AutoDeploy::AutoDeployTime(int kind) const
{
    // Level 0 gives 60 seconds, level 10 about 36.8, and level 100 about 0.46.
    return static_cast<float>(BaseSeconds / std::pow(SpeedPerLevel, data().AutoDeploySpeedLevel[kind]));
}

float AutoDeploy::Progress(int kind) const
{
    return data().AutoDeployUnlocked[kind] ? timers[kind] / AutoDeployTime(kind) : 0;
}

bool AutoDeploy::CanUnlock(int kind) const
{
    // The range test has to come first, because the tests after it index arrays by kind.
    return Deployers.Has(kind) && !data().AutoDeployUnlocked[kind] && data().Energy >= AutoDeployUnlockCost(kind);
}

bool AutoDeploy::CanBuyAutoDeploy() const
{
    for (int kind = 0; kind < data().HighestResearch; ++kind) {
        if (CanUnlock(kind))
            return true;
    }
    return false;
}

bool AutoDeploy::CanUpgrade(int kind) const
{
    return data().AutoDeployUnlocked[kind] && !IsMaxed(kind) && data().Energy >= AutoDeployCost(kind);
}

void AutoDeploy::Select(int kind)
{
    // An unknown kind is ignored, which keeps the selection a valid index for the methods that use
    // it unchecked.
    if (Deployers.Has(kind))
        selected = kind;
}

void AutoDeploy::UnlockAutoDeploy(int kind)
{
    if (!CanUnlock(kind))
        return;
    data().Energy -= AutoDeployUnlockCost(kind);
    data().AutoDeployUnlocked[kind] = true;
}

void AutoDeploy::UpgradeAutoDeploy()
{
    if (!CanUpgrade(selected))
        return;
    data().Energy -= AutoDeployCost(selected);
    ++data().AutoDeploySpeedLevel[selected];
}

void AutoDeploy::BuyMaxAutoDeploy()
{
    for (int kind = 0; kind < TierCount; ++kind) {
        const Prices& prices = Deployers[kind];
        // Locked and maxed kinds are passed over. The rows go upwards, so lower kinds have first
        // claim on the Energy.
        if (CanUpgrade(kind))
            Methods::BuyMax(data().Energy, prices.base, prices.mult, data().AutoDeploySpeedLevel[kind], MaxLevel);
    }
}

void AutoDeploy::ToggleAutoDeploy()
{
    if (data().AutoDeployUnlocked[selected])
        data().AutoDeployToggled[selected] = !data().AutoDeployToggled[selected];
}

void AutoDeploy::ToggleAllAutoDeploy()
{
    // The new value is worked out before fill begins, so overwriting Red's own switch does not
    // disturb it. Locked kinds are switched too.
    data().AutoDeployToggled.fill(!data().AutoDeployToggled[ItemTier::Red]);
}

void AutoDeploy::ChangeAutoDeployRates(float rate)
{
    data().AutoDeployRate[selected] = std::clamp(rate, 0.F, 1.F);
}

void AutoDeploy::ChangeAllAutoDeployRates(float rate)
{
    allRates = std::clamp(rate, 0.F, 1.F);
    data().AutoDeployRate.fill(allRates);
}

void AutoDeploy::Update()
{
    autoBuyTimer += game.RealDeltaTime;
    // The timer starts at 0 and is set back to 4 - 3 = 1 after a purchase round, so the first
    // round comes after 4 real seconds and later ones about every 3.
    const bool levelsAreDue = autoBuyTimer > FirstAutoBuySeconds;
    // Row by row, so that each kind's unlock waits for the levels that the rows before it bought.
    for (int kind = 0; kind < TierCount; ++kind) {
        int& level = data().AutoDeploySpeedLevel[kind];
        level = std::min(level, MaxLevel);
        if (game.ice.IsOn(TubeIceUpgrade::AutoUpgradeAutoDeploy))
            Automate(kind, levelsAreDue);
        Run(kind);
    }
    if (levelsAreDue)
        autoBuyTimer = FirstAutoBuySeconds - AutoBuySeconds;
}

void AutoDeploy::Automate(int kind, bool levelsAreDue)
{
    if (!data().AutoDeployUnlocked[kind] && CanBuyAutoDeploy())
        UnlockAutoDeploy(kind);
    // This buys levels for all unlocked kinds, not just for this row's.
    if (levelsAreDue)
        BuyMaxAutoDeploy();
}

void AutoDeploy::Run(int kind)
{
    Data& record = data();
    // A deployer that is switched off or out of stock keeps the time it has gathered and goes on
    // from there later.
    if (!record.AutoDeployUnlocked[kind] || !record.AutoDeployToggled[kind] || record.Items[kind] < 1)
        return;
    timers[kind] += static_cast<float>(game.GameDeltaTime);
    if (timers[kind] < AutoDeployTime(kind))
        return;
    // Time beyond the interval is dropped, so an update makes at most one deployment per kind,
    // however long the frame was.
    timers[kind] = 0;
    // The army is paid before the stock shrinks, since both amounts are computed from the stock.
    // With 100 tubes and a rate of 0.5 both start from 50; in the other order the army's share
    // would start from 25.
    record.TubeArmy[kind] += Reinforcements(kind);
    record.Items[kind] -= AutoDeployAmount(kind);
}

} // namespace zendrik
