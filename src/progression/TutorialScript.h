#pragma once

#include "core/Data.h"
#include "ui/NavigationTree.h"

#include <span>

namespace zendrik {

class Game;

/// What a step wants of the player.
enum class TutorialTask {
    Read,  ///< Press OK; the screen is dimmed.
    Act,   ///< Press something on the screen; there is no OK.
    Reach, ///< Fill the progress bar, or press OK to go on without.
};

struct TutorialProgress {
    LargeNumber amount = 0;
    LargeNumber capacity = 1;

    bool IsFull() const { return amount >= capacity; }
};

/// A screen that must be shown for a step, and what the window says while it is not.
struct TutorialPlace {
    NavEntry screen;
    const char* nag;
};

struct TutorialStep {
    /// Object names in the views. Places left over are null.
    using Controls = std::array<const char*, 6>;

    TutorialTask task = TutorialTask::Read;
    /// {0} is the Energy to aim for before the first prestige.
    const char* text = "";
    /// Words that follow what the screen shows, in place of `text`.
    const char* (*saying)(const Game&, const Data&) = nullptr;
    /// Small print, for a step at which one can get stuck.
    const char* hint = "";
    const char* picture = "";
    const TutorialPlace* needs = nullptr;
    /// The slide points at this entry of the side bar, or at the first of `slide` that is shown.
    std::optional<NavEntry> entry = {};
    Controls slide = {};
    /// What else the player has to press or watch, and the window keeps off.
    Controls keepClear = {};
    TutorialProgress (*progress)(const Game&, const Data&) = nullptr;
    /// Ends the step by itself. Without it, a step with a progress bar ends when the bar is full.
    bool (*isDone)(const Game&, const Data&) = nullptr;
    /// An entry of the side bar that shows up at this step, or that the step sends the player to; it is scrolled into
    /// view.
    std::optional<NavEntry> reveals = {};
};

struct TutorialScript {
    const char* name;
    std::span<const TutorialStep> steps;
    /// The player has outgrown the tutorial.
    bool (*isOutgrown)(const Data&);
    /// A step that waits for the player to act ends only while the screen it needs is shown.
    bool actsOnNeededScreen = false;
};

extern const TutorialScript FlasksTutorial;
extern const TutorialScript TubesTutorial;

// What the steps of both scripts are made of.

TutorialProgress ResearchProgress(const Game& game, const Data& data);
/// What a research under way shows: how far it is, what it asked for, and what comes after it.
constexpr TutorialStep::Controls ResearchUnderWay{"StartButton", "ResearchFill", "CurrentTimeText",
                                                  "ResearchRequirement", "NextPanel"};
bool IsScreenShown(const Game& game, NavEntry screen);

template <int Tier, int Goal>
TutorialProgress ItemsHeld(const Game&, const Data& data)
{
    return {data.Items[Tier], Goal};
}

} // namespace zendrik
