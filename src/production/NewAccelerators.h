#pragma once

#include "core/Feature.h"
#include "production/AcceleratorCatalogue.h"
#include "ui/InputWidgets.h"

#include <optional>

namespace zendrik {

/// Turns what the player spends into multipliers. What was spent on an accelerator is its pool.
class NewAccelerators : public Feature {
public:
    using Feature::Feature;

    /// An item accelerator's effect grows by this much for each 1 that it adds to crafting speed.
    static constexpr int EffectPerCraftingSpeed = 5;

    // Effects. Only `NormalEffectIfUnlocked` asks whether the accelerator is unlocked.
    LargeNumber NormalEffectThis(AcceleratorId id) const { return NormalEffect(id, 0); }
    LargeNumber NormalEffectIfUnlocked(AcceleratorId id) const;
    LargeNumber BoosterEffectThis(AcceleratorId id) const { return BoosterEffect(id, 0); }
    /// `id` is a tier or an `ItemAcceleratorId`.
    LargeNumber ItemEffectThis(int id) const { return ItemEffect(id, 0); }
    /// What an item accelerator's effect does to crafting speed.
    static LargeNumber CraftingSpeedOf(LargeNumber itemEffect) { return (itemEffect - 1) / EffectPerCraftingSpeed + 1; }
    /// The effect with `extra` more in the pool.
    LargeNumber Effect(AcceleratorRow row, LargeNumber extra = 0) const;

    // Unlocking
    const Data::Accelerator& Record(AcceleratorRow row) const { return MutableRecord(row); }
    LargeNumber UnlockCost(AcceleratorRow row) const { return PricesOf(row).unlock[layer()]; }
    /// The Energy, items or golden items at hand that unlock and feed the accelerator.
    LargeNumber Funds(AcceleratorRow row) const { return MutableFunds(row); }
    /// Locked, with the price at hand.
    bool IsAffordable(AcceleratorRow row) const;
    bool WaitsForMastery(AcceleratorRow row) const;
    /// Whether one of the family is affordable.
    bool CanUnlock(AcceleratorFamily family) const;
    /// Tests and pays the price.
    void Unlock(AcceleratorRow row);

    // Selecting and spending
    /// A press on the row: unlocks it, or selects it once it is unlocked.
    void Action(AcceleratorRow row);
    /// Nothing while the selected accelerator is locked again.
    std::optional<AcceleratorRow> Selected(AcceleratorFamily family) const;
    /// The slider's position, from 0 to 1.
    float GetRate() const;
    void SetRate(float position) { data().AcceleratorSlider = position; }
    /// The share of the funds that one spend moves, from a tenth to all.
    double SpendingShare() const { return GetRate() * 0.9 + 0.1; }
    /// What one spend moves.
    LargeNumber Rate(AcceleratorRow row) const { return SpendingShare() * Funds(row); }
    void Spend(AcceleratorRow row);
    /// Spends again and again until the release, or until the row's page is left.
    void Hold(AcceleratorRow row);
    void Release() { hold.Release(); }
    /// Nothing while another screen is shown.
    std::optional<AcceleratorFamily> ShownFamily() const;

    // Generators
    /// Whether the fire upgrade that offers them is bought.
    bool AreGeneratorsOffered() const;
    LargeNumber GeneratorCost(AcceleratorRow row) const { return PricesOf(row).generator[layer()]; }
    bool CanBuyGenerator(AcceleratorRow row) const;
    void BuyGenerator(AcceleratorRow row);
    /// What its generator adds to the pool each second.
    LargeNumber GeneratorRate(AcceleratorRow row) const;

    void StartAccelerators();
    void Update();

private:
    LargeNumber NormalEffect(AcceleratorId id, LargeNumber extra) const;
    LargeNumber BoosterEffect(AcceleratorId id, LargeNumber extra) const;
    LargeNumber ItemEffect(int id, LargeNumber extra) const;
    LargeNumber SkillBoost() const;
    void RunGenerators();

    Data::Accelerator& MutableRecord(AcceleratorRow row) const;
    LargeNumber& MutableFunds(AcceleratorRow row) const;

    Array<std::optional<AcceleratorRow>, AcceleratorFamilyCount> selected{};
    ButtonHold hold;
    AcceleratorRow held;
};

} // namespace zendrik
