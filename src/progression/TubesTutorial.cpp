/*
 * Scripts the Tubes layer's tutorial as a table of steps, the small functions they point to, and a
 * test that ends it early. `Tutorial` runs the table by index, calling `progress` for the bar and
 * `isDone` for the end of a step. The functions only read, so they can be asked again on every
 * update, and several finished steps can fall in one pass. A step with neither function waits for
 * the player's OK. Saves hold the index, so the order and number of rows must stay as they are.
 */
#include "adventure/Potions.h"
#include "adventure/Skills.h"
#include "adventure/Zones.h"
#include "progression/TutorialScript.h"
#include "progression/TutorialSteps.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

using enum TutorialTask;

// Steps 8 to 47 point here through `needs`. While another screen is shown they count as astray,
// and the OK is withheld. They keep its address, which works because a constant at namespace scope
// lives as long as the program.
constexpr TutorialPlace Arena{NavEntry::Arena,
                              "Go take a hike and go back to adventure you freaking goober! this game is not for silly "
                              "people haha. ok actually just go to adventure and stay there... lol"};

constexpr auto Red = "tubesheet/0";
constexpr auto Energy = "blueenergy/0";
constexpr auto Shard = "skillshard/0";
constexpr auto Swords = "icons/arena";
constexpr auto FirstZone = "zones/0";
constexpr auto FirstSkill = "skills/0";
constexpr auto FirstPotion = "potionsheet/0";

// Often second in a step's `slide`, as in {"Attack", StatsTab}. The slide points at the first name
// that is shown, so with another tab open it falls back from the Attack row to the button that
// leads there. The order of the two matters.
constexpr auto ArmyTab = "TubeAdventureArmyButton";
constexpr auto ZoneTab = "TubeAdventureZoneButton";
constexpr auto StatsTab = "TubeAdventureStatsButton";
// Fills four of the six places and leaves the other two null. Steps 43 and 48, both about winning
// fights, share it as their `keepClear`.
constexpr TutorialStep::Controls Fighting{"ArenaStage", "EnemyStats", "StageControls", "DeployPanel"};
/// Auto Advance sends a beaten army back in unhealed, and one of six tubes then never wins.
constexpr auto RestFirst = "Always losing? Turn Auto Advance off, rest until you are healed, then press \"Next\".";

// The texts call this skill Attack, while its id is `Rage`. The three tests below share the
// constant, so the unlocking, assigning and levelling steps cannot drift onto different skills.
constexpr SkillId AttackSkill = SkillId::Rage;

// Used by rows that have no text. Row 4 names no screen, so `Update` runs through it in the same
// pass. Rows 13, 25 and 40 are `Act` steps that need the Arena, so they hold the player until it
// is shown, then end by themselves. Taking such a row out would shift the index of each later
// step, which `TubesStep` counts on.
bool AtOnce(const Game&, const Data&)
{
    return true;
}

// The step table stores bare function pointers, which cannot carry arguments. What differs between
// steps is therefore a template argument here and below, and each use makes a function of its own.
template <NavEntry Place>
bool IsAt(const Game& game, const Data&)
{
    // A search for part of the string, not a comparison of the whole. Step 7 points at the Arena
    // entry but tests for `Adventure`, so a location that merely contains that label ends it.
    return game.navigation.location.find(NavigationTree[Place].label) != std::string::npos;
}

template <AdventureTab Tab>
bool ShowsTab(const Game& game, const Data&)
{
    // Tests the tab that is open, not the press on its button, so a tab that is open already ends
    // the step as soon as the Arena is shown.
    return game.navigation.ShownAdventureTab() == Tab;
}

template <int Stage>
bool IsOnStage(const Game&, const Data& data)
{
    // Equality, not a minimum: with the army on stage 2, `IsOnStage<1>` is false. It looks at
    // `LavaFactory` alone, whatever the stage in other zones.
    return data.CurrentStage[ZoneId::LavaFactory] == Stage;
}

