/*
 * Shows the Ice page: the stock of Ice, the way in and out of Freeze Mode, and a list of makers.
 * Buttons change game.ice or its flags, and Refresh turns that state into text, so the
 * confirmation popup follows a flag in the game and not the button. The two help texts are the
 * exception, as their visibility lives in the widgets alone. EntryLabel and ParkedThings word the
 * current situation in one place, for the main button, the popup and the explanation.
 */
#include "layers/screens/IceScreen.h"

#include "app/Application.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "layers/Fire.h"
#include "layers/Ice.h"
#include "premium/AdManager.h"
#include "production/Lab.h"
#include "production/Prestige.h"

#include <fmt/format.h>

namespace zendrik {
namespace {

/// On the item sheet; the other tiers follow.
constexpr int FirstMakerPicture = 18;
constexpr Color Frost{0.3F, 0.8F, 1};

// The names in braces are filled in by Explanation(), which must pass an argument for each of
// them. A brace meant to be seen would have to be doubled.
constexpr const char* ExplanationText =
    "<color=#9FE6FF>Freeze Mode</color> is a fresh run without your {parked}. They are kept safe, and come back when "
    "you leave.\n\n"
    "<color=#9FE6FF>Leaving pays Ice</color> {ice}: the longer the run and the more {golden} you hold, the more you "
    "get. "
    "You can leave at any time. The run's own {golden}, {fire} and upgrades melt away.\n\n"
    "<color=#9FE6FF>All the Ice you ever earned</color> multiplies {energy} outside Freeze Mode, and makes {fire} "
    "inside it "
    "in place of burning {fuel}. Spending Ice never lowers that.\n\n"
    "<color=#9FE6FF>Spend Ice</color> on the ice upgrades of the Fire screen, and on the makers here. The Red maker "
    "multiplies {energy}; each of the others fills the one before it.";

// Set as it stands, without formatting, so braces in it would appear on the screen.
constexpr const char* AutomationText =
    "An ice upgrade starts <color=#9FE6FF>switched off</color>. After buying it on the Fire screen, press its row "
    "again to switch it on.\n\n"
    "Ice upgrades and makers are never reset, so their automation keeps working in Freeze Mode.\n\n"
    "What Fire unlocked, such as Auto Research and Auto Prestige, has to be bought again in each run. "
    "It remembers whether you had it switched on.";

} // namespace

// One maker of the list. It shows either its unlock button or its content, never both, as the
// button's visibility is taken from the content's.
class IceMaking : public FeatureScreen {
    Q_OBJECT

public:
    IceMaking(Game& game, int tier) : FeatureScreen(game), tier(tier)
    {
        Background.SetTint(NormalInformationColors[tier]);
        // The makers' pictures lie side by side on the sheet in tier order: tier 0 uses 18, tier 2
        // uses 20.
        Icon.SetPicture(ItemIcon(layer(), FirstMakerPicture + tier));
        UnlockButton.OnPress([&game, tier] { game.ice.Unlock(tier); });
        UpgradeButton.OnPress([&game, tier] { game.ice.Upgrade(tier); });
    }

    void Refresh() override
    {
        // This has to come before the unlock button is handled, which reads Content's new
        // visibility.
        if (Content.SetShown(data().IceMakerUnlocked[tier]))
            RefreshContent();
        if (UnlockButton.SetShown(!Content.IsShown())) {
            // Unlocking is paid in energy, whereas the upgrades in RefreshContent are paid in Ice.
            const std::string price = Notate(game.ice.IceMakerUnlockCost(tier)) + EnergyTag();
            UnlockButton.SetText(fmt::format("Unlock {} Ice\n{}", ItemNames[tier], price));
            UnlockButton.SetAffordable(game.ice.Unlockable(tier));
        }
    }

