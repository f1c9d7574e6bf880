/*
 * Brews tubes into potions, whose number raises a multiplier per kind. A cauldron works in one of
 * two ways. A batch pays up front, runs on a timer and yields when it finishes; an automated
 * cauldron whose batches would be too short pays and yields a fraction of a brew in every update.
 * Update chooses between the two for each cauldron in use. The state is kept in data(), and the
 * record of payments there ties starting, cancelling and switching between the two ways together.
 */
#include "adventure/Potions.h"

#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "core/Strings.h"
#include "premium/IAPManager.h"

#include <algorithm>
#include <numeric>

namespace zendrik {

using namespace ItemTier;

// The rows must keep the order of Potion, because its values index this table and the saved
// counts. Brew times are in game seconds before any speed boost.
constexpr Array<PotionKind, PotionCount> PotionKinds = Table<PotionKind>({
    {.name = "Attack", .brewTime = 10, .effect = 0.01, .recipe = {{Red, 200}}},
    {.name = "Crafting Speed", .brewTime = 50, .effect = 0.01, .recipe = {{Red, 2'000}, {Orange, 20}}},
    {.name = "Protection", .brewTime = 100, .effect = 0.5, .recipe = {{Orange, 1e5}}},
    {.name = "Crafting Count", .brewTime = 500, .effect = 0.05, .recipe = {{Orange, 1e6}, {Yellow, 1e4}}},
    {.name = "HP", .brewTime = 1'000, .effect = 0.01, .recipe = {{Yellow, 1e8}}},
    {.name = "Skill Speed", .brewTime = 5'000, .effect = 0.01, .recipe = {{Yellow, 1e9}, {Green, 1e7}}},
    {.name = "Regeneration", .brewTime = 1e4, .effect = 0.001, .recipe = {{Green, 1e11}}},
    {.name = "Blue Energy", .brewTime = 5e4, .effect = 1.5, .recipe = {{Green, 1e12}, {Blue, 1e10}}},
    {.name = "Kill Count", .brewTime = 1e5, .effect = 0.001, .recipe = {{Blue, 1e14}}},
    {.name = "Mastery XP", .brewTime = 5e5, .effect = 0.01, .recipe = {{Blue, 1e15}, {Purple, 1e13}}},
    {.name = "Singularity Shards", .brewTime = 5e6, .effect = 0.005, .recipe = {{Purple, 1e17}}},
    {.name = "Golden Tube Gain", .brewTime = 5e7, .effect = 0.1, .recipe = {{Purple, 1e18}, {Pink, 1e16}}},
});

namespace {

/// For the first and the second cauldron of a potion.
constexpr auto AutoBrewPrices = Table<int>({5, 100});

} // namespace

std::string PotionTag(Potion potion)
{
    return Strings::Sprite("PotionSheet", static_cast<int>(potion));
}

Recipe Recipe::operator*(LargeNumber factor) const
{
    Recipe scaled = *this;
    // The tiers stay in place, so a scaled recipe can be searched or paid just like the plain one.
    for (Ingredient& part : scaled.parts)
        part.tubes *= factor;
    return scaled;
}

void Potions::StartPotions()
{
    if (!data().AutoBrewToggled.front())
        SetAllAutos(true);
}

LargeNumber Potions::PotionEffect(Potion potion) const
{
    const LargeNumber bonus = PotionKinds[potion].effect * data().Potions[potion];
    // The skill scales only the bonus, not the 1 it is added to. Two Blue Energy potions give a
    // bonus of 3, and a skill effect of 2 makes the multiplier 1 + 6 = 7.
    return 1 + (potion == Potion::BlueEnergy ? bonus * game.skilling.SkillEffect(SkillId::ThisPotionsSucks) : bonus);
}

LargeNumber Potions::SumPotions() const
{
    return std::accumulate(data().Potions.begin(), data().Potions.end(), LargeNumber());
}

LargeNumber Potions::BrewSpeed() const
{
    using enum SkillId;
    return game.skilling.SkillEffects({Diversification, ChemistryTeacher, SupernaturalIngredients, WitchcraftRituals})
           * game.simulations.UpgradeEffect(SimulationUpgradeId::BrewSpeed)
           * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::SkillsAndPotions);
}

LargeNumber Potions::BrewResult() const
{
    using enum SkillId;
    return game.skilling.SkillEffects({TheAlchemist, ChemistryProfessor, DarkMatterPotions, PracticeOfMutation})
           * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::SkillsAndPotions);
}

LargeNumber Potions::CostScale() const
{
    // The same skill also multiplies BrewResult, so it raises the yield and the price of a brew
    // together.
    return game.skilling.SkillEffect(SkillId::TheAlchemist);
}

int Potions::HighestCauldron() const
{
    // The first tube opens its own potion; each later one also opens the mixture with the tube before it.
    const int potions = 2 * std::clamp(data().HighestResearch, 0, TierCount) - 1;
    // With three tiers researched, 2 * 3 - 1 = 5 potions are open. With none the formula gives -1,
    // which is raised to 0.
    return std::clamp(potions, 0, PotionCount) * CauldronsPerPotion;
}

bool Potions::IsAutomated(int cauldron) const
{
    return data().AutoBrewUnlocked[cauldron] && data().AutoBrewToggled[cauldron];
}

bool Potions::BrewsContinuously(int cauldron, LargeNumber brewTime) const
{
    return IsAutomated(cauldron) && brewTime < ShortestBatch;
}

Array<LargeNumber, CauldronCount>& Potions::Payments()
{
    auto& paid = data().BrewPaid;
    // The record is built once, on first use. Running batches are credited at today's scale;
    // cauldrons left at 0 have no paid batch.
    if (!paid) {
        paid.emplace();
        for (int cauldron = 0; cauldron < CauldronCount; ++cauldron) {
            if (data().Brewing[cauldron] && !BrewsContinuously(cauldron, BrewTime(CurrentPotion(cauldron))))
                (*paid)[cauldron] = CostScale();
        }
    }
    return *paid;
}

LargeNumber Potions::BasePotionsPerSecond(int cauldron) const
{
    // A brew time of 4 seconds gives 0.25 brews per second.
    return IsAutomated(cauldron) ? 1 / BrewTime(CurrentPotion(cauldron)) : 0;
}

Recipe Potions::PotionCostPerSecond(int cauldron) const
{
    return BrewCost(CurrentPotion(cauldron)) * BasePotionsPerSecond(cauldron);
}

LargeNumber Potions::TotalPotionCostPerSecond(int tier) const
{
    if (tier > Purple)
        return 0;
    const auto isOfTier = [tier](const Ingredient& part) { return part.tier == tier; };
    LargeNumber total;
    for (int cauldron = 0; cauldron < CauldronCount; ++cauldron) {
        // Skipping recipes without this tier also guarantees that the search below finds an
        // ingredient, so its result can be dereferenced.
        if (std::ranges::none_of(PotionKinds[CurrentPotion(cauldron)].recipe, isOfTier))
            continue;
        const Recipe cost = PotionCostPerSecond(cauldron);
        total += std::ranges::find_if(cost, isOfTier)->tubes;
    }
    return total;
}

bool Potions::CanPay(const Recipe& cost) const
{
    // Each ingredient is compared with the stock by itself, which is enough because no recipe
    // names the same tier twice.
    return std::ranges::all_of(cost, [this](const Ingredient& part) { return data().Items[part.tier] >= part.tubes; });
}

void Potions::Pay(const Recipe& cost)
{
    for (const Ingredient& part : cost)
        data().Items[part.tier] -= part.tubes;
}

bool Potions::CanBrew() const
{
    for (int cauldron = 0; cauldron < CauldronCount; ++cauldron) {
        // Automated cauldrons do not count, since AdvanceBatch starts them by itself.
        if (!data().Brewing[cauldron] && !IsAutomated(cauldron) && CanBrew(cauldron))
            return true;
    }
    return false;
}

void Potions::Brew(int cauldron)
{
    if (data().Brewing[cauldron] || !CanBrew(cauldron))
        return;
    // The scale is recorded with the payment, because it may change while the batch runs. A recipe
    // of 200 Red at scale 3 costs 600, and cancelling returns 600 even if the scale is 4 by then.
    const LargeNumber scale = CostScale();
    Pay(PotionKinds[CurrentPotion(cauldron)].recipe * scale);
    Payments()[cauldron] = scale;
    data().Brewing[cauldron] = true;
}

void Potions::FinishBrew(int cauldron)
{
    // The yield is the one that holds at the finish, so boosts gained during the batch count.
    data().Potions[CurrentPotion(cauldron)] += BrewResult();
    EndBrew(cauldron);
}

void Potions::CancelBrew(int cauldron)
{
    // The refund has to be worked out before EndBrew clears the payment. A cauldron with nothing
    // paid gets nothing back.
    const Recipe paid = PotionKinds[CurrentPotion(cauldron)].recipe * Payments()[cauldron];
    for (const Ingredient& part : paid)
        data().Items[part.tier] += part.tubes;
    EndBrew(cauldron);
    // Left on, the switch would let the next update start a new batch and take the tubes again.
    data().AutoBrewToggled[cauldron] = false;
}

void Potions::EndBrew(int cauldron)
{
    Payments()[cauldron] = 0;
    data().Brewing[cauldron] = false;
    data().BrewTimes[cauldron] = 0;
}

int Potions::AutoBrewPrice(int cauldron)
{
    // The remainder tells which of its potion's cauldrons this is: the first costs 5 potions and
    // the second 100.
    return AutoBrewPrices[cauldron % CauldronsPerPotion];
}

bool Potions::CanUnlockAutoBrew(int cauldron) const
{
    return !data().AutoBrewUnlocked[cauldron] && data().Potions[CurrentPotion(cauldron)] >= AutoBrewPrice(cauldron);
}

void Potions::UnlockAutoBrew(int cauldron)
{
    if (data().AutoBrewUnlocked[cauldron]) {
        data().AutoBrewToggled[cauldron] = !data().AutoBrewToggled[cauldron];
    } else if (CanUnlockAutoBrew(cauldron)) {
        // The price comes out of the potions owned, so buying lowers that potion's multiplier. The
        // switch itself is not touched by the purchase.
        data().Potions[CurrentPotion(cauldron)] -= AutoBrewPrice(cauldron);
        data().AutoBrewUnlocked[cauldron] = true;
    }
}

void Potions::ToggleAllAutos()
{
    SetAllAutos(!data().AutoBrewToggled.front());
}

void Potions::SetAllAutos(bool on)
{
    for (int cauldron = 0; cauldron < CauldronCount; ++cauldron) {
        // Locked cauldrons keep their switch as it is.
        if (data().AutoBrewUnlocked[cauldron])
            data().AutoBrewToggled[cauldron] = on;
    }
}

void Potions::Update()
{
    if (layer() != ContentLayer::Tubes)
        return;
    // Negative counts are raised to 0 before they can turn a multiplier's bonus into a penalty.
    for (LargeNumber& owned : data().Potions)
        owned = Max(owned, 0);
    // Before any cauldron turns to brewing by the second, so that an old save's batches keep what they paid.
    Payments();

    // Speed and yield are worked out once per update, so all cauldrons in this pass use the same
    // values.
    const LargeNumber speed = BrewSpeed();
    const LargeNumber potionsPerBrew = BrewResult();
    const LargeNumber step = game.GameDeltaTime;
    for (int cauldron = 0, inUse = HighestCauldron(); cauldron < inUse; ++cauldron) {
        const LargeNumber brewTime = PotionKinds[CurrentPotion(cauldron)].brewTime / speed;
        if (BrewsContinuously(cauldron, brewTime))
            BrewContinuously(cauldron, step / brewTime, potionsPerBrew);
        else
            AdvanceBatch(cauldron, brewTime);
    }
}

void Potions::AdvanceBatch(int cauldron, LargeNumber brewTime)
{
    // Brewing by the second paid for no batch, so once it stops there is none to finish.
    if (data().Brewing[cauldron] && Payments()[cauldron] == 0)
        EndBrew(cauldron);
    if (data().Brewing[cauldron])
        data().BrewTimes[cauldron] += game.GameDeltaTime;
    // An idle cauldron's timer stands at 0, so it does not get here. Finishing sets the timer back
    // to 0 and drops any surplus, which limits a cauldron to one batch per update.
    if (data().BrewTimes[cauldron] >= brewTime)
        FinishBrew(cauldron);
    // Coming after the finish, this starts the next batch in the same update. Brew does nothing if
    // a batch is still running or the tubes are short.
    if (IsAutomated(cauldron))
        Brew(cauldron);
}

void Potions::BrewContinuously(int cauldron, LargeNumber brews, LargeNumber potionsPerBrew)
{
    // The flag is set before the payment test, so a cauldron short of tubes still counts as
    // brewing. No payment is recorded, which is how AdvanceBatch later recognises that there is no
    // batch to finish.
    data().Brewing[cauldron] = true;
    const Potion potion = CurrentPotion(cauldron);
    // With a brew time of 0.05 and a step of 0.02 seconds, brews is 0.4: the cauldron pays 0.4 of
    // the cost and adds 0.4 of the yield. If the stock cannot cover the whole step, nothing is
    // paid or made.
    const Recipe cost = BrewCost(potion) * brews;
    if (!CanPay(cost))
        return;
    Pay(cost);
    data().Potions[potion] += potionsPerBrew * brews;
}

} // namespace zendrik
