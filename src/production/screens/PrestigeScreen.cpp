#include "production/screens/PrestigeScreen.h"

#include "app/Application.h"
#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "layers/Fire.h"
#include "premium/AdManager.h"
#include "production/Mastery.h"
#include "production/Prestige.h"

#include <algorithm>
#include <fmt/format.h>

namespace zendrik {
namespace {

/// The golden items that open the next layer.
constexpr LargeNumber PromotionGoal = 1e100;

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

struct UniqueItem {
    const char* name;
    int picture;
    bool Data::*unlocked;
    /// Both null for the mystical items, which are counted rather than stored.
    LargeNumber Data::*amount = nullptr;
    const char* source = nullptr;
};

// clang-format off
constexpr auto Uniques = Table<UniqueItem>({
    {.name = "Fire", .picture = ItemPicture::Fire, .unlocked = &Data::FireUnlocked,
     .amount = &Data::Fire, .source = "Generated in \"Fire\""},
    {.name = "Fuel", .picture = ItemPicture::Fuel, .unlocked = &Data::FireUnlocked,
     .amount = &Data::Fuel, .source = "Generated from Researching"},
    {.name = "Mystical", .picture = ItemPicture::Mystical, .unlocked = &Data::MasteryUnlocked},
    {.name = "Ice", .picture = ItemPicture::Ice, .unlocked = &Data::IceUnlocked,
     .amount = &Data::Ice, .source = "Generated in \"Ice\""},
});
// clang-format on

} // namespace

class UniqueItemBox : public FeatureScreen {
    Q_OBJECT

public:
    UniqueItemBox(Game& game, int position) : FeatureScreen(game), position(position)
    {
        Item.SetPicture(ItemIcon(layer(), Uniques[position].picture));
    }

    void Refresh() override
    {
        const UniqueItem& kind = Uniques[position];
        if (!SetShown(data().*kind.unlocked))
            return;
        const LargeNumber amount = kind.amount ? data().*kind.amount : game.mastery.MysticalItems();
        Current.SetText(fmt::format("{} {} {}", Notate(amount), kind.name,
                                    Methods::Plural(Strings::LayerNameSingular(layer()), amount)));
        Production.SetText(kind.source ? kind.source : Notate(game.mastery.MysticalEffect()) + "x Research Speed");
    }

    WIDGET(Image, Item)
    WIDGET(Label, Current)
    WIDGET(Label, Production)

private:
    const int position;
};

PrestigeScreen::PrestigeScreen(Game& game) : FeatureScreen(game)
{
    PrestigeIcon.SetPicture(ItemIcon(layer(), ItemPicture::Golden));
    PrestigeExplanationPanel.SetShown(false);
    ExplanationText.SetText(
        fmt::format(fmt::runtime(Explanations[layer()]), ItemTag(ItemPicture::Golden), EnergyTag()));
    TotalEnergyText.SetColor(LayerLooks[layer()].energyLight);
    UniqueItems.Resize<UniqueItemBox>(Uniques.Length, game);

    AutoPrestigeButton.OnPress([&game] { game.fire.ToggleAutoPrestige(); });
    ExplanationButton.OnPress([this] { PrestigeExplanationPanel.SetShown(true); });
    CloseExplanationButton.OnPress([this] { PrestigeExplanationPanel.SetShown(false); });
    PrestigeButton.OnPress([&game] { game.prestige.PrestigeConfirm(); });
    DoublePrestigeButton.OnPress([&game] { game.app.adManager->WatchRewardedAd(AdReward::DoublePrestige); });
    ConfirmButton.OnPress([&game] { game.prestige.PrestigeChoose(); });
    CancelButton.OnPress([&game] { game.prestige.ClosePrestigeConfirm(); });
}

void PrestigeScreen::Refresh()
{
    const LargeNumber golden = data().GoldenItems;
    const LargeNumber gains = game.prestige.PrestigeGains();

    AutoPrestigeButton.SetShown(game.prestige.HasAutoPrestige());
    AutoPrestigeButton.SetText("Auto Prestige: " + Methods::OnOff(data().AutoPrestige));
    AutoPrestigeButton.SetSelected(data().AutoPrestige);

    Prestiged.Follow(data().TimesPrestiged);
    CurrencyText.SetText(fmt::format("{} Golden {}", Notate(golden), Strings::LayerName(layer())));
    EffectText.SetText(fmt::format("{}Crafting Speed: {}", EnergyEffectLine(golden), Speed(golden)));
    RefreshGains(gains);
    RefreshCooldown();
    UniqueItems.Refresh();
    UniqueItemsShown.SetValue(static_cast<double>(std::count_if(
        Uniques.begin(), Uniques.end(), [this](const UniqueItem& kind) { return data().*kind.unlocked; })));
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
    CurrencyGainText.SetText(
        game.prestige.HasPassiveGains() ? fmt::format("+{}{}/s", Notate(game.prestige.PassiveGains()), icon) : reward);

    RequirementFill.SetFill(Methods::ProgressBarByFill(gains, Prestige::MinimumGains));
    RequirementText.SetText(gains >= Prestige::MinimumGains
                                ? "Requirement met!"
                                : fmt::format("Requirement: {}/{}.00", ToFixed(gains, 2), Prestige::MinimumGains));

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
    CooldownFill.SetFill(Methods::ProgressBarByFill(data().Runtime, game.prestige.PrestigeCooldown()));
}

void PrestigeScreen::RefreshPromotion()
{
    const auto next = static_cast<ContentLayer>((static_cast<int>(layer()) + 1) % LayerCount);
    const double magnitude = Log10(data().GoldenItems + 1);
    PromotionBox.SetPicture(ItemIcon(next, ItemTier::Red));
    PromotionBox.SetFill(Methods::ProgressBarByFill(magnitude, Log10(PromotionGoal)));
    PromotionText.SetText(fmt::format("Unlock {}: {}/{}\n({}%)", Strings::LayerName(next), Notate(data().GoldenItems),
                                      Notate(PromotionGoal), ToFixed(magnitude, 2)));
}

void PrestigeScreen::RefreshConfirmation(LargeNumber gains)
{
    const auto holdings = [&](LargeNumber golden) {
        return fmt::format("<color=#D3AE37>{}{}</color><color=#ADFF00>\n{}", Notate(golden),
                           ItemTag(ItemPicture::Golden), EnergyEffectLine(golden));
    };
    const LargeNumber before = data().GoldenItems;
    const LargeNumber after = before + gains;

    PrestigeRuntimeText.SetText("Current Runtime:\n" + Methods::FormatTime2(data().Runtime));
    BeforeText.SetText(
        holdings(before)
        + (layer() == ContentLayer::Tubes ? Speed(before) + " Crafting Speed" : "Crafting Speed: " + Speed(before)));
    AfterText.SetText(holdings(after) + Speed(after) + " Crafting Speed");
}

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
