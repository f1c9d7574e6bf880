#pragma once

#include "core/Feature.h"

namespace zendrik {

/// The first nine are each fed by one kind of tube, in the order of the tiers. The rest go with the Red army.
enum class ArmyStat {
    Attack,
    Protection,
    StatMult,
    Rewards,
    DropChance,
    SkillShards,
    QuestShards, ///< Multiplies the singularity shards.
    KillCount,
    CriticalChance,
    HP,
    Regen, ///< Hit points per second.
    Shield,
    AttackSpeed,
    EnemySpawn,
};

constexpr ArmyStat StatOfKind(int kind)
{
    return static_cast<ArmyStat>(kind);
}

/// What each kind of tube does for the army.
inline constexpr auto ArmyNames = Table<const char*>({
    "Attack",
    "Protection",
    "A&P&H Mult",
    "Energy Rewards",
    "Drop Chance",
    "Skill Shards",
    "Singularity Shards",
    "Kill Count",
    "Critical Chance (10x Kills)",
});

/// What one tube of each kind is worth, as the research screen tells it.
inline constexpr auto BaseStatsPerTube = Table<const char*>({
    "1.00",
    "1,000",
    "0.001",
    "0.001",
    ":( here comes the math! 0.05 + Log10(Log10(0.0000001 * tubes + 1) + 1)",
    "Log(tubes + 1, 100) + 1",
    "(Log(tubes + 1, 1000) / 10) + 1",
    "Log2(Log(tubes + 1, 8) + 1) + 1",
    "Log(0.000001 * tubes + 1, 100)",
});

/// The deployed tubes and their stats. A deployed tube is never given back.
class Army : public Feature {
public:
    using Feature::Feature;

    /// The stat of the army as it stands. The two chances are those of the stage being fought.
    LargeNumber YourArmy(ArmyStat stat) const;
    /// The stat if `tubes` of the kind that feeds it were deployed.
    LargeNumber YourArmy(ArmyStat stat, LargeNumber tubes) const;
    bool HasTroops() const { return data().TubeArmy[ItemTier::Red] > 0; }

    /// Seconds between strikes.
    float AttackTime() const;
    /// Seconds from the start of a fight until its enemy appears.
    LargeNumber EnemySpawnCooldown() const;

    LargeNumber DeployAmount() const { return DeployAmountCustom(TubeSelected); }
    LargeNumber DeployAmountCustom(int kind) const { return data().Items[kind] * deploySlider; }
    /// What `Deploy` would add to the selected kind's stat.
    LargeNumber DeployGain() const;
    /// The share of a kind's stock that one deployment moves.
    float DeploySlider() const { return deploySlider; }

    void MoveDeploySlider(float share);
    void SelectTube(int kind);
    void Deploy() { DeployKind(TubeSelected); }
    void DeployAll();

    int TubeSelected = ItemTier::Red;

private:
    void DeployKind(int kind);
    LargeNumber Attack(LargeNumber tubes) const;
    LargeNumber Protection(LargeNumber tubes) const;
    LargeNumber Health(LargeNumber tubes) const;
    LargeNumber Regen() const;
    LargeNumber Shield() const;
    LargeNumber AttackSpeed() const;
    LargeNumber DropChance(LargeNumber tubes) const;
    /// What the place of the fight does to both chances.
    double StageLuck() const;

    float deploySlider = 1;
};

} // namespace zendrik
