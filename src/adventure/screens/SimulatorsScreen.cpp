/*
 * Shows a simulator for each zone beside a panel with details of the selected one. Pressing a row
 * selects its zone in the game's simulations, and `Refresh` reads that selection back to choose
 * the scenery, the buttons' states and the details. The selection therefore lives in the game and
 * not on the screen. Rows and panel share the helpers for title and progress, so they show the
 * same values for the same zone.
 */
#include "adventure/screens/SimulatorsScreen.h"

#include "adventure/Adventure.h"
#include "adventure/ShardTags.h"
#include "adventure/Simulations.h"
#include "core/Maths.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

std::string SimulatorTitle(const Game& game, int zone)
{
    return fmt::format("S{} {}\nSimulator", game.simulations.SimulationTier(zone), ZoneNames[zone]);
}

void ShowFetchProgress(Image& bar, const Game& game, int zone)
{
    bar.SetTint(ItemColors[zone]);
    // A fetch is measured against the army's attack time: 1 second into an attack time of 4 fills
    // a quarter of the bar.
    bar.SetFill(Methods::ProgressBarByFill(game.simulations.FetchTime(zone), game.adventure.army.AttackTime()));
}

} // namespace

class SimulatorRow : public FeatureScreen {
    Q_OBJECT

public:
    SimulatorRow(Game& game, int zone) : FeatureScreen(game), zone(zone)
    {
        Background.SetPicture(ZoneBackground(zone));
        FetchingText.SetText("Fetching Fragments...");
        LockText.SetText(
            fmt::format("Locked!\nStage {} {} Required...", Simulations::FirstFetchingTier, ZoneNames[zone]));
        SimulatorPanel.OnPress([&game, zone] { game.simulations.Select(zone); });
    }

    void Refresh() override
    {
        const Simulations& simulations = game.simulations;
        const bool running = simulations.IsRunning(zone);
        // The selection alone is not enough, as it can name a simulator that is not running; such
        // a row is not marked.
        SimulatorPanel.SetSelected(running && simulations.SimulatorSelected() == zone);
        LockText.SetShown(!running);
        // The lock text and the content take turns, and a locked row skips the figures below.
        if (!ContentPanel.SetShown(running))
            return;
        Title.SetText(SimulatorTitle(game, zone));
        Reward.SetText("+" + Notate(simulations.FetchReward(zone)) + FragmentTag(zone));
        // The same test decides whether the panel's upgrade button is affordable, so badge and
        // button agree.
        Badge.SetShown(simulations.CanUpgradeReward(zone));
        ShowFetchProgress(FetchFill, game, zone);
    }

    WIDGET(Button, SimulatorPanel)
    WIDGET(Image, Background)
    WIDGET(Label, LockText)
    WIDGET(Group, ContentPanel)
    WIDGET(Label, Title)
    WIDGET(Label, Reward)
    WIDGET(Label, FetchingText)
    WIDGET(Image, FetchFill)
    WIDGET(Group, Badge)

private:
    const int zone;
};

SimulatorsScreen::SimulatorsScreen(Game& game) : FeatureScreen(game)
{
    // The lambdas below capture what this reference refers to, the game's own object, so they stay
    // valid after the constructor returns for as long as the game lives.
    Simulations& simulations = game.simulations;
    Simulators.Resize<SimulatorRow>(ZoneCount, game);
    BuyMaxButton.SetText("Upgrade All");
    BuyMaxButton.OnPress([&simulations] { simulations.BuyMaxSimulatorUpgrades(); });
    GoToZoneButton.SetText("Go To Zone");
    GoToZoneButton.OnPress([&simulations] { simulations.GoToZone(); });
    // The selected zone is looked up at the time of the press, so the upgrade goes to the current
    // selection and not to the one at construction.
    SimulationRewardUpgrade.OnPress([&simulations] { simulations.UpgradeReward(simulations.SimulatorSelected()); });
}

void SimulatorsScreen::Refresh()
{
    const int zone = game.simulations.SimulatorSelected();
    Simulators.Refresh();
    BuyMaxButton.SetAffordable(game.simulations.CanSimulate());
    Scenery.SetPicture(ZoneBackground(zone));
    Projector.SetPicture(SheetPicture("simulators", zone));
    GoToZoneButton.SetEnabled(game.adventure.zones.IsOpen(zone));
    GoToZoneButton.SetSelected(game.adventure.zones.CurrentZoneIndex() == zone);
    // The details are refreshed only for a running simulator; otherwise the panel is hidden and
    // keeps its old texts.
    if (SimulationInformation.SetShown(game.simulations.IsRunning(zone)))
        RefreshInformation(zone);
}

void SimulatorsScreen::RefreshInformation(int zone)
{
    const Simulations& simulations = game.simulations;
    SimulatorTitleText.SetText(SimulatorTitle(game, zone));
    FragmentsText.SetText(Notate(data().SimulationFragments[zone]) + FragmentTag(zone));
    FetchTimeText.SetText(ToFixed(game.adventure.army.AttackTime(), 3) + "s");
    ShowFetchProgress(FetchFill, game, zone);
    SimulationRewardUpgrade.SetText("1.25x Fetch Reward:\n-" + Notate(simulations.RewardUpgradeCost(zone))
                                    + FragmentTag(zone));
    SimulationRewardUpgrade.SetAffordable(simulations.CanUpgradeReward(zone));
}

} // namespace zendrik

#include "SimulatorsScreen.moc"
#include "moc_SimulatorsScreen.cpp"
