/*
 * Draws one entry of the navigation tree. What depends on the entry alone, its name, tint, depth
 * and indent, is set once in the constructor. Each refresh asks Navigation whether the row exists
 * and how it is marked, then builds the title and picture from the current layer's data. Entries
 * with nothing special to show fall back on the tree's own label and icon.
 */
#include "ui/screens/SideBarRow.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "production/Prestige.h"
#include "production/Research.h"
#include "progression/UnlockEngine.h"
#include "ui/Navigation.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

// Counts the steps up to the top: an entry without a parent gives 0, its child 1 and its
// grandchild 2. The parents must not form a loop, or this would not end.
int DepthOf(NavEntry entry)
{
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    return parent ? DepthOf(*parent) + 1 : 0;
}

/// Only the pages of Assembly, Adventure and Simulations and the third level stand in; the rest of a group lines up
/// with its head.
int IndentOf(NavEntry entry)
{
    constexpr int Indent = 10;
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    if (!parent)
        return 0;
    switch (*parent) {
    case NavEntry::Assembly:
    case NavEntry::Adventure:
    case NavEntry::Simulations:
        return Indent;
    default:
        // The indent does not add up with depth: a second-level entry gets 0 here, and deeper ones
        // get the same 10.
        return DepthOf(entry) > 1 ? Indent : 0;
    }
}

Color IconTint(NavEntry entry)
{
    switch (entry) {
    case NavEntry::NormalAccelerators:
        return {0.6F, 1, 0.6F};
    case NavEntry::Boosters:
        return {1, 1, 0.6F};
    case NavEntry::ItemAccelerators:
        return {1, 0.6F, 0.6F};
    default:
        return Colors::White;
    }
}

/// The Cylinders have no thresholds of their own, and name those of the Flasks.
LargeNumber RequiredFor(UnlockId id, ContentLayer layer)
{
    return UnlockThreshold(id, layer == ContentLayer::Cylinders ? ContentLayer::Flasks : layer);
}

} // namespace

SideBarRow::SideBarRow(Game& game, NavEntry entry) : FeatureScreen(game), entry(entry)
{
    Entry.setObjectName(ControlName(entry));
    Entry.OnPress([&game, entry] { game.navigation.Press(entry); });
    Icon.SetTint(IconTint(entry));
    Depth.SetValue(DepthOf(entry));
    Indent.SetValue(IndentOf(entry));
}

// Joins the labels from the top down, as in "SideBar/Parent/Child". It uses the tree's labels and
// not the shown titles, so the name holds while the title changes; a new label in the tree changes
// the name of the entry and of those below it.
QString SideBarRow::ControlName(NavEntry entry)
{
    const NavigationButton& button = NavigationTree[entry];
    return (button.parent ? ControlName(*button.parent) : "SideBar") + '/' + QString::fromUtf8(button.label);
}

void SideBarRow::Refresh()
{
    const Navigation& navigation = game.navigation;
    // A hidden row stops here, so no title is built for it; PrestigeTitle counts on that.
    if (!Entry.SetShown(navigation.HasRow(entry)))
        return;

    Entry.SetText(Title());
    Entry.SetEnabled(navigation.IsEnabled(entry));
    Entry.SetSelected(navigation.IsSelected(entry));
    Icon.SetPicture(IconPicture());
    Green.SetShown(navigation.HasGreenBadge(entry));
    Blue.SetShown(navigation.HasBluePointer(entry));
    Red.SetShown(navigation.IsActivated(entry));
    ExpandedArrow.SetShown(navigation.IsExpanded(entry));
    // Without the first test, an entry that has no `expanded` in the tree would show this arrow
    // whenever it is not expanded.
    CollapsedArrow.SetShown(NavigationTree[entry].expanded && !navigation.IsExpanded(entry));
}

