/*
 * Shows a tile for each kind's deployer and, below the shared controls, the details of the
 * selected one. Pressing a tile selects its kind in `AutoDeploy`; the next refresh reads that
 * selection back and fills the details from it. The screen keeps no selection or rate of its own,
 * so the game's data decides what both parts show.
 */
#include "adventure/screens/AutoDeployScreen.h"

#include "adventure/Adventure.h"
#include "core/Strings.h"
#include "core/Words.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

// Sliders run from 0 to 1, so a step is one percent.
constexpr double RateStep = 0.01;

} // namespace

// A tile is either a deployer or an offer to unlock it, never both, as the two buttons are shown
// on opposite values of the same flag.
class DeployerRow : public FeatureScreen {
    Q_OBJECT

public:
    DeployerRow(Game& game, int kind) : FeatureScreen(game), kind(kind)
    {
        Icon.SetPicture(ItemIcon(ContentLayer::Tubes, kind));
        Fill.SetTint(ItemColors[kind]);
        Deployer.OnPress([this, kind] { deployers.Select(kind); });
        Unlock.OnPress([this, kind] { deployers.UnlockAutoDeploy(kind); });
    }

    // Goes by the highest research ever recorded in `HighestResearch`, where the army tab's rows
    // go by `CurrentResearch`. Each half is refreshed only while it is shown.
    void Refresh() override
    {
        if (!SetShown(kind < data().HighestResearch))
            return;
        if (Deployer.SetShown(data().AutoDeployUnlocked[kind]))
            RefreshDeployer();
        if (Unlock.SetShown(!data().AutoDeployUnlocked[kind]))
            RefreshUnlock();
    }

    WIDGET(Button, Deployer)
    WIDGET(Button, Unlock)
    WIDGET(Image, Icon)
    WIDGET(Image, Fill)
    WIDGET(Group, SwitchedOn)
    WIDGET(Label, Title)
    WIDGET(Label, Amount)

private:
    // The tube's picture is put into the text as a sprite tag, so one label can hold words and
    // icon together.
    void RefreshDeployer()
    {
        const std::string tube = Strings::Sprite("tubesheet", kind);
        Deployer.SetSelected(kind == deployers.AutoDeploySelected());
        SwitchedOn.SetShown(data().AutoDeployToggled[kind]);
        Title.SetText(fmt::format("Auto Deploy{}\n{}s", tube, ToFixed(double{deployers.AutoDeployTime(kind)}, 2)));
        Amount.SetText("Deploy: " + Notate(deployers.Reinforcements(kind)) + tube);
        Fill.SetFill(deployers.Progress(kind));
    }

    // The price is rewritten on each refresh along with whether it can be paid, so the button
    // follows the player's energy.
    void RefreshUnlock()
    {
        Unlock.SetText(fmt::format("Unlock {} Tube\nAuto Deploy\n\nCost: {}{}", ItemNames[kind],
                                   Notate(AutoDeploy::AutoDeployUnlockCost(kind)), EnergyTag()));
        Unlock.SetAffordable(deployers.CanUnlock(kind));
    }

    // Initialised from the base class's `game`, so it is ready before the constructor body
    // connects the buttons that use it.
    AutoDeploy& deployers = game.adventure.autoDeploy;
    const int kind;
};

AutoDeployScreen::AutoDeployScreen(Game& game) : FeatureScreen(game)
{
    AutoDeploy& deployers = game.adventure.autoDeploy;
    AutoDeploys.Resize<DeployerRow>(TierCount, game);
    AutoDeploySlider.SetRange(0, 1, RateStep);
    // No kind is passed along, so this slider relies on the selection held by `AutoDeploy`. The
    // slider below it changes every kind's rate.
    AutoDeploySlider.OnMove([&deployers](double rate) { deployers.ChangeAutoDeployRates(static_cast<float>(rate)); });
    AllAutoDeploySlider.SetRange(0, 1, RateStep);
    AllAutoDeploySlider.OnMove(
        [&deployers](double rate) { deployers.ChangeAllAutoDeployRates(static_cast<float>(rate)); });
    ToggleAllButton.OnPress([&deployers] { deployers.ToggleAllAutoDeploy(); });
    AutoDeployToggle.OnPress([&deployers] { deployers.ToggleAutoDeploy(); });
    AutoDeployUpgrade.OnPress([&deployers] { deployers.UpgradeAutoDeploy(); });
}

void AutoDeployScreen::Refresh()
{
    const AutoDeploy& deployers = game.adventure.autoDeploy;
    // Read once, so that the details and the upgrade button describe the same kind.
    const int kind = deployers.AutoDeploySelected();

    AutoDeploys.Refresh();
    AllAutoDeploySlider.SetValue(deployers.AllAutoDeploySlider());
    AutoDeployChangeAllRateText.SetText("Change All Sliders:\n" + Methods::Percent(deployers.AllAutoDeploySlider()));
    // The details stay hidden while the selected kind is still locked; the tiles and the shared
    // controls do not depend on it.
    if (AutoDeployInformation.SetShown(data().AutoDeployUnlocked[kind])) {
        RefreshSelected(kind);
        RefreshUpgrade(kind);
    }
}

void AutoDeployScreen::RefreshSelected(int kind)
{
    AutoDeployName.SetText(fmt::format("Auto Deploy {} Tubes", ItemNames[kind]));
    AutoDeployName.SetColor(ItemColors[kind]);
    AutoDeployIcon.SetPicture(ItemIcon(ContentLayer::Tubes, kind));
    AutoDeployIcon.SetTint(ItemColors[kind]);
    AutoDeployIcon.SetFill(game.adventure.autoDeploy.Progress(kind));
    StockText.SetText("In Stock\n" + Notate(data().Items[kind]));
    ArmyText.SetText("Deployed\n" + Notate(data().TubeArmy[kind]));
    // Taken from the selected kind's stored rate, so the slider jumps to the right place when
    // another tile is chosen.
    AutoDeploySlider.SetValue(data().AutoDeployRate[kind]);
    AutoDeployRateText.SetText(Methods::Percent(data().AutoDeployRate[kind]));
    AutoDeployToggle.SetText(Methods::OnOff(data().AutoDeployToggled[kind]));
    AutoDeployToggle.SetSelected(data().AutoDeployToggled[kind]);
}

// A deployer at its limit returns early, before a price is asked for, and turns amber. Otherwise
// the button shows the cost, with red passed as the colour for a price out of reach.
void AutoDeployScreen::RefreshUpgrade(int kind)
{
    const AutoDeploy& deployers = game.adventure.autoDeploy;
    if (deployers.IsMaxed(kind)) {
        AutoDeployUpgrade.SetText("Max");
        AutoDeployUpgrade.SetTint(Colors::Amber);
        return;
    }
    // The factor is plain text here, so it has to be kept in step with what an upgrade really
    // does.
    AutoDeployUpgrade.SetText("1.01x Faster Deploying\n" + Notate(deployers.AutoDeployCost(kind)) + EnergyTag());
    AutoDeployUpgrade.SetAffordable(deployers.CanUpgrade(kind), Colors::Red);
}

} // namespace zendrik

#include "AutoDeployScreen.moc"
#include "moc_AutoDeployScreen.cpp"
