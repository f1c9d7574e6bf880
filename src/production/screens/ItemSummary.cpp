/*
 * Answers, for one item, whether it is unlocked, how much is held, what it does and which tint
 * lies behind it. Crafted tiers and unique items share one number, picture: the switches name the
 * unique ones, and their default branch treats the rest as a tier that indexes the item arrays.
 * Nothing is cached, so each answer reflects the game data at the time of the call.
 */
#include "production/screens/ItemSummary.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "premium/IAPManager.h"
#include "production/Lab.h"
#include "production/Mastery.h"
#include "production/Prestige.h"

#include <fmt/core.h>

#include <algorithm>

namespace zendrik {
namespace {

struct UniqueItem {
    const char* name;
    int picture;
    Color tint;
};

// Needs an entry for each unique picture that an ItemSummary can be made with, since Tint and
// AmountText look it up here. The order is free, because the search goes by picture.
constexpr auto UniqueItems = Table<UniqueItem>({
    {.name = "Golden", .picture = ItemPicture::Golden, .tint = {0.16F, 0.11F, 0.06F}},
    {.name = "Fire", .picture = ItemPicture::Fire, .tint = {0.36F, 0.06F, 0.07F}},
    {.name = "Fuel", .picture = ItemPicture::Fuel, .tint = {0.18F, 0.36F, 0.07F}},
    {.name = "Mystical", .picture = ItemPicture::Mystical, .tint = {0.24F, 0.05F, 0.3F}},
    {.name = "Ice", .picture = ItemPicture::Ice, .tint = {0.08F, 0.45F, 0.66F}},
    {.name = "Diamond", .picture = ItemPicture::Diamond, .tint = {0, 0.75F, 0.85F}},
});

const UniqueItem& UniqueItemOf(int picture)
{
    // The result is dereferenced without a check, so the picture must be in the table. Callers ask
    // IsUnique first.
    return *std::find_if(UniqueItems.begin(), UniqueItems.end(),
                         [picture](const UniqueItem& item) { return item.picture == picture; });
}

} // namespace

bool ItemSummary::IsUnlocked() const
{
    switch (picture) {
    case ItemPicture::Golden:
        return data().PrestigeUnlocked;
    // Fire and Fuel are unlocked together by one flag.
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
        // With CurrentResearch at 3, tiers 0 to 2 are unlocked.
        return picture < data().CurrentResearch;
    }
}

Color ItemSummary::Tint() const
{
    // A tier picture is not in UniqueItems, so it has to take the other branch.
    return IsUnique() ? UniqueItemOf(picture).tint : NormalInformationColors[picture];
}

std::string ItemSummary::AmountText() const
{
    // Read once, so that the number and the plural of the noun are based on the same amount.
    const LargeNumber held = Held();
    return fmt::format("{} {} {}", Notate(held), IsUnique() ? UniqueItemOf(picture).name : ItemNames[picture],
                       Methods::Plural(Strings::LayerNameSingular(layer()), held));
}

LargeNumber ItemSummary::Held() const
{
    switch (picture) {
    case ItemPicture::Golden:
        return data().GoldenItems;
    case ItemPicture::Fire:
        return data().Fire;
    case ItemPicture::Fuel:
        return data().Fuel;
    case ItemPicture::Mystical:
        // Mystical items and diamonds are asked of their own features; the other amounts are read
        // directly from the layer's data.
        return game.mastery.MysticalItems();
    case ItemPicture::Ice:
        return data().Ice;
    case ItemPicture::Diamond:
        return game.shop.CurrentDiamonds(layer());
    default:
        return data().Items[picture];
    }
}

std::string ItemSummary::TierRoleText() const
{
    // Tested before the tiers, so on Tubes even Red gets this text.
    if (layer() == ContentLayer::Tubes)
        return "Use these in Adventure!";
    if (picture == ItemTier::Red)
        return fmt::format("+{}{}/s", Notate(game.lab.EffectTotal(picture)), EnergyTag());
    // Each tier strengthens the one below it. Red has returned by now, so picture - 1 is a valid
    // tier.
    return fmt::format("{} are {}x stronger", KnownItemTag(picture - 1), Notate(game.lab.EffectBase(picture)));
}

std::string ItemSummary::RoleText() const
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
    case ItemPicture::Diamond:
        return "Premium Currency";
    default:
        return TierRoleText();
    }
}

} // namespace zendrik