std::string SideBarRow::IconPicture() const
{
    switch (entry) {
    case NavEntry::Items:
    case NavEntry::Research:
        return ItemIcon(layer(), ItemSprite(data().CurrentResearch));
    case NavEntry::Crafting:
        // One before the item in research: while item 3 is being researched, this is the picture
        // of item 2.
        return ItemIcon(layer(), ItemSprite(data().CurrentResearch - 1));
    case NavEntry::Fire:
        return ItemIcon(layer(), ItemPicture::Fire);
    case NavEntry::Ice:
        return ItemIcon(layer(), ItemPicture::Ice);
    case NavEntry::Mastery:
        return ItemIcon(layer(), ItemPicture::Mystical);
    case NavEntry::Prestige:
        return ItemIcon(layer(), ItemPicture::Golden);
    case NavEntry::Lab:
    case NavEntry::AFK:
        return LayerLooks[layer()].energyIcon;
    default:
        return NavigationTree[entry].icon;
    }
}

std::string SideBarRow::Title() const
{
    switch (entry) {
    case NavEntry::Items:
        return Strings::LayerName(layer());
    case NavEntry::Research:
        return ResearchTitle();
    case NavEntry::Crafting:
        return data().CraftingUnlocked ? "Crafting" : "Research " + KnownItemTag(ItemTier::Red) + " Required";
    case NavEntry::Boosters:
        return BoostersTitle();
    case NavEntry::ItemAccelerators:
        return ItemAcceleratorsTitle();
    case NavEntry::Fire:
        return "Fire\n" + Notate(data().Fire) + ItemTag(ItemPicture::Fire);
    case NavEntry::Prestige:
        return PrestigeTitle();
    case NavEntry::Skilling:
        return "Skilling\n" + Notate(data().SkillShards) + Strings::SkillShard;
    default:
        return std::string(NavigationTree[entry].label);
    }
}

// Has three forms: no figure once research is finished, the plain progress while it runs, and in
// brackets the share of the cost that the supply covers while it waits.
std::string SideBarRow::ResearchTitle() const
{
    const Research& research = game.research;
    if (research.IsFinished())
        return "Research ";
    if (data().Researching)
        return "Research " + Methods::ProgressPercent(research.Progress(), 2);
    // Capped at 1, as the supply may exceed the cost: 30 of 40 gives 0.75, and 50 of 40 gives 1.
    return "Research ("
           + Methods::ProgressPercent(Min(research.Supply() / research.BaseResearchCost(research.CurrentItem()), 1), 2)
           + ")";
}

std::string SideBarRow::BoostersTitle() const
{
    if (data().BoosterUnlocked)
        return "Boosters";
    const LargeNumber needed = RequiredFor(UnlockId::Booster, layer());
    // The Tubes state this threshold in energy, the other layers in golden items.
    if (layer() == ContentLayer::Tubes)
        return Notate(needed) + EnergyTag() + " Required";
    return ToFixed(needed, 0) + ItemTag(ItemPicture::Golden) + " Required";
}

std::string SideBarRow::ItemAcceleratorsTitle() const
{
    if (data().ItemUnlocked)
        return layer() == ContentLayer::Tubes ? Strings::TubesString : Strings::FlasksString;
    return Notate(RequiredFor(UnlockId::Item, layer())) + KnownItemTag(ItemTier::Red) + " Required";
}

// The cooldown comes first and hides the gains while it lasts. After it, gains below the minimum
// appear as a share of that minimum, and from the minimum on as the amount itself.
std::string SideBarRow::PrestigeTitle() const
{
    // The entry is hidden until prestige is unlocked, so it needs no lock text.
    const LargeNumber wait = game.prestige.CooldownLeft();
    if (wait > 0)
        return "Prestige\n" + ToFixed(wait, 2) + "s";
    const LargeNumber gains = game.prestige.PrestigeGains();
    if (gains < Prestige::MinimumGains)
        return "Prestige\n" + Methods::ProgressPercent(gains / Prestige::MinimumGains, 2);
    return "Prestige\n+" + Notate(gains) + ItemTag(ItemPicture::Golden);
}

} // namespace zendrik

#include "moc_SideBarRow.cpp"
