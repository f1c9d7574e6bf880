#pragma once

namespace zendrik {

enum class ContentLayer { Flasks, Tubes, Cylinders };
constexpr int LayerCount = 3;

/// An upgrade that every layer has, or one of the Flasks' or the Tubes' own: its entry in the one of three lists
/// that holds its kind.
constexpr auto& UpgradeEntry(auto upgrade, auto& normal, auto& flasks, auto& tubes)
{
    if (!upgrade.uniqueTo)
        return normal[upgrade.ID];
    return upgrade.uniqueTo == ContentLayer::Flasks ? flasks[upgrade.ID] : tubes[upgrade.ID];
}

/// An item's rank in its layer. Tiers are counted with (tier k is crafted from tier k - 1), so they are plain ints.
namespace ItemTier {
enum : int { Red, Orange, Yellow, Green, Blue, Purple, Pink, White, Black };
}
constexpr int TierCount = 9;

/// The pictures of an item sheet after the nine tiers.
namespace ItemPicture {
enum : int {
    Golden = 9,
    Mystical = 10,
    Fire = 12,
    Ice = 14,
    Locked = 15,
    Fuel = 16,
    Unreached = 17,
    Complete = 27,
    Diamond = 28,
    Dark = 29,
};
}

/// The picture of `tier` for a player who has reached `highestResearch` items.
constexpr int ItemSpriteCustom(int tier, int highestResearch)
{
    if (tier >= TierCount)
        return ItemPicture::Complete;
    return tier >= 0 && tier < highestResearch ? tier : ItemPicture::Locked;
}

} // namespace zendrik