template <int Goal>
TutorialProgress Deployed(const Game&, const Data& data)
{
    // Counts the tubes in the army, not those held: with 3 deployed and 10 still in stock the bar
    // reads 3 of 5. Step 39 has no `isDone`, so the full bar is what ends it.
    return {data.TubeArmy[ItemTier::Red], Goal};
}

template <int Goal>
TutorialProgress ShardsHeld(const Game&, const Data& data)
{
    // Only feeds the bar. Step 52 ends by `HasSkill`, so at 5 of 5 shards it still waits for the
    // unlocking, and it ends just as well if the shards have been spent and the bar has gone down.
    return {data.SkillShards, Goal};
}

TutorialProgress FirstKills(const Game&, const Data& data)
{
    return {data.Kills[ZoneId::LavaFactory], 5};
}

// The kills are counted afresh as soon as they have opened the next stage.
bool HasFirstKills(const Game& game, const Data& data)
{
    // Suppose the fifth kill opens stage 2 and `Kills` goes back to 0: the bar alone would read 0
    // of 5 and ask for the same kills again. `HighestStage` at 2 settles it.
    return FirstKills(game, data).IsFull() || data.HighestStage[ZoneId::LavaFactory] > 1;
}

bool HasRedTube(const Game&, const Data& data)
{
    // The index of the research to do next: 1 means that the first is finished and the second is
    // not.
    return data.CurrentResearch == 1;
}
bool IsFighting(const Game&, const Data& data)
{
    // Asks for the state and not the press, so a fight already under way ends the step as soon as
    // the Arena is shown.
    return !data.paused;
}
bool HasShards(const Game&, const Data& data)
{
    // Skilling opens at 1 shard in the unlock table, which is what the next step announces. Step
    // 48 has no `progress`, so this test or the OK ends it.
    return data.SkillShards > 0;
}
bool HasSkill(const Game&, const Data& data)
{
    return data.SkillUnlocked[AttackSkill];
}
bool HasAssigned(const Game&, const Data& data)
{
    return data.SkillTubes[AttackSkill] > 0;
}
bool HasLevel(const Game&, const Data& data)
{
    return data.SkillLevel[AttackSkill] >= 1;
}
bool HasPotion(const Game&, const Data& data)
{
    // Looks at the stock of potions, so one brewed before this step was reached ends it at once.
    return data.Potions[Potion::Attack] >= 1;
}

bool IsOutgrown(const Data& data)
{
    // `Update` asks this before it looks at the step, so with 100 Orange Tubes a script still at
    // step 3 jumps to its end. The crafting goals in the table are all in Red Tubes.
    return data.Items[ItemTier::Orange] >= 100;
}

