/*
 * Keeps the player's records sound, saves them and moves them on with time. LoadData fills them,
 * and SyncData repairs them and points data at the record of the current layer, which the other
 * steps then read and change. Update repairs amounts before it adds to them. Pause stamps the time
 * from which the player is away, and Resume has the offline rules load what that time produced.
 */
#include "core/Controller.h"

#include "adventure/Adventure.h"
#include "app/Application.h"
#include "core/Earnings.h"
#include "core/Game.h"
#include "core/Repair.h"
#include "layers/Fire.h"
#include "persistence/MainMenu.h"
#include "persistence/SaveManager.h"
#include "platform/Clock.h"
#include "platform/Logger.h"
#include "platform/Preferences.h"
#include "production/Lab.h"
#include "progression/Offline.h"
#include "ui/Notifications.h"
#include "ui/Settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace zendrik {
namespace {

constexpr double AutosaveSeconds = 10;
constexpr double IntroSeconds = 1.5;

void ReplaceNaN(LargeNumber& amount, LargeNumber replacement)
{
    if (amount.IsNaN())
        amount = replacement;
}

} // namespace

// Only ever sets the flag, so a feature stays unlocked when the currency is spent again.
void Controller::UnlockFeature(LargeNumber currency, LargeNumber limit, bool& unlocked)
{
    if (currency >= limit)
        unlocked = true;
}

void Controller::LoadData()
{
    game.saveManager.WarnOfUnlockedFolder();
    const MainMenu* menu = game.app.menu.get();
    // Without a menu the save manager loads the records. With one, the choice made there is taken
    // over instead.
    if (!menu) {
        game.saveManager.Load();
        return;
    }
    playerData = menu->ChosenPlayerData();
    premiumData = menu->LocalPremiumData;
    isLocal = menu->LoadingLocal;
}

void Controller::SyncData()
{
    // Read before TryCatches and put back for Cylinders, whatever the repair has made of it. That
    // layer leaves data and recordLayer as they were, and so goes on with the record in use
    // before.
    const ContentLayer chosen = playerData.CurrentItem;
    TryCatches();
    if (chosen == ContentLayer::Cylinders) {
        playerData.CurrentItem = chosen;
        return;
    }
    data = playerData.CurrentItem == ContentLayer::Tubes ? &playerData.Tubes : &playerData.Flasks;
    recordLayer = playerData.CurrentItem;
}

void Controller::TryCatches()
{
    Repair::TryCatches(playerData);
    Repair::TryCatches(premiumData);
}

void Controller::CheckData()
{
    Repair::CheckData(*data);
}

void Controller::NaNChecker()
{
    Repair::NaNChecker(*data);
}

void Controller::FinishBoot()
{
    patchNotesShown = globalData.PatchNotes;
    introAnimationShown = globalData.IntroAnimation;
    game.app.scheduler.After(IntroSeconds, [this] { introAnimationShown = false; });
    // A player on the Tubes layer always has a way back.
    if (data->ItemPromotion != ContentLayer::Flasks && globalData.TubesUnlocked)
        globalData.MapUnlocked = true;
    NaNChecker();
    if (globalData.DailySolitaireUnlocked && !(globalData.SolitaireCooldown > 0))
        game.notifications.AddNotification(BannerColor::Blue, "Daily Solitaire is ready!");
}

void Controller::Update()
{
    // RepairAmounts has to run before AccrueEnergy, because a NaN stays NaN whatever is added to
    // it.
    CheckData();
    Autosave();
    RepairAmounts();
    AccrueEnergy();
    CountRealTime();
    ShowPopUps();
}

void Controller::Autosave()
{
    saveTime += game.RealDeltaTime;
    game.saveManager.CloudSaveCooldown += game.RealDeltaTime;
    // Time goes on counting while saves are held back, so the first call after that saves at once.
    // It restarts from 0 rather than keeping the excess: with steps of 3 seconds, a save comes
    // every 12.
    if (saveTime < AutosaveSeconds || closing || IsRetiredVersion())
        return;
    saveTime = 0;
    game.saveManager.Save();
}

