/*
 * Follows Freeze Mode from entry to exit: entering parks fields of the record in FreezeData and
 * resets them, and leaving pays ice and puts them back. The parked fields are found by comparing
 * JSON names, so a field added to both records is tested without being listed here. Further tests
 * pin what crosses the boundary: carried upgrades, highest stages, unlocked skills and prestige
 * gains. SaveAndLoad in the middle of a run checks that the return works from saved data.
 */
#include "adventure/Skilling.h"
#include "core/RecordJson.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "production/Prestige.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace zendrik {
namespace {

using enum ContentLayer;
using Json = nlohmann::json;
using Names = std::set<std::string>;

Json JsonOf(const Data& record)
{
    return Json::parse(ToJson(record));
}

/// The saved fields of `record` that the stash has a place for.
Json StashableFields(const Data& record)
{
    const Json all = JsonOf(record);
    Json fields;
    for (const auto& [name, unused] : all["FreezeData"].items()) {
        if (all.contains(name))
            fields[name] = all[name];
    }
    return fields;
}

// An odd value makes booleans true and an even one false, so fills with 3 and 2 differ in each
// leaf. Null and empty arrays have nothing to fill. The tree must hold no strings: iterating over
// one yields the string itself, and the recursion would not end.
void Fill(Json& field, int value)
{
    if (field.is_boolean())
        field = value % 2 == 1;
    else if (field.is_number())
        field = value;
    else
        std::for_each(field.begin(), field.end(), [&](Json& member) { Fill(member, value); });
}

// Both objects must have the same names, since looking up a missing one in a const object is not
// allowed.
Names Differing(const Json& a, const Json& b)
{
    Names names;
    for (const auto& [name, value] : a.items()) {
        if (value != b[name])
            names.insert(name);
    }
    return names;
}

class FreezeModeTest : public GameTest {
protected:
    void MakeReady()
    {
        data().IceUnlocked = data().PrestigeUnlocked = true;
        data().Runtime = 60;
        data().PrestigeEnergy = 1e60;
    }

    void Freeze()
    {
        MakeReady();
        ice.ToggleFreeze();
        ASSERT_TRUE(data().FreezeMode);
    }

    void Switch(TubeIceUpgrade id, bool on)
    {
        data().IceTubesUniqueUpgradeBought[id] = true;
        data().IceTubesUniqueUpgradeToggled[id] = on;
    }

    // Goes through JSON so that it needs no list of fields; the rest of the record keeps its
    // values.
    void FillStashableFields(int value)
    {
        data().BrewPaid.emplace(); // Absent, it would stay so.
        Json fields = StashableFields(data());
        Fill(fields, value);
        Json all = JsonOf(data());
        all.update(fields);
        data() = FromJson<Data>(all.dump());
    }

    void SaveAndLoad()
    {
        game.controller.playerData = FromJson<PlayerData>(ToJson(game.controller.playerData));
        game.RefreshGame();
    }

