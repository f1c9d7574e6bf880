/*
 * Steps through the active layer's script, with `data().tutorial` as the index and `End()` as the
 * mark of a finished one. `Update` first skips an outgrown script, then advances for as long as
 * the current step is done. `Step()` indexes without a check, so `IsRunning()` has to hold before
 * the step is asked about.
 */
#include "progression/Tutorial.h"

#include "production/Research.h"
#include "progression/TutorialSteps.h"
#include "ui/Navigation.h"

namespace zendrik {

TutorialProgress ResearchProgress(const Game& game, const Data& data)
{
    return {data.ResearchTime, game.research.ResearchTime(data.CurrentResearch)};
}

bool IsScreenShown(const Game& game, NavEntry screen)
{
    return game.navigation.IsSelected(screen) || game.navigation.IsPageShown(screen);
}

const TutorialScript& Tutorial::Script() const
{
    return layer() == ContentLayer::Tubes ? TubesTutorial : FlasksTutorial;
}

bool Tutorial::IsRunning() const
{
    return layer() != ContentLayer::Cylinders && data().tutorial >= 0 && data().tutorial < End();
}

void Tutorial::Update()
{
    if (IsRunning() && Script().isOutgrown(data()))
        Skip();
    // `IsRunning` comes first on each round, since `Next` may have moved past the last step, where
    // `Step()` would read beyond the table.
    while (IsRunning() && IsStepDone())
        Next();
}

void Tutorial::Next()
{
    if (IsRunning())
        ++data().tutorial;
}

void Tutorial::Skip()
{
    if (IsRunning())
        data().tutorial = End();
}

bool Tutorial::IsStepDone() const
{
    if (Script().actsOnNeededScreen && Step().task == TutorialTask::Act && IsAstray())
        return false;
    // A step with neither function gets 0 of 1, which is not full, so only `Next` or `Skip` ends
    // it.
    return Step().isDone ? Step().isDone(game, data()) : Progress().IsFull();
}

TutorialProgress Tutorial::Progress() const
{
    return Step().progress ? Step().progress(game, data()) : TutorialProgress{};
}

std::optional<NavEntry> Tutorial::PointedEntry() const
{
    return IsRunning() ? Step().entry : std::nullopt;
}

bool Tutorial::IsAstray() const
{
    return Step().needs && !IsScreenShown(game, Step().needs->screen);
}

bool Tutorial::HasBackdrop() const
{
    if (IsScreenShown(game, NavEntry::Settings))
        return false;
    if (HoldsResearchBack())
        return true;
    if (IsAstray())
        return layer() == ContentLayer::Tubes && !IsScreenShown(game, NavEntry::TheMap);
    return Step().task == TutorialTask::Read;
}

/// The second research is not to be started before the tutorial gets to it.
bool Tutorial::HoldsResearchBack() const
{
    const int step = data().tutorial;
    // Steps 7 to 23 and step 26 hold it back; 24 and 25 do not.
    const bool early =
        (step >= FlasksStep::RedResearched && step <= FlasksStep::FeedAccelerator) || step == FlasksStep::StockRed;
    return layer() == ContentLayer::Flasks && early && IsScreenShown(game, NavEntry::Research);
}

} // namespace zendrik
