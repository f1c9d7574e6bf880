#pragma once

#include "core/Feature.h"

#include <string>

namespace zendrik {

/// Unlocks the nine items one after another. A requirement is tested, not paid.
class Research : public Feature {
public:
    using Feature::Feature;

    LargeNumber BaseResearchCost(int tier) const;
    LargeNumber BaseResearchTime(int tier) const;
    /// Seconds, with every boost applied; 0 past the last item.
    LargeNumber ResearchTime(int tier) const;

    /// The tier that is researched next; `TierCount` once all are.
    int CurrentItem() const { return data().CurrentResearch; }
    bool IsFinished() const { return CurrentItem() >= TierCount; }
    /// What the next item's requirement is compared with.
    LargeNumber Supply() const;
    bool IsRequirementMet() const { return !IsFinished() && Supply() >= BaseResearchCost(CurrentItem()); }
    bool CanStart() const { return !data().Researching && IsRequirementMet(); }
    /// The share of the running research that is done.
    LargeNumber Progress() const;
    /// How many items, counted from Red, auto research may start.
    int AutoResearchLimit() const;

    void StartResearch();
    void ToggleAutoResearch() { data().AutoResearchToggled = !data().AutoResearchToggled; }
    void Update();

    /// Counts the completions that the research bar is to celebrate.
    int Celebrations() const { return celebrations; }
    const std::string& ResearchCompleteReward() const { return completeReward; }

private:
    LargeNumber CommonSpeed() const;
    LargeNumber LayerSpeed(int tier) const;
    LargeNumber FlaskSpeed() const;
    LargeNumber TubeSpeed() const;
    void AdvanceTutorial();
    void Complete();
    void Celebrate(LargeNumber fuel);

    int celebrations = 0;
    std::string completeReward;
};

} // namespace zendrik
