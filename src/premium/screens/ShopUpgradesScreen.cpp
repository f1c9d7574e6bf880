/*
 * Shows the active layer's diamond upgrades and the two actions on its whole pool, spending on
 * Energy and resetting. A row carries its own upgrade id and asks the shop for level, price and
 * lock on each Refresh, so a purchase needs no message back to the screen. Some layers have no
 * pool: for them the constructor hides the controls and adds no rows, and Refresh stops after the
 * shared parts.
 */
#include "premium/screens/ShopUpgradesScreen.h"

#include "core/Strings.h"
#include "core/TimeText.h"
#include "premium/DiamondUpgrades.h"
#include "premium/IAPManager.h"

#include <fmt/core.h>

namespace zendrik {

class DiamondUpgrade : public FeatureScreen {
    Q_OBJECT

public:
    // Keeps a reference into the pool's upgrade list, so that list must stay in place as long as
    // the row.
    DiamondUpgrade(Game& game, int id) : FeatureScreen(game), id(id), kind(PoolOf(layer()).upgrades[id])
    {
        Icon.SetPicture(kind.icon);
        // Written as this->id because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        BuyButton.OnPress([this] { shop.BuyDiamondUpgrade(layer(), this->id); });
    }

    void Refresh() override
    {
        const int level = shop.UpgradeLevel(layer(), id);
        Title.SetText(fmt::format("[{}] {}\n<size=15><color=#16EFDE>{}", level, kind.name, PriceText()));
        // The closing tag ends the green that EffectText leaves open, so change the two together.
        Desc.SetText(fmt::format("{}</color>\n{}", shop.IsSpecial(layer(), id) ? "" : EffectText(), kind.desc));
        BuyButton.SetAffordable(shop.CanBuy(layer(), id), shop.IsMaxed(layer(), id) ? Colors::Yellow : Colors::White);
        Bought.Follow(level);
        // A goal of 1 is a plain condition and shows its name alone; a larger goal puts its number
        // in front.
        if (Locked.SetShown(!shop.IsUnlocked(layer(), id)))
            LockedText.SetText(
                fmt::format("Locked!\n{}{} Required!", kind.goal == 1 ? "" : Notate(kind.goal), GoalName()));
    }

    WIDGET(Button, BuyButton)
    WIDGET(Image, Icon)
    WIDGET(Label, Title)
    WIDGET(Label, Desc)
    WIDGET(Group, Locked)
    WIDGET(Label, LockedText)
    WIDGET(Cue, Bought)

private:
    std::string PriceText() const
    {
        // At the top level there is no next price to show, so the cost is not asked for.
        if (shop.IsMaxed(layer(), id))
            return "Max!";
        return fmt::format("{}/{}{}", Methods::Grouped(shop.CurrentDiamonds(layer())),
                           Methods::Grouped(shop.UpgradeCost(layer(), id)), ItemTag(ItemPicture::Diamond));
    }

    std::string EffectText() const
    {
        // The bracketed hint is fixed text for the gain of one level. It has to be kept in step
        // with how the shop computes the effect.
        return fmt::format("{}x <color=green>{}", Notate(shop.UpgradeEffect(layer(), id)),
                           shop.IsCompounding(layer()) ? "(*2.0x)" : "(+1.00x)");
    }

    std::string GoalName() const
    {
        // The goal's name is itself a format string from the table, hence fmt::runtime. It may use
        // any of these names or none, but fmt throws on a name that is not listed here.
        return fmt::format(fmt::runtime(kind.goalName), fmt::arg("energy", EnergyTag()),
                           fmt::arg("golden", ItemTag(ItemPicture::Golden)),
                           fmt::arg("fire", ItemTag(ItemPicture::Fire)), fmt::arg("ice", ItemTag(ItemPicture::Ice)),
                           fmt::arg("items", Strings::LayerName(layer())));
    }

    IAPManager& shop = game.shop;
    const int id;
    const DiamondUpgradeKind& kind;
};

ShopUpgradesScreen::ShopUpgradesScreen(Game& game) : DiamondShopScreen(game)
{
    SpendEnergyButton.OnPress([&game] { game.shop.SpendAllDiamondsOnEnergy(); });
    ResetButton.OnPress([this] { this->game.shop.ResetUpgrades(layer()); });
    SpendEnergyButton.SetShown(HasPool(layer()));
    SpendEnergyLockedText.SetShown(HasPool(layer()));
    ResetButton.SetShown(HasPool(layer()));
    if (!HasPool(layer()))
        return;

    // On screen the Ice row comes last.
    constexpr int IceGroup = static_cast<int>(DiamondGroup::Ice);
    // Row position and upgrade id differ: six upgrades appear as 0, 1, 2, 4, 5, 3. This is
    // harmless to purchases because each row keeps its id.
    for (int id = 0; id < std::ssize(PoolOf(layer()).upgrades); ++id) {
        if (id != IceGroup)
            Upgrades.Add<DiamondUpgrade>(game, id);
    }
    Upgrades.Add<DiamondUpgrade>(game, IceGroup);
}

void ShopUpgradesScreen::Refresh()
{
    DiamondShopScreen::Refresh();
    // The calls below read the pool, so they must not run for a layer without one.
    if (!HasPool(layer()))
        return;
    Upgrades.Refresh();
    RefreshSpend();
    RefreshReset();
}

void ShopUpgradesScreen::RefreshSpend()
{
    // Locked disables the button outright, while having nothing to spend merely takes away its
    // highlight.
    const bool locked = !data().DiamondShopEnergyUnlocked;
    SpendEnergyButton.SetText(fmt::format("Spend extra {0} and get <color=green>+{1}x {2}</color>\nCurrently: {3}x{2}",
                                          ItemTag(ItemPicture::Diamond), Notate(game.shop.EnergyBoostToGet(layer())),
                                          EnergyTag(), Notate(game.shop.EnergyBoost(layer()))));
    SpendEnergyButton.SetEnabled(!locked);
    SpendEnergyButton.SetAffordable(!locked && game.shop.CanSpendOnEnergy());
    if (SpendEnergyLockedText.SetShown(locked))
        SpendEnergyLockedText.SetText("Locked!\n" + Notate(IAPManager::EnergyLockGoal) + EnergyTag() + " Required!");
}

void ShopUpgradesScreen::RefreshReset()
{
    const bool ready = game.shop.CanReset(layer());
    // The pool names the field that holds this layer's cooldown. The dot binds tighter than the
    // member access through the pointer, so no brackets are needed.
    const double cooldown = premiumData().*PoolOf(layer()).resetCooldown;
    ResetButton.SetText(fmt::format("Reset these upgrades and get {} back!{}", ItemTag(ItemPicture::Diamond),
                                    ready ? "" : "\n1h Cooldown: " + Methods::FormatClock(cooldown)));
    ResetButton.SetTint(ready ? Colors::Red : Colors::White);
}

} // namespace zendrik

#include "ShopUpgradesScreen.moc"
#include "moc_ShopUpgradesScreen.cpp"
