#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"

namespace zendrik {

class Application;

class MainMenu {
public:
    explicit MainMenu(Application&) {} // TODO

    void Start() {} // TODO
    void Update() {} // TODO
    const PlayerData& ChosenPlayerData() const { return LocalPlayerData; } // TODO

    bool LoadingLocal = true;
    PlayerData LocalPlayerData;
    PremiumData LocalPremiumData;
};

} // namespace zendrik
