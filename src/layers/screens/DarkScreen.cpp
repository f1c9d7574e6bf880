/*
 * Shows one layer's dark tiers and Ice Age, and passes button presses on to game.dark, which holds
 * the state. DarkScreen fills the totals and the Ice Age panel, while a DarkCrafting row for each
 * tier shows its items, unlock button and crafting progress. Fixed texts are set in the
 * constructors, and the rest is rebuilt on every Refresh. DarkCrafting is a Q_OBJECT class
 * declared in a .cpp, which is why DarkScreen.moc is included at the end.
 */
#include "layers/screens/DarkScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "layers/Dark.h"
#include "layers/Ice.h"

#include <fmt/core.h>

namespace zendrik {

/// The row of one dark tier.
class DarkCrafting : public FeatureScreen {
    Q_OBJECT

public:
    DarkCrafting(Game& game, ContentLayer item, int id) : FeatureScreen(game), item(item), id(id)
    {
        TierText.SetText(Strings::Roman(Tier()));
        // `item` and `id` are copied into the handler, so it does not depend on the constructor's
        // parameters, which are gone by the time of a press.
        BuyButton.OnPress([&game, item, id] { game.dark.BuyDarkItem(item, id); });
    }

    void Refresh() override
    {
        Bought.SetShown(game.dark.Bought(item, id));
        // The first tier is always listed, and each further one appears once the tier before it is
        // bought. A hidden row skips the remaining work.
        if (!SetShown(id == 0 || game.dark.Bought(item, id - 1)))
            return;

        // One number serves both labels, because each item makes one of the tier below per second.
        // With a total of 40, the row with `id` 2 reads 40 of Tier 3 and +40 of Tier 2 per second;
        // the row with `id` 0 makes Dark Energy instead.
        const LargeNumber total = game.dark.DarkPerSecond(item, id);
        ItemsText.SetText(Notate(total) + ' ' + TierName(Tier()));
        ProductionText.SetText(
            fmt::format("+{}{}/s", Notate(total), id > 0 ? ' ' + TierName(Tier() - 1) : Dark::DarkEnergy(item)));
        BuyButton.SetText(total > 0 ? "Unlocked!"
                                    : fmt::format("Unlock:\n{}\n{}{}", TierName(Tier()), Notate(Dark::UnlockCost(id)),
                                                  Strings::Energy(item)));
        BuyButton.SetAffordable(game.dark.CanBuy(item, id));
        RefreshCraft();
    }

    WIDGET(Group, Bought)
    WIDGET(Image, Fill)
    WIDGET(Label, TierText)
    WIDGET(Label, ItemsText)
    WIDGET(Label, ProductionText)
    WIDGET(Label, TimeText)
    WIDGET(Button, BuyButton)

private:
    // Ids count from 0 and the displayed tiers from 1, so Tier() - 1 in Refresh names the tier
    // below.
    int Tier() const { return id + 1; }
    std::string TierName(int tier) const { return fmt::format("Tier {}{}", tier, game.dark.DarkItem(item)); }

    void RefreshCraft()
    {
        const LargeNumber time = game.dark.CraftingTime(item, id);
        const LargeNumber cap = game.dark.CraftingTimeCap(item, id);
        Fill.SetFill(Methods::ProgressBarByFill(time, cap));
        // Below ContinuousCraft a timer would flicker too fast to read, so the label switches to
        // items per second.
        TimeText.SetText(cap < Dark::ContinuousCraft
                             ? fmt::format("+{}/s", Notate(game.dark.CraftingPerSecond(item, id)))
                             : fmt::format("{} / {}s", NotateHeld(time, cap), Notate(cap, {.roundUp = true})));
    }

