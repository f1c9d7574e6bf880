/*
 * Checks how mastery XP turns into tiers, what the tiers are worth, and which items hold the
 * mastery slots. The Mastering flags in data() are the shared state: toggles and assignments set
 * them, and a frame buys tiers, clears a selection that exceeds the slots, and fills free slots
 * when the ice upgrade is on.
 */
#include "production/Mastery.h"

#include "adventure/Simulations.h"
#include "layers/FireUpgradeIds.h"
#include "layers/IceUpgradeIds.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace ItemTier;
using testing::ElementsAre;
using testing::IsEmpty;

struct MasteryTest : GameTest {
    // One slot comes without the upgrade, so its level is one less than the number of slots.
    void SetSlots(int slots) { data().FlaskUniqueUpgradeLevel[FlaskFireUpgrade::MasterySlot] = slots - 1; }

    std::vector<int> Mastered() const
    {
        std::vector<int> items;
        for (int item = 0; item < TierCount; ++item) {
            if (data().Mastering[item])
                items.push_back(item);
        }
        return items;
    }

    Mastery& mastery = game.mastery;
};

TEST_F(MasteryTest, XPBuysAllTheTiersItCanPay)
{
    // The tiers cost 100 and then 150, each 1.5 times the last, so 300 leaves 50 and the next
    // costs 225. Infinite XP buys nothing, as no price would ever use it up.
    data().MasteryXP[Orange] = 300;
    data().MasteryXP[Yellow] = LargeNumber::Infinity();
    Frame();
    EXPECT_EQ(data().MasteryTiers[Orange], 2);
    EXPECT_EQ(data().MasteryXP[Orange], 50);
    EXPECT_EQ(mastery.MasteryCap(Orange), 225);
    EXPECT_EQ(data().MasteryTiers[Yellow], 0);
}

TEST_F(MasteryTest, TiersSpeedTheirOwnItemAndTogetherAllItems)
{
    data().MasteryTiers[Red] = 8;
    data().MasteryTiers[Blue] = 2;
    data().FlaskUniqueUpgradeLevel[FlaskFireUpgrade::MasteryExponent] = 10;
    EXPECT_THAT(mastery.MasteryEffect(Blue), IsAbout(1.44));
    EXPECT_THAT(mastery.MysticalEffect(), IsAbout(1.6289, 1e-4));
    data().AssemblyJuiceMystical[Red] = 3;
    EXPECT_EQ(mastery.MysticalItems(), 7);

    Enter(ContentLayer::Tubes);
    // Each layer keeps its own data, so the tiers have to be set again after entering Tubes.
    data().MasteryTiers[Blue] = 2;
    data().TubesUniqueUpgradeLevel[TubeFireUpgrade::MasteryExponent] = 9;
    data().SimulationUpgradeLevels[SimulationUpgradeId::MasterySlot] = 3;
    EXPECT_THAT(mastery.MasteryEffect(Blue), IsAbout(4));
    EXPECT_EQ(mastery.MasterySlotsCap(), 4);
}

TEST_F(MasteryTest, AnOnlySlotMovesButOneOfSeveralHasToBeFreed)
{
    mastery.ToggleMastery(Green);
    mastery.ToggleMastery(Purple);
    EXPECT_THAT(Mastered(), ElementsAre(Purple));

    SetSlots(2);
    // Red takes the free slot beside Purple, and Green is refused until Purple is switched off.
    mastery.ToggleMastery(Red);
    mastery.ToggleMastery(Green);
    EXPECT_THAT(Mastered(), ElementsAre(Red, Purple));
    mastery.ToggleMastery(Purple);
    mastery.ToggleMastery(Green);
    EXPECT_THAT(Mastered(), ElementsAre(Red, Green));

    // Two items no longer fit in one slot, and the frame frees both instead of choosing one to
    // keep.
    SetSlots(1);
    Frame();
    EXPECT_THAT(Mastered(), IsEmpty());
}

TEST_F(MasteryTest, AssignAllStopsAtTheItemsReached)
{
    SetSlots(9);
    // Nine slots would hold far more, but research has reached two tiers.
    data().HighestResearch = 2;
    mastery.AssignAllSlots();
    EXPECT_THAT(Mastered(), ElementsAre(Red, Orange));
}

TEST_F(MasteryTest, TheIceUpgradeFillsTheSlotsFromRedUp)
{
    data().IceNormalUpgradeBought[IceUpgradeId::AutoAssignMastery] = true;
    data().IceNormalUpgradeToggled[IceUpgradeId::AutoAssignMastery] = true;
    mastery.ToggleMastery(Green);
    Frame();
    EXPECT_THAT(Mastered(), ElementsAre(Red));

    SetSlots(3);
    // Blue takes one of the two free slots and keeps it, and the frame gives the other to Orange,
    // the lowest tier not yet mastered.
    mastery.ToggleMastery(Blue);
    Frame();
    EXPECT_THAT(Mastered(), ElementsAre(Red, Orange, Blue));
}

} // namespace
} // namespace zendrik
