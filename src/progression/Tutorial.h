#pragma once

#include "core/Feature.h"
#include "progression/TutorialScript.h"

namespace zendrik {

/// Walks the player through the active layer's script. The step is the only state; all that is shown follows from it.
class Tutorial : public Feature {
public:
    using Feature::Feature;

    /// Moves past every step whose task is done.
    void Update();
    void Next();
    void Skip();

    bool IsRunning() const;
    /// The side-bar entry that the player is to press.
    std::optional<NavEntry> PointedEntry() const;
    /// The side-bar entry that the step brings into view.
    std::optional<NavEntry> RevealedEntry() const { return IsRunning() ? Step().reveals : std::nullopt; }

    // The rest may be asked only while the tutorial is running.

    const TutorialScript& Script() const;
    const TutorialStep& Step() const { return Script().steps[data().tutorial]; }
    /// The step needs another screen than the one shown.
    bool IsAstray() const;
    /// What the step says, before the nag of a step away from its screen.
    const char* Text() const { return Step().saying ? Step().saying(game, data()) : Step().text; }
    bool OffersOk() const { return Step().task != TutorialTask::Act && !IsAstray(); }
    bool HasBackdrop() const;
    TutorialProgress Progress() const;

private:
    int End() const { return static_cast<int>(Script().steps.size()); }
    bool IsStepDone() const;
    bool HoldsResearchBack() const;
};

} // namespace zendrik
