/*
 * Shows a purifier for each zone and the conversion of purified fragments into singularity shards.
 * The rows are made once for all zones, and each hides itself while its simulator is not running,
 * so unlocking one needs no change to the list. The presses go to the game's simulations, and
 * their results appear when `Refresh` next reads the state. The conversion is written out as a sum
 * over several labels, which have to agree with each other.
 */
#include "adventure/screens/PurificationScreen.h"

#include "adventure/ShardTags.h"
#include "adventure/Simulations.h"
#include "adventure/Zones.h"
#include "core/Maths.h"
#include "core/Words.h"

#include <fmt/core.h>

namespace zendrik {

class PurifierRow : public FeatureScreen {
    Q_OBJECT

public:
    PurifierRow(Game& game, int zone) : FeatureScreen(game), zone(zone)
    {
        Title.SetText(fmt::format("{}\nFragment Purifier", ZoneNames[zone]));
        Background.SetPicture(ZoneBackground(zone));
        Gem.SetPicture(SheetPicture("shardsheet", PurifiedFragmentPicture(zone)));
        PurifyFill.SetTint(ItemColors[zone]);
        // Holds the game by reference and the zone by value, so the game must outlive the button.
        AutoButton.OnPress([&game, zone] { game.simulations.ToggleAutoPurify(zone); });
    }

    void Refresh() override
    {
        const Simulations& simulations = game.simulations;
        // Hides the whole row, not just a part of it, and skips texts that nobody would see.
        if (!SetShown(simulations.IsRunning(zone)))
            return;
        const std::string gem = PurifiedFragmentTag(zone);
        Purified.SetText(Notate(data().SimulationPurifiedFragments[zone]) + gem);
        Reward.SetText("+" + Notate(simulations.PurificationReward(zone)) + gem);
        PurifiedPerSecond.SetText("+" + Notate(simulations.PurificationRewardPerSecond(zone)) + gem + "/s");
        CostPerSecond.SetText("-" + Notate(simulations.PurificationCostPerSecond(zone)) + FragmentTag(zone) + "/s");
        PurifyFill.SetFill(
            Methods::ProgressBarByFill(simulations.PurificationTimer(zone), simulations.PurificationTime()));
        AutoButton.SetText("Auto Purify Fragments: " + Methods::OnOff(simulations.IsPurifying(zone)));
        AutoButton.SetSelected(simulations.IsPurifying(zone));
    }

    WIDGET(Image, Background)
    WIDGET(Image, Gem)
    WIDGET(Label, Title)
    WIDGET(Label, Purified)
    WIDGET(Label, Reward)
    WIDGET(Label, PurifiedPerSecond)
    WIDGET(Label, CostPerSecond)
    WIDGET(Image, PurifyFill)
    WIDGET(Button, AutoButton)

private:
    const int zone;
};

PurificationScreen::PurificationScreen(Game& game) : FeatureScreen(game)
{
    SimulationPurifiers.Resize<PurifierRow>(ZoneCount, game);
    ToggleAllButton.SetText("Toggle All Auto Purify");
    ToggleAllButton.OnPress([&game] { game.simulations.ToggleAllAutoPurify(); });
    ConvertButton.SetText("Convert Purified Fragments");
    ConvertButton.OnPress([&game] { game.simulations.ConvertPurifiedFragments(); });
}

void PurificationScreen::Refresh()
{
    SimulationPurifiers.Refresh();
    // One purifier that is not running is enough to show the locked notice; it goes away once all
    // of them run.
    bool anyLocked = false;
    for (int zone = 0; zone < ZoneCount; ++zone)
        anyLocked |= !game.simulations.IsRunning(zone);
    LockedPurifiers.SetShown(anyLocked);

    const LargeNumber gain = game.simulations.SingularityShardConversion();
    SingularityShardsText.SetText(Notate(data().SingularityShards) + SingularityShardTag());
    PurifiedFragmentsText.SetText(Factors());
    // The trailing "-1" belongs to the sum begun in `Factors`. With no fragments and a boost of 1,
    // the sum as displayed is 1 - 1 = 0, and a gain of 0 leaves the button unaffordable.
    SingularityShardsConversionText.SetText("= " + Notate(gain) + SingularityShardTag() + "  <color=grey>-1");
    ConvertButton.SetAffordable(gain > 0);
}

std::string PurificationScreen::Factors() const
{
    // The leading spaces stand where later lines have their "x ". Each pass ends by opening the
    // next line with "x ", so the boost added after the loop becomes the last factor. Counts of 2
    // and 3 would read as 2 +1, x 3 +1, x the boost.
    std::string text = "   ";
    for (int zone = 0; zone < ZoneCount; ++zone)
        text += Notate(data().SimulationPurifiedFragments[zone]) + PurifiedFragmentTag(zone)
                + "  <color=grey>+1</color>\nx ";
    return text + Notate(game.simulations.SingularityShardBoost());
}

} // namespace zendrik

#include "PurificationScreen.moc"
#include "moc_PurificationScreen.cpp"
