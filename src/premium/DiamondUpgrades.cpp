/*
 * Holds the rows of the Diamond shop for the Flasks and the Tubes, and binds each list to its
 * fields in the premium record. `IAPManager` asks `PoolOf` for a layer's pool and applies the
 * member pointers in it to the record, so one set of methods serves both layers. A row's place in
 * its list is its id everywhere: in the levels, the unlocked flags and the effects.
 */
#include "premium/DiamondUpgrades.h"

namespace zendrik {
namespace {

// Wraps a member array in a plain function, so that arrays of different lengths fit the one
// `levels` pointer. The span refers to the record itself, so writing through it changes the stored
// levels.
template <auto Field>
std::span<int> Levels(PremiumData& premium)
{
    return premium.*Field;
}

constexpr DiamondUpgradeKind CraftingGroup{.name = "Crafting Group",
                                           .desc = "Crafting Speed, Crafting Count, and Research Speed",
                                           .icon = "shop/crafting",
                                           .current = Read<&Data::TotalEnergy>,
                                           .goal = 1e8,
                                           .goalName = "{energy}"};

// A function rather than a constant, because the description names the layer's own golden item.
constexpr DiamondUpgradeKind PrestigeGroup(const char* desc)
{
    return {.name = "Prestige Group",
            .desc = desc,
            .icon = "shop/prestige",
            .current = Read<&Data::GoldenItems>,
            .goal = 250,
            .goalName = "{golden}"};
}

constexpr DiamondUpgradeKind FireGroup{.name = "Fire Group",
                                       .desc = "Fire Gains, Fuel Gains, Research Speed",
                                       .icon = "shop/fire",
                                       .current = Read<&Data::Fire>,
                                       .goal = 100,
                                       .goalName = "{fire}"};

constexpr DiamondUpgradeKind IceGroup{.name = "Ice Group",
                                      .desc = "Ice Gains, Ice Maker Effect/Speed",
                                      .icon = "shop/ice",
                                      .current = Read<&Data::IceTotal>,
                                      .goal = 100,
                                      .goalName = "{ice} (Ice {items}) "};

// Sets no goal, so the default of 1 applies, which the flag meets once it is set.
constexpr DiamondUpgradeKind SpecialUpgrade(const char* goalName)
{
    // The 2.0x and 1.5x in the text repeat the two compound factors in IAPManager.cpp; change them
    // together.
    return {.name = "Special Upgrade!",
            .desc =
                "When Ice is unlocked, all upgrades are 2.0x (1.5x for energy) per level, rather than +1 per level!",
            .icon = "shop/special",
            .current = Read<&Data::IceUnlocked>,
            .goalName = goalName};
}

// Moving a row would attach the levels already bought to another upgrade. The special upgrade must
// stay last, where `IsSpecial` and `IsCompounding` look for it.
constexpr auto FlaskUpgrades = Table<DiamondUpgradeKind>({
    CraftingGroup,
    PrestigeGroup("Golden Flasks, Mastery XP, Research Speed"),
    FireGroup,
    IceGroup,
    {.name = "Flask Group",
     .desc = "Assembly Juice, Assembly Samples, Research Speed",
     .icon = "shop/assembly",
     .current = Read<&Data::AssemblyUnlocked>,
     .goalName = " Assembly"},
    SpecialUpgrade(" Ice"),
});
// Checks the number of rows, not their order.
static_assert(FlaskUpgrades.Length == FlaskDiamondUpgradeCount);

// The rows shared with the Flasks keep the same places, because `DiamondUpgradeEffect` uses a
// `DiamondGroup` as the index for either layer.
constexpr auto TubeUpgrades = Table<DiamondUpgradeKind>({
    CraftingGroup,
    PrestigeGroup("Golden Tubes, Mastery XP, Research Speed"),
    FireGroup,
    IceGroup,
    {.name = "Tube Group 1",
     .desc = "Skill Shards, Potion Brew Speed, Potion Brew Count",
     .icon = "shop/skills",
     .current = Read<&Data::SkillingUnlocked>,
     .goalName = "Skills"},
    {.name = "Tube Group 2",
     .desc = "Singularity Fetch Reward, Singularity Shards",
     .icon = "shop/simulations",
     .current = Read<&Data::SimulationsUnlocked>,
     .goalName = "Simulations"},
    SpecialUpgrade("Ice"),
});
static_assert(TubeUpgrades.Length == TubeDiamondUpgradeCount);

// Member pointers hold no record, so the pool can be a constant and `PoolOf` can return a lasting
// reference.
constexpr DiamondPool FlaskPool{
    .upgrades = FlaskUpgrades,
    .levels = Levels<&PremiumData::DiamondFlaskUpgradeLevels>,
    .ads = &PremiumData::DiamondFlasksAds,
    .achievements = &PremiumData::DiamondFlasksAchievements,
    .spent = &PremiumData::DiamondFlasksSpent,
    .energySpent = &PremiumData::DiamondFlasksEnergySpent,
    .resetCooldown = &PremiumData::ResetFlaskUpgradesCooldown,
};

constexpr DiamondPool TubePool{
    .upgrades = TubeUpgrades,
    .levels = Levels<&PremiumData::DiamondTubeUpgradeLevels>,
    .ads = &PremiumData::DiamondTubesAds,
    .achievements = &PremiumData::DiamondTubesAchievements,
    .spent = &PremiumData::DiamondTubesSpent,
    .energySpent = &PremiumData::DiamondTubesEnergySpent,
    .resetCooldown = &PremiumData::ResetTubeUpgradesCooldown,
};

} // namespace

const DiamondPool& PoolOf(ContentLayer layer)
{
    return layer == ContentLayer::Flasks ? FlaskPool : TubePool;
}

} // namespace zendrik
