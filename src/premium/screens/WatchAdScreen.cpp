/*
 * Lets the player open the ad pop-up, pick a reward and see what they already have of it. The
 * strip and the pop-up's close button make the same call to the ad manager, which therefore
 * decides whether the pop-up is open. Refresh only reads the manager, the shop and the layer's
 * timers.
 */
#include "premium/screens/WatchAdScreen.h"

#include "app/Application.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "premium/AdManager.h"
#include "premium/IAPManager.h"

#include <fmt/core.h>

namespace zendrik {

AdStripScreen::AdStripScreen(Game& game) : FeatureScreen(game)
{
    // Looks up the manager at the press, so the strip itself can be built before there is one.
    AdPanel.OnPress([&game] { game.app.adManager->WatchAdConfirmation(); });
}

WatchAdScreen::WatchAdScreen(Game& game) : FeatureScreen(game)
{
    // Needed already here: the handlers keep this reference, so the manager must exist now and
    // outlive the pop-up.
    AdManager& ads = *game.app.adManager;
    CloseButton.OnPress([&ads] { ads.WatchAdConfirmation(); });
    DiamondButton.OnPress([&ads] { ads.WatchRewardedAd(AdReward::Diamond); });
    CraftingResearchButton.OnPress([&ads] { ads.WatchRewardedAd(AdReward::CraftingResearch); });
    FireBurningButton.OnPress([&ads] { ads.WatchRewardedAd(AdReward::FireBurning); });

    // Chosen once, for the layer that is active during construction; Refresh does not set it
    // again.
    DiamondButton.SetPicture(ItemIcon(layer(), ItemPicture::Diamond));
    CraftingResearchButton.SetPicture("ads/craftingresearch");
    FireBurningButton.SetPicture("ads/fireburning");
}

void WatchAdScreen::Refresh()
{
    const AdManager& ads = *game.app.adManager;
    const std::string diamond = ItemTag(ItemPicture::Diamond);
    // Read anew each time, so a changed duration shows up in both titles: 900 seconds give 15
    // minutes.
    const double minutes = ads.service.RewardSeconds() / 60;

    // The perk changes just this text here; the buttons make the same call with or without it.
    IntroText.SetText(game.shop.AdPerkOn(AdPerk::FreeRewards) ? "It is yours at once, with no ad to watch."
                                                              : "Watch a short ad to its end, and it is yours.");
    WatchAdDiamondsTitleText.SetText(fmt::format("+1 Diamond {} {}", Strings::LayerNameSingular(layer()), diamond));
    CurrentDiamondsText.SetText("You have:\n" + ToFixed(ads.DiamondItems(), 0) + diamond);
    CraftingResearchTitleText.SetText(fmt::format("2x Crafting & Research Speed for {} minutes", minutes));
    CurrentCraftingResearchText.SetText("Current Time:\n"
                                        + Methods::FormatClock(data().CraftingResearchAdTimer.Seconds()));
    FireBurningTitleText.SetText(fmt::format("2x Fire Burning Speed & Gains for {} minutes", minutes));
    CurrentFireBurningText.SetText("Current Time:\n" + Methods::FormatClock(data().FireBurningAdTimer.Seconds()));
}

} // namespace zendrik

#include "moc_WatchAdScreen.cpp"