    WIDGET(Image, Background)
    WIDGET(Image, Icon)
    WIDGET(Button, UnlockButton)
    WIDGET(Group, Content)
    WIDGET(Label, Count)
    WIDGET(Label, Effect)
    WIDGET(Label, UpgradeEffect)
    WIDGET(Button, UpgradeButton)

private:
    void RefreshContent()
    {
        const Ice& ice = game.ice;
        const std::string effect = Notate(ice.IceMakerEffect(tier));
        Count.SetText(Notate(data().IceMakerIce[tier]));
        // Red multiplies energy, while each other maker feeds the one before it and shows that
        // one's picture. Tier 3, for example, shows picture 18 + 3 - 1 = 20, which is the icon of
        // tier 2.
        Effect.SetText(tier == ItemTier::Red ? effect + "x" + EnergyTag()
                                             : "+" + effect + ItemTag(FirstMakerPicture + tier - 1) + "/s");
        UpgradeEffect.SetText("Upgrade Boost: " + Notate(ice.IceMakerUpgradeEffect(tier)) + "x");
        // The +1 and the 5x are fixed words, not values read from Ice, so they must be changed by
        // hand along with the rule.
        UpgradeButton.SetText(fmt::format("Buy +1 {} Ice and *5x Upgrade Boost\n{}{}", ItemNames[tier],
                                          Notate(ice.IceMakerUpgradeCost(tier)), ice.IceItem()));
        UpgradeButton.SetAffordable(ice.Upgradable(tier));
    }

