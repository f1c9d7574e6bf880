#pragma once

namespace zendrik {

/// The diamond upgrades that both layers have, at the same place in their lists.
enum class DiamondGroup { Crafting, Prestige, Fire, Ice };

/// Indexes `DiamondFlaskUpgradeLevels`.
enum class FlaskDiamondUpgrade {
    Crafting, // 0
    Prestige,
    Fire,
    Ice,
    Assembly, // 4
    Special,
};

/// Indexes `DiamondTubeUpgradeLevels`.
enum class TubeDiamondUpgrade {
    Crafting, // 0
    Prestige,
    Fire,
    Ice,
    SkillsAndPotions, // 4
    Simulations,
    Special,
};

/// Indexes `PermanentBoostsToggled`.
enum class PermanentBoost {
    Research, // 0
    Crafting,
    Mastery,
    Fire,
    GameSpeed, ///< Has no switch: it is always in effect.
    Ice,       // 5
};

/// Indexes `AdsToggled`.
enum class AdPerk { FreeRewards, DoubleFrequency, DoubleDuration };

} // namespace zendrik
