/*
 * Plays the diamond shop and the ad offers from a save that already holds some diamonds. The
 * fixture's helpers bring the game to a known point, and each test then presses buttons and
 * compares the game's own figures with the screen. Ads run in played time, so the waits decide
 * whether one is still showing, was closed early or has paid.
 */
#include "premium/IAPManager.h"
#include "production/Prestige.h"
#include "production/Research.h"
#include "support/PlayTest.h"

namespace zendrik {
namespace {

using testing::Not;

class ShopPlayTest : public PlayTest {
protected:
    Driver& StartWithDiamonds()
    {
        Driver& player = Start("first-diamonds");
        player.Wait(0.5);
        return player;
    }

    // The offer is absent at first and has to turn up within the next 30 seconds. Tapping it opens
    // the choice of rewards, which is left to the caller.
    Driver& OpenAdOffer()
    {
        Driver& player = StartWithDiamonds();
        EXPECT_THAT(player.Texts(), Not(Shows("for a reward!")));
        player.Wait(30);
        player.Tap("for a reward!");
        return player;
    }
};

TEST_F(ShopPlayTest, BuysAnUpgradeAndFindsItInTheInventory)
{
    Driver& player = StartWithDiamonds();
    player.Go("Diamond Shop/Upgrades");
    EXPECT_THAT(player.Texts(), Shows("Locked!\n Assembly Required!"));
    // A locked upgrade cannot be pressed, which the driver reports by throwing.
    EXPECT_THROW(player.Tap("Flask Group"), DriverError);
    EXPECT_THROW(player.Tap("Spend extra"), DriverError);

    player.Tap("Crafting Group");
    player.Tap("Crafting Group");
    EXPECT_THAT(player.Texts(), Shows("[2] Crafting Group"));
    // Two purchases make level 2 with an effect of 3, and the inventory then lists 5 diamonds as
    // spent.
    EXPECT_EQ(game().shop.DiamondUpgradeEffect(DiamondGroup::Crafting), 3);

    player.Tap("Inventory");
    EXPECT_THAT(player.Texts(), Shows("<color=red>Spent: -5"));
    player.Tap("Close");
    player.Tap("Disclaimer");
    EXPECT_THAT(player.Texts(), Shows("Nothing in this shop costs real money"));
}

TEST_F(ShopPlayTest, SwitchesABoostAndAPerk)
{
    Driver& player = StartWithDiamonds();
    player.Go("Diamond Shop/Shop");
    const LargeNumber researchTime = game().research.ResearchTime(ItemTier::Black);
    player.Tap("The Researcher");
    EXPECT_THAT(game().research.ResearchTime(ItemTier::Black), IsAbout(researchTime / 10));
    // A second press switches the boost off again. The press on the next one must leave every
    // boost off too.
    player.Tap("The Researcher");
    player.Tap("The Time Bender");
    EXPECT_THAT(premiumData().PermanentBoostsToggled, testing::Each(false));

    player.Tap("Ads");
    player.Tap("2x Ad Effect Duration");
    EXPECT_TRUE(game().shop.AdPerkOn(AdPerk::DoubleDuration));
    EXPECT_THAT(player.Texts(), testing::Contains("On").Times(1));
}

TEST_F(ShopPlayTest, AnAdSeenToItsEndPays)
{
    Driver& player = OpenAdOffer();
    player.Tap("+1 Diamond Flask");
    player.Wait(4.5);
    // While the ad is showing, the rest of the game is out of reach.
    EXPECT_THROW(player.Go("Crafting"), DriverError);
    EXPECT_EQ(premiumData().DiamondFlasksAds, 0);

    player.Wait(2);
    EXPECT_EQ(premiumData().DiamondFlasksAds, 1);
    EXPECT_THAT(player.Texts(), Shows("Ad Rewarded!"));
    EXPECT_THAT(player.Texts(), Not(Shows("for a reward!")));
}

TEST_F(ShopPlayTest, AnAdClosedEarlyPaysNothingAndCanBeTriedAgain)
{
    Driver& player = OpenAdOffer();
    player.Tap("2x Fire Burning");
    player.Wait(4);
    player.Tap("Close (no reward)");
    // Together with the 4 seconds before, this goes past the point where a whole ad pays, so a
    // reward that came late would be noticed.
    player.Wait(3);
    EXPECT_EQ(data().FireBurningAdTimer, 0);
    EXPECT_THAT(player.Texts(), Not(Shows("Ad Rewarded!")));

    player.Tap("for a reward!");
    player.Tap("2x Fire Burning");
    player.Wait(5.5);
    // Half an hour in seconds, with one second of slack for the time that has run since the ad
    // paid.
    EXPECT_NEAR(data().FireBurningAdTimer, 1800, 1);
}

TEST_F(ShopPlayTest, AdsDoubleAPrestigeAndAFreezeModeRun)
{
    Driver& player = StartWithDiamonds();
    player.Go("Prestige");
    // Read before the ad, as the figure to be doubled.
    const LargeNumber gains = game().prestige.PrestigeGains();
    player.Tap("2x next prestige");
    player.Wait(5.5);
    EXPECT_THAT(game().prestige.PrestigeGains(), IsAbout(2 * gains, 1e-3));
    EXPECT_THAT(player.Texts(), Not(Shows("Watch Ad")));

    data().IceUnlocked = true;
    data().FreezeMode = true;
    // The state was set directly, so the screen needs a moment to follow before the Ice page is
    // opened.
    player.Wait(0.1);
    player.Go("Ice");
    player.Tap("2x Ice");
    player.Wait(5.5);
    EXPECT_TRUE(data().DoubleIceAd);
    EXPECT_THAT(player.Texts(), Not(Shows("Watch Ad")));
}

} // namespace
} // namespace zendrik
