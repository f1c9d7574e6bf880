#pragma once

#include "core/Feature.h"

namespace zendrik {

/// One deployer for each kind of tube, which sends a share of the stock to the army at intervals.
class AutoDeploy : public Feature {
public:
    using Feature::Feature;

    static constexpr int MaxLevel = 100;

    static LargeNumber AutoDeployUnlockCost(int kind);
    /// The price of the next speed level.
    LargeNumber AutoDeployCost(int kind) const;
    /// The tubes that one deployment takes from the stock.
    LargeNumber AutoDeployAmount(int kind) const { return data().AutoDeployRate[kind] * data().Items[kind]; }
    /// The tubes that reach the army, which a skill makes more than were taken.
    LargeNumber Reinforcements(int kind) const;
    /// Seconds between deployments.
    float AutoDeployTime(int kind) const;
    /// The share of the interval that has passed; 0 for a locked kind.
    float Progress(int kind) const;

    bool CanUnlock(int kind) const;
    /// Whether the deployer of some kind that the player has reached can be unlocked.
    bool CanBuyAutoDeploy() const;
    bool IsMaxed(int kind) const { return data().AutoDeploySpeedLevel[kind] >= MaxLevel; }
    bool CanUpgrade(int kind) const;

    int AutoDeploySelected() const { return selected; }
    float AllAutoDeploySlider() const { return allRates; }

    void Select(int kind);
    void UnlockAutoDeploy(int kind);
    void UpgradeAutoDeploy();
    void BuyMaxAutoDeploy();
    void ToggleAutoDeploy();
    /// Every switch takes the opposite of Red's.
    void ToggleAllAutoDeploy();
    void ChangeAutoDeployRates(float rate);
    void ChangeAllAutoDeployRates(float rate);

    void RestartTimers() { timers = {}; }
    void Update();

private:
    void Automate(int kind, bool levelsAreDue);
    void Run(int kind);

    Array<float, TierCount> timers{};
    double autoBuyTimer = 0; ///< Real seconds.
    int selected = ItemTier::Red;
    float allRates = 0;
};

} // namespace zendrik
