#pragma once

#include "core/Scheduler.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zendrik {

class AdManager;
class Game;
class MainMenu;
class SaveSystem;
class Solitaire;

enum class Scene { LoadingScreen, SampleScene, Solitaire };

std::optional<Scene> SceneNamed(std::string_view name);
std::string_view GameVersion();

/// The whole program without its window: the active scene, and what outlives a scene.
class Application {
public:
    /// A longer frame is cut to this, so that a hiccup cannot skip past anything.
    static constexpr double LongestStep = 1.0 / 3;

    /// The first scene starts with the first frame.
    explicit Application(const Platform& platform, Scene firstScene = Scene::LoadingScreen);
    ~Application();

    /// A step of several seconds, as after a laptop's sleep, counts as a pause and a resume.
    void Frame(double realStep);
    int TargetFrameRate() const;
    void FocusChanged(bool focused);

    /// Takes effect at the start of the next frame.
    void LoadScene(Scene next) { nextScene = next; }
    bool SceneIsEnding() const { return nextScene.has_value(); }
    bool IsActive(Scene asked) const { return scene == asked; }

    /// Repeated pauses, and resumes without a pause, are ignored: one absence is credited once.
    void Pause(double secondsAgo = 0);
    void Resume();
    bool IsPaused() const { return paused; }
    /// Asks to end the program. The game scene refuses until the player has confirmed it.
    void RequestQuit();
    /// The system asks the program to end (a log-out, a shutdown, Ctrl+C). No one is there to answer the question,
    /// so the request is the answer: the game saves and ends at once.
    void QuitBySystem();
    bool HasQuit() const { return quit; }
    /// Waits for the file writes under way, and for a few seconds for the cloud's replies.
    void FinishPendingWork();

    const Platform& platform;
    std::string version{GameVersion()};
    Keyboard keyboard;
    Scheduler scheduler;
    /// Game seconds to a real second.
    double timeScale = 1;
    /// The sum of all real frame steps.
    double realTime = 0;

    std::unique_ptr<SaveSystem> saveSystem;
    std::unique_ptr<AdManager> adManager;
    /// Null until a title scene has run; then it stays until the next one replaces it.
    std::unique_ptr<MainMenu> menu;
    /// Stays through the card game, which works on its records.
    std::unique_ptr<Game> game;
    std::unique_ptr<Solitaire> solitaire;

private:
    void EnterScene(Scene next);
    void UpdateScene(double realStep);
    void SyncBGMusic();

    std::optional<Scene> scene;
    std::optional<Scene> nextScene;
    bool paused = false;
    bool focused = true;
    bool quit = false;
};

} // namespace zendrik
