/*
 * Holds the guide's pages as one constant table and puts their words into the terms of a layer.
 * PageOf finds a page by its topic; the caller then passes its pictures, headings and texts
 * through InLayer, which replaces the fields in braces. Titles are displayed as they stand, so
 * they must not contain fields. The figures in the texts are written out by hand and nothing here
 * computes them, so a change to a game rule does not reach the page that quotes it.
 */
#include "progression/screens/GuidePages.h"

#include "core/Pictures.h"
#include "core/Strings.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

// clang-format off
const auto Pages = Table<GuidePage>({
    {.title = "Welcome to the Guide", .picture = "icons/guide",
     .diagram = {{"{bolt}", "Earn Energy"}, {"{sheet}/17", "Research"}, {"{sheet}/0", "Craft"}, {"energyaccelerator/0", "Accelerate"}, {"{sheet}/9", "Prestige"}},
     .sections = {
        {"icons/guide", "Pick a topic", "Each page explains one part of your lab. The list grows as you unlock new features."},
        {"icons/unlockables", "What next?", "A green dot in the side bar means that something can be bought or started there, a red one "
            "that it is new. \"Unlockables\" lists what is still ahead."},
        {"glyphs/save", "Take a break", "The game saves every 10 seconds, and your lab is credited for the time you were away."},
        {"glyphs/info", "Big numbers", "1e12 is a 1 followed by twelve zeros. You can choose how numbers are written in the settings."}}},

    {.title = "How Energy Works in Flasks", .picture = "energy/0",
     .diagram = {{"flasksheet/2", "Yellow boosts"}, {"flasksheet/1", "Orange boosts"}, {"flasksheet/0", "Red makes"}, {"energy/0", "Energy"}},
     .sections = {
        {"flasksheet/0", "Only Red makes Energy", "Every Red Flask you hold makes 1 Energy per second, before any boosts."},
        {"flasksheet/1", "The rest is a chain", "Each other kind of flask is a multiplier of 1 + 0.1 per flask, and all the multipliers "
            "stack. 10 Orange Flasks make 2x, 90 make 10x."},
        {"flasksheet/2", "An example", "100 Red, 10 Orange and 20 Yellow Flasks make 100 × 2 × 3 = 600 Energy per second."},
        {"flasksheet/9", "More multipliers", "Golden Flasks, the Energy accelerator, the mastery of Red and many later features multiply "
            "the result. The Lab shows the chain at work."},
        {"glyphs/warning", "Flasks count while you hold them", "Crafting a higher flask uses up lower ones, so keep every link stocked."}}},

    {.title = "How Energy Works in Tubes", .picture = "blueenergy/0",
     .diagram = {{"tubesheet/0", "Craft"}, {"icons/autodeploy", "Deploy"}, {"icons/arena", "Fight"}, {"blueenergy/0", "Blue Energy"}},
     .sections = {
        {"icons/arena", "Energy comes from kills", "Tubes make no Energy by themselves. Craft 5 Red Tubes to unlock the Adventure, deploy "
            "them, and every enemy they beat pays Blue Energy."},
        {"bosses/0", "Tough enemies pay more", "The reward grows with the enemy's Attack times its Protection, and each zone multiplies it by another 1,000."},
        {"tubesheet/3", "Raising the reward", "Each deployed Green Tube adds 0.1%. Kill Count, the Energy accelerator, the mastery of Red, "
            "skills and potions multiply it."},
        {"glyphs/pause", "No fight, no Energy", "You earn nothing while the Adventure is paused or your army rests on stage 0. "
            "The best stage is a high one that you still win quickly."}}},

    {.title = "Research", .picture = "{sheet}/17",
     .diagram = {{"{sheet}/0", "Craft enough"}, {"{sheet}/17", "Start"}, {"glyphs/clock", "Wait"}, {"{sheet}/1", "A new {item}"}},
     .sections = {
        {"{sheet}/27", "Nine {items}, in order", "A {item} has to be researched before it can be crafted. Finishing a research gives you one for free."},
        {"{sheet}/0", "A requirement, not a price", "The first research needs 50{energy}. Each later one needs a total of the {item} before it, "
            "made in this run. Those you have used up still count, and nothing is taken from you."},
        {"glyphs/clock", "It only looks like forever", "The research speed accelerator, the mastery of that {item} and every Mystical {item} "
            "{mystical} make it faster. A boost also shortens a research that is under way."},
        {"{sheet}/16", "Again and again", "A prestige resets your research. Each finished research pays Fuel {fuel} for the Fire, "
            "and a Fire upgrade later starts research for you."}}},

    {.title = "Crafting", .picture = "{sheet}/0",
     .diagram = {{"{bolt}", "Energy"}, {"{sheet}/0", "Red"}, {"{sheet}/1", "Orange"}, {"{sheet}/2", "Yellow"}, {"{sheet}/8", "... Black"}},
     .sections = {
        {"{sheet}/0", "Each is made of the one below", "A Red {item} costs 10{energy}. Every other {item} is paid for with the {item} before it."},
        {"{sheet}/1", "Crafters", "Crafters work side by side, without being asked. Press one to select it, then choose its {item} with "
            "\"Back\" and \"Next\". A change starts its craft afresh."},
        {"glyphs/plus", "More crafters", "The second costs 100{energy}, and each one after it ten times as much; from the tenth on, a thousand times."},
        {"glyphs/warning", "Watch the rates", "A crafter pays when its craft is done, and waits with a red frame if it cannot. "
            "A negative rate in the list means that you use that {item} faster than you make it."},
        {"accelerators/0", "Faster, more, cheaper", "Accelerators raise the speed and the amount per craft, and lower the cost."}}},

    {.title = "Accelerators", .picture = "energyaccelerator/0",
     .diagram = {{"glyphs/lock", "Unlock"}, {"{bolt}", "Spend"}, {"energyaccelerator/0", "Its pool grows"}, {"accelerators/0", "Multiplier"}},
     .sections = {
        {"energyaccelerator/0", "Normal", "Unlock one, then spend Energy on it. Its multiplier follows from all you have put in, and grows ever "
            "more slowly: to matter, a press should add much more than it already holds."},
        {"{bolt}", "The spending rate", "The slider sets the share of your Energy that one press spends. Hold the button to keep spending."},
        {"accelerators/7", "Boosters", "A booster multiplies the normal accelerator of the same name. They open at 500 Golden Flasks, "
            "and in Tubes at 1e35 Blue Energy."},
        {"{sheet}/0", "{item} accelerators", "These are fed with {items} and speed up their crafting. They open at 1e13 Red Flasks, or 1e30 Red Tubes. "
            "A prestige empties normal accelerators and boosters, but not these."},
        {"{sheet}/12", "Generators", "Bought with Fire, a generator feeds its accelerator 1% of your production for free. A Fire upgrade raises that share."}}},

    {.title = "Prestige", .picture = "{sheet}/9",
     .diagram = {{"{bolt}", "Earn Energy"}, {"glyphs/repeat", "Start over"}, {"{sheet}/9", "Golden {items}"}, {"accelerators/0", "A faster run"}},
     .sections = {
        {"{sheet}/9", "Trade a run for gold", "A prestige pays Golden {items} {golden} for all the Energy earned in this run, spent or not. "
            "It takes a gain of at least 25{golden} and a run of 60 seconds."},
        {"{bolt}", "How much?", "Before boosts, 25 take about 1.8e16 Energy in Flasks and 2.6e10 in Tubes. "
            "From there, ten times the Energy adds about 8 in Flasks and 10 in Tubes."},
        {"accelerators/8", "What gold does", "Golden {items} speed up all crafting. In Flasks, each one also adds 7.5% to your Energy."},
        {"glyphs/repeat", "What starts over", "Energy, {items}, research, crafters, normal accelerators and boosters. In Tubes also your army and running brews."},
        {"glyphs/check", "What you keep", "Golden {items}, mastery, Fire, Ice and {item} accelerators. In Tubes also highest stages, skills and potions."}}},

    {.title = "Fire", .picture = "{sheet}/12",
     .diagram = {{"{sheet}/17", "Research"}, {"{sheet}/16", "Fuel"}, {"flame/0", "Burn"}, {"{sheet}/12", "Fire"}},
     .sections = {
        {"{sheet}/16", "Research makes Fuel", "A finished research pays 1{fuel} for Red, 2 for Orange, 4 for Yellow, and so on. "
            "Each prestige lets you earn it all again."},
        {"flame/0", "Fuel makes Fire", "Every 90 seconds in Flasks, or 120 in Tubes, a burn pays 1{fire} for each Fuel you hold. Burning uses no Fuel up."},
        {"glyphs/clock", "Stoking the flame", "Spend Fuel to burn 1.1x as fast, up to 50 times, but mind that less Fuel means smaller burns. "
            "Spend Fire to double what research pays."},
        {"{sheet}/12", "Fire upgrades", "Fire buys automation, crafting tools, accelerator generators and boosts to gold and Energy. They all outlast a prestige."}}},

    {.title = "Mastery", .picture = "{sheet}/10",
     .diagram = {{"{sheet}/0", "Assign"}, {"accelerators/0", "Craft"}, {"accelerators/5", "Gain XP"}, {"{sheet}/10", "A new tier"}},
     .sections = {
        {"{sheet}/0", "Practice makes perfect", "Put a {item} in a mastery slot, and each craft of it earns XP. It is the number of crafts that counts, "
            "so fast crafters learn fastest. You start with one slot."},
        {"accelerators/5", "Tiers", "The first tier takes 100 XP, and each later one 1.5 times as much. A prestige takes none of it away."},
        {"accelerators/1", "What a tier does", "Each tier makes the research of that {item} 1.1x as fast. The tiers of Red multiply your Energy as well."},
        {"{sheet}/10", "Mystical {items}", "Every tier also gives one Mystical {item} {mystical}, and each of those makes all research 1.05x as fast."}}},

    {.title = "Ice", .picture = "{sheet}/14",
     .diagram = {{"coldflame/0", "Freeze"}, {"{sheet}/9", "Earn gold"}, {"{sheet}/14", "Leave for Ice"}, {"{sheet}/18", "Ice makers"}},
     .sections = {
        {"coldflame/0", "Freeze Mode", "A challenge run from scratch, which you can enter whenever you could prestige. Your gold, Fire, accelerators "
            "and most other progress are put on ice, and come back when you leave."},
        {"{sheet}/14", "Earning Ice", "Leaving pays Ice {ice}: the run's Golden {items} to the power of 0.75, for every 10 minutes it lasted. "
            "Beyond 1e11{golden} the pay grows far more slowly."},
        {"{bolt}", "Total Ice", "All the Ice you ever earned, cubed, multiplies your Energy outside Freeze Mode. Inside, where nothing burns, it makes your Fire."},
        {"{sheet}/18", "Ice makers", "Unlock them with Energy and upgrade them with Ice, for 5x a level. The Red one multiplies your Energy; each other one fills the maker below it."},
        {"{sheet}/12", "Ice upgrades", "You'll find them in the Fire screen's list. Each is bought once, and can then be switched on and off."}}},

    {.title = "Dark", .picture = "{sheet}/29",
     .diagram = {{"{sheet}/29", "Tier II"}, {"{sheet}/29", "Tier I"}, {"darkenergy/0", "Dark Energy"}, {"{bolt}", "More Energy"}},
     .sections = {
        {"icons/map", "Beyond 1e10000 Energy", "Flasks and Tubes each have a dark side, found on The Map. Nothing resets it, and both keep running wherever you are."},
        {"{sheet}/29", "Ten dark tiers", "Each is bought once with Energy and then crafts its own dark items: tier I every 10 seconds, each later tier ten times as slowly. "
            "Every item makes one of the tier below per second."},
        {"darkenergy/0", "Dark Energy", "Tier I makes Dark Energy. Any at all multiplies that layer's Energy by 1e10, and more multiplies it further. "
            "That of the Flasks boosts the Tubes too, once they have some of their own."},
        {"iceage/emblem", "The Ice Age", "A Freeze Mode run in which your Energy production is raised to a power near 0. The power creeps towards 1 over about "
            "three days, and your time adds up from one Ice Age to the next."},
        {"darkmatter/0", "Dark Matter", "You gain it only during an Ice Age. It speeds up the crafting of every dark tier."}}},

    {.title = "Assembly (Flasks Only)", .picture = "icons/assembly",
     .diagram = {{"flasksheet/10", "Mystical Flasks"}, {"assemblysheet/0", "Juice"}, {"assemblysheet/9", "Samples"}, {"icons/warehouse", "Boosts"}},
     .sections = {
        {"assemblysheet/0", "Juice", "Raise a producer's cap with Energy, then allocate Mystical Flasks. With one it makes a juice every 4 seconds; each further flask makes it 1.5x as fast."},
        {"flasksheet/10", "A trade-off", "Allocated flasks no longer speed up research. A producer can refund them once an hour."},
        {"assemblysheet/9", "Samples", "They open at 100 Red Juice. A processor turns 10 juice into a sample, and works faster the more juice you hold. "
            "Press it by hand, or automate it with Energy."},
        {"glyphs/power", "The processing charge", "Samples made by hand fill the charge. Spend it, and for 10 minutes every processor runs by itself at double speed."},
        {"icons/warehouse", "The warehouse", "The samples of a colour raise that flask's crafting speed and count. All samples together multiply Fuel and Fire."}}},

    {.title = "Adventure (Tubes Only)", .picture = "icons/adventure",
     .diagram = {{"tubesheet/0", "Deploy"}, {"icons/arena", "Get kills"}, {"bosses/0", "Beat bosses"}, {"zones/1", "New zones"}},
     .sections = {
        {"tubesheet/0", "Your army", "Deployed tubes serve until you prestige. Red gives 1 Attack and 5 HP, Orange 1,000 Protection, and Yellow multiplies all three. "
            "Green raises Energy, Blue the drop chance, Purple and Pink shards, White the kill count, Black the critical chance."},
        {"arena/attack", "A fight", "You strike every 4 seconds, and the enemy strikes back if it survives. A hit does its Attack less the other side's Protection."},
        {"arena/regeneration", "Defeat", "A beaten army loses no tubes. It retreats to stage 0, where it heals 5 times as fast. "
            "Auto Advance sends it straight back, so turn that off if you keep losing."},
        {"bosses/0", "Stages and bosses", "Enough kills on your highest stage open the next. Every 10th stage has a boss, who strikes first, has 10x the HP and doubles the drop chance."},
        {"zones/1", "Zones", "There are 7, of 500 stages each. Beat stage 15 to open the second; each later zone asks for 5 stages more of the one before."},
        {"icons/autodeploy", "Auto Deploy", "Bought with Energy for each kind of tube, it sends a share of them to the army at regular intervals."}}},

    {.title = "Skilling (Tubes Only)", .picture = "icons/skilling",
     .diagram = {{"arena/kills", "Kills"}, {"skillshard/0", "Shards"}, {"icons/skilling", "XP"}, {"skills/0", "Levels"}},
     .sections = {
        {"skillshard/0", "Skill Shards", "Beaten enemies may drop them. A drop grows 1.5x with each stage up to 19, 100x with each zone, and is doubled by a boss."},
        {"skills/0", "Unlocking", "Each zone opens a tab of 10 skills. A skill is unlocked once, with shards."},
        {"icons/skilling", "Training", "Each shard assigned to a skill earns it 1 XP per second, for good. The slider sets how many of your shards a press assigns; "
            "you can also spread them over a tab or over all skills."},
        {"skills/1", "Levels", "Each level strengthens the skill's boost and takes more XP than the last: 1.25x as much in the first tab, 5x in the last. A prestige leaves your skills alone."}}},

    {.title = "Potions (Tubes Only)", .picture = "icons/potions",
     .diagram = {{"tubesheet/0", "Pay tubes"}, {"boilingcauldrons/0", "Brew"}, {"potionsheet/0", "Potion"}, {"arena/attack", "Boost"}},
     .sections = {
        {"boilingcauldrons/0", "Brewing", "Pay the tubes and wait: an Attack Potion takes 200 Red Tubes and 10 seconds. Each potion has two cauldrons, and cancelling gives the tubes back."},
        {"potionsheet/1", "Twelve recipes", "Researching new tubes opens new potions. Every second one is mixed from two kinds of tube."},
        {"potionsheet/0", "No need to drink", "Potions work while you hold them, and their effects add up: 100 Attack Potions at 1% each double your Attack. You keep them through a prestige."},
        {"glyphs/repeat", "Auto brew", "Pay 5 of its potions to automate the first cauldron, and 100 for the second. Mind that your crafters and your army need tubes too."}}},

    {.title = "Simulations (Tubes Only)", .picture = "icons/simulations",
     .diagram = {{"simulators/0", "Simulate"}, {"shardsheet/1", "Fragments"}, {"shardsheet/8", "Purify"}, {"shardsheet/0", "Shards"}, {"icons/upgrades", "Upgrades"}},
     .sections = {
        {"simulators/0", "Simulators", "Each zone has one, and its tier is your highest stage there. From tier 50 it fetches fragments as often as your army can strike: 1 at tier 50, and 1 more with each tier."},
        {"shardsheet/1", "Fragments", "Spend them on their own simulator, for 1.25x the fragments a level, or let them be purified."},
        {"shardsheet/8", "Purification", "While it is on, a purifier uses up all of its zone's fragments every 10 seconds. A purified one takes 1,000 in the first zone, 2,000 in the second, and so on."},
        {"shardsheet/0", "Singularity Shards", "Converting multiplies the purified fragments of all zones, each plus one. So a few from many zones beat many from one."},
        {"icons/upgrades", "Upgrades", "The shards buy 17 upgrades for your army, skills, potions, mastery, gold and the simulations themselves."}}},
});
// clang-format on