    const ContentLayer item;
    const int id;
};

DarkScreen::DarkScreen(Game& game, ContentLayer item) : FeatureScreen(game), item(item)
{
    TitleText.SetText("Dark " + Strings::LayerName(item));
    Eclipse.SetPicture(SheetPicture("eclipses", static_cast<int>(item)));
    DarkItem.SetPicture(ItemIcon(item, ItemPicture::Dark));
    ExplainText.SetText(Explanation());
    // The explanation starts closed; its two buttons share one toggle.
    DarkExplain.SetShown(false);
    DarkCraftingList.Resize<DarkCrafting>(DarkTierCount, game, item);

    ExitButton.OnPress([&game] { game.dark.HideContentPanels(); });
    ExplainButton.OnPress([this] { ToggleDarkExplain(); });
    CloseExplainButton.OnPress([this] { ToggleDarkExplain(); });
    // This button does not start or end the Ice Age. It opens the confirmation, and ConfirmButton
    // is what calls ToggleIceAge; CancelButton uses the same toggle as this one to close it again.
    IceAgeStart.OnPress([&game] { game.dark.ToggleDarkConfirmation(); });
    CancelButton.OnPress([&game] { game.dark.ToggleDarkConfirmation(); });
    ConfirmButton.OnPress([&game] { game.dark.ToggleIceAge(); });
}

void DarkScreen::Refresh()
{
    // The record is looked up by `item`, the layer of this screen, which need not be the active
    // layer.
    const Dark::DarkData& record = game.dark.Record(item);
    DarkEnergy.SetText(fmt::format("{}{}\n<size=12>({}x{})", Notate(record.DarkEnergy), Dark::DarkEnergy(item),
                                   Notate(game.dark.EnergyBoost(item)), Strings::Energy(item)));
    DarkMatter.SetText(fmt::format("{}{}\n<size=10>({}x Dark {}\nCrafting Speed)", Notate(record.DarkMatter),
                                   Dark::DarkMatter(item), Notate(game.dark.CraftingSpeed(item)),
                                   Strings::LayerNameSingular(item)));
    DarkCraftingList.Refresh();
    RefreshIceAge();
}

void DarkScreen::RefreshIceAge()
{
    const bool inIceAge = InIceAge.SetShown(game.dark.InIceAge(item));
    IceAgeProduction.SetText(fmt::format("Normal Energy Production:\n{}^{}\n{}", Strings::Energy(item),
                                         ToFixed(game.dark.IceAgeEnergyProduction(item), 5), IceAgeStatus()));
    // Being in the Ice Age is tested first, so the exit label shows whatever layer is active. Only
    // entering asks for the matching layer.
    IceAgeStart.SetText(inIceAge          ? "Exit The Ice Age"
                        : item == layer() ? "Enter The Ice Age"
                                          : fmt::format("Must be in {} to enter!", Strings::LayerName(item)));

    IceExitAgeConfirm.SetShown(game.dark.IceExitAgeConfirm);
    // SetShown hands back the visibility it was given, so the warning is composed only while the
    // panel is open.
    if (IceEnterAgeConfirm.SetShown(game.dark.IceEnterAgeConfirm))
        EnterWarningText.SetText(EnterWarning());
}

// Gives one of three texts: not in an Ice Age, the total time alone, or the total time with the
// Dark Matter rate. The timer can run while InIceAge is false, and then the rate is left out.
std::string DarkScreen::IceAgeStatus() const
{
    if (!game.dark.IceAgeTimerRuns(item))
        return "Not in Ice Age!";
    const double seconds = game.dark.Record(item).DarkIceAgeTime;
    // The suffix appears once the time reaches LongestIceAge.
    std::string text = fmt::format("Total Time in Ice Age: {}{}", Methods::FormatTime2(seconds),
                                   seconds >= Dark::LongestIceAge ? " (CAPPED)" : "");
    if (game.dark.InIceAge(item))
        text += fmt::format("\n{}{}/s", Notate(game.dark.DarkMatterPerSecond(item)), Dark::DarkMatter(item));
    return text;
}

// The two orange warnings exclude each other. A running Freeze Mode is checked first, since then
// the player needs to know that this run is lost; CanEnter matters only outside of one.
std::string DarkScreen::EnterWarning() const
{
    std::string text = fmt::format("A new Freeze Mode run begins. Your {} production all but stops, and recovers as "
                                   "your total time in the Ice Age grows. Meanwhile you gain Dark Matter{}.",
                                   Strings::Energy(item), Dark::DarkMatter(item));
    if (data().FreezeMode)
        text += "\n<color=orange>The Freeze Mode run that you are in is dropped, and pays no Ice.";
    else if (!game.ice.CanEnter())
        text += "\n<color=orange>You cannot enter yet: Ice must be unlocked, and the run ready to prestige.";
    return text;
}

// Named arguments let {energy} and the other icons repeat and move freely within the text, but
// every placeholder needs its fmt::arg below. The rules are described in prose, down to the five
// days, so a change to the rules in Dark has to be repeated here by hand.
std::string DarkScreen::Explanation() const
{
    return fmt::format(
        "{item} <b>Dark tiers</b> are unlocked once each, with {energy}, and no reset takes them away. A tier crafts "
        "its own items, and each item makes one of the tier below every second.\n\n"
        "{darkEnergy} <b>Dark Energy</b> is made by tier I, and multiplies your {energy} production. The Dark Flasks' "
        "Dark Energy also strengthens the boost of the Dark Tubes.\n\n"
        "{matter} <b>Dark Matter</b> speeds up the crafting of every dark tier. You gain it only in the Ice Age, the "
        "faster the more {energy} you hold.\n\n"
        "{ice} <b>The Ice Age</b> starts together with a Freeze Mode run, and raises your {energy} production to a "
        "power that climbs from nearly 0 to nearly 1 over five days. That time is never lost. Leaving Freeze Mode does "
        "not end the Ice Age: only its button here does.",
        fmt::arg("item", game.dark.DarkItem(item)), fmt::arg("energy", Strings::Energy(item)),
        fmt::arg("darkEnergy", Dark::DarkEnergy(item)), fmt::arg("matter", Dark::DarkMatter(item)),
        fmt::arg("ice", Strings::Item(item, ItemPicture::Ice)));
}

} // namespace zendrik

#include "DarkScreen.moc"
#include "moc_DarkScreen.cpp"
