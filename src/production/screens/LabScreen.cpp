#include "production/screens/LabScreen.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "premium/IAPManager.h"
#include "production/Lab.h"
#include "production/Mastery.h"
#include "production/Prestige.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

struct UniqueItem {
    const char* name;
    int picture;
    Color tint;
};

constexpr auto UniqueItems = Table<UniqueItem>({
    {.name = "Golden", .picture = ItemPicture::Golden, .tint = {0.16F, 0.11F, 0.06F}},
    {.name = "Fire", .picture = ItemPicture::Fire, .tint = {0.36F, 0.06F, 0.07F}},
    {.name = "Fuel", .picture = ItemPicture::Fuel, .tint = {0.18F, 0.36F, 0.07F}},
    {.name = "Mystical", .picture = ItemPicture::Mystical, .tint = {0.24F, 0.05F, 0.3F}},
    {.name = "Ice", .picture = ItemPicture::Ice, .tint = {0.08F, 0.45F, 0.66F}},
    {.name = "Diamond", .picture = ItemPicture::Diamond, .tint = {0, 0.75F, 0.85F}},
});

} // namespace

LabStat::LabStat(Game& game, int picture, const char* name, Color tint) : FeatureScreen(game), picture(picture), name(name)
{
    Information.SetTint(tint);
    Glow.SetTint(IsUnique() ? tint : ItemColors[picture]);
    Lock.SetText(IsUnique() ? "Needs to be\nunlocked somehow!" : "Needs to be\nresearched!");
}

void LabStat::Refresh()
{
    const bool unlocked = IsUnlocked();
    Icon.SetPicture(ItemIcon(layer(), unlocked ? picture : ItemPicture::Locked));
    Lock.SetShown(!unlocked);
    if (!Information.SetShown(unlocked))
        return;
    const LargeNumber held = Held();
    Amount.SetText(fmt::format("{} {} {}", Notate(held), name, Methods::Plural(Strings::LayerNameSingular(layer()), held)));
    Boost.SetText(IsUnique() ? UniqueBoostText() : ItemBoostText());
}

bool LabStat::IsUnlocked() const
{
    switch (picture) {
    case ItemPicture::Golden:
        return data().PrestigeUnlocked;
    case ItemPicture::Fire:
    case ItemPicture::Fuel:
        return data().FireUnlocked;
    case ItemPicture::Mystical:
        return data().MasteryUnlocked;
    case ItemPicture::Ice:
        return data().IceUnlocked;
    case ItemPicture::Diamond:
        return premiumData().DiamondFlasksAchievements != 0;
    default:
        return picture < data().CurrentResearch;
    }
}

LargeNumber LabStat::Held() const
{
    switch (picture) {
    case ItemPicture::Golden:
        return data().GoldenItems;
    case ItemPicture::Fire:
        return data().Fire;
    case ItemPicture::Fuel:
        return data().Fuel;
    case ItemPicture::Mystical:
        return game.mastery.MysticalItems();
    case ItemPicture::Ice:
        return data().Ice;
    case ItemPicture::Diamond:
        return game.shop.CurrentDiamonds(layer());
    default:
        return data().Items[picture];
    }
}

std::string LabStat::ItemBoostText() const
{
    if (layer() == ContentLayer::Tubes)
        return "Use these in Adventure!";
    if (picture == ItemTier::Red)
        return fmt::format("+{}{}/s", Notate(game.lab.EffectTotal(picture)), EnergyTag());
    return fmt::format("{} are {}x stronger", KnownItemTag(picture - 1), Notate(game.lab.EffectBase(picture)));
}

std::string LabStat::UniqueBoostText() const
{
    switch (picture) {
    case ItemPicture::Golden:
        return Notate(game.prestige.CraftingSpeed()) + "x Crafting Speed";
    case ItemPicture::Fire:
        return "Generated in \"Fire\"";
    case ItemPicture::Fuel:
        return "Generated from Researching";
    case ItemPicture::Mystical:
        return Notate(game.mastery.MysticalEffect()) + "x Research Speed";
    case ItemPicture::Ice:
        return "Generated in \"Ice\"";
    default:
        return "Premium Currency";
    }
}

LabScreen::LabScreen(Game& game) : FeatureScreen(game)
{
    for (int tier = 0; tier < TierCount; ++tier)
        NormalStats.Add<LabStat>(game, tier, ItemNames[tier], NormalInformationColors[tier]);
    for (const UniqueItem& item : UniqueItems)
        UniqueStats.Add<LabStat>(game, item.picture, item.name, item.tint);
    Outcome.SetPicture(layer() == ContentLayer::Tubes ? "icons/adventure" : LayerLooks[layer()].energyIcon);
}

void LabScreen::Refresh()
{
    NormalStats.Refresh();
    UniqueStats.Refresh();
}

} // namespace zendrik

#include "moc_LabScreen.cpp"