    Ice& ice = game.ice;
};

const Names Mastery{"MasteryTiers", "MasteryXP", "Mastering", "AutoMastering"};
const Names Assembly{"AssemblyJuice",
                     "AssemblyJuiceMystical",
                     "AssemblyJuiceMysticalCap",
                     "AssemblySamples",
                     "AssemblySamplesAutomatingUnlocked",
                     "AssemblySamplesAutomatingToggled"};
const Names Simulators{"SingularityShards", "SimulationFragments", "SimulationUpgradeLevels", "SimulationRewardLevels",
                       "SimulationPurifiedFragments"};
const Names Adventure{"TubeArmy",   "CurrentStage", "HighestStage",  "CurrentZone", "SkillXP",
                      "SkillTubes", "SkillLevel",   "SkillUnlocked", "SkillShards", "BrewTimes",
                      "Potions",    "Brewing",      "BrewPaid"};

TEST_F(FreezeModeTest, EveryParkedFieldComesBackThroughASaveAndOnlyThose)
{
    // keepLevel sets the KeepMastery and KeepSimulators upgrades. Groups in notParked pass into
    // the run untouched and afterwards keep what the run made of them; the other stashable fields
    // are reset and come back.
    const struct {
        ContentLayer layer;
        int keepLevel;
        std::vector<Names> notParked;
    } cases[] = {
        {Flasks, 0, {Adventure, Simulators}},
        {Flasks, 1, {Adventure, Simulators, Mastery}},
        {Tubes, 0, {Assembly}},
        {Tubes, 1, {Assembly, Simulators, Mastery}},
    };
    for (const auto& [layer, keepLevel, notParked] : cases) {
        Names expected;
        for (const Names& group : notParked)
            expected.insert(group.begin(), group.end());

        Enter(layer);
        FillStashableFields(3);
        // Set after the fill, which would overwrite both levels with 3.
        data().NormalUpgradeLevel[FireUpgradeId::KeepMastery] = keepLevel;
        data().TubesUniqueUpgradeLevel[TubeFireUpgrade::KeepSimulators] = keepLevel;
        const Json before = StashableFields(data());

        Freeze();
        // An empty container looks the same after a reset, so the check below does not expect it
        // to differ.
        const Names reset = Differing(before, StashableFields(data()));
        for (const auto& [name, value] : before.items())
            EXPECT_EQ(reset.contains(name), !expected.contains(name) && !value.empty()) << name;

        FillStashableFields(2); // This also buys the keep upgrades inside the run.
        SaveAndLoad();
        // Fields parked at entry return to their 3s, while the others still hold the run's 2s. The
        // keep levels gained inside the run must not change which is which.
        ice.ToggleFreeze();
        EXPECT_EQ(Differing(before, StashableFields(data())), expected);
    }
}

TEST_F(FreezeModeTest, ARunStartsWithTheCarriedUpgradesAndTheIceUpgradesGifts)
{
    Enter(Tubes);
    data().NormalUpgradeLevel.fill(1);
    data().TubesUniqueUpgradeLevel.fill(1);
    Switch(TubeIceUpgrade::StartingEnergy, true);
    Switch(TubeIceUpgrade::StartingSkillLevels, true);
    Freeze();

    EXPECT_THAT(data().NormalUpgradeLevel, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1));
    EXPECT_THAT(data().TubesUniqueUpgradeLevel, testing::ElementsAre(0, 0, 0, 0, 0, 1, 1, 1, 1));
    EXPECT_THAT(data().SkillLevel, testing::Each(LargeNumber(25)));
    EXPECT_EQ(data().GoldenItemsTotal, 0);
    EXPECT_EQ(data().Energy, 5'000);
    EXPECT_EQ(data().PrestigeEnergy, 5'000);
}

TEST_F(FreezeModeTest, IceGainsJumpAtTheSoftCapAndStopAtTheCap)
{
    // Below the soft cap the gains are the golden items to the power 0.75: 1e4 gives 1e3 and 1e11
    // gives 10^8.25. At 1e20 that would be 1e15, but 3e11 is paid, with ten times as much on
    // Tubes, and 1e100 is the ceiling.
    const struct {
        ContentLayer layer;
        LargeNumber golden;
        LargeNumber gains;
    } cases[] = {
        {Flasks, 1e4, 1e3},
        {Flasks, 1e11, Pow(10, 8.25)},
        {Flasks, 1e20, 3e11},
        {Tubes, 1e20, 3e12},
        {Tubes, LargeNumber::Scientific(1, 5'000), 1e100},
    };
    for (const auto& [layer, golden, gains] : cases) {
        Enter(layer);
        data().FreezeModeTime = 600;
        data().GoldenItems = golden;
        EXPECT_THAT(ice.IceGains(), IsAbout(gains));
    }
}

TEST_F(FreezeModeTest, LeavingPaysIceAndPrestigesOntoTheRestoredGoldenItems)
{
    data().GoldenItems = 500;
    Freeze();
    // 300 s pay half of what 600 s would, and the ad doubles that, so 1e4 golden items again give
    // 1e3 ice.
    data().FreezeModeTime = 300;
    data().GoldenItems = 1e4;
    data().DoubleIceAd = true;
    // Entry reset the prestige energy, so it is set again. The prestige gains must be added after
    // the restore, which would otherwise overwrite them: the result is the 500 parked plus the
    // gains for 1e60.
    MakeReady();
    ice.ToggleFreeze();

    EXPECT_THAT(data().Ice, IsAbout(1e3));
    EXPECT_EQ(data().IceTotal, data().Ice);
    EXPECT_FALSE(data().DoubleIceAd);
    EXPECT_EQ(data().FreezeModeTime.Seconds(), 0);
    EXPECT_THAT(data().GoldenItems, IsAbout(500 + game.prestige.PrestigeGains(Flasks, 1e60)));
}

TEST_F(FreezeModeTest, AnAbandonedRunPaysNothingAndRestores)
{
    data().GoldenItems = 500;
    Freeze();
    data().FreezeModeTime = 600;
    data().GoldenItems = 1e4;
    ice.AbandonFreeze();
    EXPECT_FALSE(data().FreezeMode);
    EXPECT_EQ(data().IceTotal, 0);
    EXPECT_EQ(data().GoldenItems, 500);

    // Outside a run the stash must not be copied back, or 900 would fall to the old 500.
    data().GoldenItems = 900;
    ice.AbandonFreeze();
    EXPECT_EQ(data().GoldenItems, 900);
}

TEST_F(FreezeModeTest, ARunMakesFireFromTotalIceAndLosesTheEnergyBoost)
{
    data().IceTotal = 200;
    // 200 total ice give 200^3 + 1, a boost that the run suspends.
    EXPECT_EQ(ice.EnergyBoost(), 8'000'001);
    Freeze();
    Wait(2);
    EXPECT_THAT(data().FireTotal, IsAbout(6));
    EXPECT_NEAR(data().FreezeModeTime, 2, 1e-9);
    EXPECT_EQ(ice.EnergyBoost(), 1);

    data().IceUnlocked = false;
    Frame();
    EXPECT_FALSE(data().FreezeMode);
}

TEST_F(FreezeModeTest, TheQueueIsTriedOnceAtTheNextPrestige)
{
    // The locked pass comes first, because the unlocked one ends inside a run. A failed try also
    // uses up the queue.
    for (const bool unlocked : {false, true}) {
        MakeReady();
        data().IceUnlocked = unlocked;
        ice.QueueFreezeMode();
        game.prestige.PrestigeChoose();
        EXPECT_EQ(data().FreezeMode, unlocked);
        EXPECT_FALSE(ice.QueueFreeze);
    }
}

TEST_F(FreezeModeTest, NoSwitchingLowersAHighestStage)
{
    // The 5s put into the stash play the part of leftovers and must not win. With the switch off
    // both times, the run's 30 is dropped for the parked 10; with it on at either end, the higher
    // of the parked and the reached stage is kept.
    const struct {
        bool onAtEntry;
        bool onAtExit;
        int secondZone;
    } cases[] = {{false, false, 10}, {false, true, 30}, {true, false, 30}, {true, true, 30}};

    Enter(Tubes);
    for (const auto& [onAtEntry, onAtExit, secondZone] : cases) {
        data().FreezeData.HighestStage = {{5, 5}};
        data().HighestStage = {80, 10, 1, 1, 1, 1, 1};
        Switch(TubeIceUpgrade::KeepHighestStages, onAtEntry);
        Freeze();
        EXPECT_EQ(data().HighestStage[0], onAtEntry ? 80 : 0);

        data().HighestStage[1] = 30;
        Switch(TubeIceUpgrade::KeepHighestStages, onAtExit);
        SaveAndLoad();
        ice.ToggleFreeze();
        EXPECT_EQ(data().HighestStage, (Array<int, ZoneCount>{80, secondZone, 1, 1, 1, 1, 1})) << onAtEntry << onAtExit;
    }
}

TEST_F(FreezeModeTest, KeptSkillsIncludeThoseOfTheRunUpToALoad)
{
    Enter(Tubes);
    Switch(TubeIceUpgrade::KeepSkillsUnlocked, true);
    const auto unlock = [this](SkillId skill) {
        data().SkillShards = 1e30;
        game.skilling.UnlockSkill(skill);
        ASSERT_TRUE(data().SkillUnlocked[skill]);
    };

    Freeze();
    // A refresh without a load does not stop later unlocks from being kept.
    game.RefreshGame();
    unlock(SkillId::Rage);
    ice.ToggleFreeze();
    EXPECT_TRUE(data().SkillUnlocked[SkillId::Rage]);

    Freeze();
    unlock(SkillId::BetterDiet);
    // Skills unlocked before the load still come out of the run, but one unlocked after it does
    // not.
    SaveAndLoad();
    unlock(SkillId::SolarPanels);
    ice.ToggleFreeze();
    EXPECT_TRUE(data().SkillUnlocked[SkillId::Rage]);
    EXPECT_TRUE(data().SkillUnlocked[SkillId::BetterDiet]);
    EXPECT_FALSE(data().SkillUnlocked[SkillId::SolarPanels]);
}

} // namespace
} // namespace zendrik
