/*
 * Plays the adventure screens as a player would: each chore checks its unlock flag in the active
 * record, returns if the screen is locked, and otherwise presses that screen's controls. The
 * chores keep no state of their own, so they can be repeated on each round; where a control is a
 * toggle, its current state is read first. The two marches move the army for real while they
 * search, so what they leave selected matters to whoever runs next.
 */
#include "playthrough/Chores.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "adventure/Skilling.h"

namespace zendrik {
namespace {

/// The rest is kept for crafting and for the cauldrons.
constexpr float DeployedShare = 0.5;

/// Goes to the zone's last stage that the army wins, or else to its first.
void MarchAsFarAsItWins(Adventure& adventure, int zone)
{
    adventure.combat.SelectZone(zone);
    adventure.combat.NextMax();
    // Stage 1 is accepted without asking whether it is won, which also ends the loop for an army
    // that wins nowhere.
    while (adventure.zones.CurrentStage() > 1 && !adventure.combat.WillWinNext(0))
        adventure.combat.Back();
}

} // namespace

void TendArmy(Game& game)
{
    const Data& data = Seen(game);
    Adventure& adventure = game.adventure;
    if (!data.AdventureUnlocked)
        return;
    if (data.paused)
        adventure.combat.Pause();
    if (data.autoMove)
        adventure.combat.AutoMove();
    adventure.army.MoveDeploySlider(DeployedShare);
    adventure.army.DeployAll();

    AutoDeploy& autoDeploy = adventure.autoDeploy;
    for (int kind = 0; kind < data.HighestResearch; ++kind)
        autoDeploy.UnlockAutoDeploy(kind);
    // Red's flag answers for the whole set: once it is on, later rounds skip the toggle, which
    // would otherwise be pressed again. The rate is set first, at 0.5 / 10 = 0.05.
    if (data.AutoDeployUnlocked[ItemTier::Red] && !data.AutoDeployToggled[ItemTier::Red]) {
        autoDeploy.ChangeAllAutoDeployRates(DeployedShare / 10);
        autoDeploy.ToggleAllAutoDeploy();
    }
}

void TendSkills(Game& game)
{
    Skilling& skilling = game.skilling;
    if (!Seen(game).SkillingUnlocked)
        return;
    for (const SkillId skill : AllSkills) {
        if (skilling.IsColorOpen(SkillToColor(skill)))
            skilling.UnlockSkill(skill);
    }
    skilling.DistributeAllSkillShards();
}

void TendPotions(Game& game)
{
    Potions& potions = game.potions;
    if (!Seen(game).PotionsUnlocked)
        return;
    for (int cauldron = 0; cauldron < potions.HighestCauldron(); ++cauldron) {
        if (potions.IsAutomated(cauldron))
            continue;
        potions.UnlockAutoBrew(cauldron);
        potions.Brew(cauldron);
    }
}

void TendSimulations(Game& game)
{
    Simulations& simulations = game.simulations;
    if (!Seen(game).SimulationsUnlocked)
        return;
    simulations.BuyMaxSimulatorUpgrades();
    // One zone's state guards a control for all zones, so repeated chores do not press the toggle
    // again.
    if (!simulations.IsPurifying(ZoneId::LavaFactory))
        simulations.ToggleAllAutoPurify();
    simulations.ConvertPurifiedFragments();
    simulations.BuyMaxUpgrades();
}

bool MarchToFront(Game& game)
{
    Adventure& adventure = game.adventure;
    // Counting down finds the latest zone first. On false, the army is left in the lowest open
    // zone, so the caller has to send it elsewhere.
    for (int zone = ZoneCount - 1; zone >= 0; --zone) {
        if (!adventure.zones.IsOpen(zone))
            continue;
        adventure.combat.SelectZone(zone);
        adventure.combat.NextMax();
        if (adventure.zones.IsOnHighestStage() && adventure.combat.WillWinNext(0))
            return true;
    }
    return false;
}

void MarchToRichestStage(Game& game)
{
    Adventure& adventure = game.adventure;
    int richest = ZoneId::LavaFactory;
    LargeNumber most;
    for (int zone = 0; adventure.zones.IsOpen(zone); ++zone) {
        MarchAsFarAsItWins(adventure, zone);
        // The pay is read with the army standing at the stage just chosen. On a tie the earlier
        // zone stays, because only a greater pay replaces it.
        if (const LargeNumber pay = adventure.BlueEnergyPerSecond(); pay > most) {
            most = pay;
            richest = zone;
        }
    }
    // The search ended in the last open zone, so the army must be sent back. No stage is chosen
    // here: this relies on the zone keeping the one set in the loop.
    adventure.combat.SelectZone(richest);
}

} // namespace zendrik
