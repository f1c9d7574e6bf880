#pragma once

#include "app/Application.h"
#include "core/Controller.h"
#include "core/Game.h"
#include "support/FakePlatform.h"

#include <string>
#include <vector>

namespace zendrik {

/// A new game, booted in its scene with no window.
struct HeadlessGame {
    static constexpr double FrameSeconds = 1.0 / 30;

    /// Replaces the records with those of tests/saves/<name>.json.
    void Load(const std::string& name);
    /// Makes a layer the active one, with no save and no credit for the time away.
    void Enter(ContentLayer layer);
    void Frame(double realStep = FrameSeconds);
    void Wait(double seconds, double realStep = FrameSeconds);
    void Away(double seconds);

    Data& data() const { return *game.controller.data; }
    GlobalData& globalData() const { return game.controller.globalData; }
    PremiumData& premiumData() const { return game.controller.premiumData; }
    std::vector<std::string> BannerTexts() const;

    FakePlatform fakes;
    Application app{fakes.platform, Scene::SampleScene};
    Game& game = Boot();

private:
    Game& Boot();
};

} // namespace zendrik
