/*
 * Does the simulated player's setup and spending through the game's own calls. SettleIn prepares
 * the settings, and each of the other functions tends one area of the active layer. They keep no
 * state of their own and decide from the game's current data, so they can be repeated at later
 * visits.
 */
#include "playthrough/Chores.h"

#include "premium/DiamondUpgrades.h"
#include "premium/IAPManager.h"
#include "production/Crafting.h"
#include "production/Mastery.h"
#include "production/NewAccelerators.h"
#include "production/Research.h"
#include "progression/Tutorial.h"
#include "ui/Navigation.h"
#include "ui/Settings.h"

namespace zendrik {
namespace {

bool HasPage(const Data& data, AcceleratorFamily family)
{
    // The flags must stand in the order of AcceleratorFamily, because family indexes this table.
    return Table<bool>({data.CraftingUnlocked, data.BoosterUnlocked, data.ItemUnlocked})[family];
}

void BuyDiamondUpgrades(IAPManager& shop, ContentLayer pool)
{
    // From the special upgrade down, a level of each in turn.
    while (shop.CanBuyDiamondUpgrade()) {
        // Purchases are tried blindly, so a refused one must change nothing, and a pass must buy
        // something or the loop would not end.
        for (int id = static_cast<int>(PoolOf(pool).upgrades.size()) - 1; id >= 0; --id)
            shop.BuyDiamondUpgrade(pool, id);
    }
}

} // namespace

void SettleIn(Game& game)
{
    game.settings.DisableStartSettingsPanel();
    // The handler takes a slider position, not a speed, hence the factor.
    game.settings.OnGameSpeedChange(MaxGameSpeed * Settings::SpeedSliderSteps);
    game.tutorial.Skip();
    for (const PermanentBoost boost : Enumerate<PermanentBoost, PermanentBoostCount>()) {
        // Toggle flips the boost, so one that is already on must be left alone.
        if (!game.shop.PermanentBoostOn(boost))
            game.shop.Toggle(boost);
    }
}

void TendResearch(Game& game)
{
    game.research.StartResearch();
}

void TendCrafting(Game& game)
{
    const Data& data = Seen(game);
    Crafting& crafting = game.crafting;
    // With nothing researched, the remainder below would divide by zero.
    if (data.CurrentResearch == 0)
        return;
    while (crafting.CanBuySlot())
        crafting.BuyCraftingSlots();
    for (int slot = 0; slot < data.CraftingSlots; ++slot) {
        // Slots share the researched tiers in turn: five slots and three tiers give 0, 1, 2, 0, 1.
        const int tier = slot % data.CurrentResearch;
        crafting.Select(slot);
        while (crafting.SlotItem(slot) > tier)
            crafting.Back();
        while (crafting.SlotItem(slot) < tier && crafting.CanGoNext())
            crafting.Next();
    }
}

void TendAccelerators(Game& game)
{
    NewAccelerators& accelerators = game.accelerators;
    accelerators.SetRate(0);
    for (const AcceleratorRow row : AllAccelerators) {
        if (!HasPage(Seen(game), row.family))
            continue;
        accelerators.Unlock(row);
        // Unlock may have been refused, so the record is read after it.
        const Data::Accelerator& record = accelerators.Record(row);
        if (!record.Unlocked)
            continue;
        if (accelerators.AreGeneratorsOffered())
            accelerators.BuyGenerator(row);
        // Stored energy is replaced only by more: with 50 stored and 40 in funds, nothing is
        // spent.
        if (record.Energy < accelerators.Funds(row))
            accelerators.Spend(row);
    }
}

void TendMastery(Game& game)
{
    const Data& data = Seen(game);
    if (!data.MasteryUnlocked)
        return;
    for (int item = 0; item < data.HighestResearch && game.mastery.FreeSlots() > 0; ++item) {
        // Toggling an item that is being mastered would stop it.
        if (!data.Mastering[item])
            game.mastery.ToggleMastery(item);
    }
}

void TendShop(Game& game)
{
    if (!game.controller.globalData.DiamondShopUnlocked)
        return;
    const Data& data = Seen(game);
    game.navigation.Press(NavEntry::DiamondUpgrades);
    BuyDiamondUpgrades(game.shop, data.ItemPromotion);
    // Upgrades are bought first, because this spends whatever is left.
    if (data.DiamondShopEnergyUnlocked && game.shop.IsCompounding(data.ItemPromotion))
        game.shop.SpendAllDiamondsOnEnergy();
}

} // namespace zendrik