static_assert(Pages.Length == GuideTopicCount);

} // namespace

// The topic is the index into the table, so the pages have to stand in the order of the GuideTopic
// values. The static_assert compares only the number of pages with the number of topics: two
// swapped pages would still compile, and each would open under the other's button. A new topic
// therefore needs its page inserted at the matching position, and GuideTopicCount has to grow with
// it.
const GuidePage& PageOf(GuideTopic topic)
{
    // The reference stays good while the program runs, because the table is a constant at
    // namespace scope; GuideScreen relies on this when it walks a page's notes to build its rows.
    // The notes sit in vectors, which are filled during start-up rather than at compile time. The
    // initializer of a static object in another source file must therefore not call this, as it
    // might run before the table exists.
    return Pages[topic];
}

// The text is a fmt format string, so braces have a meaning in it and a literal brace has to be
// doubled. For a layer whose singular name is "Flask", "A new {item}" becomes "A new Flask", and
// "{sheet}/17" becomes that layer's sheet folder followed by "/17". A percent sign is ordinary
// text, so "0.1%" passes through unchanged. A misspelt field still compiles and throws
// fmt::format_error when its page or button is filled, so open a changed page once to check it.
// The text must not be null.
std::string InLayer(ContentLayer layer, const char* text)
{
    using fmt::arg;
    // Binds the layer, so that the five item tags below differ only in their picture and always
    // belong to the layer whose names are being filled in. The parameter is a plain int, which the
    // ItemPicture values convert to without a cast.
    const auto tag = [layer](int picture) { return Strings::Item(layer, picture); };
    // The text arrives as a variable, so fmt::runtime is needed to have it parsed at run time
    // instead of checked during compilation. All ten values are worked out on each call, and fmt
    // ignores those the text does not name, which lets one function serve every picture, heading
    // and text. Since fmt::arg keeps a reference to its value, the temporaries have to live until
    // format returns; they do so inside this one expression, but an argument stored in a variable
    // beforehand would dangle. Inserted values are not parsed again, so a value cannot itself
    // contain a field.
    return fmt::format(fmt::runtime(text), arg("item", Strings::LayerNameSingular(layer)),
                       arg("items", Strings::LayerName(layer)), arg("sheet", LayerLooks[layer].itemSheet),
                       arg("bolt", LayerLooks[layer].energyIcon), arg("energy", Strings::Energy(layer)),
                       arg("golden", tag(ItemPicture::Golden)), arg("mystical", tag(ItemPicture::Mystical)),
                       arg("fire", tag(ItemPicture::Fire)), arg("fuel", tag(ItemPicture::Fuel)),
                       arg("ice", tag(ItemPicture::Ice)));
}

} // namespace zendrik
