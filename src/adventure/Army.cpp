#include "adventure/Army.h"

#include "adventure/Adventure.h"

namespace zendrik {
namespace {

constexpr double BaseAttackSeconds = 4;
constexpr double ShortestAttackSeconds = 0.1;
constexpr double BaseSpawnSeconds = 4;

int KindFeeding(ArmyStat stat)
{
    const int kind = static_cast<int>(stat);
    return kind < TierCount ? kind : ItemTier::Red;
}

} // namespace

LargeNumber Army::YourArmy(ArmyStat stat) const
{
    return YourArmy(stat, data().TubeArmy[KindFeeding(stat)]);
}

LargeNumber Army::YourArmy(ArmyStat, LargeNumber) const
{
    return 1; // TODO
}

double Army::StageLuck() const
{
    const Zones& zones = game.adventure.zones;
    return (zones.IsBossNext(0) ? 2 : 1) / zones.ChanceDivisor();
}

float Army::AttackTime() const
{
    return Max(BaseAttackSeconds / YourArmy(ArmyStat::AttackSpeed), ShortestAttackSeconds).ToFloat();
}

LargeNumber Army::EnemySpawnCooldown() const
{
    return BaseSpawnSeconds / YourArmy(ArmyStat::EnemySpawn);
}

LargeNumber Army::DeployGain() const
{
    const ArmyStat stat = StatOfKind(TubeSelected);
    return YourArmy(stat, data().TubeArmy[TubeSelected] + DeployAmount()) - YourArmy(stat);
}

void Army::MoveDeploySlider(float share)
{
    deploySlider = std::clamp(share, 0.F, 1.F);
}

void Army::SelectTube(int kind)
{
    if (ArmyNames.Has(kind))
        TubeSelected = kind;
}

void Army::DeployAll()
{
    for (int kind = 0; kind < TierCount; ++kind)
        DeployKind(kind);
}

void Army::DeployKind(int kind)
{
    const LargeNumber amount = DeployAmountCustom(kind);
    data().TubeArmy[kind] += amount;
    data().Items[kind] -= amount;
}

} // namespace zendrik
