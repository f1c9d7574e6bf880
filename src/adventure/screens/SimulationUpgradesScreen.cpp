/*
 * Lists the upgrades that singularity shards buy, in an order of its own rather than that of the
 * ids. The rows are made once from that order, and each hides itself when its upgrade is maxed and
 * bought ones are not to be viewed. Presses change the simulations, and the next `Refresh` shows
 * the outcome.
 */
#include "adventure/screens/SimulationUpgradesScreen.h"

#include "adventure/ShardTags.h"
#include "adventure/Simulations.h"
#include "core/Pictures.h"

#include <algorithm>

namespace zendrik {
namespace {

/// Protection was added late, and is listed where its price belongs.
constexpr auto ListedUpgrades = [] {
    auto order = AllSimulationUpgrades;
    const auto protection = std::ranges::find(order, SimulationUpgradeId::Protection);
    // Moves Protection to just before EnemySpawnSpeed and shifts those between back by one: A,
    // EnemySpawnSpeed, B, Protection becomes A, Protection, EnemySpawnSpeed, B. This needs
    // EnemySpawnSpeed to come first in the original order.
    std::rotate(std::ranges::find(order, SimulationUpgradeId::EnemySpawnSpeed), protection, protection + 1);
    return order;
}();

std::string ShardsText(const std::string& amount)
{
    return "<color=#39FF9C>" + amount + SingularityShardTag() + "</color>";
}

} // namespace

class SimulationUpgradeRow : public FeatureScreen {
    Q_OBJECT

public:
    SimulationUpgradeRow(Game& game, SimulationUpgradeId id) : FeatureScreen(game), id(id)
    {
        // The picture goes by the id's value, not by the place in the list, so reordering the list
        // leaves the pictures right.
        Upgrade.SetPicture(SheetPicture("simulationupgrades", static_cast<int>(id)));
        Upgrade.OnPress([&game, id] { game.simulations.BuyUpgrade(id); });
    }

    void Refresh() override
    {
        const Simulations& simulations = game.simulations;
        const bool maxed = simulations.IsMaxed(id);
        if (!Upgrade.SetShown(!maxed || data().ViewBoughtUpgradesSimulations))
            return;
        const SimulationUpgrade& upgrade = SimulationUpgrades[id];
        const std::string price = maxed ? "" : "\n" + ShardsText(Notate(simulations.UpgradeCost(id)));
        // A multiplier shows its effect, such as "2x"; other upgrades show their level, so level 3
        // reads "+3".
        const std::string effect = upgrade.IsMultiplier() ? Notate(simulations.UpgradeEffect(id)) + "x"
                                                          : "+" + std::to_string(simulations.Level(id));
        Upgrade.SetText(upgrade.name + price + "\n<color=grey>Currently: " + effect);
        // A maxed upgrade has no price line, and amber sets it apart from those still for sale.
        Upgrade.SetAffordable(simulations.CanBuy(id), maxed ? Colors::Amber : Colors::White);
    }

    WIDGET(Button, Upgrade)

private:
    const SimulationUpgradeId id;
};

SimulationUpgradesScreen::SimulationUpgradesScreen(Game& game) : FeatureScreen(game)
{
    for (SimulationUpgradeId id : ListedUpgrades)
        Upgrades.Add<SimulationUpgradeRow>(game, id);
    BuyMaxButton.SetText("Buy Max");
    BuyMaxButton.OnPress([&game] { game.simulations.BuyMaxUpgrades(); });
    ToggleBoughtUpgradesButton.OnPress([&game] { game.simulations.ToggleBoughtUpgrades(); });
}

void SimulationUpgradesScreen::Refresh()
{
    TitleText.SetText("Simulations\n" + ShardsText(Notate(data().SingularityShards)));
    BuyMaxButton.SetAffordable(game.simulations.CanBuyUpgrade());
    ToggleBoughtUpgradesButton.SetText(data().ViewBoughtUpgradesSimulations ? "Hide Bought Upgrades"
                                                                            : "View Bought Upgrades");
    Upgrades.Refresh();
}

} // namespace zendrik

#include "SimulationUpgradesScreen.moc"
#include "moc_SimulationUpgradesScreen.cpp"
