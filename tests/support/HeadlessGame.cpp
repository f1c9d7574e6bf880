/*
 * Drives a whole application without a window by moving the simulated clock and the frames in
 * step. The constructor boots it through `Boot`; after that, `Load` and `Enter` set the state, and
 * `Frame`, `Wait` and `Away` let time pass.
 */
#include "support/HeadlessGame.h"

#include "support/ProjectFiles.h"
#include "ui/Notifications.h"

#include <cmath>

namespace zendrik {

// Initialises the member `game`, so `fakes` and `app` must be declared before it. The game is
// taken from `app` only after a first frame of no length.
Game& HeadlessGame::Boot()
{
    app.Frame(0);
    return *app.game;
}

void HeadlessGame::Load(const std::string& name)
{
    const SavedGame save = ReadTestSave(name);
    game.controller.playerData = save.player;
    game.controller.premiumData = save.premium;
    game.RefreshGame();
}

void HeadlessGame::Enter(ContentLayer layer)
{
    game.controller.playerData.CurrentItem = layer;
    game.RefreshGame();
    // The Cylinders layer has no record of its own, so it borrows the active one.
    data().ItemPromotion = layer;
}

void HeadlessGame::Frame(double realStep)
{
    fakes.clock.Advance(realStep);
    app.Frame(realStep);
}

void HeadlessGame::Wait(double seconds, double realStep)
{
    // Rounds to whole frames: 2 seconds at 1/30 make 60, and less than half a step makes none.
    for (long frames = std::lround(seconds / realStep); frames > 0; --frames)
        Frame(realStep);
}

void HeadlessGame::Away(double seconds)
{
    app.Pause();
    // The clock jumps while the application is paused, so the whole absence passes without a
    // frame.
    fakes.clock.Advance(seconds);
    app.Resume();
}

std::vector<std::string> HeadlessGame::BannerTexts() const
{
    std::vector<std::string> texts;
    for (const Notification& banner : game.notifications.Banners())
        texts.push_back(banner.text);
    return texts;
}

} // namespace zendrik
