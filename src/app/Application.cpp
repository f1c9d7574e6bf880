/*
 * Drives the program frame by frame: it enters a requested scene, limits the time step, advances
 * the scheduler and updates the active scene. A request waits in nextScene until the next Frame,
 * so a scene is not torn down during its own update. Pauses and quit requests reach the controller
 * only while the game scene is active.
 */
#include "app/Application.h"

#include "core/Controller.h"
#include "core/Game.h"
#include "persistence/MainMenu.h"
#include "persistence/PrivateFiles.h"
#include "persistence/SaveSystem.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/CloudService.h"
#include "platform/CredentialStore.h"
#include "platform/Logger.h"
#include "premium/AdManager.h"
#include "premium/solitaire/Solitaire.h"

#include <algorithm>
#include <utility>

namespace zendrik {
namespace {

constexpr int TitleFrameRate = 30;
// In seconds. A gap of 2 is merely cut to a step of 1/3; a gap of 8 becomes a pause dated 8
// seconds back and a step of 0.
constexpr double LongestGap = 5;

} // namespace

std::optional<Scene> SceneNamed(std::string_view name)
{
    // The names stand in the order of the enum, and position is their only link to it, so a new
    // scene needs its name at the same place.
    constexpr auto Names = Table<std::string_view>({"LoadingScreen", "SampleScene", "Solitaire"});
    for (const Scene scene : Enumerate<Scene, Names.Length>()) {
        if (Names[scene] == name)
            return scene;
    }
    return std::nullopt;
}

std::string_view GameVersion()
{
    return ZENDRIK_VERSION;
}

// AdManager receives an Application whose members from `menu` on are not built yet, so its
// constructor must not touch them.
Application::Application(const Platform& platform, Scene firstScene)
    : platform(platform), saveSystem(std::make_unique<SaveSystem>(platform.files, platform.log, platform.config)),
      adManager(std::make_unique<AdManager>(*this)), nextScene(firstScene)
{
    if (const std::string problem = platform.files.LockProblem(); !problem.empty())
        platform.log.Error(problem);
    KeepFilesPrivate(platform.files, platform.log);
}

// Defined here because the header only forward-declares the types that the unique_ptrs must
// destroy.
Application::~Application() = default;

void Application::Frame(double realStep)
{
    if (paused)
        return;
    if (realStep > LongestGap) {
        // The exchange empties the step, so the absence is not also played as a frame.
        Pause(std::exchange(realStep, 0));
        Resume();
    }
    // The request is cleared before the scene starts, so a LoadScene made during that start is
    // kept for the next frame.
    if (nextScene)
        EnterScene(*std::exchange(nextScene, std::nullopt));
    realStep = std::clamp(realStep, 0.0, LongestStep);
    realTime += realStep;
    scheduler.Advance(realStep);
    UpdateScene(realStep);
    keyboard.EndFrame();
    SyncBGMusic();
}

int Application::TargetFrameRate() const
{
    return game ? game->TargetFrameRate() : TitleFrameRate;
}

void Application::FocusChanged(bool nowFocused)
{
    if (std::exchange(focused, nowFocused) != nowFocused && game)
        game->FocusChanged(nowFocused);
}

void Application::EnterScene(Scene next)
{
    // Scheduled calls may belong to the scene that ends, so they go first. The card game was made
    // from the Game and goes before it.
    scheduler.Clear();
    solitaire.reset();
    scene = next;
    switch (next) {
    case Scene::LoadingScreen:
        game.reset();
        menu = std::make_unique<MainMenu>(*this);
        menu->Start();
        break;
    case Scene::SampleScene:
        // Boot runs after the assignment, so code that looks up `app.game` meanwhile finds the new
        // Game.
        game = std::make_unique<Game>(*this);
        game->Boot();
        break;
    case Scene::Solitaire:
        if (!game) {
            game = std::make_unique<Game>(*this);
            game->Boot();
        }
        timeScale = 1;
        solitaire = std::make_unique<Solitaire>(*game);
        solitaire->Start();
        break;
    }
}

void Application::UpdateScene(double realStep)
{
    if (IsActive(Scene::LoadingScreen))
        menu->Update();
    else if (IsActive(Scene::SampleScene))
        game->Update(realStep);
    else if (IsActive(Scene::Solitaire))
        solitaire->Update(realStep);
}

void Application::Pause(double secondsAgo)
{
    if (!std::exchange(paused, true) && IsActive(Scene::SampleScene))
        game->controller.Pause(platform.clock.Now() - secondsAgo);
    SyncBGMusic();
}

void Application::SyncBGMusic()
{
    // The scene check must come before `game`, which is null in the title scene.
    platform.audio.SetMusicPlaying(!paused && IsActive(Scene::SampleScene) && !game->controller.globalData.MuteSongs);
}

void Application::Resume()
{
    if (std::exchange(paused, false) && IsActive(Scene::SampleScene))
        game->controller.Resume();
}

void Application::FinishPendingWork()
{
    // The limit holds for each call, not for the three together.
    constexpr double SecondsForReplies = 4;

    // In this order, each may start the next: a password a log-in, and a log-in the write of its record.
    platform.credentials.Finish(SecondsForReplies);
    platform.cloud.Finish(SecondsForReplies);
    platform.credentials.Finish(SecondsForReplies);
    saveSystem->WaitForWrites();
}

void Application::RequestQuit()
{
    // A granted request is final: later ones do not ask the controller again.
    if (!quit)
        quit = !IsActive(Scene::SampleScene) || game->controller.RequestQuit();
}

void Application::QuitBySystem()
{
    // Must be set before RequestQuit, which asks the controller.
    if (IsActive(Scene::SampleScene))
        game->controller.SafeToQuit = true;
    RequestQuit();
}

} // namespace zendrik
