/*
 * Fills the parts that the shop's pages share, and is the base that those pages refresh first. The
 * title shows the overall diamonds, while the spendable amount belongs to the active layer's pool.
 * The inventory breaks down both pools whichever layer is active, and its texts are built only
 * while it is open.
 */
#include "premium/screens/DiamondShopScreen.h"

#include "core/Strings.h"
#include "premium/DiamondUpgrades.h"
#include "premium/IAPManager.h"

#include <fmt/core.h>

namespace zendrik {

using Methods::Grouped;

DiamondShopScreen::DiamondShopScreen(Game& game) : FeatureScreen(game)
{
    DiamondsInventory.SetShown(false);
    Disclaimer.SetShown(false);
    // A press only flips visibility; the texts are filled by the next Refresh that finds the panel
    // open.
    InventoryButton.OnPress([this] { DiamondsInventory.SetShown(!DiamondsInventory.IsShown()); });
    DisclaimerButton.OnPress([this] { Disclaimer.SetShown(!Disclaimer.IsShown()); });
}

void DiamondShopScreen::Refresh()
{
    Hoard.SetPicture(layer() == ContentLayer::Flasks ? "shop/flaskhoard" : "shop/tubehoard");
    TitleText.SetText("The Diamond Shop\n" + Strings::Diamonds(Grouped(game.shop.TotalDiamonds())));
    PoolText.SetText(Grouped(game.shop.CurrentDiamonds(layer())) + ItemTag(ItemPicture::Diamond) + " to spend");
    if (DiamondsInventory.IsShown())
        RefreshInventory();
}

void DiamondShopScreen::RefreshInventory()
{
    DiamondsSumText.SetText(fmt::format("Earned: +{}\n\nGeneral Achievements: +{}",
                                        ToFixed(premiumData().DiamondsEarned, 0),
                                        ToFixed(premiumData().DiamondGeneralAchievements, 0)));
    DiamondsTotalText.SetText(Strings::Diamonds(ToFixed(game.shop.TotalDiamonds(), 0)));
    RefreshPool(ContentLayer::Flasks, DiamondFlasksSumText, DiamondFlasksTotalText);
    RefreshPool(ContentLayer::Tubes, DiamondTubesSumText, DiamondTubesTotalText);
}

void DiamondShopScreen::RefreshPool(ContentLayer pool, Label& sum, Label& total) const
{
    // The pool's entry holds pointers to members of the premium data, so the same code reads the
    // ads, achievements and spent amounts of either layer.
    const DiamondPool& fields = PoolOf(pool);
    const LargeNumber fromAds = premiumData().*fields.ads;

    // The ads line is left out at zero; with 3 it reads "Ads: +3". The Diamonds line shows the
    // same total for both pools, as only the other amounts are kept by layer.
    sum.SetText(fmt::format("{}Diamonds: +{}\n\n{} Achievements: +{}\n\n<color=red>Spent: -{}",
                            fromAds > 0 ? "Ads: +" + ToFixed(fromAds, 0) + "\n\n" : "",
                            Grouped(game.shop.TotalDiamonds()), Strings::LayerNameSingular(pool),
                            ToFixed(premiumData().*fields.achievements, 0), Grouped(premiumData().*fields.spent)));
    // The balance comes from the shop and is not added up from the lines above.
    total.SetText(ToFixed(game.shop.CurrentDiamonds(pool), 0) + Strings::Item(pool, ItemPicture::Diamond));
}

} // namespace zendrik

#include "moc_DiamondShopScreen.cpp"
