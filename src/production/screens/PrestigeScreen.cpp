/*
 * Shows one layer's golden items and what a prestige would add to them, and passes button presses
 * on to the game. The constructor sets what stays fixed for the layer: icon, explanation, colour
 * and press handlers. Refresh then reads the saved data and game.prestige, and fills one group of
 * widgets after another through its helpers. The two pop-up panels differ in who opens them: the
 * explanation belongs to the screen alone, while the confirmation follows
 * game.prestige.IsConfirmShown(). Effects are worked out from an amount of golden items passed in,
 * so the same helpers serve the present total and the total after a prestige.
 */
#include "production/screens/PrestigeScreen.h"

#include "app/Application.h"
#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "layers/Fire.h"
#include "premium/AdManager.h"
#include "production/Prestige.h"
#include "production/screens/ItemSummary.h"
#include "progression/UnlockEngine.h"

#include <algorithm>
#include <fmt/format.h>

namespace zendrik {
namespace {

/// {0} is the golden item, {1} the Energy.
constexpr auto Explanations = Table<const char*>({
    // Flasks
    "A prestige ends this run and pays Golden Flasks {0} for all the {1} that it earned. Each one raises your {1} "
    "production and your crafting speed for good.\n\n"
    "<color=orange>You start over with</color> research, flasks, crafting slots, normal accelerators and boosters.\n\n"
    "<color=#ADFF00>You keep</color> mastery, Fire, Ice, all upgrades, the flask accelerators and the generators.",
    // Tubes
    "A prestige ends this run and pays Golden Tubes {0} for all the {1} that it earned. Each one raises your crafting "
    "speed for good.\n\n"
    "<color=orange>You start over with</color> research, tubes, crafting slots, normal accelerators, boosters, your "
    "army and the running brews.\n\n"
    "<color=#ADFF00>You keep</color> your highest stages, skills, potions, mastery, Fire, Ice, all upgrades, the tube "
    "accelerators and the generators.",
    // Cylinders
    "A prestige ends this run and pays Golden Cylinders {0} for all the {1} that it earned. Each one raises your {1} "
    "production and your crafting speed for good.\n\n"
    "<color=orange>You start over with</color> research, cylinders and crafting slots.\n\n"
    "<color=#ADFF00>You keep</color> everything else, even your accelerators.",
});

// A box's position is its index here, and Refresh counts the unlocked items from the same table,
// so a new entry needs no other change on this screen.
constexpr auto Uniques = Table<int>({ItemPicture::Fire, ItemPicture::Fuel, ItemPicture::Mystical, ItemPicture::Ice});

} // namespace

// One entry of Uniques with its amount and role, hidden while that item is locked.
class UniqueItemBox : public FeatureScreen {
    Q_OBJECT

public:
    // The position must lie within Uniques. The picture is set once, since the summary's item
    // stays the same for the life of the box.
    UniqueItemBox(Game& game, int position) : FeatureScreen(game), summary(game, Uniques[position])
    {
        Item.SetPicture(ItemIcon(layer(), summary.Picture()));
    }

    void Refresh() override
    {
        // SetShown hands back the state it was given, so a locked item hides the box and leaves
        // its texts untouched.
        if (!SetShown(summary.IsUnlocked()))
            return;
        Current.SetText(summary.AmountText());
        Production.SetText(summary.RoleText());
    }

