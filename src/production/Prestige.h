#pragma once

#include "core/Feature.h"

namespace zendrik {

/// Ends a run in exchange for golden items, which boost the runs after it.
class Prestige : public Feature {
public:
    using Feature::Feature;

    /// The golden items that a prestige must at least pay.
    static constexpr int MinimumGains = 25;

    /// The golden items that a run which earned `energy` pays; 1 for a layer that is not the active one.
    LargeNumber PrestigeGains(ContentLayer type, LargeNumber energy) const;
    LargeNumber PrestigeGains() const { return PrestigeGains(layer(), data().PrestigeEnergy); }
    /// What one more second of production adds to the gains.
    LargeNumber PrestigeApproxTotal() const;
    /// The golden items that the fire upgrade pays each second, with no prestige.
    LargeNumber PassiveGains() const;
    bool HasPassiveGains() const;

    /// The Energy multiplier of `golden` golden items; 1 for a layer that is not the active one.
    LargeNumber PrestigeEffect(ContentLayer type, LargeNumber golden) const;
    LargeNumber PrestigeEffect() const { return PrestigeEffect(layer(), data().GoldenItems); }
    /// The crafting speed multiplier of `golden` golden items.
    LargeNumber CraftingSpeed(ContentLayer type, LargeNumber golden) const;
    LargeNumber CraftingSpeed() const { return CraftingSpeed(layer(), data().GoldenItems); }

    /// The seconds that a run must at least last.
    LargeNumber PrestigeCooldown() const;
    /// 0 once the run has lasted long enough.
    LargeNumber CooldownLeft() const { return Max(PrestigeCooldown() - data().Runtime, 0); }
    bool CanPrestige() const;
    bool HasAutoPrestige() const;

    /// The prestige button: asks first if the player wants to be asked.
    void PrestigeConfirm();
    /// Prestiges if that is possible, and closes the question.
    void PrestigeChoose();
    void ClosePrestigeConfirm() { confirmShown = false; }
    bool IsConfirmShown() const { return confirmShown; }

    void StartPrestige() { ClosePrestigeConfirm(); }
    void Update();

private:
    LargeNumber LayerGains(LargeNumber energy) const;
    LargeNumber TubeGainsBoost() const;
    void PrestigeTube();
    void SoftPrestige() { EndRun(PrestigeGains()); }
    void NormalPrestige();
    void EndRun(LargeNumber gains);
    void Pay(LargeNumber golden);
    void ResetAdventure();
    void CancelBrews();
    void ResetRun();

    bool confirmShown = false;
};

} // namespace zendrik
