/*
 * Runs one research at a time, from Red upwards, on a timer that Update advances. The requirement
 * is compared with the run's earnings when a research starts, and the time needed is worked out
 * anew from the current boosts at each check. Completion pays fuel, records the tier, hands out
 * the item and clears the timer, so that the next tier can start.
 */
#include "production/Research.h"

#include "adventure/Skilling.h"
#include "core/Earnings.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "production/Crafting.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "progression/TutorialSteps.h"
#include "ui/Notifications.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

struct Topic {
    double cost;
    double seconds;
};

// Indexed by layer and then by tier, so both orders must match their enums. Costs are amounts that
// must have been earned, and seconds are the times before boosts.
constexpr auto Topics = Table<Array<Topic, TierCount>>({
    // Flasks
    Table<Topic>({
        {.cost = 50, .seconds = 10},
        {.cost = 100, .seconds = 30},
        {.cost = 100, .seconds = 300},
        {.cost = 2'000, .seconds = 1'200},
        {.cost = 5'000, .seconds = 20'000},
        {.cost = 5e5, .seconds = 1e8},
        {.cost = 1e7, .seconds = 1e11},
        {.cost = 1e11, .seconds = 1e18},
        {.cost = 1e10, .seconds = 1e24},
    }),
    // Tubes
    Table<Topic>({
        {.cost = 50, .seconds = 10},
        {.cost = 500, .seconds = 3'000},
        {.cost = 1'000, .seconds = 1e5},
        {.cost = 10'000, .seconds = 1e6},
        {.cost = 1e6, .seconds = 1e10},
        {.cost = 1e8, .seconds = 1e13},
        {.cost = 1e16, .seconds = 1e22},
        {.cost = 1e21, .seconds = 1e35},
        {.cost = 1e55, .seconds = 1e92},
    }),
    // Cylinders
    Table<Topic>({
        {.cost = 50, .seconds = 10},
        {.cost = 500, .seconds = 3'000},
        {.cost = 2'500, .seconds = 1e5},
        {.cost = 10'000, .seconds = 1e7},
        {.cost = 5e5, .seconds = 1e10},
        {.cost = 1e7, .seconds = 1e13},
        {.cost = 5e8, .seconds = 1e15},
        {.cost = 1e21, .seconds = 1e35},
        {.cost = 1e23, .seconds = 1e52},
    }),
});

} // namespace

LargeNumber Research::BaseResearchCost(int tier) const
{
    return Topics[layer()][tier].cost;
}

LargeNumber Research::BaseResearchTime(int tier) const
{
    return Topics[layer()][tier].seconds;
}

LargeNumber Research::ResearchTime(int tier) const
{
    // Keeps a finished player's CurrentItem, which equals TierCount, from reading past the table.
    if (tier >= TierCount)
        return 0;
    return BaseResearchTime(tier) / (CommonSpeed() * LayerSpeed(tier));
}

LargeNumber Research::CommonSpeed() const
{
    // The factors multiply: all three together give 10 * 2 * 10 = 200, which turns a base time of
    // 1,000 seconds into 5 before the layer's own speed.
    return (game.ice.IsOn(IceUpgradeId::ResearchSpeed) ? 10 : 1) * (data().CraftingResearchAdTimer > 0 ? 2 : 1)
           * (game.shop.PermanentBoostOn(PermanentBoost::Research) ? 10 : 1);
}

LargeNumber Research::LayerSpeed(int tier) const
{
    // Cylinders use only the common speed; mastery, diamond upgrades, accelerators and skills do
    // not count there.
    if (layer() == ContentLayer::Cylinders)
        return 1;
    LargeNumber speed = game.mastery.MasteryEffect(tier) * game.mastery.MysticalEffect();
    for (DiamondGroup group : {DiamondGroup::Crafting, DiamondGroup::Prestige, DiamondGroup::Fire})
        speed *= game.shop.DiamondUpgradeEffect(group);
    return speed * (layer() == ContentLayer::Flasks ? FlaskSpeed() : TubeSpeed());
}

LargeNumber Research::FlaskSpeed() const
{
    return game.accelerators.NormalEffectThis(AcceleratorId::ResearchSpeed)
           * game.shop.DiamondFlaskUpgradeEffect(FlaskDiamondUpgrade::Assembly);
}

LargeNumber Research::TubeSpeed() const
{
    LargeNumber speed = game.accelerators.NormalEffectIfUnlocked(AcceleratorId::ResearchSpeed)
                        * game.shop.DiamondTubeUpgradeEffect(TubeDiamondUpgrade::SkillsAndPotions);
    for (SkillId skill : {SkillId::BetterLabs, SkillId::BrainwickClone, SkillId::HighSchoolForEternity})
        speed *= game.skilling.SkillEffect(skill);
    return speed;
}

LargeNumber Research::Supply() const
{
    // Red needs Energy earned in this run, and each later tier needs the run's total of the item
    // before it. Tier 2 in Flasks, for example, needs 100 of tier 1. Totals are used, so items
    // already spent still count.
    return CurrentItem() == ItemTier::Red ? data().PrestigeEnergy : data().ItemsTotal[CurrentItem() - 1];
}

LargeNumber Research::Progress() const
{
    // ResearchTime is 0 once everything is researched, so this test also avoids a division by
    // zero.
    return IsFinished() ? 0 : data().ResearchTime / ResearchTime(CurrentItem());
}

int Research::AutoResearchLimit() const
{
    return game.fire.Level(FireUpgradeId::AutoResearch);
}

void Research::StartResearch()
{
    if (!CanStart())
        return;
    data().Researching = true;
    AdvanceTutorial();
}

void Research::AdvanceTutorial()
{
    int& step = data().tutorial;
    // The second step asks for a tier above Red, because a prestige sets research back to Red and
    // starting that again must not count as the second research.
    const bool awaited = step == FlasksStep::StartFirstResearch
                         || (step == FlasksStep::StartSecondResearch && CurrentItem() > ItemTier::Red);
    if (layer() == ContentLayer::Flasks && awaited)
        ++step;
}

void Research::Update()
{
    // A limit of 3 covers tiers 0 to 2. StartResearch tests the requirement itself, so calling it
    // on each update is harmless while a research runs or the supply is short.
    if (data().AutoResearchToggled && CurrentItem() < AutoResearchLimit())
        StartResearch();
    if (!data().Researching || IsFinished())
        return;
    data().ResearchTime += game.GameDeltaTime;
    // A boost that begins midway can finish the research at once, since the elapsed time is
    // compared with the newly computed duration. Time beyond the end is dropped, not carried over
    // to the next tier.
    if (data().ResearchTime >= ResearchTime(CurrentItem()))
        Complete();
}

void Research::Complete()
{
    Data& record = data();
    const int tier = CurrentItem();

    const LargeNumber fuel = game.fire.FuelGains(tier);
    record.Fuel += fuel;
    record.FuelTotal += fuel;
    // Comes after the fuel is added, so the total in the message includes this reward.
    if (layer() == ContentLayer::Flasks)
        Celebrate(fuel);

    record.TimesResearched += 1;
    record.CurrentResearch = tier + 1;
    // HighestResearch only rises here, so researching a tier again after a prestige shows no
    // banner.
    if (record.HighestResearch < record.CurrentResearch) {
        record.HighestResearch = record.CurrentResearch;
        game.notifications.AddNotification(BannerColor::Blue, "You just unlocked " + KnownItemTag(tier));
    }
    record.Researching = false;
    record.ResearchTime = 0;
    EarnItems(record, tier, 1);
    record.Unlocked[tier] = true;
    game.crafting.SyncPreset();
}

void Research::Celebrate(LargeNumber fuel)
{
    // The setting holds back only the counter; the reward text below is renewed regardless.
    if (globalData().ResearchBar)
        ++celebrations;
    completeReward = "Complete!";
    if (data().FireUnlocked)
        completeReward +=
            fmt::format(" +{0}{1} ({2}{0})", ItemTag(ItemPicture::Fuel), Notate(fuel), Notate(data().Fuel));
}

} // namespace zendrik
