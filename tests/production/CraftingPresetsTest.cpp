/*
 * Checks how preset texts such as "2,3" become the tiers of the crafting slots. Typed text is
 * cleaned into one count for each tier, stored under the number of the highest tier the preset
 * covers, and dealt out from Red upwards. When presets are unlocked, the one that fits the current
 * research is dealt again after a switch, a slot purchase or finished research.
 */
#include "layers/FireUpgradeIds.h"
#include "production/Crafting.h"
#include "production/PresetText.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace ItemTier;

class CraftingPresetsTest : public GameTest {
protected:
    /// The tier of each slot, a digit each.
    std::string Slots() const
    {
        std::string slots;
        for (int slot = 0; slot < data().CraftingSlots; ++slot)
            slots += std::to_string(data().CraftingSlotID[slot]);
        return slots;
    }

    Crafting& crafting = game.crafting;
};

TEST(PresetTextTest, TypedTextBecomesOneEntryForEachTier)
{
    // Green is the fourth tier, so there are four entries: missing ones become 0 and a fifth is
    // dropped. Entries with letters or three digits count as 0, while a minus sign is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7,0,0,0"},      {"10, 5", "10,5,0,0"}, {"100,2,3,4", "0,2,3,4"}, {",5", "0,5,0,0"},    {"", "0,0,0,0"},
        {"a,1,2b", "0,1,0,0"}, {"1,,2", "1,0,2,0"},   {"1,2,3,4,5", "1,2,3,4"}, {"-1,2", "-1,2,0,0"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(PresetText::CleanPreset(typed, Green), stored) << typed;
}

TEST_F(CraftingPresetsTest, SharesOutTheSlotsFromRedUpwards)
{
    // Counts stop at the last slot, and spare slots get Red: "2,3" on ten slots gives two Red,
    // three Orange and five more Red. Tiers above the preset or the research are passed over, and
    // negative or unreadable counts give no slots. Huge counts must not overflow while the slots
    // are filled.
    const struct {
        const char* text;
        int preset;
        int researched;
        std::string slots;
    } cases[] = {
        {"3,3,3", Yellow, 3, "00011"}, {"2,3", Orange, 2, "0011100000"},
        {"1,1,1,1", Green, 2, "0100"}, {"0,1,1,1", Orange, 4, "1000"},
        {"-3,x,2", Green, 4, "2200"},  {"1,2147483647,99999999999", Yellow, 3, "011"},
    };
    for (const auto& c : cases) {
        data().CraftingSlots = static_cast<int>(c.slots.size());
        data().CraftingSlotID.fill(Black);
        data().CraftingTime.fill(1);
        data().CurrentResearch = c.researched;
        data().Presets[c.preset] = c.text;
        crafting.SyncPreset(c.preset);
        EXPECT_EQ(Slots(), c.slots) << c.text;
        // The last slot held Black with progress 1, so its new tier has to start at 0.
        EXPECT_EQ(data().CraftingTime[data().CraftingSlots - 1], 0);
    }
}

TEST_F(CraftingPresetsTest, RepairsOnlyWhatIsMissingOrMalformed)
{
    data().Presets = {{std::nullopt, "", ",1", "1,,2", "1,2"}};
    // An empty entry anywhere makes a text malformed, but a short one such as "1,2" is kept as it
    // is.
    crafting.VerifyPresets();
    for (int preset : {Red, Orange, Yellow, Green})
        EXPECT_EQ(data().Presets[preset], "45,0,0,0,0,0,0,0,0");
    EXPECT_EQ(data().Presets[Blue], "1,2");
}

TEST_F(CraftingPresetsTest, CopiesAllNineCountsFromTheSlots)
{
    data().CraftingSlots = 4;
    // The fifth tier lies beyond the four slots and is not counted. Orange covers two tiers, yet
    // all nine counts are stored.
    data().CraftingSlotID = {{Black, Red, Orange, Orange, Yellow}};
    crafting.CopyFromCrafting(Orange);
    EXPECT_EQ(data().Presets[Orange], "1,2,0,0,0,0,0,0,1");
}

TEST_F(CraftingPresetsTest, TheNewestItemsPresetFollowsSwitchesPurchasesAndResearch)
{
    data().CraftingSlots = 2;
    data().CurrentResearch = 2;
    crafting.SetCustomPreset(Orange, "0,9");
    crafting.SetCustomPreset(Yellow, "1,1,1");
    crafting.TogglePreset(Orange);
    EXPECT_EQ(Slots(), "00") << "presets are not unlocked yet";

    data().NormalUpgradeLevel[FireUpgradeId::CraftingPresets] = 1;
    // Both presets are now on, but research 2 reaches only as far as Orange, so "0,9" fills the
    // slots.
    crafting.TogglePreset(Yellow);
    EXPECT_EQ(Slots(), "11");

    data().Energy = 1'000;
    crafting.BuyCraftingSlots();
    EXPECT_EQ(Slots(), "111");

    data().Researching = true;
    data().ResearchTime = 1e9;
    Frame();
    EXPECT_EQ(Slots(), "012");
}

} // namespace
} // namespace zendrik
