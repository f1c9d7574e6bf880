/*
 * Runs one sample processor, which spends juice and adds samples. Each Update picks one of three
 * paths: a single cycle that the player started, repeated automated cycles, or a continuous flow
 * once cycles get shorter than ShortestCycle. All three end in Store, which also decides whether
 * the samples count towards the processing charge. Juice is both the input and the source of
 * speed, so spending it lengthens the next cycle.
 */
#include "layers/SampleProcessor.h"

#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"

namespace zendrik {
namespace {

struct ProcessorKind {
    LargeNumber automateCost;
    LargeNumber baseSeconds;
};

constexpr auto Kinds = Table<ProcessorKind>({
    {.automateCost = 1e100, .baseSeconds = 10},                            // Red
    {.automateCost = 1e125, .baseSeconds = 15},                            // Orange
    {.automateCost = 1e150, .baseSeconds = 20},                            // Yellow
    {.automateCost = 1e200, .baseSeconds = 30},                            // Green
    {.automateCost = 1e250, .baseSeconds = 40},                            // Blue
    {.automateCost = 1e300, .baseSeconds = 50},                            // Purple
    {.automateCost = LargeNumber::Scientific(1, 400), .baseSeconds = 75},  // Pink
    {.automateCost = LargeNumber::Scientific(1, 500), .baseSeconds = 100}, // White
    {.automateCost = LargeNumber::Scientific(1, 600), .baseSeconds = 200}, // Black
});

} // namespace

void SampleProcessor::Update()
{
    // An active charge automates the processor even if its automation was never bought or is
    // switched off.
    const bool automated = AutomationOn() || data().AssemblyProcessingChargeActivated;
    if (automated)
        StartProcessSample();
    if (!processing)
        return;

    const LargeNumber cycle = ProduceTimeCap();
    if (!automated)
        RunManually(cycle);
    else if (cycle >= FlasksAssembly::ShortestCycle)
        RunCycles(cycle);
    else
        RunContinuously();
}

void SampleProcessor::RunManually(LargeNumber cycle)
{
    // A cycle this short completes in the same frame, provided that the juice suffices.
    if (cycle < FlasksAssembly::ShortestCycle)
        processTime = cycle;
    if (Juice() > 0)
        processTime += game.GameDeltaTime;
    // Clearing the flag makes the next cycle wait for another press. If the juice falls short, the
    // flag stays set and the cycle finishes once there is enough.
    if (FinishCycle(cycle, Worker::Player))
        processing = false;
}

void SampleProcessor::RunCycles(LargeNumber cycle)
{
    if (Juice() > 0)
        processTime += game.GameDeltaTime * ChargeBoost();
    // Time spent waiting for juice is not banked: progress stops at one full cycle.
    processTime = Min(processTime, cycle);
    FinishCycle(cycle, Worker::Automation);
}

void SampleProcessor::RunContinuously()
{
    LargeNumber& juice = data().AssemblyJuice[id];
    // A large reward can ask for more juice in one frame than there is.
    const LargeNumber samples = Min(PerSecond() * game.GameDeltaTime, juice / JuiceCost);
    const LargeNumber cost = samples * JuiceCost;
    // If 8 samples are due but only 50 juice is left, 5 samples are made for all 50. The
    // comparison keeps rounding from pushing the juice below 0.
    juice = cost < juice ? juice - cost : 0;
    Store(samples, Worker::Automation);
}

// Needs both a full cycle and 10 juice, and changes nothing when either is missing. Time beyond
// the cycle is dropped.
bool SampleProcessor::FinishCycle(LargeNumber cycle, Worker worker)
{
    if (processTime < cycle || !Affordable())
        return false;
    processTime = 0;
    data().AssemblyJuice[id] -= JuiceCost;
    Store(Reward(), worker);
    return true;
}

// Manual samples always feed the charge, automated ones only with the ice upgrade switched on.
void SampleProcessor::Store(LargeNumber samples, Worker worker)
{
    data().AssemblySamples[id] += samples;
    if (worker == Worker::Player || game.ice.IsOn(FlaskIceUpgrade::AutomatedSamplesCharge))
        data().AssemblyProcessingChargeSamples += samples;
}

// 100 juice gives speed 11, which cuts Red's 10 seconds to about 0.91.
LargeNumber SampleProcessor::ProduceSpeed() const
{
    return Juice() > 0 ? Sqrt(Juice()) + 1 : 1;
}

LargeNumber SampleProcessor::ProduceTimeCap() const
{
    return Kinds[id].baseSeconds / ProduceSpeed();
}

LargeNumber SampleProcessor::Reward() const
{
    return game.assembly.CycleReward();
}

LargeNumber SampleProcessor::PerSecond() const
{
    // The boost multiplies the rate here, while RunCycles applies it to the elapsed time; neither
    // path applies it twice.
    return Reward() / ProduceTimeCap() * ChargeBoost();
}

int SampleProcessor::ChargeBoost() const
{
    return data().AssemblyProcessingChargeActivated ? 2 : 1;
}

LargeNumber SampleProcessor::AutomateCost() const
{
    return Kinds[id].automateCost;
}

void SampleProcessor::UnlockAutomateSample()
{
    if (!CanBuyAutomation())
        return;
    data().Energy -= AutomateCost();
    data().AssemblySamplesAutomatingUnlocked[id] = true;
    data().AssemblySamplesAutomatingToggled[id] = true;
}

void SampleProcessor::ManageAutomateSample()
{
    if (AutomationBought())
        data().AssemblySamplesAutomatingToggled[id] = !AutomationOn();
    else
        UnlockAutomateSample();
}

} // namespace zendrik