    const int tier;
};

IceScreen::IceScreen(Game& game) : FeatureScreen(game)
{
    Golden.SetPicture(ItemIcon(layer(), ItemPicture::Golden));
    // Resize hands each row its tier next to the game, which is where IceMaking gets its index.
    IceMakers.Resize<IceMaking>(TierCount, game);
    IceExplain.SetShown(false);
    AutoOnPopup.SetShown(false);
    AutoOnPopup.SetText(AutomationText);

    // The main button only asks for the confirmation. Freeze Mode itself is switched by
    // ConfirmButton.
    FreezeModeButton.OnPress([&game] { game.ice.ToggleFreezeConfirm(); });
    ConfirmButton.OnPress([&game] { game.ice.ToggleFreeze(); });
    // Clears the flag only; the popup closes when the next Refresh reads it.
    CancelButton.OnPress([&game] { game.ice.FreezeModeConfirmPopup = false; });
    QueueFreezeButton.OnPress([&game] { game.ice.QueueFreezeMode(); });
    DoubleIceButton.OnPress([&game] { game.app.adManager->WatchRewardedAd(AdReward::DoubleIce); });
    BuyMaxButton.SetText("Buy Max");
    BuyMaxButton.OnPress([&game] { game.ice.BuyMaxIceMaker(); });
    // Opening sets no text here. Refresh writes it while the explanation is open.
    ExplainButton.OnPress([this] { IceExplain.SetShown(!IceExplain.IsShown()); });
    AutoOnButton.OnPress([this] { AutoOnPopup.SetShown(!AutoOnPopup.IsShown()); });
}

void IceScreen::Refresh()
{
    // With this upgrade on, the energy boost also counts during a run, so the limiting words are
    // dropped from the label.
    const bool boostAlways = game.ice.IsOn(IceUpgradeId::EnergyBoostInFreezeMode);
    IceText.SetText(Notate(data().Ice) + game.ice.IceItem());
    IceEnergyText.SetText(Notate(game.ice.IceEnergyNonFreezeMode()) + "x" + EnergyTag()
                          + (boostAlways ? "" : " when not in Freeze Mode"));
    RefreshGains();
    RefreshButtons();
    IceMakers.Refresh();

    // Written anew on each Refresh while open, because the list of parked things depends on the
    // upgrades owned.
    if (IceExplain.IsShown())
        IceExplain.SetText(Explanation());
    if (FreezeModeConfirmPopup.SetShown(game.ice.FreezeModeConfirmPopup)) {
        // When prestige is not possible, the entry label is added in colour below the message.
        // Outside a run, that label gives the reason.
        const std::string obstacle = game.prestige.CanPrestige() ? "" : "\n<color=#FF4D5E>" + EntryLabel();
        ConfirmText.SetText(fmt::format("You prestige and start over without your {}. Leave whenever you like to get "
                                        "them back and collect your Ice {}.{}",
                                        ParkedThings(), game.ice.IceItem(), obstacle));
        ConfirmButton.SetAffordable(game.ice.CanEnter());
    }
}

// Outside a run, one line tells what the Ice earned so far would yield as Fire, and the Ice gains
// read "---". During a run the rate in force is used, and a second line shows which Ice the golden
// items held would pay.
void IceScreen::RefreshGains()
{
    const Ice& ice = game.ice;
    const bool frozen = RunTimeText.SetShown(data().FreezeMode);
    std::string fireGains = fmt::format("{}{} = +{}{}/s", Notate(data().IceTotal), ice.IceItem(),
                                        Notate(frozen ? ice.FireGains() : ice.BaseFireGains()), game.fire.FireItem());
    std::string iceGains = "---";
    if (frozen) {
        // Fetched once, so that the payout, its mention in the second line and the check for the
        // cap agree.
        const LargeNumber gains = ice.IceGains();
        const std::string pay = Notate(gains) + ice.IceItem();
        fireGains += fmt::format("\n{}{} => {}", Notate(data().GoldenItems), ItemTag(ItemPicture::Golden), pay);
        // "(Capped)" appears only when the gains equal the limit exactly, so it relies on IceGains
        // returning that very value at the cap.
        iceGains = fmt::format("+{} {}{}", pay, gains == Ice::MostIceGains ? "(Capped)" : "",
                               data().DoubleIceAd ? "\nAd: 2x" : "");
        RunTimeText.SetText(Methods::FormatTime2(data().FreezeModeTime.Seconds()));
    }
    FireGainsText.SetText(fireGains);
    IceGainsText.SetText(iceGains);
}

void IceScreen::RefreshButtons()
{
    FreezeModeButton.SetText(fmt::format("<i>{}\nFreeze Mode</i>", EntryLabel()));
    // Frost marks a button that can act: leaving is possible throughout a run, entering only when
    // Ice allows it.
    FreezeModeButton.SetTint(data().FreezeMode || game.ice.CanEnter() ? Frost : Colors::White);
    QueueFreezeButton.SetShown(!data().FreezeMode);
    QueueFreezeButton.SetText(game.ice.QueueFreeze ? "Queued!" : "Queue Freeze on Prestige");
    QueueFreezeButton.SetSelected(game.ice.QueueFreeze);
    DoubleIceButton.SetShown(game.app.adManager->OffersDoubleIce());
}

// The order of the tests decides the wording. A run under way gives "Exit" whatever the state of
// prestige. After that a running cooldown is named before a lack of golden items, so a player who
// faces both sees the cooldown first.
std::string IceScreen::EntryLabel() const
{
    if (data().FreezeMode)
        return "Exit";
    if (game.prestige.CanPrestige())
        return "Enter";
    if (const LargeNumber left = game.prestige.CooldownLeft(); left > 0)
        return fmt::format("CAN'T ENTER (Prestige Cooldown: {})", ToFixed(left, 2));
    // Reached when prestige is refused and no cooldown is left.
    return fmt::format("CAN'T ENTER (Not Enough Golden {})", Strings::LayerName(layer()));
}

// Each optional part brings its own leading comma, and the last words close the list. On Flasks
// without KeepMastery the end reads "Fire, Fuel, mastery, Assembly and fire upgrades". A thing
// that an owned upgrade lets the player keep is left out.
std::string IceScreen::ParkedThings() const
{
    std::string things = fmt::format("Golden {}, accelerators, Fire, Fuel", Strings::LayerName(layer()));
    if (!game.fire.Owns(FireUpgradeId::KeepMastery))
        things += ", mastery";
    if (layer() == ContentLayer::Flasks)
        things += ", Assembly";
    // The simulators upgrade belongs to Tubes, so it is asked about only inside this test.
    if (layer() == ContentLayer::Tubes)
        things += game.fire.Owns(TubeFireUpgrade::KeepSimulators) ? ", army, stages, skills, potions"
                                                                  : ", army, stages, skills, potions, simulators";
    return things + " and fire upgrades";
}

std::string IceScreen::Explanation() const
{
    return fmt::format(ExplanationText, fmt::arg("parked", ParkedThings()), fmt::arg("ice", game.ice.IceItem()),
                       fmt::arg("golden", ItemTag(ItemPicture::Golden)), fmt::arg("fire", game.fire.FireItem()),
                       fmt::arg("fuel", game.fire.FuelItem()), fmt::arg("energy", EnergyTag()));
}

} // namespace zendrik

#include "IceScreen.moc"
#include "moc_IceScreen.cpp"
