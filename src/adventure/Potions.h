#pragma once

#include "core/Feature.h"

namespace zendrik {

/// Saved by number.
enum class Potion {
    Attack, // 0
    CraftingSpeed,
    Protection,
    CraftingCount,
    HP,
    SkillSpeed, // 5
    Regeneration,
    BlueEnergy,
    KillCount,
    MasteryXP,
    SingularityShards, // 10
    GoldenTubeGain,
};

struct Ingredient {
    int tier;
    LargeNumber tubes;
};

/// What one brew takes: tubes of one tier, or of two for a mixed potion.
class Recipe {
public:
    constexpr Recipe(Ingredient only) : parts{{only}}, count(1) {}
    constexpr Recipe(Ingredient first, Ingredient second) : parts{{first, second}}, count(2) {}

    constexpr const Ingredient* begin() const { return parts.data(); }
    constexpr const Ingredient* end() const { return begin() + count; }
    constexpr const Ingredient& operator[](int part) const { return parts.at(part); }
    constexpr int size() const { return count; }

    /// The same tiers, `factor` times the tubes.
    Recipe operator*(LargeNumber factor) const;

private:
    std::array<Ingredient, 2> parts;
    int count;
};

struct PotionKind {
    const char* name;
    LargeNumber brewTime;
    LargeNumber effect; ///< Added to the multiplier by each potion owned.
    Recipe recipe;
};

extern const Array<PotionKind, PotionCount> PotionKinds;

inline constexpr auto AllPotions = Enumerate<Potion, PotionCount>();

constexpr int CauldronsPerPotion = CauldronCount / PotionCount;

/// The potion that a cauldron brews.
constexpr Potion CurrentPotion(int cauldron)
{
    return static_cast<Potion>(cauldron / CauldronsPerPotion);
}

std::string PotionTag(Potion potion);

/// Cauldrons brew tubes into potions, and every potion owned raises the multiplier of its kind.
class Potions : public Feature {
public:
    using Feature::Feature;

    /// An automated cauldron that is faster than this pays and produces by the second, not by the batch.
    static constexpr LargeNumber ShortestBatch = 0.1;

    /// Switches the bought auto-brews on, unless the first cauldron's already is.
    void StartPotions();

    /// 1 while none is owned.
    LargeNumber PotionEffect(Potion potion) const;
    LargeNumber SumPotions() const;
    LargeNumber BrewTime(Potion potion) const { return PotionKinds[potion].brewTime / BrewSpeed(); }
    /// Potions per brew, the same for every kind.
    LargeNumber BrewResult() const;
    Recipe BrewCost(Potion potion) const { return PotionKinds[potion].recipe * CostScale(); }

    /// How many cauldrons are in use.
    int HighestCauldron() const;
    bool IsAutomated(int cauldron) const;
    /// Brews per second. Like the other rates, 0 unless the cauldron is automated.
    LargeNumber BasePotionsPerSecond(int cauldron) const;
    LargeNumber PotionsPerSecond(int cauldron) const { return BrewResult() * BasePotionsPerSecond(cauldron); }
    Recipe PotionCostPerSecond(int cauldron) const;
    /// The tubes of `tier` that the automated cauldrons spend per second; counted up to the Purple tier.
    LargeNumber TotalPotionCostPerSecond(int tier) const;

    bool CanPay(const Recipe& cost) const;
    /// Whether the cauldron can pay a brew now.
    bool CanBrew(int cauldron) const { return CanPay(BrewCost(CurrentPotion(cauldron))); }
    /// Whether some cauldron waits for the player to start it.
    bool CanBrew() const;
    void Brew(int cauldron);
    void FinishBrew(int cauldron);
    /// Gives back what the brew paid when it started, and switches the cauldron's auto-brew off.
    void CancelBrew(int cauldron);

    /// In potions of the cauldron's own kind.
    static int AutoBrewPrice(int cauldron);
    bool CanUnlockAutoBrew(int cauldron) const;
    /// Buys the cauldron's auto-brew, or flips its switch once it is bought.
    void UnlockAutoBrew(int cauldron);
    /// The first cauldron's switch decides the direction.
    void ToggleAllAutos();

    void Update();

private:
    LargeNumber BrewSpeed() const;
    /// A brew pays this many of its cauldron's recipes.
    LargeNumber CostScale() const;
    /// An automated cauldron whose batches would be shorter than `ShortestBatch` brews by the second.
    bool BrewsContinuously(int cauldron, LargeNumber brewTime) const;
    /// What each brew paid. A save from before this was kept is taken to have paid for its running batches, and
    /// nothing for the cauldrons that were brewing by the second.
    Array<LargeNumber, CauldronCount>& Payments();
    void EndBrew(int cauldron);
    void Pay(const Recipe& cost);
    void SetAllAutos(bool on);
    void AdvanceBatch(int cauldron, LargeNumber brewTime);
    void BrewContinuously(int cauldron, LargeNumber brews, LargeNumber potionsPerBrew);
};

} // namespace zendrik
