/*
 * Feeds damaged stored records through the repair functions and compares the outcome with a record
 * read from the expected JSON. As both sides pass through FromJson and ToJson, a case names only
 * the fields that differ from a new record, and "{}" expects every field back at its initial
 * value. Most tests repair a whole stored record through ExpectRepair. The last one works on a
 * single Data and runs CheckData before NaNChecker, to show which of the two mends what.
 */
#include "core/Repair.h"

#include "core/PlayerData.h"
#include "core/PremiumData.h"
#include "core/RecordJson.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zendrik {
namespace {

// The expected text is read but not repaired, so it has to describe a finished result by itself.
// Passing the same text twice therefore asserts that the repair changes nothing. The stored text
// is printed on failure to tell which case of a loop went wrong.
template <typename Record = PlayerData>
void ExpectRepair(const std::string& stored, const std::string& expected)
{
    Record record = FromJson<Record>(stored);
    Repair::TryCatches(record);
    EXPECT_TRUE(ToJson(record) == ToJson(FromJson<Record>(expected))) << stored;
}

TEST(Repair, LeavesSoundRecordsAlone)
{
    // Many of these values sit exactly on a limit: 52, 9, 7, 500 and 501 here are what larger
    // values are cut down to in the next test, and an exponent of 9000000000000000 is the last one
    // accepted. Timers below zero are legitimate and must survive.
    for (const char* sound :
         {"{}", R"({"CurrentItem":1,"Flasks":{"tutorial":52,"CurrentResearch":9,"CraftingSlotID":[-1,9]}})",
          R"({"Tubes":{"tutorial":69,"CurrentZone":7,"CurrentStage":[500],"HighestStage":[501]}})",
          R"({"Shared":{"notation":8,"mixedNotation":4,"FullscreenSetting":2,"fpsTarget":59.9,"GameSpeed":0.1}})",
          R"({"Flasks":{"Energy":{"mantissa":9.9,"exponent":9000000000000000}}})",
          // Cooldowns and boosts that have run out.
          R"({"Tubes":{"CraftingResearchAdTimer":-0.5,"AssemblyProcessingChargeTime":-0.25},)"
          R"("Shared":{"SolitaireCooldown":-5.5}})"})
        ExpectRepair(sound, sound);
    ExpectRepair<PremiumData>(R"({"ResetTubeUpgradesCooldown":-2.0})", R"({"ResetTubeUpgradesCooldown":-2.0})");
}

TEST(Repair, BringsValuesIntoRange)
{
    // Not everything out of range is clamped to the nearest limit. In HighestStage, -1 becomes 1
    // and 900 becomes 501, yet 10000001 starts over at 1. A GameSpeed of 1e30 is cut to 5, while
    // "NaN" has no nearest limit and gives the initial value. A field that the expected text omits
    // has to equal that of a new record.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"CurrentItem":2,"Flasks":{"ItemPromotion":1},"Tubes":{"ItemPromotion":-4}})", "{}"},
        {R"({"Flasks":{"tutorial":60},"Tubes":{"tutorial":-1}})", R"({"Flasks":{"tutorial":52}})"},
        {R"({"Tubes":{"CurrentResearch":12,"Researching":true,"HighestResearch":-1}})",
         R"({"Tubes":{"CurrentResearch":9}})"},
        {R"({"Flasks":{"CraftingSlots":0,"CraftingSlotID":[-7,12]}})", R"({"Flasks":{"CraftingSlotID":[-1,9]}})"},
        {R"({"Tubes":{"CurrentZone":0,"CurrentStage":[-1,900],"HighestStage":[-1,900,10000001]}})",
         R"({"Tubes":{"CurrentStage":[0,500],"HighestStage":[1,501,1]}})"},
        {R"({"Tubes":{"FreezeData":{"CurrentZone":8,"CurrentStage":[-3],"NormalUpgradeLevel":[-1]}}})",
         R"({"Tubes":{"FreezeData":{"CurrentZone":7,"CurrentStage":[],"NormalUpgradeLevel":[]}}})"},
        {R"({"Tubes":{"AutoDeployRate":["NaN",3],"FreezeModeTime":1e300}})", R"({"Tubes":{"AutoDeployRate":[0,1]}})"},
        {R"({"Shared":{"notation":9,"mixedNotation":-1,"FullscreenSetting":3,"UIScaleChangeAndroid":-1}})", "{}"},
        {R"({"Shared":{"fpsTarget":0,"GameSpeed":"NaN"}})", "{}"},
        {R"({"Shared":{"fpsTarget":"Infinity","GameSpeed":1e30}})", R"({"Shared":{"GameSpeed":5}})"},
    };
    for (const auto& [stored, expected] : cases)
        ExpectRepair(stored, expected);
    ExpectRepair<PremiumData>(R"({"DiamondTubesSpent":"NaN","DiamondTubeUpgradeLevels":[-2]})", "{}");
}

