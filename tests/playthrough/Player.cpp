/*
 * Plays the game unattended, one Visit at a time: a stalled run is ended first, chores then
 * alternate with watched frames, the army is led, and a long absence closes the visit. Between
 * visits, `earned` keeps the prestige energy seen at the start of the last one and `runs` counts
 * towards the next freeze switch. Audits follow the steps and throw on an unsound amount, naming
 * the step and the time played.
 */
#include "playthrough/Player.h"

#include "adventure/Adventure.h"
#include "layers/Dark.h"
#include "layers/Ice.h"
#include "playthrough/Audit.h"
#include "playthrough/Chores.h"
#include "production/Prestige.h"
#include "production/Research.h"
#include "progression/Offline.h"
#include "progression/TheMap.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zendrik {
namespace {

constexpr double Hour = 3600;
constexpr double ShortestAbsence = 4 * Hour;
constexpr double LongestAbsence = 12 * Hour;
/// An absence beats one stage at most, so the army is looked in on more often while it advances.
constexpr double AbsencePerStage = Hour / 2;
constexpr int MostStagesPerVisit = 10;

constexpr int RoundsPerVisit = 6;
constexpr int FramesPerRound = 15;

/// A run goes on while each absence raises its earnings to this power, or a research ends within `Patience`.
constexpr double WorthwhileGrowth = 1.03;
constexpr double Patience = 24 * Hour * MaxGameSpeed;

constexpr int RunsBetweenFreezes = 3;
constexpr int RunsPerFreeze = 5;

} // namespace

Player::Player(HeadlessGame& session, std::uint64_t seed) : session(session), game(session.game), random(seed)
{
    // The inverted seed gives the session's fakes a different stream from the player's own, while
    // one seed still fixes both.
    session.fakes.random = Random(~seed);
}

void Player::Visit()
{
    SettleIn(game);
    if (HasRunStalled())
        EndRun();
    // Read after a possible EndRun and after the stall test, which needs the previous visit's
    // value.
    earned = Seen(game).PrestigeEnergy;

    for (int round = 0; round < RoundsPerVisit; ++round) {
        DoChores();
        Watch(FramesPerRound);
    }
    TendResearch(game);
    // Only now does a new army march: it had no hit points until it had rested.
    if (game.adventure.army.HasTroops())
        LeadArmy();
    StayAway(random.Range(ShortestAbsence, LongestAbsence));
    Watch(1);
}

void Player::Travel(ContentLayer layer)
{
    game.map.GoToLocation(layer);
    Audit("a journey");
    // Earnings that are not negative cannot be below a power of 0, so the first visit to the new
    // layer does not end its run.
    earned = 0;
    runs = 0;
}

void Player::ToggleIceAge()
{
    game.dark.NavigateDark(Seen(game).ItemPromotion);
    game.dark.ToggleDarkConfirmation();
    game.dark.ToggleIceAge();
    game.dark.HideContentPanels();
    Audit("switching the Ice Age");
    runs = 0;
}

void Player::DoChores()
{
    for (const auto chore : {TendResearch, TendShop, TendDark, TendIce, TendAssembly, TendCrafting, TendAccelerators,
                             TendFire, TendMastery, TendSimulations, TendSkills, TendPotions, TendArmy})
        chore(game);
    Audit("the purchases");
}

void Player::Watch(int frames)
{
    for (; frames > 0; --frames) {
        // Auditing after each frame, not once at the end, ties a failure to the frame that caused
        // it.
        session.Frame(Application::LongestStep);
        seconds += Application::LongestStep;
        Audit("a frame");
    }
}

void Player::StayAway(double realSeconds)
{
    session.Away(realSeconds);
    game.offline.CloseOffline();
    seconds += realSeconds;
    Audit("an absence");
}

void Player::Audit(const char* after) const
{
    if (const auto sound = AmountsAreSound(game); !sound)
        throw std::runtime_error(fmt::format("{} after {}, {:.0f} s in", sound.message(), after, seconds));
}

void Player::LeadArmy()
{
    // MarchToFront moves the army as part of the condition. At most 10 absences of half an hour
    // follow, 5 hours in all.
    for (int stages = 0; stages < MostStagesPerVisit && MarchToFront(game); ++stages) {
        const int stage = game.adventure.zones.HighestStage();
        StayAway(AbsencePerStage);
        Watch(1);
        // The stage was not beaten, so another absence with the same army is not tried.
        if (game.adventure.zones.HighestStage() == stage)
            break;
    }
    MarchToRichestStage(game);
}

bool Player::HasRunStalled() const
{
    const Data& data = Seen(game);
    const Research& research = game.research;
    // Research time counts only if something is running or can be started.
    const bool discoveryAhead =
        (data.Researching || research.CanStart()) && research.ResearchTime(research.CurrentItem()) < Patience;
    // With 1e100 earned at the last visit, the run goes on once it holds 1e103; below that it has
    // stalled.
    return data.PrestigeUnlocked && game.prestige.CanPrestige() && !discoveryAhead
           && data.PrestigeEnergy < Pow(earned, WorthwhileGrowth);
}

void Player::EndRun()
{
    const Data& data = Seen(game);
    const int due = data.FreezeMode ? RunsPerFreeze : RunsBetweenFreezes;
    // The count rises only with Ice unlocked and no Ice Age. Outside a freeze two runs end in a
    // prestige and the third switches the freeze on; inside one, the fifth switches it off. The
    // switch takes the place of that run's prestige.
    if (data.IceUnlocked && !game.dark.IceAge() && ++runs >= due) {
        game.ice.ToggleFreeze();
        runs = 0;
    } else {
        game.prestige.PrestigeChoose();
    }
    Audit("the end of a run");
}

} // namespace zendrik
