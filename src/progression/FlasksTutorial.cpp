/*
 * Lays out the basic tutorial as a constexpr table of 52 steps, from the first research through
 * crafting, accelerators and the Orange Flask to the entries of the side bar. The small functions
 * before the table are named in its rows; they read the game and the save when called and change
 * neither. A row's position is its step number, which the save keeps and FlasksStep partly names,
 * so rows cannot be added or moved without adjusting those names. The script at the end joins the
 * table with its title and the test for players who have outgrown it.
 */
#include "core/Data.h"
#include "core/Game.h"
#include "production/AcceleratorCatalogue.h"
#include "production/Crafting.h"
#include "progression/TutorialScript.h"
#include "progression/TutorialSteps.h"

namespace zendrik {
namespace {

using enum TutorialTask;

// Rows of the table point at these places, which a constexpr table can do because they have static
// storage. FirstResearch serves step 4 and SecondResearch step 29. Both lead to the same entry,
// but they stay two objects: each has its own words, and the asserts after the table tell them
// apart by address.
constexpr TutorialPlace FirstResearch{NavEntry::Research, "Hey you, go to Research real quick. Like rn."};
constexpr TutorialPlace SecondResearch{NavEntry::Research, "Hey scientist! Go to Research!!"};
// Shared by steps 11 to 17 and 36 to 43, so a change of wording shows in all of them.
constexpr TutorialPlace Crafters{NavEntry::Crafting, "Ugh, Go to Crafting!!"};
// Shared by steps 19 to 22. Steps 23 and 24 still speak of the accelerators but leave `needs`
// unset.
constexpr TutorialPlace Accelerators{NavEntry::Accelerators, "Buddy... GO, TO, ACCELERATORS... :)"};

// A picture is written as the sheet's name, a slash and the index within the sheet. In the flask
// sheet, 0 is Red and 1 is Orange.
constexpr auto Red = "flasksheet/0";
constexpr auto Orange = "flasksheet/1";
constexpr auto Energy = "energy/0";
constexpr auto Accelerator = "energyaccelerator/0";

/// The crafters at work, the one selected and its panel, what they make and the next one to buy.
constexpr TutorialStep::Controls CraftingAtWork{"CraftersInUse", "SelectedPlatform", "SelectedCrafter", "HeldItems",
                                                "BuyCraftingSlotButton"};
/// A research to start, or under way: what it asks for, how far it is, and what comes after it.
constexpr TutorialStep::Controls ResearchToStart{"CurrentDescriptionText", "CurrentBoostText", "ResearchRequirement",
                                                 "ResearchFill",           "CurrentTimeText",  "NextPanel"};

// The count is a template argument because a row holds just the function's name, and the call
// passes nothing but the game and the data. The unnamed parameter is there to match the signature
// that the tests share.
template <int Count>
bool HasResearched(const Game&, const Data& data)
{
    // At least, not exactly, so a player who has gone further still passes. Steps 4 and 5 both ask
    // for 1, and steps 29 and 30 both ask for 2: a research that is already finished satisfies the
    // start and the wait alike.
    return data.CurrentResearch >= Count;
}

// Steps 10, 25, 28 and 35 are done by the screen being shown, whichever way the player got there.
template <NavEntry Screen>
bool Shows(const Game& game, const Data&)
{
    return IsScreenShown(game, Screen);
}

template <int Goal>
TutorialProgress EnergyHeld(const Game&, const Data& data)
{
    // Measures the Energy held now, not the total earned, so spending sets it back: a player with
    // 900 of the 1,000 for step 17 who spends 500 is at 400. Step 13 uses the same function with a
    // goal of 100.
    return {data.Energy, Goal};
}

template <int Goal>
TutorialProgress SpentOnSpeed(const Game&, const Data& data)
{
    // Counts what this one accelerator holds, for step 23. Energy put into another accelerator
    // does not move it.
    return {data.Normal[AcceleratorId::CraftingSpeed].Energy, Goal};
}

bool HasSecondCrafter(const Game&, const Data& data)
{
    // The first crafter is free and already counts as a slot, so the first purchase makes 2. A
    // player who owns more passes step 15 as well.
    return data.CraftingSlots >= 2;
}

bool HasSpeedAccelerator(const Game&, const Data& data)
{
    // Looks at the unlocked flag and not at the Energy held, so step 20 is done before anything is
    // spent on the speed itself. That spending is left to SpentOnSpeed in step 23.
    return data.Normal[AcceleratorId::CraftingSpeed].Unlocked;
}

/// The player may have pressed OK before "Next", which leaves the crafter on Red Flasks.
const char* CostOfTheChosenFlask(const Game& game, const Data&)
{
    // Step 37 asks this function for its words instead of holding a fixed text, so they follow the
    // crafter selected at the time. Both answers are string literals, and the pointers stay valid
    // for the whole run.
    if (game.crafting.CurrentCraftingSlotID() == ItemTier::Orange)
        return "Orange Flasks are not made of Energy. Each one costs 10 Red Flasks, as you can see here.";
    // Whatever is not Orange is spoken of as Red, as the tutorial has led to just these two flasks
    // by step 37. The prices are written into both texts, so a change to either recipe has to be
    // made here too.
    return "This crafter still makes Red Flasks, for 10<sprite=\"Energy\" index=0> each, as you can see here. "
           "Orange Flasks are not made of Energy: each one costs 10 Red Flasks.";
}

// Spots a player whose lab is far ahead of the step that the save still stands at.
bool IsOutgrown(const Data& data)
{
    // Both halves are needed. With 1,000 Orange Flasks and a step no later than CraftOrange the
    // answer is true; with 999 it is false. Past CraftOrange it is false however many are held, so
    // a rich player still gets the closing tour of the screen and the side bar.
    return data.Items[ItemTier::Orange] >= 1'000 && data.tutorial <= FlasksStep::CraftOrange;
}

// clang-format off
constexpr auto Steps = Table<TutorialStep>({
    // 0
    {.text = "Welcome to Zendrik!\n\nThis is the tutorial window, you can move it around and resize it. Give it a try!",
     .picture = "app/icon"},
    {.text = "You run a lab of glowing flasks. Flasks make Energy, Energy makes more flasks, and the numbers never stop growing.",
     .picture = Energy},
    {.text = "I'll show you around, one step at a time. Know your way already? \"Skip Tutorial\" is in the side bar.",
     .picture = "icons/guide"},
    {.text = "You start with 50<sprite=\"Energy\" index=0>. That is just what it takes to research your first flask.",
     .picture = Energy},
    {.task = Act, .text = "To start researching, click the big purple button that says \"Start Research!\", you can't miss it!",
     .picture = Red, .needs = &FirstResearch, .slide = {"StartButton"}, .keepClear = ResearchToStart,
     .isDone = HasResearched<1>},
    // 5
    {.task = Reach, .text = "Research the first Flask",
     .picture = Red, .keepClear = ResearchUnderWay, .progress = ResearchProgress, .isDone = HasResearched<1>},
    {.text = "Eureka! You unlocked the Red Flask, and the first one is on the house.",
     .picture = Red},
    {.text = "Once a flask is researched, your crafters can make it, again and again, all by themselves.",
     .picture = Red},
    {.text = "Every Red Flask you hold makes 1<sprite=\"Energy\" index=0> per second. Watch your Energy climb at the top of the side bar.",
     .picture = Energy},
    {.text = "A handful of flasks won't light up a lab, though. We need more. Lots more.",
     .picture = Red},
    // 10
    {.task = Act, .text = "Go to \"Crafting\", found on the navigation panel.",
     .picture = Red, .entry = NavEntry::Crafting, .isDone = Shows<NavEntry::Crafting>},
    {.text = "These are your crafters. Each one crafts flasks without a break, and your first one is free.",
     .picture = Red, .needs = &Crafters, .keepClear = CraftingAtWork},
    {.text = "Crafting has a price, shown in the panel under the crafters. A Red Flask takes 10<sprite=\"Energy\" index=0> and 3 seconds.",
     .picture = Energy, .needs = &Crafters, .keepClear = CraftingAtWork},
    {.task = Reach, .text = "Reach 100<sprite=\"Energy\" index=0>.",
     .picture = Energy, .needs = &Crafters, .keepClear = CraftingAtWork, .progress = EnergyHeld<100>},
    {.text = "Nice! But one lonely crafter is not enough for a scientist like you.",
     .picture = Red, .needs = &Crafters},
    // 15
    {.task = Act, .text = "Buy a second Crafter",
     .picture = Red, .needs = &Crafters, .slide = {"BuyCraftingSlotButton"}, .keepClear = {"SelectedPlatform", "PlatformImage"},
     .isDone = HasSecondCrafter},
    {.text = "Two crafters, twice the flasks! Each new crafter costs a lot more than the last, so buy one whenever you can.",
     .picture = Red, .needs = &Crafters, .keepClear = CraftingAtWork},
    {.task = Reach, .text = "Expansion doesn't stop here, that would make this game boring. Reach 1,000<sprite=\"Energy\" index=0>!",
     .picture = Energy, .needs = &Crafters, .keepClear = CraftingAtWork, .progress = EnergyHeld<1'000>},
    {.task = Act, .text = "Crafting is a bit slow, isn't it? Accelerators will see to that.\n\n(Head to Accelerators > Normal)",
     .picture = Accelerator, .entry = NavEntry::NormalAccelerators},
    {.text = "Accelerators turn the Energy you spend on them into multipliers. Each has to be unlocked first.",
     .picture = Accelerator, .needs = &Accelerators},
    // 20
    {.task = Act, .text = "Unlock the Flask Crafting Speed Accelerator (the very first one).\n\nIt costs 1,000<sprite=\"Energy\" index=0>.",
     .picture = Accelerator, .needs = &Accelerators, .slide = {"Frame"}, .keepClear = {"HintText", "AcceleratorDetails"},
     .isDone = HasSpeedAccelerator},
    {.text = "Unlocked! Now you can pour Energy into it. The more it holds, the faster every crafter works.",
     .picture = Accelerator, .needs = &Accelerators, .keepClear = {"Frame"}},
    {.text = "This slider sets how much of your Energy goes into an accelerator with each press.",
     .picture = Accelerator, .needs = &Accelerators, .slide = {"RateSlider"}, .keepClear = {"Frame", "AcceleratorDetails"}},
    {.task = Reach, .text = "Spend at least 1,000 Energy on the Flask Crafting Speed Accelerator\n\n"
                            "(Super Pro Tip: You can hold down on the button to spend energy continuously!)",
     .picture = Accelerator, .keepClear = {"Frame", "RateSlider", "AcceleratorDetails"}, .progress = SpentOnSpeed<1'000>},
    {.text = "Feel the speed! Come back and spend more whenever you have Energy to spare.",
     .picture = Accelerator},
    // 25
    {.task = Act, .text = "Alright friend, head back to Crafting please.",
     .picture = Red, .entry = NavEntry::Crafting, .isDone = Shows<NavEntry::Crafting>},
    {.task = Reach, .text = "Let's keep testing these crafters, ey?\nCraft a total of 150 Red Flasks",
     .picture = Red, .keepClear = CraftingAtWork, .progress = ItemsHeld<ItemTier::Red, 150>},
    {.text = "That's a lot of red. Did you know that there is more than one kind of flask? There are nine!",
     .picture = "flasksheet/27"},
    {.task = Act, .text = "Return to your high-tech lab.\n\n(Go to Research)",
     .picture = Orange, .entry = NavEntry::Research, .isDone = Shows<NavEntry::Research>},
    {.task = Act, .text = "Start the next Research",
     .picture = Orange, .needs = &SecondResearch, .slide = {"StartButton"}, .keepClear = ResearchToStart,
     .isDone = HasResearched<2>},
    // 30
    {.task = Reach, .text = "Now, let's wait for this Research to finish...",
     .picture = Orange, .keepClear = ResearchUnderWay, .progress = ResearchProgress, .isDone = HasResearched<2>},
    {.text = "Behold, the Orange Flask!",
     .picture = Orange},
    {.text = "Your crafters can craft this one too. You decide which crafter makes what.",
     .picture = Orange},
    {.text = "Only Red Flasks make Energy. Every other flask boosts the flask below it instead.",
     .picture = Red},
    {.text = "Each Orange Flask makes all your Red Flasks 10% stronger. Yellow does that for Orange, and so on up the chain.",
     .picture = Orange},
    // 35
    {.task = Act, .text = "Alright now, head to Crafting please!",
     .picture = Orange, .entry = NavEntry::Crafting, .isDone = Shows<NavEntry::Crafting>},
    {.text = "These buttons choose what the selected crafter makes. Press \"Next\" to put it on Orange Flasks, then OK.",
     .picture = Orange, .needs = &Crafters, .slide = {"ItemChooser"}, .keepClear = {"CostBox", "HeldItems", "CraftersInUse"}},
    {.saying = CostOfTheChosenFlask,
     .picture = Orange, .needs = &Crafters, .slide = {"CostBox"}, .keepClear = {"CraftersInUse"}},
    {.text = "Keep a crafter on Red! If you use Red Flasks faster than you make them, their rate turns negative and your Energy suffers.",
     .picture = Red, .needs = &Crafters, .keepClear = CraftingAtWork},
    {.task = Reach, .text = "Craft a total of 5 Orange Flasks",
     .picture = Orange, .needs = &Crafters, .keepClear = CraftingAtWork, .progress = ItemsHeld<ItemTier::Orange, 5>},
    // 40
    {.text = "Well done! A last look at this screen: here is how many flasks the selected crafter makes with each finished craft.",
     .picture = Orange, .needs = &Crafters, .slide = {"CurrentlyCraftingAmountText"}},
    {.text = "These buttons step back and forth through the flasks you have researched. Press a crafter first to select it.",
     .picture = Orange, .needs = &Crafters, .slide = {"ItemChooser"}, .keepClear = {"CostBox", "HeldItems", "CraftersInUse"}},
    {.text = "This list shows how many of each flask you hold.",
     .picture = Red, .needs = &Crafters, .slide = {"HeldItems"}},
    {.text = "And this is the net rate: flasks made per second, less those used up. Try to keep it above zero.",
     .picture = Red, .needs = &Crafters, .slide = {"Production"}},
    {.text = "So now, keep researching new flasks, crafting more of them, and eventually reach {0} Energy to unlock Prestige!",
     .picture = "flasksheet/9", .slide = {"energyReadOut"}},
    // 45
    {.text = "Before I go: three more entries are about to show up in the side bar, under \"Extras\".",
     .picture = "icons/extras"},
    {.text = "\"Lab\" shows the whole chain of flasks, and what each of them does for your Energy.",
     .picture = Energy, .reveals = NavEntry::Lab},
    {.text = "\"AFK\" swaps everything for one quiet screen that spares your battery. Your lab keeps working.",
     .picture = "glyphs/moon", .reveals = NavEntry::AFK},
    {.text = "\"Unlockables\" lists the features still ahead of you, and what it takes to get them.",
     .picture = "icons/unlockables", .reveals = NavEntry::Unlockables},
    {.text = "Puzzled by something? \"Extras > Guide\" explains more, and gains a page with each feature you unlock.",
     .picture = "icons/guide", .reveals = NavEntry::Guide},
    // 50
    {.text = "Research times will grow huge. Don't panic: accelerators and later features shrink years to seconds.",
     .picture = "glyphs/clock"},
    {.text = "That's all from me. Have fun, scientist! For questions or company, find our chat server under \"Extras > Socials\".",
     .picture = "icons/socials", .reveals = NavEntry::Socials},
});
// clang-format on

static_assert(Steps.Length == FlasksStep::Finished);
// A row inserted or removed shifts the number of each row after it, while the names in FlasksStep
// stay put. These checks catch that through fields that mark a row: step 4 is the only one that
// points at FirstResearch, so this holds for no other number. The length check alone would miss
// two rows that changed places.
static_assert(Steps[FlasksStep::StartFirstResearch].needs == &FirstResearch);
// Step 18 is the only row that leads to this entry.
static_assert(Steps[FlasksStep::OpenAccelerators].entry == NavEntry::NormalAccelerators);
// Compared by address, so a copy of the place with the same words would fail. Only step 29 passes.
static_assert(Steps[FlasksStep::StartSecondResearch].needs == &SecondResearch);
// Steps 46, 47 and 48 in turn. The rows that reveal Guide and Socials, 49 and 51, are not checked
// here, so a change to them passes unnoticed.
static_assert(Steps[FlasksStep::Lab].reveals == NavEntry::Lab && Steps[FlasksStep::AFK].reveals == NavEntry::AFK
              && Steps[FlasksStep::Unlockables].reveals == NavEntry::Unlockables);

} // namespace

// Stands outside the unnamed namespace so that other files can use it. A constexpr variable is
// still local to its file unless it was declared extern before, so it relies on such a declaration
// in an included header. The table and its functions stay private and are reached through this
// script.
constexpr TutorialScript FlasksTutorial{.name = "Basic Tutorial", .steps = Steps, .isOutgrown = IsOutgrown};

} // namespace zendrik