TEST(Repair, TimesAndCountsThatTheGameNeverMakesStartAgainFromZero)
{
    // A sound entry placed beside a bad one: CraftingTime goes in as [one, bad] and must come out
    // as [one], so mending one entry may not disturb its neighbour.
    const std::string one = R"({"mantissa":1,"exponent":0})";
    // The lists written as [] are those whose mended form has to equal an empty stored list.
    // Doubled braces are literal braces to fmt.
    const std::string sound = fmt::format(
        R"({{"CraftingTime":[{0}],"BrewPaid":[],"FreezeData":{{"TubeArmy":[],"SkillLevel":[],"BrewPaid":[]}}}})", one);
    for (const char* bad : {R"({"mantissa":"NaN","exponent":0})", R"({"mantissa":"Infinity","exponent":0})",
                            R"({"mantissa":-2.5,"exponent":3})"}) {
        // Here {0} is the bad amount and {1} the sound one. FreezeModeTime and
        // AssemblyRefundCooldown are stored as plain numbers, so they carry bad values of their
        // own.
        const std::string layer = fmt::format(
            R"({{"TimesResearched":{0},"ItemsTotal":[{0}],"ResearchTime":{0},"CraftingTime":[{1},{0}],"Runtime":{0},)"
            R"("FreezeModeTime":-1,"AssemblyRefundCooldown":["-Infinity"],"MasteryTiers":[{0}],"MasteryXP":[{0}],)"
            R"("TubeArmy":[{0}],"Kills":[{0}],"TotalKills":[{0}],"BrewTimes":[{0}],"Potions":[{0}],"SkillXP":[{0}],)"
            R"("SkillTubes":[{0}],"SkillLevel":[{0}],"BrewPaid":[{0}],)"
            R"("FreezeData":{{"TubeArmy":[{0}],"SkillLevel":[{0}],"BrewPaid":[{0}]}}}})",
            bad, one);
        // The numbering changes at this level: {0} is now the whole layer and {1} the bad amount.
        // The layer is inserted as an argument, so its braces are not parsed again.
        ExpectRepair(fmt::format(R"({{"Flasks":{0},"Tubes":{0},"Shared":{{"Playtime":{1},"PlaytimeTotal":{1},)"
                                 R"("DarkTubeData":{{"DarkItemLevels":[{1}],"DarkIceAgeTime":"NaN"}}}}}})",
                                 layer, bad),
                     fmt::format(R"({{"Flasks":{0},"Tubes":{0}}})", sound));
        ExpectRepair<PremiumData>(fmt::format(R"({{"DiamondsEarned":{0},"DiamondTubesAds":{0},)"
                                              R"("DiamondFlasksAchievements":{0},"DiamondFlasksSpent":-5}})",
                                              bad),
                                  "{}");
    }
}

TEST(Repair, AmountsThatAreNotFiniteOrBelowZeroBecomeThoseOfANewRecord)
{
    const std::string zero = R"({"mantissa":0,"exponent":0})";
    const std::string one = R"({"mantissa":1,"exponent":0})";
    // The last two are finite but too large: one exponent lies just past the limit, and 1e300 at
    // the highest exponent amounts to an exponent 300 beyond it.
    for (const char* bad :
         {R"({"mantissa":"Infinity","exponent":0})", R"({"mantissa":"-Infinity","exponent":0})",
          R"({"mantissa":"NaN","exponent":0})", R"({"mantissa":-2.5,"exponent":3})",
          R"({"mantissa":9.9,"exponent":9000000000000001})", R"({"mantissa":1e300,"exponent":9000000000000000})"}) {
        ExpectRepair(
            fmt::format(
                R"({{"Flasks":{{"Energy":{0},"PrestigeEnergy":{0},"TotalEnergy":{0},"GoldenItems":{0},"Fire":{0},)"
                R"("YouCurrentHP":{0},"AssemblyProcessingChargeGoal":{0},"Items":[{0},{0}],"GreekMolecules":[{0}],)"
                R"("PTElements":[{0}],"Normal":[{{"Energy":{0}}}],"FreezeData":{{"GoldenItems":{0},"SkillXP":[{0}]}}}},)"
                R"("Tubes":{{"Ice":{0},"SkillShards":{0},"TubeArmy":[{0}]}},)"
                R"("Shared":{{"Playtime":{0},"UIScaleChange":"NaN","DarkTubeData":{{"DarkEnergy":{0},"DarkItems":[{0}]}}}}}})",
                bad),
            fmt::format(R"({{"Flasks":{{"Items":[{0},{0}],"PTElements":[{1}],"FreezeData":{{"SkillXP":[]}}}}}})", one,
                        zero));
        ExpectRepair<PremiumData>(fmt::format(R"({{"DiamondsEarned":{0},"DiamondTubesAds":{0}}})", bad), "{}");
    }
}

TEST(Repair, TheFrameClampsAndTheNaNCheckEachMendTheirOwn)
{
    Data data;
    data.CraftingSlots = 50;
    data.CraftingSlotID = {{12, -1}};
    // The entries after the 7 keep their initial value and must still have it after CheckData, so
    // only the negative and the NaN entry become 1.
    data.Items = {{-3, LargeNumber::NaN(), 7}};
    data.GoldenItemsTotal = data.SkillTubes[SkillCount - 1] = LargeNumber::NaN();

    // CheckData has to run first. It leaves the NaN in GoldenItemsTotal, which is asserted below;
    // had NaNChecker run before it, that NaN would already be 0.
    Repair::CheckData(data);
    EXPECT_EQ(data.CraftingSlots, 45);
    EXPECT_EQ(data.CraftingSlotID, (Array<int, MaxCraftingSlots>{{9, -1}}));
    EXPECT_EQ(data.Items, (Array<LargeNumber, TierCount>{{1, 1, 7}}));
    EXPECT_EQ(data.HighestStage[ZoneCount - 1], 1);
    EXPECT_TRUE(data.GoldenItemsTotal.IsNaN());

    Repair::NaNChecker(data);
    EXPECT_EQ(data.GoldenItemsTotal, 0);
    EXPECT_EQ(data.SkillTubes[SkillCount - 1], 0);
}

} // namespace
} // namespace zendrik
