#pragma once

namespace zendrik {

/// The ice upgrades of both layers; indexes `IceNormalUpgradeBought` and `IceNormalUpgradeToggled`.
enum class IceUpgradeId {
    ResearchSpeed, // 0
    AutoUnlockAccelerators,
    AutobuyGenerators,
    AutobuyFireUpgrades,
    EnergyBoostInFreezeMode,
    PrestigeCooldown, // 5
    AutoAssignMastery,
};

/// Indexes `IceFlasksUniqueUpgradeBought` and `IceFlasksUniqueUpgradeToggled`.
enum class FlaskIceUpgrade {
    AutoUpgradeJuice, // 0
    AutoAssignJuice,
    AutoUnlockSamples,
    GoldenWarehouse,
    AutomatedSamplesCharge,
    AutoActivateCharge, // 5
};

/// Indexes `IceTubesUniqueUpgradeBought` and `IceTubesUniqueUpgradeToggled`.
enum class TubeIceUpgrade {
    KillCount, // 0
    KeepSkillsUnlocked,
    AutoSkillShards,
    AutoUpgradeAutoDeploy,
    AutoUpgradeSimulators,
    CraftingSpeed, // 5
    StartingEnergy,
    StartingSkillLevels,
    AttackSpeed,
    KillCountAgain,
    KeepHighestStages, // 10
    SimulationFragments,
    FireGains,
};

} // namespace zendrik
