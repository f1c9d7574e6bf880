#pragma once

namespace zendrik {

/// The fire upgrades of every layer; indexes `NormalUpgradeLevel`.
enum class FireUpgradeId {
    UnlockGenerators, // 0
    GeneratorShare,
    CraftingSlotAutobuyer,
    AutoCraftingSlotAutobuyer, ///< Has no effect, and no row.
    ChangeAll,
    CraftingPresets, // 5
    AutoResearch,
    GoldenGains,
    FireGains,
    KeepAccelerators,
    GoldenPerSecond, // 10
    AchievementBoost,
    AutoPrestige,
    KeepCraftingSlots,
    KeepMastery,
    IceAgeTimer, // 15
};

/// Indexes `FlaskUniqueUpgradeLevel`.
enum class FlaskFireUpgrade {
    DoubleFire, // 0
    EnergyBoost,
    MasteryExponent,
    MasterySlot,
};

/// Indexes `TubesUniqueUpgradeLevel`.
enum class TubeFireUpgrade {
    EnergyBoost, // 0
    Regeneration,
    StartingEnergy,
    AcceleratorEffect,
    MasteryExponent,
    MakersByFreezeTime, // 5
    MakersByRuntime,
    MakersByPlaytime,
    KeepSimulators,
};

/// The Tube upgrades that act on the Flasks' ice makers; indexes `FireTubeSharedUpgradeLevels`.
enum class SharedFireUpgrade { MakersByFreezeTime, MakersByRuntime, MakersByPlaytime };

} // namespace zendrik
