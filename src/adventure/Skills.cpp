#include "adventure/Skills.h"

namespace zendrik {

// clang-format off
constexpr Array<SkillKind, SkillCount> SkillKinds = Table<SkillKind>({
    // Red
    {.name = "Rage", .effectName = "Attack", .unlockCost = 5, .base = 1.01},
    {.name = "Better Diet", .effectName = "Max HP", .unlockCost = 10, .base = 1.01},
    {.name = "Solar Panels", .effectName = "Blue Energy", .unlockCost = 15, .base = 1.01},
    {.name = "The Alchemist", .effectName = "Cauldron Power", .unlockCost = 20, .base = 1.01},
    {.name = "Lucky Shot", .effectName = "Shards Drop Chance", .unlockCost = 25, .base = 1.015},
    {.name = "Not a Gold ETF...", .effectName = "Golden Tube Crafting Effect", .unlockCost = 30, .base = 1.005},
    {.name = "Crafting Speed Sucks", .effectName = "Tube Crafting Speed Accelerator", .unlockCost = 40, .base = 1.005},
    {.name = "Better Labs", .effectName = "Research Speed", .unlockCost = 50, .base = 1.05},
    {.name = "Lava Factory", .effectName = "Red Tubes", .unlockCost = 75, .base = 1.01},
    {.name = "Haste", .effectName = "Attack Speed", .unlockCost = 100, .base = 1.003},
    // Orange
    {.name = "Protection Sucks!", .effectName = "Protection", .unlockCost = 1000, .base = 1.02},
    {.name = "Diversification", .effectName = "Brewing Speed", .unlockCost = 1500, .base = 1.01},
    {.name = "Master Crafter", .effectName = "Tube Mastery XP", .unlockCost = 2500, .base = 1.005},
    {.name = "Happy Enemies =)", .effectName = "Shards Drop Chance", .unlockCost = 3000, .base = 1.01},
    {.name = "Faster Internet Speed", .effectName = "Enemy Spawn Speed", .unlockCost = 4000, .base = 1.001},
    {.name = "Soda Factory", .effectName = "Orange Tubes", .unlockCost = 5000, .base = 1.01},
    {.name = "Tube Layering", .effectName = "Shield", .unlockCost = 10000, .base = 0.001},
    {.name = "Whole Lotta Tubes", .effectName = "Tube Crafting Count", .unlockCost = 20000, .base = 1.005},
    {.name = "Compounding Skillz", .effectName = "Red Skill XP", .unlockCost = 50000, .base = 1.01},
    {.name = "Not Hot Enough", .effectName = "Fire Tube Gains", .unlockCost = 100000, .base = 1.05},
    // Yellow
    {.name = "Sunblock (SPF 50)", .effectName = "Max HP", .unlockCost = 1e7, .base = 1.1},
    {.name = "Brainwick Clone", .effectName = "Research Speed", .unlockCost = 2e7, .base = 1.05},
    {.name = "Multi-kill", .effectName = "Kill Count", .unlockCost = 3e7, .base = 0.1},
    {.name = "Your High School Chemistry Teacher", .effectName = "Brewing Speed", .unlockCost = 4e7, .base = 1.05},
    {.name = "Piss Tubes", .effectName = "Yellow Tubes", .unlockCost = 5e7, .base = 1.005},
    {.name = "Barracks", .effectName = "Tube Crafting Speed", .unlockCost = 1e8, .base = 1.01},
    {.name = "Iceland's Geothermal Plant", .effectName = "Blue Energy", .unlockCost = 2e8, .base = 1.25},
    {.name = "Compounding Skillz II", .effectName = "Orange Skill XP", .unlockCost = 3e8, .base = 1.01},
    {.name = "Jackpot!", .effectName = "Golden Tube Gains", .unlockCost = 4e8, .base = 1.001},
    {.name = "General Mellowfen", .effectName = "Auto Deploy", .unlockCost = 1e9, .base = 1.005},
    // Green
    {.name = "Cash Money", .effectName = "Adventure Rewards", .unlockCost = 1e11, .base = 1.5},
    {.name = "Going to High School for Eternity", .effectName = "Research Speed", .unlockCost = 2e11, .base = 1.1},
    {.name = "You're a Natural!", .effectName = "Tube Mastery XP", .unlockCost = 3e11, .base = 1.01},
    {.name = "Longer Swords", .effectName = "Kill Count", .unlockCost = 4e11, .base = 1.01},
    {.name = "Acid Factory", .effectName = "Green Tubes", .unlockCost = 5e11, .base = 1.02},
    {.name = "The Matrix I", .effectName = "Singularity Shards", .unlockCost = 1e12, .base = 1.005},
    {.name = "Quantum Computers", .effectName = "Simulation Fragments", .unlockCost = 2e12, .base = 1.01},
    {.name = "Compounding Skillz III (I am running out of names)", .effectName = "Yellow Skill XP", .unlockCost = 3e12, .base = 1.01},
    {.name = "Your Chemistry Professor", .effectName = "Brew Count", .unlockCost = 4e12, .base = 1.01},
    {.name = "Speed of Light", .effectName = "Normal Accelerator Effect (Except Cost)", .unlockCost = 1e13, .base = 1.005},
    // Blue
    {.name = "The Freaking Sun", .effectName = "Blue Energy", .unlockCost = 1e15, .base = 2},
    {.name = "A Suit and Tie", .effectName = "Protection", .unlockCost = 2e15, .base = 1.25},
    {.name = "Supernatural Ingredients", .effectName = "Brewing Speed", .unlockCost = 3e15, .base = 1.01},
    {.name = "Invincible", .effectName = "Max HP", .unlockCost = 4e15, .base = 1.025},
    {.name = "Dark Matter Infused Potions", .effectName = "Brewing Count", .unlockCost = 5e15, .base = 1.01},
    {.name = "Natural Habits", .effectName = "Skill Shard Gains", .unlockCost = 1e16, .base = 1.01},
    {.name = "Pro Simulator", .effectName = "Singularity Shards", .unlockCost = 2e16, .base = 1.001},
    {.name = "Holy Tubes", .effectName = "Tube Crafting Count", .unlockCost = 3e16, .base = 1.1},
    {.name = "Hydro Plant", .effectName = "Blue Tubes", .unlockCost = 4e16, .base = 1.02},
    {.name = "Compounding Skillz IV O:", .effectName = "Green Skill XP", .unlockCost = 1e17, .base = 1.01},
    // Purple
    {.name = "Sweeping Edge", .effectName = "Kill Count", .unlockCost = 1e18, .base = 1.05},
    {.name = "Skill Mutation", .effectName = "Skill Shard Gains", .unlockCost = 2e18, .base = 1.02},
    {.name = "Skill Hacks", .effectName = "All Skills XP", .unlockCost = 3e18, .base = 1.05},
    {.name = "More Tubez", .effectName = "Tube Crafting Count", .unlockCost = 4e18, .base = 1.05},
    {.name = "Witchcraft Rituals", .effectName = "Brewing Speed", .unlockCost = 5e18, .base = 1.02},
    {.name = "Practice of Mutation", .effectName = "Brewing Count", .unlockCost = 1e19, .base = 1.02},
    {.name = "DNA Factory", .effectName = "Purple Tubes", .unlockCost = 2e19, .base = 1.02},
    {.name = "Compounding Skillz V O:<", .effectName = "Blue Skill XP", .unlockCost = 3e19, .base = 1.01},
    {.name = "Raining Piss", .effectName = "Golden Tube Gains", .unlockCost = 4e19, .base = 1.05},
    {.name = "Excalibur", .effectName = "Attack", .unlockCost = 1e20, .base = 1.1},
    // Pink
    {.name = "Overkill", .effectName = "Kill Count", .unlockCost = 1e20, .base = 1.01},
    {.name = "Enderpearl Drop Rate Mod", .effectName = "Drop Chance", .unlockCost = 2e20, .base = 1.01},
    {.name = "Larger Hitboxes", .effectName = "Critical Chance", .unlockCost = 3e20, .base = 1.1},
    {.name = "Hiking Boots", .effectName = "Protection", .unlockCost = 4e20, .base = 1.25},
    {.name = "Hylian Shield", .effectName = "Shield", .unlockCost = 5e20, .base = 1.1},
    {.name = "Golden Heart", .effectName = "Max HP", .unlockCost = 1e21, .base = 2},
    {.name = "Speed of Numbers", .effectName = "Tube: Normal Accelerator Effect", .unlockCost = 2e21, .base = 1.01},
    {.name = "Bubble Factory", .effectName = "Pink Tubes", .unlockCost = 3e21, .base = 1.02},
    {.name = "Compounding Skillz VI O^:<", .effectName = "Purple Skill XP", .unlockCost = 4e21, .base = 1.01},
    {.name = "This Potions Sucks!", .effectName = "Blue Energy Potion", .unlockCost = 1e22, .base = 2.5},
});
// clang-format on

} // namespace zendrik
