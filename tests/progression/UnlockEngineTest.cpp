/*
 * Runs the unlock engine one update at a time against a test game and checks at which amounts
 * features open, what banner each posts and which navigation entry it marks. The tests of the
 * layers hand a table of rungs to one climbing helper, which takes an amount just below, onto and
 * back under each threshold. Rungs of one table share a game, so what an earlier rung opened stays
 * open for the later ones. The last test looks at the order of banners within a single update and
 * at the setting that silences them.
 */
#include "progression/UnlockEngine.h"

#include "support/GameTest.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UnlockEngineTest : GameTest {
    /// The banners that one step posts.
    std::vector<std::string> Step()
    {
        // Closing the old banners first means that the texts returned belong to this update alone;
        // a leftover would otherwise break the check that a second step posts nothing.
        game.notifications.CloseAllNotifications();
        game.unlockEngine.Update();
        return BannerTexts();
    }

    // The references point into live game data, so a climb can write the amount and see the flag
    // change after each update. That data must outlive the table.
    struct Rung {
        LargeNumber& amount;
        LargeNumber threshold;
        const bool& flag;
        const char* banner;
        NavEntry marked;
    };

    // Rungs on the same amount must come in rising order. With 1e12 energy before 1e8, the Diamond
    // Shop would already be open when its own rung expects it closed just below the threshold.
    void Climb(std::initializer_list<Rung> rungs)
    {
        for (const Rung& rung : rungs) {
            SCOPED_TRACE(rung.banner);
            rung.amount = rung.threshold * 0.99;
            Step();
            EXPECT_FALSE(rung.flag);
            rung.amount = rung.threshold;
            // Contains allows for other banners in the same step: 1e8 energy, for one, brings
            // Daily Solitaire along with the Diamond Shop.
            EXPECT_THAT(Step(), Contains(HasSubstr(rung.banner)));
            EXPECT_TRUE(game.navigation.IsActivated(rung.marked));
            // The amount still meets the threshold here, so an empty step proves that a banner is
            // posted once and not at each update.
            EXPECT_THAT(Step(), IsEmpty());
            // Dropping to zero shows that the flag does not follow the amount back down.
            rung.amount = 0;
            Step();
            EXPECT_TRUE(rung.flag);
        }
    }
};

TEST_F(UnlockEngineTest, FlaskFeaturesOpenAtTheirThresholdsForGood)
{
    Data& flasks = data();
    // 1e1000 and 1e10000 lie beyond the range of a double, about 1.8e308, so those thresholds are
    // built from a mantissa and an exponent.
    Climb({
        {flasks.TimesResearched, 5, flasks.FireUnlocked, "Fire!", NavEntry::Fire},
        {flasks.Energy, 1e8, globalData().DiamondShopUnlocked, "Diamond Shop!", NavEntry::DiamondShop},
        {flasks.Energy, 1e12, flasks.PrestigeUnlocked, "Prestige!", NavEntry::Prestige},
        {flasks.GoldenItems, 250, flasks.MasteryUnlocked, "Mastery!", NavEntry::Mastery},
        {flasks.GoldenItems, 500, flasks.BoosterUnlocked, "Boosters Accelerators!", NavEntry::Boosters},
        {flasks.Items.front(), 1e13, flasks.ItemUnlocked, "Flask Accelerators!", NavEntry::ItemAccelerators},
        {flasks.Energy, 1e80, flasks.AssemblyUnlocked, "Assembly!", NavEntry::Juice},
        {flasks.AssemblyJuice.front(), 100, flasks.AssemblySamplesUnlocked, "Samples", NavEntry::Samples},
        {flasks.GoldenItems, 1e100, globalData().TubesUnlocked, "THE MAP!", NavEntry::TheMap},
        {flasks.Energy, LargeNumber::Scientific(1, 1000), flasks.IceUnlocked, "Ice Flasks!", NavEntry::Ice},
        {flasks.Energy, LargeNumber::Scientific(1, 10000), globalData().DarkFlaskData.DarkUnlocked, "Dark Flasks!",
         NavEntry::TheMap},
    });
    // Energy has been to 1e10000 by now, so these stay closed because of the layer and not for
    // want of an amount.
    EXPECT_FALSE(flasks.AdventureUnlocked || flasks.SimulationsUnlocked || flasks.SpaceUnlocked);
    EXPECT_FALSE(globalData().DarkTubeData.DarkUnlocked);
}

