/*
 * Numbers the skills so that a skill's place follows from its value: tens give the tab's colour,
 * units the position within it. The conversions below rest on that alone, with no lookup table, so
 * every colour needs exactly ten entries in a row. Inserting, removing or reordering an entry
 * shifts the colours of all that follow and changes what a saved number means. Names, costs and
 * strengths sit apart in `SkillKinds`, which has one row for each number up to `SkillCount`.
 */
#pragma once

#include "core/Data.h"

namespace zendrik {

/// Saved by number.
enum class SkillId {
    // Red
    Rage,               // 0
    BetterDiet,         // 1
    SolarPanels,        // 2
    TheAlchemist,       // 3
    LuckyShot,          // 4
    NotAGoldETF,        // 5
    CraftingSpeedSucks, // 6
    BetterLabs,         // 7
    LavaFactory,        // 8
    Haste,              // 9

    // Orange
    ProtectionSucks,     // 10
    Diversification,     // 11
    MasterCrafter,       // 12
    HappyEnemies,        // 13
    FasterInternetSpeed, // 14
    SodaFactory,         // 15
    TubeLayering,        // 16
    WholeLottaTubes,     // 17
    CompoundingSkillz,   // 18
    NotHotEnough,        // 19

    // Yellow
    Sunblock,            // 20
    BrainwickClone,      // 21
    MultiKill,           // 22
    ChemistryTeacher,    // 23
    PissTubes,           // 24
    Barracks,            // 25
    GeothermalPlant,     // 26
    CompoundingSkillzII, // 27
    Jackpot,             // 28
    GeneralMellowfen,    // 29

    // Green
    CashMoney,             // 30
    HighSchoolForEternity, // 31
    YoureANatural,         // 32
    LongerSwords,          // 33
    AcidFactory,           // 34
    TheMatrix,             // 35
    QuantumComputers,      // 36
    CompoundingSkillzIII,  // 37
    ChemistryProfessor,    // 38
    SpeedOfLight,          // 39

    // Blue
    TheFreakingSun,          // 40
    SuitAndTie,              // 41
    SupernaturalIngredients, // 42
    Invincible,              // 43
    DarkMatterPotions,       // 44
    NaturalHabits,           // 45
    ProSimulator,            // 46
    HolyTubes,               // 47
    HydroPlant,              // 48
    CompoundingSkillzIV,     // 49

    // Purple
    SweepingEdge,       // 50
    SkillMutation,      // 51
    SkillHacks,         // 52
    MoreTubez,          // 53
    WitchcraftRituals,  // 54
    PracticeOfMutation, // 55
    DNAFactory,         // 56
    CompoundingSkillzV, // 57
    RainingPiss,        // 58
    Excalibur,          // 59

    // Pink
    Overkill,            // 60
    DropRateMod,         // 61
    LargerHitboxes,      // 62
    HikingBoots,         // 63
    HylianShield,        // 64
    GoldenHeart,         // 65
    SpeedOfNumbers,      // 66
    BubbleFactory,       // 67
    CompoundingSkillzVI, // 68
    ThisPotionsSucks,    // 69
};

/// The skills come in tabs, each named after an item tier.
constexpr int SkillsPerColor = 10;
// Whole-number division, so a last colour with fewer than ten skills would not be counted.
constexpr int SkillColorCount = SkillCount / SkillsPerColor;

struct SkillKind {
    const char* name;
    const char* effectName;
    LargeNumber unlockCost;
    double base; ///< Per level.

    // Tells the two kinds of effect apart by size alone: a base of 0.05 is additive, 1.05 is not,
    // and exactly 1 still counts as additive.
    constexpr bool IsAdditive() const { return base <= 1; }
};

extern const Array<SkillKind, SkillCount> SkillKinds;

inline constexpr auto AllSkills = Enumerate<SkillId, SkillCount>();

// Drops the units digit: `CompoundingSkillzIII` is 37, and 37 / 10 gives 3, the green tab.
constexpr int SkillToColor(SkillId skill)
{
    return static_cast<int>(skill) / SkillsPerColor;
}

// The inverse of `SkillToColor`: colour 3, position 7 gives 37. Nothing is range-checked, so
// position 10 would land on the first skill of the next colour.
constexpr SkillId SkillAt(int color, int position)
{
    return static_cast<SkillId>(color * SkillsPerColor + position);
}

// Lists a tab in the order of the enum; colour 2 gives the skills 20 to 29.
constexpr Array<SkillId, SkillsPerColor> SkillsOfColor(int color)
{
    Array<SkillId, SkillsPerColor> skills{};
    for (int position = 0; position < SkillsPerColor; ++position)
        skills[position] = SkillAt(color, position);
    return skills;
}

} // namespace zendrik
