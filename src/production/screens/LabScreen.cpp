/*
 * Lists every crafted tier and the unique items, each as a LabStat that draws its texts from an
 * ItemSummary. The rows are created once in the constructor, and Refresh only switches them
 * between locked and unlocked and updates their texts.
 */
#include "production/screens/LabScreen.h"

#include "core/Pictures.h"

namespace zendrik {

LabStat::LabStat(Game& game, int picture) : FeatureScreen(game), item(game, picture)
{
    Information.SetTint(item.Tint());
    // A unique item has no entry of its own to take from the tier colours here, so its dark tint
    // serves for the glow too.
    Glow.SetTint(item.IsUnique() ? item.Tint() : ItemColors[picture]);
    // The item's own picture, locked or not: the label tells the lock.
    Icon.SetPicture(ItemIcon(layer(), item.Picture()));
    Lock.SetText(item.IsUnique() ? "Needs to be\nunlocked somehow!" : "Needs to be\nresearched!");
}

void LabStat::Refresh()
{
    const bool unlocked = item.IsUnlocked();
    Lock.SetShown(!unlocked);
    // A locked item stops here, and its amount and role are not worked out.
    if (!Information.SetShown(unlocked))
        return;
    Amount.SetText(item.AmountText());
    Boost.SetText(item.RoleText());
}

LabScreen::LabScreen(Game& game) : FeatureScreen(game)
{
    for (int tier = 0; tier < TierCount; ++tier)
        NormalStats.Add<LabStat>(game, tier);
    for (const int picture : {ItemPicture::Golden, ItemPicture::Fire, ItemPicture::Fuel, ItemPicture::Mystical,
                              ItemPicture::Ice, ItemPicture::Diamond})
        UniqueStats.Add<LabStat>(game, picture);
    Outcome.SetPicture(layer() == ContentLayer::Tubes ? "icons/adventure" : LayerLooks[layer()].energyIcon);
}

void LabScreen::Refresh()
{
    NormalStats.Refresh();
    UniqueStats.Refresh();
}

} // namespace zendrik

#include "moc_LabScreen.cpp"
