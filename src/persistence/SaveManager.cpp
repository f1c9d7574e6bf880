/*
 * Decides when the running game goes to the disk, the backups and the cloud, and reports the
 * outcome. `Save` stamps its layer and hands over to `SaveSolitaire`, which starts the local
 * writes, perhaps a backup, and an upload unless the game is local. The writes run in the
 * background, so `Update` looks for their end later. A failed load sets `loadFailure`, which holds
 * back the local writes and backups made here and is the reason given in later reports.
 */
#include "persistence/SaveManager.h"

#include "app/Application.h"
#include "persistence/LocalSave.h"
#include "persistence/MainMenu.h"
#include "persistence/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Logger.h"
#include "ui/Notifications.h"

#include <fmt/core.h>

#include <string_view>

namespace zendrik {
namespace {

using namespace SavePaths;

constexpr int SavesPerBackup = 10;
constexpr double SecondsBetweenCloudSaves = 60;

/// An unreadable save that a load set aside, with its companions: it may be all that is left of an old game.
bool IsSetAside(std::string_view name)
{
    return name.find(SetAsideMark) != std::string_view::npos;
}

/// A paused game keeps the stamp of its pause: the time since then is still to be credited.
void Stamp(auto& record, const Application& app)
{
    if (!app.IsPaused())
        record.Offline = app.platform.clock.Now();
    record.UsesNewOffline = true;
}

/// The answer may come after the game that asked has ended.
void ReportCloudSave(const Application& app, bool saved)
{
    if (!app.IsActive(Scene::SampleScene))
        return;
    Notifications& banners = app.game->notifications;
    if (saved)
        banners.AddNotification(BannerColor::Blue, "Saved to Playfab Cloud.");
    else
        banners.AddNotification(BannerColor::Red, "No active Playfab Account. Or Playfab isn't working properly.");
}

} // namespace

SaveSystem& SaveManager::saves() const
{
    return *game.app.saveSystem;
}

void SaveManager::Load()
{
    try {
        const LocalSave save = LoadLocalSave(saves(), [this](std::string text) {
            game.notifications.AddNotificationForce(BannerColor::Red, std::move(text));
        });
        // Reached only when the whole load has succeeded, so the controller does not get one
        // record without the other.
        game.controller.playerData = save.player;
        game.controller.premiumData = save.premium;
    } catch (const std::runtime_error& error) {
        game.platform.log.Error(error.what());
        loadFailure = error.what();
    }
}

void SaveManager::WarnOfUnlockedFolder()
{
    if (std::string problem = game.platform.files.LockProblem(); !problem.empty())
        game.notifications.AddNotificationForce(BannerColor::Red, std::move(problem));
}

void SaveManager::Update()
{
    // `SaveFailure` waits for both writes, so asking while either runs would hold up the caller.
    if (!outcomeAwaited || saves().IsWriting(PlayerDataPath) || saves().IsWriting(PremiumDataPath))
        return;
    outcomeAwaited = false;
    const auto failure = SaveFailure();
    // A success arms the banner again. A disk that stays full is therefore reported once here, not
    // after each save.
    if (!failure)
        failureReported = false;
    else if (!failureReported)
        ReportFailure(*failure);
}

void SaveManager::Save()
{
    Stamp(data(), game.app);
    SaveSolitaire();
}

void SaveManager::SaveSolitaire()
{
    Stamp(globalData(), game.app);
    ManualLocalSave(false);
    SaveBackup();
    if (!game.controller.isLocal)
        CloudSave(false);
    // Raised after `SaveBackup` has looked at it, so the first save sees 0 and backups fall on
    // saves 1, 11, 21 and so on.
    ++saveCount;
}

void SaveManager::SaveBeforeLeaving(double secondsSinceCloudSave)
{
    // Set before `Save`, because an upload started there puts it back to 0.
    CloudSaveCooldown = secondsSinceCloudSave;
    Save();
    game.notifications.AddNotification(BannerColor::Red, "Saving! Please wait.");
}

void SaveManager::ManualCloudSave()
{
    // After 45 seconds the player is told to wait 15; at exactly 60 the upload goes ahead.
    if (CloudSaveCooldown < SecondsBetweenCloudSaves) {
        const std::string wait = ToFixed(SecondsBetweenCloudSaves - CloudSaveCooldown, 0);
        game.notifications.AddNotification(BannerColor::Red,
                                           fmt::format("Please wait {} Seconds to Cloud Save.", wait));
        return;
    }
    // This path does not go through `Save`, so both layers are stamped here.
    Stamp(data(), game.app);
    Stamp(globalData(), game.app);
    CloudSave(true);
}

void SaveManager::CloudSave(bool manual)
{
    // Captures the application and not this manager, which may be gone when the answer comes.
    // Automatic uploads stay silent either way.
    const auto report = [&app = game.app, manual](bool saved) {
        if (manual)
            ReportCloudSave(app, saved);
    };
    // Each attempt starts the wait anew, even one that cannot upload.
    CloudSaveCooldown = 0;
    // The records go up, not the files: until a write has succeeded, those may hold another game.
    if (MainMenu* menu = game.app.menu.get(); menu && menu->account.CanUpload())
        menu->account.SavePlayfab(game.controller.playerData, premiumData(), report);
    else
        report(false);
}

void SaveManager::ManualLocalSave(bool notify)
{
    globalData().OfflineProgressCheck = true;
    if (!loadFailure) {
        saves().SavePlayer(game.controller.playerData, PlayerDataPath);
        saves().SavePlayer(premiumData(), PremiumDataPath);
    }
    // Set after a failed load too, so that `Update` tells the player why nothing is being written.
    outcomeAwaited = true;
    if (!notify)
        return;
    if (const auto failure = SaveFailure())
        ReportFailure(*failure);
    else
        game.notifications.AddNotification(BannerColor::Blue, "All player data has been saved locally!");
}

void SaveManager::SaveBackup()
{
    // `IsWriting` is asked first so that the wait cannot block; a backup still running does not
    // count as failed. One that did fail is tried again at the next save instead of up to ten
    // saves later.
    const bool lastFailed = !saves().IsWriting(BackUpPath) && saves().WaitForWrite(BackUpPath);
    if (!loadFailure && (saveCount % SavesPerBackup == 0 || lastFailed))
        saves().SaveBackup(saves().Envelope().Save(game.controller.playerData));
}

void SaveManager::ResetSaveFiles()
{
    // In this order the premium record, which a reset keeps, is on the disk at every moment.
    Save();
    // Waits for both writes. If either failed, nothing is deleted and the old files remain.
    if (SaveFailure())
        return;
    try {
        for (const FileInfo& file : saves().List(SaveDirectory)) {
            const std::string path = SaveDirectory + file.name;
            // Whole paths are compared, so the ".bak" companions of the two saves are deleted as
            // well.
            if (path != PlayerDataPath && path != PremiumDataPath && !IsSetAside(file.name))
                saves().Delete(path);
        }
    } catch (const FileError& error) {
        game.platform.log.Error(error.what());
    }
}

std::optional<std::string> SaveManager::SaveFailure() const
{
    // After a failed load no write was started, so the queue has no outcome that would explain it.
    if (loadFailure)
        return loadFailure;
    const auto playerFailure = saves().WaitForWrite(PlayerDataPath);
    const auto premiumFailure = saves().WaitForWrite(PremiumDataPath);
    // Both writes have ended by now; when both failed, the player's reason is given.
    return playerFailure ? playerFailure : premiumFailure;
}

void SaveManager::ReportFailure(const std::string& reason)
{
    failureReported = true;
    game.notifications.AddNotificationForce(BannerColor::Red, "Your game could not be saved! " + reason);
}

} // namespace zendrik