TEST_F(UnlockEngineTest, TubeFeaturesHaveThresholdsOfTheirOwn)
{
    Enter(ContentLayer::Tubes);
    Data& tubes = data();
    // Five researches open Fire on the flasks layer. Setting them up front lets the Fire rung show
    // that they do not count here, as its flag must still be false at 0.99e10 energy.
    tubes.TimesResearched = 5;
    Climb({
        {tubes.Items.front(), 5, tubes.AdventureUnlocked, "Adventure!!!", NavEntry::Adventure},
        {tubes.Items.front(), 100, tubes.PotionsUnlocked, "Potions!", NavEntry::Potions},
        {tubes.SkillShards, 1, tubes.SkillingUnlocked, "Skilling!", NavEntry::Skilling},
        {tubes.Energy, 1e8, tubes.PrestigeUnlocked, "Prestige!", NavEntry::Prestige},
        {tubes.Energy, 1e10, tubes.FireUnlocked, "Fire!", NavEntry::Fire},
        {tubes.GoldenItems, 1e100, globalData().MapUnlocked, "THE MAP!", NavEntry::TheMap},
        {tubes.Energy, 1e35, tubes.BoosterUnlocked, "Boosters Accelerators!", NavEntry::Boosters},
        {tubes.Items.front(), 1e30, tubes.ItemUnlocked, "Tube Accelerators!", NavEntry::ItemAccelerators},
        {tubes.Energy, 1e125, tubes.SimulationsUnlocked, "Simulations!!", NavEntry::Simulations},
        {tubes.Energy, LargeNumber::Scientific(1, 1250), tubes.IceUnlocked, "Ice Tubes!", NavEntry::Ice},
        {tubes.Energy, LargeNumber::Scientific(1, 10000), globalData().DarkTubeData.DarkUnlocked, "Dark Tubes!",
         NavEntry::TheMap},
    });
    EXPECT_FALSE(globalData().TubesUnlocked || tubes.AssemblyUnlocked);
}

TEST_F(UnlockEngineTest, TheSharedFeaturesOpenOnTheCylindersLayerToo)
{
    Enter(ContentLayer::Cylinders);
    Data& cylinders = data();
    Climb({
        {cylinders.Energy, 1e8, globalData().DailySolitaireUnlocked, "Daily Solitaire", NavEntry::DailySolitaire},
        {cylinders.GoldenItems, 1e100, globalData().MapUnlocked, "THE MAP!", NavEntry::TheMap},
        {cylinders.Items.front(), 10, cylinders.SpaceUnlocked, "Space!!!", NavEntry::Space},
    });
    // No rung names the Diamond Shop; the 1e8 energy of the first one opened it in passing.
    EXPECT_TRUE(globalData().DiamondShopUnlocked);
    EXPECT_FALSE(globalData().TubesUnlocked || cylinders.FireUnlocked || cylinders.PrestigeUnlocked);
}

TEST_F(UnlockEngineTest, BannersComeInAFixedOrderAndOnlyIfWanted)
{
    // The energy meets two conditions and the research a third, all in one update, so ElementsAre
    // can check both the order and that nothing else is posted.
    data().Energy = 1e8;
    data().CurrentResearch = 1;
    EXPECT_THAT(Step(), ElementsAre(HasSubstr("Solitaire"), HasSubstr("Diamond Shop"), "You unlocked Flask Crafting!"));

    globalData().Notifications = false;
    data().GoldenItems = 250;
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_TRUE(data().MasteryUnlocked);
    EXPECT_TRUE(game.navigation.IsActivated(NavEntry::Mastery));
}

} // namespace
} // namespace zendrik
