#include "adventure/screens/SkillDescs.h"

namespace zendrik {

// clang-format off
constexpr Array<const char*, SkillCount> SkillDescs = Table<const char*>({
    // Red
    "(MULTIPLICATIVE) You're furious, this allows you to gain 1.01x more Attack per Skill level!",
    "(MULTIPLICATIVE) Your tubes finally eat their greens. 1.01x Max HP per Skill level.",
    "(MULTIPLICATIVE) The roof was just sitting there. 1.01x Blue Energy per Skill level.",
    "(MULTIPLICATIVE) It's a good book by the ways. 1.01x Cauldron Power (More Potions, but Higher Cost) per Skill level.",
    "(MULTIPLICATIVE) Aim for the pockets. 1.015x Skill Shard Drop Chance per Skill level.",
    "(MULTIPLICATIVE) This gold works for a living. Your Golden Tubes speed up crafting 1.005x more per Skill level.",
    "(MULTIPLICATIVE) Complaint received. 1.005x Tube Crafting Speed per Skill level.",
    "(MULTIPLICATIVE) Clean benches and a door that shuts. 1.05x Research Speed per Skill level.",
    "(MULTIPLICATIVE) Fresh from the volcano: 1.01x Red Tubes crafted per Skill level.",
    "(MULTIPLICATIVE) Swing first, think later. 1.003x Attack Speed per Skill level.",
    // Orange
    "(MULTIPLICATIVE) Then have some more of it! 1.02x Protection per Skill level.",
    "(MULTIPLICATIVE) Never put all your tubes in one cauldron. 1.01x Brewing Speed per Skill level.",
    "(MULTIPLICATIVE) You could do this in your sleep. 1.005x Tube Mastery XP per Skill level.",
    "(MULTIPLICATIVE) Cheerful enemies leave better tips. 1.01x Skill Shard Drop Chance per Skill level.",
    "(MULTIPLICATIVE) The enemies were only buffering. 1.001x Enemy Spawn Speed per Skill level.",
    "(MULTIPLICATIVE) Now with extra fizz: 1.01x Orange Tubes crafted per Skill level.",
    "(ADDITIVE) You discover the Shield... It's like extra HP but takes HALF OF THE ENEMY'S ATTACK! PROTECTION DOES NOT WORK WITH SHIELD! +0.1% of HP per Skill level.",
    "(MULTIPLICATIVE) You're going to need more shelves. 1.005x Tubes of every color crafted per Skill level.",
    "(MULTIPLICATIVE) A skill for learning skills! 1.01x Red Skill XP per Skill level.",
    "(MULTIPLICATIVE) Turn it up until the dial melts. 1.05x Fire Tube Gains per Skill level.",
    // Yellow
    "Apply some sunscreen and get an extra 1.10x Max HP!",
    "Two heads research better than one. 1.05x Research Speed per level.",
    "WHY IS ADVANCING STAGES SO SLOWWWW. Ohh, so you get +0.1 kills per kill now! Cool (Does not give more Skill Shards)",
    "Goggles on, and no talking at the back. 1.05x Brewing Speed per level.",
    "Don't ask where they come from. 1.005x Yellow Tubes crafted per level.",
    "More bunks, more recruits: 1.01x Tubes of every color crafted per level.",
    "The ground is warm and nobody was using it. 1.25x Blue Energy per level.",
    "The sequel is even better. 1.01x Orange Skill XP per level.",
    "Three tubes in a row! 1.001x Golden Tube Gains per level.",
    "Auto Deploys an extra 1.005x tubes per skill level",
    // Green
    "Fighting pays, who knew? 1.50x Adventure Rewards per level.",
    "You know every textbook by heart. 1.10x Research Speed per level.",
    "Some people just have it. 1.01x Tube Mastery XP per level.",
    "Now you reach the enemy behind the enemy. 1.01x Kill Count per level.",
    "Please do not lick the product. 1.02x Green Tubes crafted per level.",
    "Rows, columns, and a nagging doubt about reality. 1.005x Singularity Shards per level.",
    "They fetch and don't fetch at the same time. 1.01x Simulation Fragments per level.",
    "At least the numbers aren't running out. 1.01x Yellow Skill XP per level.",
    "Office hours finally pay off. 1.01x Potions from every brew per level.",
    "Nothing goes faster, except this. 1.005x Accelerator Effect per level (costs stay as they are).",
    // Blue
    "Why collect sunlight when you can take the whole thing? 2.00x Blue Energy per level.",
    "Nobody dares to crease it. 1.25x Protection per level.",
    "A pinch of ghost brings anything to the boil. 1.01x Brewing Speed per level.",
    "Well, almost. 1.025x Max HP per level.",
    "You can't see it, but the bottles are heavier. 1.01x Potions from every brew per level.",
    "You pick up shiny things without even noticing. 1.01x Skill Shard Gains per level.",
    "You simulate simulations now. 1.001x Singularity Shards per level.",
    "Blessed be the glassware. 1.10x Tubes of every color crafted per level.",
    "Just add water: 1.02x Blue Tubes crafted per level.",
    "Yes, there is a fourth one. 1.01x Green Skill XP per level.",
    // Purple
    "One swing clears the whole row. 1.05x Kill Count per level.",
    "It mutated a little too far, and now gives 1.02x Singularity Shards per level.",
    "The dev is stupid and forgot to patch this, quick! Get 1.05x more XP for all Skills!",
    "There is no such thing as enough. 1.05x Tubes of every color crafted per level.",
    "Stir thrice under a full moon. 1.02x Brewing Speed per level.",
    "The potions have started to multiply by themselves. 1.02x Potions from every brew per level.",
    "Copy, paste, repeat: 1.02x Purple Tubes crafted per level.",
    "The interest is earning interest. 1.01x Blue Skill XP per level.",
    "Bring an umbrella. 1.05x Golden Tube Gains per level.",
    "It came out of the stone surprisingly easily. 1.10x Attack per level.",
    // Pink
    "They were already down, you know. 1.01x Kill Count per level.",
    "Perfectly ordinary luck, honest. 1.01x Skill Shard Drop Chance per level.",
    "It's getting hard to miss. 1.10x Critical Chance per level.",
    "Ankle support is no joke. 1.25x Protection per level.",
    "Heavy, shiny and barely scratched. 1.10x Shield per level (needs Tube Layering).",
    "Kindness is good for your health. 2.00x Max HP per level.",
    "Numbers go up, but faster. 1.01x Booster and Tube Accelerator Effect per level.",
    "Try not to pop them: 1.02x Pink Tubes crafted per level.",
    "The last one, promise. 1.01x Purple Skill XP per level.",
    "Do you still even brew this potion? Well now it is 2.50x better! :)",
});
// clang-format on

} // namespace zendrik
