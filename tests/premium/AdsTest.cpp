/*
 * Tests rewarded ads against a fake service whose slots can be made to fail, to close early or to
 * answer late. The fixture names seven slots, unlocks the shop and starts the manager. Earn
 * watches one ad to its end, while the SecondsUntil helpers step frames until something happens
 * and return the time it took. Most waits are therefore checked as plain numbers of seconds.
 */
#include "premium/AdManager.h"
#include "premium/IAPManager.h"
#include "support/GameTest.h"

#include <algorithm>

namespace zendrik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    AdsTest()
    {
        // This fills ads/unit0 to ads/unit6 with the names slot0 to slot6, which the tests use to
        // make single slots fail.
        for (const char slot : std::string_view("0123456"))
            fakes.config.values[std::string("ads/unit") + slot] = std::string("slot") + slot;
        globalData().DiamondShopUnlocked = true;
        Restart();
    }

    void Restart(std::set<std::string> failingUnits = {})
    {
        // The failures are set before the start so that they apply from the first load on.
        service.failingUnits = std::move(failingUnits);
        service.requests.clear();
        ads.StartAdManager();
    }

    void Earn(AdReward reward)
    {
        // This needs an ad to be shown, so a test in which rewards come free calls WatchRewardedAd
        // itself.
        ads.WatchRewardedAd(reward);
        ASSERT_TRUE(service.showing);
        service.WatchToTheEnd();
    }

    /// To a quarter of a second; gives up after ten minutes.
    double SecondsUntil(std::invocable auto condition)
    {
        // A quarter is exact in binary, so the sum carries no rounding error and tests can compare
        // it with EXPECT_EQ.
        constexpr double Step = 0.25;
        double seconds = 0;
        // The condition is tested before the first frame, so one that already holds gives 0, and
        // one that never holds gives 600.
        for (; seconds < 600 && !condition(); seconds += Step)
            Frame(Step);
        return seconds;
    }

    double SecondsToNextLoad(const std::string& unit)
    {
        // Earlier requests are dropped so that only a new one for the unit ends the wait.
        service.requests.clear();
        return SecondsUntil([&] { return std::ranges::count(service.requests, unit) > 0; });
    }

    double SecondsToStrip()
    {
        return SecondsUntil([&] { return ads.IsAdPanelShown(); });
    }

    FakeAds& service = fakes.ads;
    AdManager& ads = *app.adManager;
};

TEST_F(AdsTest, ShowsTheLoadedSlotOfHighestPowerAndReloadsItAfterItsPower)
{
    Restart({"slot1", "slot2", "slot4", "slot5"});
    // slot0 waits 201 seconds, which is the power of 200 used in the next test and one second
    // more.
    const std::pair<std::string, double> showings[] = {{"slot0", 201}, {"slot3", 31}, {"slot6", 1}};
    for (const auto& [unit, seconds] : showings) {
        ads.WatchRewardedAd(AdReward::Diamond);
        EXPECT_EQ(service.showing->unit, unit);
        service.Close();
        // From here on the slot cannot load again, so the next turn of the loop is shown the next
        // slot in line.
        service.failingUnits.insert(unit);
        EXPECT_EQ(SecondsToNextLoad(unit), seconds);
    }
    // Three ads were closed before their end, and none of them may pay.
    EXPECT_EQ(premiumData().DiamondFlasksAds, 0);
    EXPECT_THAT(BannerTexts(), testing::Not(Contains("Ad Rewarded!")));
}

TEST_F(AdsTest, BacksOffWhileASlotFailsAndStartsAgainAfterASuccess)
{
    constexpr double Power = 200;
    Restart({"slot0"});
    // The wait doubles from 30 to 60 and 120 and then stays at 180, so the loads come after 230,
    // 260, 320, 380 and 380 seconds.
    for (const double backOff : {30, 60, 120, 180, 180})
        EXPECT_EQ(SecondsToNextLoad("slot0"), backOff + Power);

    service.failingUnits.clear();
    SecondsToNextLoad("slot0");
    ads.WatchRewardedAd(AdReward::Diamond);
    ASSERT_EQ(service.showing->unit, "slot0");
    // A failed showing counts as a first failure: the back-off is 30 again, not the 180 reached
    // before the slot loaded.
    service.FailToShow();
    EXPECT_EQ(SecondsToNextLoad("slot0"), 30 + Power);
    EXPECT_EQ(premiumData().DiamondFlasksAds, 0);
}

TEST_F(AdsTest, TheStripComesAfterThirtySecondsAndThreeMinutesAfterEachReward)
{
    // The game runs five times as fast here, and the waits below must not shrink with it.
    app.timeScale = 5;
    EXPECT_NEAR(SecondsToStrip(), 30, 0.3);
    Earn(AdReward::DoublePrestige);
    EXPECT_NEAR(SecondsToStrip(), 180, 0.3);

    game.shop.Toggle(AdPerk::DoubleFrequency);
    Earn(AdReward::Diamond);
    // Double frequency halves the 180 seconds.
    EXPECT_NEAR(SecondsToStrip(), 90, 0.3);

    globalData().DiamondShopUnlocked = false;
    // No frame has passed since the shop was locked, so the strip must read the lock at the moment
    // it is asked.
    EXPECT_FALSE(ads.IsAdPanelShown());
}

