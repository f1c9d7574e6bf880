// What each entry of the side bar looks like from frame to frame: shown, greyed, badged or pointed at.

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "premium/IAPManager.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "production/Research.h"
#include "progression/Tutorial.h"
#include "progression/TutorialSteps.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

// Climbs from parent to parent until it meets `group` or an entry with no parent. For
// NormalAccelerators and Items it goes through Accelerators to Items and answers true. The table
// must therefore hold no loop of parents.
bool IsAtOrUnder(NavEntry entry, NavEntry group)
{
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    return entry == group || (parent && IsAtOrUnder(*parent, group));
}

} // namespace

// Looks at the entry alone; HasRow adds the groups above it. The tutorial tests apply in the
// Flasks layer only, so elsewhere Accelerators, Lab, AFK and Unlockables are not held back. An
// entry without a case is never hidden by itself.
bool Navigation::IsHidden(NavEntry entry) const
{
    const Data& record = data();
    const bool flasks = layer() == ContentLayer::Flasks;
    const bool tubes = layer() == ContentLayer::Tubes;

    switch (entry) {
    case NavEntry::TheMap:
        return !globalData().MapUnlocked;
    case NavEntry::Accelerators:
        return flasks && record.tutorial < FlasksStep::OpenAccelerators;
    case NavEntry::Fire:
        return !record.FireUnlocked;
    case NavEntry::Ice:
        return !record.IceUnlocked;
    case NavEntry::Mastery:
        return !record.MasteryUnlocked;
    case NavEntry::Prestige:
        return !record.PrestigeUnlocked;
    case NavEntry::Assembly:
        return !(flasks && record.AssemblyUnlocked);
    case NavEntry::Adventure:
        return !(tubes && record.AdventureUnlocked);
    case NavEntry::Skilling:
        return !(tubes && record.SkillingUnlocked);
    case NavEntry::Potions:
        return !(tubes && record.PotionsUnlocked);
    case NavEntry::Simulations:
        return !(tubes && record.SimulationsUnlocked);
    case NavEntry::Space:
        return layer() != ContentLayer::Cylinders;
    case NavEntry::Lab:
        return flasks && record.tutorial < FlasksStep::Lab;
    case NavEntry::AFK:
        return flasks && record.tutorial < FlasksStep::AFK;
    case NavEntry::Unlockables:
        return flasks && record.tutorial < FlasksStep::Unlockables;
    case NavEntry::DiamondShop:
        return !globalData().DiamondShopUnlocked;
    case NavEntry::DailySolitaire:
        return !globalData().DailySolitaireUnlocked;
    case NavEntry::Keybinds:
        return true;
    default:
        return false;
    }
}

// NormalAccelerators needs a row for Accelerators, which in turn needs Items to be open. Closing
// Items thus takes away the whole branch, while the flag of Accelerators keeps its value for when
// Items opens again.
bool Navigation::HasRow(NavEntry entry) const
{
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    return !IsHidden(entry) && (!parent || (IsExpanded(*parent) && HasRow(*parent)));
}

bool Navigation::IsExpanded(NavEntry entry) const
{
    const auto expanded = NavigationTree[entry].expanded;
    return expanded && globalData().*expanded;
}

bool Navigation::IsEnabled(NavEntry entry) const
{
    switch (entry) {
    case NavEntry::Crafting:
        return data().CraftingUnlocked;
    case NavEntry::Boosters:
        return data().BoosterUnlocked;
    case NavEntry::ItemAccelerators:
        return data().ItemUnlocked;
    case NavEntry::Arena:
    case NavEntry::AutoDeploy:
        return data().AdventureUnlocked;
    case NavEntry::Skilling:
        return data().SkillingUnlocked;
    case NavEntry::Potions:
        return data().PotionsUnlocked;
    default:
        return true;
    }
}

// The pointer also goes on the groups above the wanted entry, so that the player finds the way
// when they are closed. For Boosters, it shows on Boosters, Accelerators and Items.
bool Navigation::HasBluePointer(NavEntry entry) const
{
    const std::optional<NavEntry> pointed = game.tutorial.PointedEntry();
    return pointed && IsAtOrUnder(*pointed, entry);
}

void Navigation::Update()
{
    // The badges keep their last values meanwhile.
    if (IsShown(Panel::AFKMode))
        return;
    UpdateItemBadges();
    UpdateLayerBadges();
    UpdateExtrasBadges();
}

// Fills single entries before their groups, because Accelerators and then Items are put together
// from values set just above them in the same call.
void Navigation::UpdateItemBadges()
{
    using enum NavEntry;

    green[NormalAccelerators] = game.accelerators.CanUnlock(AcceleratorFamily::Normal);
    green[Boosters] = game.accelerators.CanUnlock(AcceleratorFamily::Booster);
    green[ItemAccelerators] = game.accelerators.CanUnlock(AcceleratorFamily::Item);
    green[Accelerators] = green[NormalAccelerators] || green[Boosters] || green[ItemAccelerators];
    green[Research] = game.research.CanStart();
    // Set even while Mastery is locked, which is why Items looks at MasteryUnlocked too.
    green[Mastery] = game.mastery.HasSlotToFill();

    // With the autobuyer on, each of the two calls of `Fire::CanBuy` buys a level.
    green[Items] =
        green[Accelerators] || green[Research] || game.fire.CanBuy() || (green[Mastery] && data().MasteryUnlocked);
    // This line asks the fire in each update. For Items, a green Accelerators or Research ends the
    // `||` before the call, so `Fire::CanBuy` then runs once in the update instead of twice.
    green[Fire] = game.fire.CanBuy() || game.ice.CanBuy();
    green[Ice] = game.ice.CanBuyIceMaker();
}

// A hidden feature is not asked at all and its badge goes out. In Tubes, for example, Assembly is
// hidden, so Juice, Samples and Assembly all become false, whatever they were in Flasks.
void Navigation::UpdateLayerBadges()
{
    using enum NavEntry;

    green[Juice] = !IsHidden(Assembly) && game.assembly.CanBuyJuice();
    green[Samples] = !IsHidden(Assembly) && game.assembly.CanBuySample();
    green[Assembly] = green[Juice] || green[Samples];

    green[AutoDeploy] = !IsHidden(Adventure) && game.adventure.CanBuyAutoDeploy();
    green[Adventure] = green[AutoDeploy];
    green[Skilling] = !IsHidden(Skilling) && game.skilling.CanUnlock();
    green[Potions] = !IsHidden(Potions) && game.potions.CanBrew();

    green[Simulators] = !IsHidden(Simulations) && game.simulations.CanSimulate();
    green[SimulationUpgrades] = !IsHidden(Simulations) && game.simulations.CanBuyUpgrade();
    green[Simulations] = green[Simulators] || green[SimulationUpgrades];
}

void Navigation::UpdateExtrasBadges()
{
    using enum NavEntry;

    green[DiamondUpgrades] = !IsHidden(DiamondShop) && game.shop.CanBuyDiamondUpgrade();
    green[DiamondShop] = green[DiamondUpgrades];
    green[DailySolitaire] = globalData().SolitaireCooldown <= 0;
    // Solitaire's own badge follows its cooldown alone, but it reaches the group only once the
    // shop is unlocked.
    green[Extras] = globalData().DiamondShopUnlocked && (green[DailySolitaire] || green[DiamondUpgrades]);
}

} // namespace zendrik
