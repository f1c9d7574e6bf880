#pragma once

#include "core/Feature.h"

#include <optional>
#include <string>

namespace zendrik {

/// The end game of the Flasks and Tubes layers: ten dark tiers whose Dark Energy multiplies Energy, and the Ice Age,
/// whose Dark Matter speeds them up. A tier's `id` counts from 0. The dark tiers of both layers run all the time.
class Dark : public Feature {
public:
    using Feature::Feature;
    using DarkData = GlobalData::DarkData;

    static constexpr auto Layers = Table<ContentLayer>({ContentLayer::Flasks, ContentLayer::Tubes});
    /// The Energy that opens a layer's dark content.
    static constexpr LargeNumber UnlockEnergy = LargeNumber::Scientific(1, 10'000);
    static constexpr double LongestIceAge = 5 * 24 * 60 * 60;
    /// Crafts of this many seconds or fewer are credited as a rate.
    static constexpr LargeNumber ContinuousCraft = 0.5;

    void Update();

    /// `type` is one of `Layers`.
    DarkData& Record(ContentLayer type) const;

    // The tiers

    /// In the layer's Energy.
    static LargeNumber UnlockCost(int id);
    bool Bought(ContentLayer type, int id) const { return Record(type).DarkItemLevels[id] > 0; }
    bool CanBuy(ContentLayer type, int id) const;
    void BuyDarkItem(ContentLayer type, int id);
    /// How many tiers are bought without a gap.
    int HighestTier(ContentLayer type) const;

    /// The tier's items, each of which makes one of the tier below a second; the first tier's make Dark Energy.
    LargeNumber DarkPerSecond(ContentLayer type, int id) const;
    LargeNumber EnergyBoost(ContentLayer type) const;

    LargeNumber CraftingSpeed(ContentLayer type) const;
    /// The seconds that one item takes.
    LargeNumber CraftingTimeCap(ContentLayer type, int id) const;
    LargeNumber CraftingPerSecond(ContentLayer type, int id) const { return 1 / CraftingTimeCap(type, id); }
    /// The seconds into the current craft; not saved.
    LargeNumber& CraftingTime(ContentLayer type, int id) { return craftingTimes[type][id]; }

    // The Ice Age

    bool IceAge() const { return InIceAge(layer()); }
    bool InIceAge(ContentLayer type) const { return Layers.Has(type) && Record(type).DarkIceAge; }
    /// Whether the layer's time in the Ice Age counts on, which a fire upgrade lets it do outside too.
    bool IceAgeTimerRuns(ContentLayer type) const;
    /// The power that the layer's Energy production is raised to.
    LargeNumber IceAgeEnergyProduction(ContentLayer type) const;
    LargeNumber DarkMatterPerSecond(ContentLayer type) const;

    /// Ends the Ice Age of the panel's layer, or starts it together with a new Freeze Mode run.
    void ToggleIceAge();
    /// Asks before `ToggleIceAge`.
    void ToggleDarkConfirmation();
    void ToggleEnterDarkConfirmation() { IceEnterAgeConfirm = !IceEnterAgeConfirm; }
    void ToggleExitDarkConfirmation() { IceExitAgeConfirm = !IceExitAgeConfirm; }

    bool IceEnterAgeConfirm = false;
    bool IceExitAgeConfirm = false;

    // The panels, which lie over the map

    /// Shows a layer's panel, and first travels there if need be.
    void NavigateDark(ContentLayer type);
    void HideContentPanels();
    std::optional<ContentLayer> ShownPanel() const { return shownPanel; }

    // Sprite tags

    std::string DarkItem(ContentLayer type) const;
    static std::string DarkEnergy(ContentLayer type);
    static std::string DarkMatter(ContentLayer type);

private:
    void ManageDark(ContentLayer type);
    void RunTiers(ContentLayer type);
    void AdvanceIceAge();
    void DropFreezeRun();

    Array<Array<LargeNumber, DarkTierCount>, Layers.Length> craftingTimes{};
    std::optional<ContentLayer> shownPanel;
};

} // namespace zendrik
