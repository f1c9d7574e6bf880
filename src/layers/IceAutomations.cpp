/*
 * Makes the purchases that bought and switched-on ice upgrades automate, for accelerators in any
 * layer and for the assembly in Flasks alone.
 */
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "production/NewAccelerators.h"

// Every purchase made from here tests its own conditions and price.
namespace zendrik {

void Ice::Automate()
{
    AutomateAccelerators();
    if (layer() == ContentLayer::Flasks)
        AutomateAssembly();
}

void Ice::AutomateAccelerators()
{
    // Unlocking is tried for all rows before generators are, so a row unlocked here is already in
    // its new state when its generator is tried.
    if (IsOn(IceUpgradeId::AutoUnlockAccelerators)) {
        for (const AcceleratorRow row : AllAccelerators)
            game.accelerators.Unlock(row);
    }
    if (IsOn(IceUpgradeId::AutobuyGenerators)) {
        for (const AcceleratorRow row : AllAccelerators)
            game.accelerators.BuyGenerator(row);
    }
}

void Ice::AutomateAssembly()
{
    // Caps come before juice, so the allocation below works with caps raised in the same pass.
    if (IsOn(FlaskIceUpgrade::AutoUpgradeJuice)) {
        for (JuiceProducer& producer : game.assembly.JuiceProducers)
            producer.UpgradeCapJuice();
    }
    if (IsOn(FlaskIceUpgrade::AutoAssignJuice)) {
        for (JuiceProducer& producer : game.assembly.JuiceProducers)
            producer.AllocateJuice();
    }
    if (IsOn(FlaskIceUpgrade::AutoUnlockSamples)) {
        for (SampleProcessor& processor : game.assembly.SampleProcessors)
            processor.UnlockAutomateSample();
    }
}

} // namespace zendrik
