/*
 * Tends the layer screens, each chore returning early while its screen is locked. Upgrade lists
 * come from the active layer's ItemPromotion, so the same chore serves whichever layer is being
 * played.
 */
#include "playthrough/Chores.h"

#include "layers/Dark.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"

namespace zendrik {

void TendFire(Game& game)
{
    Fire& fire = game.fire;
    if (!Seen(game).FireUnlocked)
        return;
    for (const FuelUpgrade upgrade : {FuelUpgrade::FuelGains, FuelUpgrade::BurnSpeed}) {
        // Both conditions are asked again after each purchase, as buying can change either.
        while (fire.IsOffered(upgrade) && fire.CanBuy(upgrade))
            fire.BuyFuelUpgrade(upgrade);
    }
    // One level of each first, or the top of the list would take all the Fire.
    for (const FireUpgrade upgrade : FireUpgradesOf(Seen(game).ItemPromotion)) {
        if (fire.HasRow(upgrade))
            fire.BuyUpgrade(upgrade);
    }
    // Whatever is left after the single levels is spent here.
    fire.BuyMax();
}

void TendIce(Game& game)
{
    Ice& ice = game.ice;
    if (!Seen(game).IceUnlocked)
        return;
    for (const IceUpgrade upgrade : IceUpgradesOf(Seen(game).ItemPromotion)) {
        // Upgrades already on are passed over.
        if (!ice.IsOn(upgrade))
            ice.BuyUpgrade(upgrade);
    }
    for (int tier = 0; tier < TierCount; ++tier)
        ice.Unlock(tier);
    ice.BuyMaxIceMaker();
}

void TendAssembly(Game& game)
{
    FlasksAssembly& assembly = game.assembly;
    if (!Seen(game).AssemblyUnlocked)
        return;
    for (int tier = 0; assembly.HasRow(tier); ++tier) {
        assembly.JuiceProducers[tier].UpgradeCapJuice();
        assembly.JuiceProducers[tier].AllocateJuice();
        // Juice is tended on every row even while samples are locked, hence no break.
        if (!Seen(game).AssemblySamplesUnlocked)
            continue;
        // Automation is pressed only while off, so repeated rounds leave it running.
        if (SampleProcessor& processor = assembly.SampleProcessors[tier]; !processor.AutomationOn())
            processor.ManageAutomateSample();
        assembly.Process(tier);
    }
    assembly.ActivateProcessCharge();
}

void TendDark(Game& game)
{
    const ContentLayer layer = Seen(game).ItemPromotion;
    // Dark's unlock flag is kept per layer in its own record, not in the active data.
    if (!game.dark.Record(layer).DarkUnlocked)
        return;
    for (int id = 0; id < DarkTierCount; ++id)
        game.dark.BuyDarkItem(layer, id);
}

} // namespace zendrik