// clang-format off
constexpr auto Steps = Table<TutorialStep>({
    // 0
    {.text = "Welcome to Tubes!",
     .picture = Red},
    {.text = "Research, crafting and accelerators work as they do with Flasks. But there is a lot more to do here.",
     .picture = Energy},
    {.text = "You know the basics, so this tutorial sticks to what is new.",
     .picture = "icons/guide"},
    {.task = Reach, .text = "You know the drill. Research the first Tube!",
     .picture = Red, .keepClear = ResearchUnderWay, .progress = ResearchProgress, .isDone = HasRedTube},
    {.task = Reach, .isDone = AtOnce},
    // 5
    {.task = Reach, .text = "Craft a total of 5 Red Tubes",
     .picture = Red, .keepClear = {"StartButton", "CraftersInUse", "SelectedPlatform", "SelectedCrafter", "HeldItems"}, .progress = ItemsHeld<ItemTier::Red, 5>},
    {.text = "Great! You unlocked something new!",
     .picture = "icons/adventure"},
    {.task = Act, .text = "Head to Adventure > Arena",
     .picture = Swords, .entry = NavEntry::Arena, .isDone = IsAt<NavEntry::Adventure>},
    {.text = "Welcome to the Adventure! Here your tubes form an army and go to battle.",
     .picture = Swords, .needs = &Arena},
    {.text = "Tubes make no Energy by sitting on a shelf. You earn Blue Energy <sprite=\"BlueEnergy\" index=0> for every enemy they beat.",
     .picture = Energy, .needs = &Arena},
    // 10
    {.text = "There is a lot on this screen, so let's take a quick tour.",
     .picture = Swords, .needs = &Arena},
    {.task = Act, .text = "This is the Zones button, go here.",
     .picture = "icons/map", .needs = &Arena, .slide = {ZoneTab}, .isDone = ShowsTab<AdventureTab::Zone>},
    {.text = "There are 7 zones of 500 stages each. The further you get, the tougher the enemies and the richer the rewards.",
     .picture = FirstZone, .needs = &Arena, .slide = {"ZoneList", ZoneTab}},
    {.task = Act, .needs = &Arena, .isDone = AtOnce},
    {.task = Act, .text = "This is the Stats button, go here.",
     .picture = "arena/health", .needs = &Arena, .slide = {StatsTab}, .isDone = ShowsTab<AdventureTab::Stats>},
    // 15
    {.text = "These are your army's stats. They are not much to look at until you deploy some tubes. Let's go through them.",
     .picture = Swords, .needs = &Arena, .keepClear = {"Attack", "Enemy Spawn Time"}},
    {.text = "<b>Attack</b> is the damage of one strike, less the enemy's Protection. Each deployed Red Tube adds 1.",
     .picture = "arena/attack", .needs = &Arena, .slide = {"Attack", StatsTab}},
    {.text = "<b>Protection</b> is taken off every hit your army suffers. It comes from Orange Tubes.",
     .picture = "arena/protection", .needs = &Arena, .slide = {"Protection", StatsTab}},
    {.text = "<b>Max HP</b> is how much damage your army can take. Each deployed Red Tube adds 5.",
     .picture = "arena/health", .needs = &Arena, .slide = {"Max HP", StatsTab}},
    {.text = "<b>HP Regeneration</b> heals your army all the time: from nothing to full in two minutes.",
     .picture = "arena/regeneration", .needs = &Arena, .slide = {"HP Regeneration", StatsTab}},
    // 20
    {.text = "<b>Drop Chance</b> is how likely a beaten enemy is to drop Skill Shards <sprite=\"skillshard\" index=0>. You'll spend those on skills.",
     .picture = "arena/luck", .needs = &Arena, .slide = {"Drop Chance", StatsTab}},
    {.text = "<b>Skill Shard Gains</b> is how many shards one drop brings. Higher stages drop more.",
     .picture = Shard, .needs = &Arena, .slide = {"Skill Shard Gains", StatsTab}},
    {.text = "<b>Kill Count</b> is how many kills each beaten enemy counts for. It multiplies the reward too.",
     .picture = "arena/kills", .needs = &Arena, .slide = {"Kill Count", StatsTab}},
    {.text = "<b>Attack Time</b> is the wait between two strikes. More attack speed makes it shorter.",
     .picture = "arena/time", .needs = &Arena, .slide = {"Attack Time", StatsTab}},
    {.text = "<b>Enemy Spawn Time</b> is the wait for the next enemy after a kill.",
     .picture = "arena/spawn", .needs = &Arena, .slide = {"Enemy Spawn Time", StatsTab}},
    // 25
    {.task = Act, .needs = &Arena, .isDone = AtOnce},
    {.text = "On to the battlefield. This plaque tells you which zone and stage you are on.",
     .picture = FirstZone, .needs = &Arena, .slide = {"Title"}},
    {.text = "During a fight, the Blue Energy that the enemy is worth is shown here.",
     .picture = Energy, .needs = &Arena, .slide = {"EnemyRewardText", "EnemyStats"}},
    {.text = "This is the stage's status. On your highest stage it counts the kills that open the next one.",
     .picture = "arena/kills", .needs = &Arena, .slide = {"KillsFill", "Title"}},
    {.text = "Stage 0 is for resting: no enemies, and your army heals 5 times as fast. A beaten army retreats there.",
     .picture = "arena/regeneration", .needs = &Arena, .slide = {"FiveTimesRegen", "Title"}},
    // 30
    {.text = "While you fight, a \"Rest\" button appears here. It takes you straight to stage 0.",
     .picture = "glyphs/moon", .needs = &Arena, .slide = {"RestingButtonSocket"}},
    {.text = "\"Max\" jumps to the highest stage you have opened.",
     .picture = "glyphs/star", .needs = &Arena, .slide = {"MaxButtonSocket"}},
    {.text = "Auto Advance moves on when one strike would beat the next enemy. It never lets you rest, so turn it off to heal.",
     .picture = "glyphs/right", .needs = &Arena, .slide = {"AutoMoveButtonSocket"}},
    {.text = "This button pauses and resumes the fight. Nothing is won or healed during a pause.",
     .picture = "glyphs/pause", .needs = &Arena, .slide = {"PauseButtonSocket"}},
    {.text = "This is your side: HP, Attack and Protection. The thin bar fills up to your next strike.",
     .picture = Red, .needs = &Arena, .slide = {"YouStats"}},
    // 35
    {.text = "And this is the enemy's. Your Attack has to beat its Protection, or you won't even scratch it.",
     .picture = "bosses/0", .needs = &Arena, .slide = {"EnemyStats"}},
    {.task = Act, .text = "Let's start fighting! Go to your army.",
     .picture = Swords, .needs = &Arena, .slide = {ArmyTab}, .isDone = ShowsTab<AdventureTab::Army>},
    {.text = "Deploying moves crafted tubes into your army. The slider sets how many of them go.",
     .picture = Red, .needs = &Arena, .slide = {"DeployPanel", ArmyTab}},
    {.text = "Deployed tubes cannot be taken back. They are never lost in battle, though!",
     .picture = Red, .needs = &Arena},
    {.task = Reach, .text = "Deploy 5 Red Tubes.",
     .picture = Red, .needs = &Arena, .slide = {"DeployButton", ArmyTab}, .keepClear = {"DeployPanel"}, .progress = Deployed<5>},
    // 40
    {.task = Act, .needs = &Arena, .isDone = AtOnce},
    {.task = Act, .text = "Great! Resume Adventure.",
     .picture = "glyphs/play", .needs = &Arena, .slide = {"PauseButtonSocket"}, .isDone = IsFighting},
    {.task = Act, .text = "Advance to the next Stage.",
     .picture = Swords, .needs = &Arena, .slide = {"NextButtonSocket"}, .keepClear = {"DeployPanel"}, .isDone = IsOnStage<1>},
    {.task = Reach, .text = "Get 5 Kills.\nIf the enemy tube kills you first, keep trying!", .hint = RestFirst,
     .picture = "arena/kills", .needs = &Arena, .keepClear = Fighting, .progress = FirstKills, .isDone = HasFirstKills},
    {.task = Act, .text = "Nice! Move on to Stage 2.",
     .picture = Swords, .needs = &Arena, .slide = {"NextButtonSocket"}, .keepClear = {"DeployPanel"}, .isDone = IsOnStage<2>},
    // 45
    {.text = "Stage 2 may be too hard for now. Spend your Energy on more Red Tubes and deploy them to grow stronger.",
     .picture = Red, .needs = &Arena},
    {.text = "There is no shame in going back. An easy stage that you win pays more than a hard one that you lose.",
     .picture = "glyphs/left", .needs = &Arena},
    {.text = "Now let's get some Skill Shards! From here on, every beaten enemy has a chance to drop them.",
     .picture = Shard, .needs = &Arena},
    {.task = Reach, .text = "Keep fighting till you get 1 Skill Shard.", .hint = RestFirst,
     .picture = Shard, .keepClear = Fighting, .isDone = HasShards},
    {.text = "Yay! You unlocked another feature!",
     .picture = "icons/skilling"},
    // 50
    {.task = Act, .text = "Go to Skilling.",
     .picture = "icons/skilling", .entry = NavEntry::Skilling, .isDone = IsAt<NavEntry::Skilling>},
    {.text = "There are 70 Skills to unlock with your Skill Shards, 10 per zone.",
     .picture = Shard},
    {.task = Reach, .text = "Reach 5 Skill Shards and unlock the Attack Skill.",
     .picture = FirstSkill, .keepClear = {"Unlock", "SkillingShardsText", "DeployPanel"}, .progress = ShardsHeld<5>, .isDone = HasSkill},
    {.text = "Your first skill! It does nothing at level 0, so let's train it.",
     .picture = FirstSkill},
    {.text = "Each shard you assign to a skill earns it 1 XP per second, and goes on doing so.",
     .picture = Shard},
    // 55
    {.text = "Enough XP brings a new level, and each level makes the skill's boost stronger.",
     .picture = FirstSkill},
    {.task = Reach, .text = "Assign skill shards to Attack skill.",
     .picture = Shard, .keepClear = {"Box", "SkillAssignButton", "TubeSlider"}, .isDone = HasAssigned},
    {.task = Reach, .text = "Reach level 1 Attack skill.",
     .picture = FirstSkill, .keepClear = {"Box", "SkillAssignButton", "TubeSlider"}, .isDone = HasLevel},
    {.text = "Now you know how skills work! ",
     .picture = FirstSkill},
    {.task = Reach, .text = "Reach 100 Red Tubes.",
     .picture = Red, .keepClear = {"CraftersInUse", "SelectedPlatform", "SelectedCrafter", "BuyCraftingSlotButton", "HeldItems"}, .progress = ItemsHeld<ItemTier::Red, 100>},
    // 60
    {.text = "Yay! Yet another feature!",
     .picture = "icons/potions"},
    {.task = Act, .text = "Go to Potions.",
     .picture = "icons/potions", .entry = NavEntry::Potions, .isDone = IsAt<NavEntry::Potions>},
    {.text = "Brewing is much like crafting: pay with tubes, wait, get a potion. Mixed potions cost two kinds of tube.",
     .picture = "boilingcauldrons/0"},
    {.text = "Each kind of potion has its own effect, for as long as you hold it. An Attack Potion costs 200 Red Tubes and adds 1% Attack.",
     .picture = FirstPotion},
    {.task = Reach, .text = "Brew 1 Attack Potion.",
     .picture = FirstPotion, .keepClear = {"BrewButton", "TimeText"}, .isDone = HasPotion},
    // 65
    {.text = "Cheers! Fight, train and brew: each of them makes the other two go faster.",
     .picture = FirstPotion},
    {.text = "New zones unlock at certain stages, each with new skills. Beat stage 15 to open the second.",
     .picture = "zones/1"},
    {.text = "More features will turn up as you go. \"Unlockables\" tells you when, and the \"Guide\" explains them.",
     .picture = "icons/unlockables"},
    {.text = "Have fun!!",
     .picture = "tubesheet/27"},
});
// clang-format on

static_assert(Steps.Length == TubesStep::Finished);

} // namespace

// The header declares this name `extern`; without that, a `constexpr` at namespace scope would be
// private to its file and `Tutorial::Script` would fail to link. With `actsOnNeededScreen` on, an
// `Act` step stays open while its screen is not shown, even if its test already passes.
constexpr TutorialScript TubesTutorial{
    .name = "Tubes Tutorial", .steps = Steps, .isOutgrown = IsOutgrown, .actsOnNeededScreen = true};

} // namespace zendrik