    WIDGET(Image, Item)
    WIDGET(Label, Current)
    WIDGET(Label, Production)

private:
    const ItemSummary summary;
};

PrestigeScreen::PrestigeScreen(Game& game) : FeatureScreen(game)
{
    PrestigeIcon.SetPicture(ItemIcon(layer(), ItemPicture::Golden));
    PrestigeExplanationPanel.SetShown(false);
    // The text is picked by layer while running, so fmt cannot check it at compile time and needs
    // fmt::runtime. A stray brace in one of the Explanations would therefore throw here and not
    // stop the build.
    ExplanationText.SetText(
        fmt::format(fmt::runtime(Explanations[layer()]), ItemTag(ItemPicture::Golden), EnergyTag()));
    TotalEnergyText.SetColor(LayerLooks[layer()].energyLight);
    UniqueItems.Resize<UniqueItemBox>(Uniques.Length, game);

    // The handlers hold game by reference, so it has to outlive these buttons.
    AutoPrestigeButton.OnPress([&game] { game.fire.ToggleAutoPrestige(); });
    ExplanationButton.OnPress([this] { PrestigeExplanationPanel.SetShown(true); });
    CloseExplanationButton.OnPress([this] { PrestigeExplanationPanel.SetShown(false); });
    // No panel is opened here: the next Refresh shows or hides it by what IsConfirmShown()
    // answers.
    PrestigeButton.OnPress([&game] { game.prestige.PrestigeConfirm(); });
    DoublePrestigeButton.OnPress([&game] { game.app.adManager->WatchRewardedAd(AdReward::DoublePrestige); });
    ConfirmButton.OnPress([&game] { game.prestige.PrestigeChoose(); });
    CancelButton.OnPress([&game] { game.prestige.ClosePrestigeConfirm(); });
}

void PrestigeScreen::Refresh()
{
    const LargeNumber golden = data().GoldenItems;
    // Asked for once and handed to both the reward texts and the confirmation, so that the two
    // show the same figure.
    const LargeNumber gains = game.prestige.PrestigeGains();

    AutoPrestigeButton.SetShown(game.prestige.HasAutoPrestige());
    AutoPrestigeButton.SetText("Auto Prestige: " + Methods::OnOff(data().AutoPrestige));
    AutoPrestigeButton.SetSelected(data().AutoPrestige);

    Prestiged.Follow(data().TimesPrestiged);
    CurrencyText.SetText(fmt::format("{} Golden {}", Notate(golden), Strings::LayerName(layer())));
    // EnergyEffectLine brings its own line break or is empty, so the speed stands on the second
    // line or alone on the first.
    EffectText.SetText(fmt::format("{}Crafting Speed: {}", EnergyEffectLine(golden), Speed(golden)));
    RefreshGains(gains);
    RefreshCooldown();
    UniqueItems.Refresh();
    // Counts over the table and not over the boxes, whose summaries are private. With two of the
    // four items unlocked the value is 2.
    UniqueItemsShown.SetValue(static_cast<double>(std::count_if(
        Uniques.begin(), Uniques.end(), [this](int picture) { return ItemSummary(game, picture).IsUnlocked(); })));
    if (PromotionBox.SetShown(!globalData().TubesUnlocked))
        RefreshPromotion();
    if (PrestigeConfirmPanel.SetShown(game.prestige.IsConfirmShown()))
        RefreshConfirmation(gains);
}

void PrestigeScreen::RefreshGains(LargeNumber gains)
{
    const std::string icon = ItemTag(ItemPicture::Golden);
    const std::string reward = "+" + Notate(gains) + icon;

    TotalEnergyText.SetText("Total " + Notate(data().PrestigeEnergy) + EnergyTag());
    // With passive gains this label turns into a rate per second. The lump sum still stands on the
    // prestige button.
    CurrencyGainText.SetText(
        game.prestige.HasPassiveGains() ? fmt::format("+{}{}/s", Notate(game.prestige.PassiveGains()), icon) : reward);

    // Compares the gains and nothing else. Whether the button may be pressed is a separate
    // question, answered by CanPrestige() below.
    const bool met = gains >= Prestige::MinimumGains;
    RequirementFill.SetFill(Methods::ShortOfGoal(Methods::ProgressBarByFill(gains, Prestige::MinimumGains), met));
    // The ".00" is plain text that matches the two decimals of the gains, so it suits whole
    // minimums: 10 reads 10.00, but 2.5 would read 2.5.00.
    RequirementText.SetText(met ? "Requirement met!"
                                : fmt::format("Requirement: {}/{}.00", ToFixedDown(gains, 2), Prestige::MinimumGains));

    const bool possible = game.prestige.CanPrestige();
    PrestigeButton.SetText(fmt::format("{}\n{}{}", possible ? "Prestige" : "Can't Prestige", reward,
                                       data().DoublePrestigeAd ? "\nAd: 2x" : ""));
    PrestigeButton.SetAffordable(possible);
    DoublePrestigeButton.SetShown(game.app.adManager->OffersDoublePrestige());
}

void PrestigeScreen::RefreshCooldown()
{
    const LargeNumber left = game.prestige.CooldownLeft();
    CooldownText.SetText("Cooldown: " + (left > 0 ? ToFixed(left, 2) + "s" : "Ready"));
    // The bar grows with the run's time while the text above counts down: 15 seconds into a
    // cooldown of 60 it is given 15 out of 60.
    CooldownFill.SetFill(Methods::ProgressBarByFill(data().Runtime, game.prestige.PrestigeCooldown()));
}

void PrestigeScreen::RefreshPromotion()
{
    // The remainder sends the last layer back to the first one.
    const auto next = static_cast<ContentLayer>((static_cast<int>(layer()) + 1) % LayerCount);
    const LargeNumber goal = UnlockThreshold(UnlockId::Tubes, ContentLayer::Flasks);
    // The bar runs on a logarithmic scale, as plain amounts would leave it near empty for most of
    // the way. Adding 1 keeps the logarithm at 0 when there are no golden items; 999 of them give
    // 3.
    const double magnitude = Log10(data().GoldenItems + 1);
    PromotionBox.SetPicture(ItemIcon(next, ItemTier::Red));
    // Judged by the amounts themselves: because of the added 1, one item short of the goal already
    // gives the goal's full logarithm.
    const bool reached = data().GoldenItems >= goal;
    PromotionBox.SetFill(Methods::ShortOfGoal(Methods::ProgressBarByFill(magnitude, Log10(goal)), reached));
    PromotionText.SetText(fmt::format("Unlock {}: {}/{}\n({}%)", Strings::LayerName(next),
                                      NotateHeld(data().GoldenItems, goal), Notate(goal, {.roundUp = true}),
                                      ToFixedDown(magnitude, 2)));
}

void PrestigeScreen::RefreshConfirmation(LargeNumber gains)
{
    // The second colour tag stays open, so the crafting speed that is appended to the result takes
    // the same green.
    const auto holdings = [&](LargeNumber golden) {
        return fmt::format("<color=#D3AE37>{}{}</color><color=#ADFF00>\n{}", Notate(golden),
                           ItemTag(ItemPicture::Golden), EnergyEffectLine(golden));
    };
    const LargeNumber before = data().GoldenItems;
    // The amounts are added first and the effects then worked out from the sum. Nothing is changed
    // in the game by this preview.
    const LargeNumber after = before + gains;

    PrestigeRuntimeText.SetText("Current Runtime:\n" + Methods::FormatTime2(data().Runtime));
    BeforeText.SetText(
        holdings(before)
        + (layer() == ContentLayer::Tubes ? Speed(before) + " Crafting Speed" : "Crafting Speed: " + Speed(before)));
    AfterText.SetText(holdings(after) + Speed(after) + " Crafting Speed");
}

// Takes the amount as a parameter instead of reading the saved one, because the confirmation also
// asks for a total that is not yet held.
std::string PrestigeScreen::EnergyEffectLine(LargeNumber golden) const
{
    if (layer() == ContentLayer::Tubes)
        return "";
    return fmt::format("{}x {}\n", Notate(game.prestige.PrestigeEffect(layer(), golden)), EnergyTag());
}

std::string PrestigeScreen::Speed(LargeNumber golden) const
{
    return Notate(game.prestige.CraftingSpeed(layer(), golden)) + "x";
}

} // namespace zendrik

#include "PrestigeScreen.moc"
#include "moc_PrestigeScreen.cpp"