TEST_F(AdsTest, RewardsGoToTheActiveLayerAndTheirTimeAddsUp)
{
    Earn(AdReward::CraftingResearch);
    Earn(AdReward::CraftingResearch);
    game.shop.Toggle(AdPerk::DoubleDuration);
    Earn(AdReward::FireBurning);
    Wait(10);

    Enter(ContentLayer::Tubes);
    Earn(AdReward::Diamond);
    Wait(10);
    const Data& flasks = game.controller.playerData.Flasks;
    // Two rewards add up to 3600 seconds, as does one reward with doubled duration. Only the ten
    // seconds on the Flasks are taken off, because the ten on the Tubes leave these timers alone.
    EXPECT_NEAR(flasks.CraftingResearchAdTimer, 3590, 0.1);
    EXPECT_NEAR(flasks.FireBurningAdTimer, 3590, 0.1);
    EXPECT_EQ(premiumData().DiamondTubesAds, 1);
    EXPECT_EQ(premiumData().DiamondFlasksAds, 0);
}

TEST_F(AdsTest, ADoubledRewardIsOfferedUntilItIsEarned)
{
    EXPECT_TRUE(ads.OffersDoublePrestige());
    EXPECT_FALSE(ads.OffersDoubleIce());
    Earn(AdReward::DoublePrestige);
    EXPECT_FALSE(ads.OffersDoublePrestige());

    data().FreezeMode = true;
    EXPECT_TRUE(ads.OffersDoubleIce());
    Earn(AdReward::DoubleIce);
    EXPECT_FALSE(ads.OffersDoubleIce());
}

TEST_F(AdsTest, FreeRewardsNeedALoadedAdButShowNeitherItNorABanner)
{
    game.shop.Toggle(AdPerk::FreeRewards);
    ads.WatchRewardedAd(AdReward::Diamond);
    EXPECT_FALSE(service.showing);
    Wait(2);
    EXPECT_THAT(BannerTexts(), IsEmpty());

    // With no slot loaded the second request earns nothing, so the single diamond below is the one
    // from the first.
    Restart({"slot0", "slot1", "slot2", "slot3", "slot4", "slot5", "slot6"});
    ads.WatchRewardedAd(AdReward::Diamond);
    EXPECT_EQ(premiumData().DiamondFlasksAds, 1);
}

TEST_F(AdsTest, FollowUpsComeInOrderOneASecond)
{
    // Only slot0 loads and Earn uses it up, so the request after it has no ad to show and queues
    // the failure behind the reward.
    Restart({"slot1", "slot2", "slot3", "slot4", "slot5", "slot6"});
    Earn(AdReward::Diamond);
    ads.service.WatchAd(AdReward::Diamond);
    SecondsUntil([&] { return !BannerTexts().empty(); });
    EXPECT_NEAR(SecondsUntil([&] { return BannerTexts().size() > 1; }), 1, 0.3);
    EXPECT_THAT(BannerTexts(), ElementsAre("Ad Rewarded!", "Ad Failed to Play... Try again later."));
}

TEST_F(AdsTest, AServiceThatCannotStartIsLoggedAndStaysOff)
{
    service.failsToStart = true;
    Restart();
    data().FireBurningAdTimer = 100;
    // Forty seconds is longer than the strip's usual thirty, so its absence is no matter of
    // waiting. The timer of 100 must stand still as well.
    Wait(40);
    EXPECT_THAT(fakes.log.errors, Contains("No advertising service"));
    EXPECT_FALSE(ads.IsAdPanelShown());
    EXPECT_EQ(data().FireBurningAdTimer, 100);
}

TEST_F(AdsTest, LateAnswersToAnEarlierGameDoNoHarmAndARewardIsAnnouncedOnce)
{
    service.holdsAnswers = true;
    Restart();
    service.SendHeldAnswers();
    // Answers are still held while the scene is replaced, so the ones sent afterwards belong to
    // the game before it.
    app.LoadScene(Scene::SampleScene);
    app.Frame(FrameSeconds);
    service.holdsAnswers = false;
    service.SendHeldAnswers();

    Earn(AdReward::Diamond);
    // The extra frames give a second announcement time to appear before the lines are counted.
    for (int frame = 0; frame < 100; ++frame)
        app.Frame(FrameSeconds);
    // The count is read through app.game because loading the scene has put a new game there.
    EXPECT_EQ(app.game->controller.premiumData.DiamondFlasksAds, 1);
    EXPECT_EQ(std::ranges::count(fakes.log.lines, "AdNotificationDispatcher :: OnAdFinished"), 1);
}

} // namespace
} // namespace zendrik
