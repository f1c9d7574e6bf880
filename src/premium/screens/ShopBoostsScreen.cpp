/*
 * Builds two pages of switches from constant tables and shows their state as the shop reports it.
 * A row knows nothing of perks or boosts: it gets one function that reads its state and one that
 * toggles it, both bound to the shop. The page buttons only set a flag, which the next Refresh
 * uses to choose the rows to update.
 */
#include "premium/screens/ShopBoostsScreen.h"

#include "core/Words.h"
#include "premium/IAPManager.h"

namespace zendrik {

struct SwitchKind {
    const char* name;
    const char* desc;
    const char* icon;
};

namespace {

// Indexed by PermanentBoost, so the order must match the enum: GameSpeed is 4 and gives The Time
// Bender. A new boost needs its entry at the same place.
constexpr auto BoostKinds = Table<SwitchKind>({
    {.name = "The Researcher",
     .desc = "Permanent 10x Research Speed for all content layers!",
     .icon = "boosts/researcher"},
    {.name = "The Crafter",
     .desc = "Permanent 5x Crafting Speed & Count for all content layers!",
     .icon = "boosts/crafter"},
    {.name = "The Master", .desc = "Permanent 5x Mastery XP for all content layers!", .icon = "boosts/master"},
    {.name = "The Melter", .desc = "Permanent 5x Fire Gains for all content layers!", .icon = "boosts/melter"},
    {.name = "The Time Bender",
     .desc = "Unlock the Game Speed Changer in the \"Game Related\" settings! (0.1x - 5.0x Speed)",
     .icon = "boosts/timebender"},
    {.name = "The Freezer",
     .desc = "Gain +1% Ice Items Per Second While in Freeze Mode, works for all content layers!",
     .icon = "boosts/freezer"},
});

// Indexed by AdPerk, under the same rule of order.
constexpr auto PerkKinds = Table<SwitchKind>({
    {.name = "Free Ad Rewards",
     .desc = "Instead of watching ads, you get the reward for free!",
     .icon = "boosts/freeads"},
    {.name = "2x Ad Notification Frequency",
     .desc = "Watch Ad notifications occur twice as often!",
     .icon = "boosts/moreads"},
    {.name = "2x Ad Effect Duration",
     .desc = "Any ad rewards with durations, are now 2x longer",
     .icon = "boosts/longerads"},
});

} // namespace

// A Q_OBJECT class defined in a .cpp file needs the include of the .moc file at the end, or its
// meta-object code is not built.
class SwitchRow : public Screen {
    Q_OBJECT

public:
    SwitchRow(const SwitchKind& kind, std::function<bool()> isOn, Action toggle) : isOn(std::move(isOn))
    {
        Icon.SetPicture(kind.icon);
        Title.SetText(kind.name);
        Desc.SetText(kind.desc);
        SwitchButton.OnPress(std::move(toggle));
    }

    void Refresh() override
    {
        // SetShown hands back the state it was given, so isOn is asked once and the light and the
        // text agree.
        const bool on = Lit.SetShown(isOn());
        StateText.SetText(Methods::OnOff(on));
        // A boost without a switch has its state text hidden, and this keeps its button from being
        // highlighted though the boost is on.
        SwitchButton.SetAffordable(on && StateText.IsShown());
    }

    WIDGET(Button, SwitchButton)
    WIDGET(Image, Icon)
    WIDGET(Label, Title)
    WIDGET(Label, Desc)
    WIDGET(Group, Lit)
    /// Hidden for a boost that has no switch.
    WIDGET(Label, StateText)

private:
    const std::function<bool()> isOn;
};

ShopBoostsScreen::ShopBoostsScreen(Game& game) : DiamondShopScreen(game)
{
    IAPManager& shop = game.shop;
    // The lambdas outlive the loop, so they copy the enum value and refer to the shop, which must
    // outlive the rows.
    for (const AdPerk perk : Enumerate<AdPerk, AdSwitchCount>())
        AdPerks.Add<SwitchRow>(
            PerkKinds[perk], [&shop, perk] { return shop.AdPerkOn(perk); }, [&shop, perk] { shop.Toggle(perk); });
    for (const PermanentBoost boost : Enumerate<PermanentBoost, PermanentBoostCount>()) {
        auto& row = PermanentBoosts.Add<SwitchRow>(
            BoostKinds[boost], [&shop, boost] { return shop.PermanentBoostOn(boost); },
            [&shop, boost] { shop.Toggle(boost); });
        row.StateText.SetShown(boost != PermanentBoost::GameSpeed);
    }
    AdsPageButton.OnPress([this] { adsPageShown = true; });
    BoostsPageButton.OnPress([this] { adsPageShown = false; });
}

void ShopBoostsScreen::Refresh()
{
    // The base fills the shared parts first. Then just the chosen page's rows are refreshed; the
    // others keep their last state until their page is chosen.
    DiamondShopScreen::Refresh();
    (adsPageShown ? AdPerks : PermanentBoosts).Refresh();
    AdsPageButton.SetSelected(adsPageShown);
    BoostsPageButton.SetSelected(!adsPageShown);
}

} // namespace zendrik

#include "ShopBoostsScreen.moc"
#include "moc_ShopBoostsScreen.cpp"
