#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The item under research, filling its glass, and the one after it.
class ResearchScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit ResearchScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Button, AutoResearchButton)
    WIDGET(Label, MasteryEffectResearchText)

    WIDGET(Group, CurrentPanel)
    WIDGET(Image, Current)
    WIDGET(Image, Glass)
    WIDGET(Image, ResearchFill)
    /// Shown while a research runs; its value is the game speed.
    WIDGET(Number, Bubbles)
    WIDGET(Cue, Completed)
    WIDGET(Label, CurrentItemText)
    WIDGET(Label, CurrentTimeText)
    WIDGET(Label, CurrentDescriptionText)
    WIDGET(Label, CurrentBoostText)
    WIDGET(Label, CurrentStoryText)
    WIDGET(Label, CurrentRequirementText)
    WIDGET(Image, RequirementFill)

    /// Once Fire is unlocked the start button tells the fuel to be gained.
    WIDGET(Button, StartButton)
    WIDGET(Label, CurrentRequirementPreFuelText)

    WIDGET(Group, NextPanel)
    WIDGET(Image, Next)
    WIDGET(Label, NextItemText)
    WIDGET(Label, NextTimeText)
    WIDGET(Label, NextRequirementStartText)

    WIDGET(Image, Max)
    WIDGET(Rows, Shelf)

private:
    void RefreshCurrent(int tier);
    void RefreshStart(int tier);
    void RefreshNext(int tier);

    bool IsReached(int tier) const { return tier < data().HighestResearch; }
    std::string Icon(int tier) const;
    std::string SourceTag(int tier) const;
    std::string FuelText(int tier) const;
    std::string Description(int tier) const;
    std::string BoostText(int tier) const;
    void NameItem(Label& label, int tier, const std::string& noun) const;
};

} // namespace zendrik
