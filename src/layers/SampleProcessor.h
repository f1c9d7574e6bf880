#pragma once

#include "core/Feature.h"

namespace zendrik {

/// Turns juice of one colour into samples: a cycle for each press, or without end once it is automated.
class SampleProcessor : public Feature {
public:
    SampleProcessor(Game& game, int id) : Feature(game), id(id) {}

    /// The juice of one cycle; while the processor runs continuously, of one sample.
    static constexpr LargeNumber JuiceCost = 10;

    void Update();

    LargeNumber Juice() const { return data().AssemblyJuice[id]; }
    LargeNumber Samples() const { return data().AssemblySamples[id]; }
    bool Affordable() const { return Juice() >= JuiceCost; }

    LargeNumber ProduceSpeed() const;
    /// The seconds of one cycle, which shrink as juice piles up.
    LargeNumber ProduceTimeCap() const;
    LargeNumber ProcessTime() const { return processTime; }
    /// The samples of one cycle.
    LargeNumber Reward() const;
    LargeNumber PerSecond() const;

    bool Processing() const { return processing; }
    void StartProcessSample() { processing = processing || Affordable(); }

    /// In Energy.
    LargeNumber AutomateCost() const;
    bool AutomationBought() const { return data().AssemblySamplesAutomatingUnlocked[id]; }
    bool AutomationOn() const { return AutomationBought() && data().AssemblySamplesAutomatingToggled[id]; }
    bool CanBuyAutomation() const { return !AutomationBought() && data().Energy >= AutomateCost(); }
    /// Buys the automation and switches it on; one that is bought already is left as it is.
    void UnlockAutomateSample();
    /// Buys the automation; from then on switches it.
    void ManageAutomateSample();

    /// The tier.
    const int id;

private:
    enum class Worker { Player, Automation };

    int ChargeBoost() const;
    void RunManually(LargeNumber cycle);
    void RunCycles(LargeNumber cycle);
    void RunContinuously();
    bool FinishCycle(LargeNumber cycle, Worker worker);
    void Store(LargeNumber samples, Worker worker);

    bool processing = false;
    LargeNumber processTime;
};

} // namespace zendrik
