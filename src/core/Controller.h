#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"

namespace zendrik {

class Game;

/// Holds the records, keeps them sound, and runs what belongs to no feature: Energy, play time and the autosave.
class Controller {
public:
    explicit Controller(Game& game) : game(game) {}

    /// Sets `unlocked` once `currency` reaches `limit`, and never clears it.
    static void UnlockFeature(LargeNumber currency, LargeNumber limit, bool& unlocked);

    /// Takes the records that the title menu chose, or loads the local ones when there was no title menu.
    void LoadData();
    /// Repairs the records and makes the layer of `CurrentItem` the active one. The Cylinders layer has no record of
    /// its own, so the record that was active stays so.
    void SyncData();
    /// The layer of the record that `SyncData` chose last. A layer without lists of its own shows this one's.
    ContentLayer RecordLayer() const { return recordLayer; }
    void TryCatches();
    void CheckData();
    void NaNChecker();
    /// The last step of the boot, once every feature has started.
    void FinishBoot();

    void Update();
    /// Stamps the moment from which the time away counts.
    void Pause(DateTime since);
    void Resume();
    /// Saves, and tells whether the game may end; if not, the player is asked first.
    bool RequestQuit();

    /// On the Tubes layer this is the adventure's estimate.
    LargeNumber EnergyPerSecond() const;
    /// A build of the 0.9 series never autosaves, and says so in place of the Energy.
    bool IsRetiredVersion() const;

    /// Once shown, a pop-up stays until its close button is pressed.
    bool FireFlasksPopUpShown() const { return fireFlasksPopUpShown; }
    bool AcceleratorGeneratorsPopUpShown() const { return acceleratorGeneratorsPopUpShown; }
    void CloseFireFlaskUnlock();
    void CloseAcceleratorGeneratorsUnlock();
    /// After the records were replaced: the pop-ups shown for the old ones go, and the new ones show their own.
    void ForgetPopUps() { fireFlasksPopUpShown = acceleratorGeneratorsPopUpShown = false; }
    void CloseMainMenu() { patchNotesShown = false; }

    PlayerData playerData;
    PremiumData premiumData;
    /// The active layer's record; never null.
    Data* data = &playerData.Flasks;
    GlobalData& globalData = playerData.Shared;

    /// False when the records came from the cloud account.
    bool isLocal = true;
    bool SafeToQuit = false;
    bool patchNotesShown = false;
    bool introAnimationShown = false;

private:
    ContentLayer recordLayer = ContentLayer::Flasks;

    void Autosave();
    void RepairAmounts();
    void AccrueEnergy();
    void CountRealTime();
    void ShowPopUps();

    Game& game;
    double saveTime = 0;
    bool closing = false;
    bool fireFlasksPopUpShown = false;
    bool acceleratorGeneratorsPopUpShown = false;
};

} // namespace zendrik
