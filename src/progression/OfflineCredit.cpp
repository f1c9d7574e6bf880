/*
 * Pays the active layer for a stretch of seconds in which nobody played, and builds the report as
 * it goes. Pay runs one method per feature, each of which turns rates per second into gains, adds
 * them to the save and appends its lines, so the order of the calls is also the order of the
 * report. Flasks and Tubes have sections of their own, while fire and ice makers are tried on each
 * layer and drop out by their own checks. Several rates are scaled down, because production left
 * unattended counts for less.
 */
#include "progression/OfflineCredit.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/ShardTags.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "core/Earnings.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "premium/AdTimers.h"
#include "production/Crafting.h"
#include "production/Lab.h"
#include "progression/Stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

// What counts of a rate while nobody is there to mind it
constexpr double HigherFlasksShare = 0.5;
constexpr double HigherTubesShare = 0.25;
constexpr double SkillShardShare = 0.25;
constexpr double FreezeTimeShare = 0.5;

constexpr double AdBoost = 2;
/// In an item sheet the makers' ice follows, tier by tier.
constexpr int FirstFrozenItem = ItemPicture::Unreached + 1;

std::string ColorTag(int tier)
{
    // Channels run from 0 to 1 and round to the nearest byte: 0.5 gives 127.5, then 128, printed
    // as 80. Two digits each keep the tag at six.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    const Color color = ItemColors[tier];
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

// Callable on a temporary only, since it pays into the save and moves the report out: a credit is
// good for one payment.
std::string OfflineCredit::Pay() &&
{
    if (data().Researching)
        data().ResearchTime += seconds;
    if (layer() != ContentLayer::Tubes)
        PayLab();
    // After PayLab, which still needs to see whether the ad timer was running when the player
    // left. Run down first, a short timer would lose its boost.
    RunAdTimers(data(), seconds);
    if (layer() == ContentLayer::Flasks)
        PayAssembly();
    if (layer() == ContentLayer::Tubes)
        PayTubes();
    if (Dark::Layers.Has(layer()))
        PayDark();
    PayFire();
    PayIceMakers();
    return std::move(report);
}

int OfflineCredit::ResearchedTiers() const
{
    // CurrentResearch is a count, so the loops cover tiers 0 to count - 1. The cap keeps them
    // within the tiers that exist.
    return std::min(data().CurrentResearch, TierCount);
}

void OfflineCredit::ReportTier(int tier, LargeNumber gain, const std::string& tag)
{
    report += fmt::format("\n{}+{}{}", ColorTag(tier), Notate(gain), tag);
}

void OfflineCredit::ReportPlain(LargeNumber gain, const std::string& tag)
{
    report += fmt::format("\n+{}{}", Notate(gain), tag);
}

void OfflineCredit::PayLab()
{
    // Worked out before the loop adds any flasks, so flasks earned during the absence do not raise
    // the Energy of that same absence.
    const LargeNumber energy = Gain(game.lab.EffectTotal(ItemTier::Red));
    EarnEnergy(data(), energy);
    report += "+" + Notate(energy) + EnergyTag();

    const double redShare = data().CraftingResearchAdTimer > 0 ? AdBoost : 1;
    for (int tier = 0; tier < ResearchedTiers(); ++tier) {
        const LargeNumber rate =
            game.stats.FastNotAffordable(tier) ? game.stats.Production(tier) : game.crafting.CraftingProduction(tier);
        // For 1,000 flasks made, Red pays 1,000, or 2,000 with the ad running, and any higher tier
        // pays 500. The ad does not touch the higher tiers.
        const LargeNumber gain = Gain(rate) * (tier == ItemTier::Red ? redShare : HigherFlasksShare);
        EarnItems(data(), tier, gain);
        ReportTier(tier, gain, Strings::Flask(tier));
    }
}

void OfflineCredit::PayAssembly()
{
    BeginGroup();
    for (const JuiceProducer& producer : game.assembly.JuiceProducers) {
        // A producer without flasks or without a cap gets no line in the report instead of a zero.
        if (producer.Flasks() == 0 || producer.Cap() == 0)
            continue;
        const LargeNumber juice = Gain(producer.PerSecond());
        data().AssemblyJuice[producer.id] += juice;
        ReportTier(producer.id, juice, Strings::Assembly(AssemblyPicture::Juice + producer.id));
    }
    for (const SampleProcessor& processor : game.assembly.SampleProcessors) {
        if (!processor.AutomationBought())
            continue;
        const LargeNumber samples = Gain(processor.PerSecond());
        data().AssemblySamples[processor.id] += samples;
        ReportTier(processor.id, samples, Strings::Assembly(AssemblyPicture::Sample + processor.id));
    }
}

void OfflineCredit::PayTubes()
{
    BeginGroup();
    // Comes before any rate is read, so the energy, kills and shards below are worked out from the
    // state that this leaves.
    if (game.adventure.zones.IsResting())
        game.adventure.combat.NextMax();

    const LargeNumber energy = Gain(game.adventure.BlueEnergyPerSecond());
    EarnEnergy(data(), energy);
    report += fmt::format("{}+{}{}</color>", ColorTag(ItemTier::Blue), Notate(energy), EnergyTag());

    for (int tier = 0; tier < ResearchedTiers(); ++tier) {
        // Red Tubes count in full and the higher ones at a quarter: 400 made pay 100.
        const LargeNumber gain =
            Gain(game.crafting.CraftingProduction(tier)) * (tier == ItemTier::Red ? 1 : HigherTubesShare);
        EarnItems(data(), tier, gain);
        ReportTier(tier, gain, Strings::Tube(tier) + "</color>");
    }

    if (data().AdventureUnlocked)
        PayKills();
    if (data().SkillingUnlocked)
        PaySkills();
    if (data().PotionsUnlocked)
        PayPotions();
    if (data().SimulationsUnlocked)
        PayFragments();
}

void OfflineCredit::PayKills()
{
    Adventure& adventure = game.adventure;
    // One round takes the wait for the enemies plus the attack. With 5 kills a round, 2 seconds of
    // waiting and 3 of attacking, that is 1 kill per second.
    const LargeNumber kills =
        Gain(adventure.rewards.KillCount() / (adventure.army.EnemySpawnCooldown() + adventure.army.AttackTime()));
    adventure.zones.CountKills(kills);
    BeginGroup();
    report += Notate(kills) + " Adventure Kills!";
}

void OfflineCredit::PaySkills()
{
    for (const SkillId skill : AllSkills) {
        // XP grows with the tubes placed in the skill, so a skill without tubes gains none. It
        // goes straight into the save and has no line in the report.
        if (game.skilling.IsUnlocked(skill))
            data().SkillXP[skill] += Gain(game.skilling.XPGain(SkillToColor(skill)) * data().SkillTubes[skill]);
    }

    const Adventure& adventure = game.adventure;
    // The drop chance enters as an average factor, not as a roll, so the same rates and time give
    // the same shards.
    const LargeNumber shards =
        Gain(adventure.rewards.ShardGains() * adventure.army.YourArmy(ArmyStat::DropChance) * SkillShardShare);
    data().SkillShards += shards;
    ReportPlain(shards, Strings::SkillShard);
}

void OfflineCredit::PayPotions()
{
    // Collected per potion first, because several cauldrons may brew the same one, and the report
    // should hold a single line for it.
    Array<LargeNumber, PotionCount> brewed{};
    for (int cauldron = 0; cauldron < game.potions.HighestCauldron(); ++cauldron)
        brewed[CurrentPotion(cauldron)] += PotionsBrewed(cauldron);

    BeginGroup();
    for (const Potion potion : AllPotions) {
        if (brewed[potion] == 0)
            continue;
        data().Potions[potion] += brewed[potion];
        ReportPlain(brewed[potion], PotionTag(potion));
    }
}

LargeNumber OfflineCredit::PotionsBrewed(int cauldron) const
{
    const Potions& potions = game.potions;
    // The first ingredient decides whether the potion can be brewed: with tier 0 in front, a
    // CurrentResearch of 1 gives nothing and 2 is enough.
    const Recipe cost = potions.BrewCost(CurrentPotion(cauldron));
    // Even a potion of one tube waits for the research of the tube after it.
    if (cost.begin()->tier + 1 >= data().CurrentResearch)
        return 0;
    // The cost is checked at the base rate while the yield uses the full rate, so bonus potions
    // ask for no extra tubes.
    if (potions.CanPay(cost * Gain(potions.BasePotionsPerSecond(cauldron))))
        return Gain(potions.PotionsPerSecond(cauldron));

    const auto brewsInStock = [this](const Ingredient& part) { return data().Items[part.tier] / part.tubes; };
    // The scarcest ingredient sets the limit. With 10 tubes held at 2 per brew and 15 at 5 per
    // brew, the stock is good for 5 and 3 brews, so 3 is the answer.
    return brewsInStock(*std::ranges::min_element(cost, std::less(), brewsInStock));
}

void OfflineCredit::PayFragments()
{
    BeginGroup();
    for (int zone = 0; zone < ZoneCount; ++zone) {
        const LargeNumber fragments = Gain(game.simulations.FragmentsPerSecond(zone));
        data().SimulationFragments[zone] += fragments;
        ReportPlain(fragments, FragmentTag(zone));
    }
}

void OfflineCredit::PayDark()
{
    Dark& dark = game.dark;
    Dark::DarkData& record = dark.Record(layer());
    if (!record.DarkUnlocked)
        return;

    BeginGroup();
    // Read before the loop below adds dark items, so items from this absence do not feed into its
    // energy.
    const LargeNumber energy = Gain(dark.DarkPerSecond(layer(), 0));
    record.DarkEnergy += energy;
    ReportPlain(energy, Dark::DarkEnergy(layer()));

    if (dark.IceAgeTimerRuns(layer()))
        record.DarkIceAgeTime += seconds;
    if (record.DarkIceAge) {
        const LargeNumber matter = Gain(dark.DarkMatterPerSecond(layer()));
        record.DarkMatter += matter;
        report += fmt::format("\n<color=white>+{}{}</color>", Notate(matter), Dark::DarkMatter(layer()));
    }

    for (int id = 0; id < DarkTierCount; ++id) {
        // Tiers not bought are passed over. Ids start at 0 and the report counts from 1, so id 0
        // is shown as Tier 1.
        if (!dark.Bought(layer(), id))
            continue;
        const LargeNumber items = Gain(dark.CraftingPerSecond(layer(), id));
        record.DarkItems[id] += items;
        dark.CraftingTime(layer(), id) = dark.CraftingTimeCap(layer(), id);
        report += fmt::format("\n<color=white>+{} Tier {} {}</color>", Notate(items), id + 1, dark.DarkItem(layer()));
    }
}

void OfflineCredit::PayFire()
{
    // Without fuel or without the unlock there is neither fire nor a line for it.
    if (!(data().Fuel > 0) || !data().FireUnlocked)
        return;
    // Freeze mode swaps the source of the rate: fire then comes from the ice feature's gains, not
    // from the fire feature.
    const LargeNumber fire = Gain(data().FreezeMode ? game.ice.FireGains() : game.fire.FirePerSecond());
    const LargeNumber boosted = fire * (game.fire.IsAdRunning() ? AdBoost : 1);
    data().Fire += boosted;
    data().FireTotal += boosted;
    report += "\n<color=#FF5000>+" + Notate(fire) + game.fire.FireItem();
    // Half of the time away counts, so an hour adds 1,800 seconds.
    if (data().FreezeMode)
        data().FreezeModeTime += seconds * FreezeTimeShare;
}

void OfflineCredit::PayIceMakers()
{
    if (!data().IceUnlocked)
        return;
    // Starts at Orange because a maker produces ice for the tier below it, and Red has none below.
    for (int maker = ItemTier::Orange; maker < TierCount; ++maker) {
        if (!data().IceMakerUnlocked[maker])
            continue;
        // Maker 1 fills the ice of tier 0, and so on. The colour and the picture in the report
        // follow the ice, not the maker.
        const int below = maker - 1;
        const LargeNumber ice = Gain(game.ice.IceMakerEffect(maker));
        data().IceMakerIce[below] += ice;
        ReportTier(below, ice, ItemTag(FirstFrozenItem + below));
    }
}

} // namespace zendrik