void Controller::RepairAmounts()
{
    ReplaceNaN(data->Fire, 0);
    ReplaceNaN(data->FireTotal, 0);
    ReplaceNaN(data->PrestigeEnergy, StartingEnergy);
    ReplaceNaN(data->GoldenItems, 0);

    // Before any research, energy below the starting amount is raised to it. Once a run has begun,
    // a low amount may simply have been spent, so only a negative or NaN one is replaced.
    const bool runNotBegun = data->CurrentResearch == 0 && !data->Researching;
    if (data->Energy.IsNaN() || data->Energy < (runNotBegun ? StartingEnergy : 0))
        data->Energy = StartingEnergy;
}

void Controller::AccrueEnergy()
{
    // The Tubes layer gains nothing here, although EnergyPerSecond has a figure for it. The gain
    // follows game time, unlike the counters in CountRealTime.
    if (data->ItemPromotion != ContentLayer::Tubes)
        EarnEnergy(*data, EnergyPerSecond() * game.GameDeltaTime);
}

void Controller::CountRealTime()
{
    globalData.Playtime += game.RealDeltaTime;
    // The total is never left below Playtime, which already includes this step. With a total of
    // 100, a Playtime of 500 and a step of 1, it becomes max(101, 501) = 501.
    globalData.PlaytimeTotal = Max(globalData.PlaytimeTotal + game.RealDeltaTime, globalData.Playtime);

    // The last step may go below zero: 0.01 less 0.016 leaves -0.006, which the next call sets to
    // 0.
    if (globalData.SolitaireCooldown > 0)
        globalData.SolitaireCooldown -= game.RealDeltaTime;
    else
        globalData.SolitaireCooldown = 0;
}

// A credited time later than the clock, as after the clock was set back, is passed over, since it
// would put the start of the absence in the future.
void Controller::Pause(DateTime since)
{
    // A long frame may reach back over time that has been credited already.
    if (const DateTime credited = game.offline.currentDate; credited <= game.platform.clock.Now())
        since = std::max(since, credited);
    // Until a record is marked as using the new way, the time is also stored under a key with its
    // layer's number, such as "OfflineTime1" for the value 1. The mark is set just below, so the
    // next pause skips this.
    if (!data->UsesNewOffline)
        game.platform.preferences.Set(fmt::format("OfflineTime{}", static_cast<int>(data->ItemPromotion)),
                                      since.ToSerial());
    data->Offline = since;
    data->UsesNewOffline = true;
    globalData.Offline = since;
}

void Controller::Resume()
{
    game.offline.LoadOfflineProduction();
}

// Saves in either case. When quitting is not yet safe, it asks the player to confirm and returns
// false, leaving the game running. Otherwise closing is set, which stops further autosaves.
bool Controller::RequestQuit()
{
    game.saveManager.Save();
    if (!SafeToQuit) {
        game.settings.CloseGameConfirm();
        return false;
    }
    closing = true;
    game.platform.log.Line("Closing Game!!");
    return true;
}

LargeNumber Controller::EnergyPerSecond() const
{
    return data->ItemPromotion == ContentLayer::Tubes ? game.adventure.BlueEnergyPerSecond()
                                                      : game.lab.EffectTotal(ItemTier::Red);
}

bool Controller::IsRetiredVersion() const
{
    // Compares text, so 0.9 and 0.9.4 match but 0.10 does not. Autosave leaves such versions out.
    return game.app.version.starts_with("0.9");
}

void Controller::ShowPopUps()
{
    if (data->FireUnlockedPanel && !globalData.CloseFireFlasksUnlock)
        fireFlasksPopUpShown = true;
    if (game.fire.Owns(FireUpgradeId::UnlockGenerators) && !globalData.ClosedAcceleratorGenerators)
        acceleratorGeneratorsPopUpShown = true;
}

void Controller::CloseFireFlaskUnlock()
{
    fireFlasksPopUpShown = false;
    // The condition in ShowPopUps still holds after closing, so without this flag the next update
    // would show the pop-up again.
    globalData.CloseFireFlasksUnlock = true;
}

void Controller::CloseAcceleratorGeneratorsUnlock()
{
    acceleratorGeneratorsPopUpShown = false;
    globalData.ClosedAcceleratorGenerators = true;
}

} // namespace zendrik
