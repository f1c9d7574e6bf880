/*
 * Runs the crafting slots once a frame. Held buttons and the autobuyer go first, so that the
 * number of slots is settled before the loop; then one step is worked out for each researched item
 * and shared by its slots. Each slot either counts down to a whole craft or, when crafts are very
 * short, makes a fraction or a multiple of one per frame. Both ways end in Make, which moves stock
 * at once, so earlier slots have first claim on an input they share with later ones.
 */
#include "production/Crafting.h"

#include "core/Earnings.h"
#include "core/Maths.h"
#include "production/Mastery.h"

namespace zendrik {
namespace {

/// Anything faster is crafted as a steady flow.
constexpr LargeNumber ShortestTimedCraft = 0.1;

} // namespace

/// Some crafts of one item, or a part of one.
struct Crafting::Batch {
    LargeNumber cost;
    LargeNumber count;
    LargeNumber masteryXP;

    Batch Times(LargeNumber crafts) const { return {cost * crafts, count * crafts, masteryXP * crafts}; }
};

/// What all slots on one item have in common in a frame.
struct Crafting::TierStep {
    LargeNumber frameSeconds;
    LargeNumber craftSeconds;
    Batch oneCraft;
    Batch oneFrame;
};

void Crafting::Update()
{
    RepeatHolds();
    if (data().AutobuyCraftingSlotsToggled && AutobuyUnlocked())
        BuyCraftingSlots();

    const Array<TierStep, TierCount> steps = TierSteps();
    for (int slot = 0; slot < data().CraftingSlots; ++slot) {
        // A slot without an item is written back as Red, so the tier can be used as an index from
        // here on.
        const int tier = data().CraftingSlotID[slot] = SlotItem(slot);
        crafting[slot] = true;
        // The steps of items not yet researched are all zero, and a craft time of 0 would pass for
        // a very fast craft.
        if (!IsResearched(tier))
            continue;
        const TierStep& step = steps[tier];
        if (step.craftSeconds >= ShortestTimedCraft)
            CraftTimed(slot, tier, step);
        else
            CraftContinuously(tier, step);
    }
}

Array<Crafting::TierStep, TierCount> Crafting::TierSteps() const
{
    const int researched = data().CurrentResearch;
    const CraftingRecipes recipes = Recipes(researched);
    const LargeNumber frameSeconds = game.GameDeltaTime;
    const LargeNumber masteryXP = game.mastery.XPGain();

    Array<TierStep, TierCount> steps{};
    for (int tier = 0; tier < researched; ++tier) {
        const CraftingRecipe& recipe = recipes[tier];
        const Batch oneCraft{recipe.cost, recipe.count, data().Mastering[tier] ? masteryXP : 0};
        // A frame holds frameSeconds / seconds crafts: with a 0.02 s frame and a 0.001 s craft
        // that is 20 crafts, with a 0.05 s craft it is 0.4.
        steps[tier] = {frameSeconds, recipe.seconds, oneCraft, oneCraft.Times(frameSeconds / recipe.seconds)};
    }
    return steps;
}

// At a cost of 10, Red needs 10 Energy, but any other item needs 11 of the item below.
bool Crafting::CanPay(int tier, LargeNumber cost) const
{
    // One item stays, so the tier below never stops producing.
    return (tier == ItemTier::Red ? Input(tier) : Input(tier) - 1) >= cost;
}

void Crafting::CraftTimed(int slot, int tier, const TierStep& step)
{
    LargeNumber& elapsed = data().CraftingTime[slot];
    // The time before this frame is kept because `elapsed` is overwritten below, and the
    // carry-over is worked out from it.
    const LargeNumber started = elapsed;
    elapsed += step.frameSeconds;
    if (elapsed < step.craftSeconds)
        return;
    // A finished craft that cannot be paid waits at full time and is made in the first frame that
    // can pay. Waiting does not pile up further crafts, and one call makes at most one craft,
    // however long the frame.
    elapsed = step.craftSeconds;
    if (!CanPay(tier, step.oneCraft.cost))
        return;
    elapsed = Methods::TimePastCycle(started, step.frameSeconds, step.craftSeconds);
    Make(tier, step.oneCraft);
}

void Crafting::CraftContinuously(int tier, const TierStep& step)
{
    // This is a reference to the stock itself, so it shows what Make has taken by the time it is
    // clamped below.
    LargeNumber& input = Input(tier);
    // Take a cost of 10 and 20 crafts a frame, so a frame costs 200. With 50 in stock the second
    // branch runs and a 0.02 s frame makes 0.02 crafts for 0.2; with less than 10 nothing is made.
    if (input >= step.oneFrame.cost) {
        Make(tier, step.oneFrame);
    } else if (input >= step.oneCraft.cost) {
        // Starved: one craft a second. At a high game speed a frame lasts longer than that, and would overdraw.
        Make(tier, step.oneCraft.Times(step.frameSeconds));
        input = Max(input, 0);
    }
}

// Takes the cost without checking it, so callers must have compared it with the stock.
void Crafting::Make(int tier, const Batch& batch)
{
    Data& record = data();
    Input(tier) -= batch.cost;
    EarnItems(record, tier, batch.count);
    record.MasteryXP[tier] += batch.masteryXP;
}

LargeNumber Crafting::MasteryProduction(int tier) const
{
    return game.mastery.XPGain() / CraftingTime(tier);
}

// At a cost of 10, an amount of 57 buys 5 crafts and uses 50.
LargeNumber Crafting::TotalAffordCost(LargeNumber amount, int tier) const
{
    const LargeNumber cost = CraftingCost(tier);
    return Floor(amount / cost) * cost;
}

LargeNumber Crafting::TotalAffordCount(LargeNumber amount, int tier) const
{
    // With 57 at a cost of 10 and 2 items a craft this is (5 - 1) * 2 = 8. Below the price of one
    // craft the bracket is -1, which the Max turns into 0.
    return Max((Floor(amount / CraftingCost(tier)) - 1) * CraftingCount(tier), 0);
}

} // namespace zendrik
