#include "persistence/MainMenu.h"

#include "app/Application.h"
#include "core/Links.h"
#include "core/Repair.h"
#include "persistence/LocalSave.h"
#include "persistence/ProblemReport.h"
#include "persistence/SafeWrite.h"
#include "persistence/SaveImport.h"
#include "persistence/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "platform/Logger.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace zendrik {
namespace {

using namespace SavePaths;

/// Files of the backup folder that the game did not name are tried only so many, the newest first, so that a folder
/// stuffed with them does not stall the start.
constexpr std::ptrdiff_t MaxOtherBackupFiles = MaxBackups;

enum class BackupFile {
    Own,       ///< "Backup_0.txt" to "Backup_49.txt": always a row.
    Companion, ///< The ".tmp" or ".bak" of one: a row when it reads.
    Other,     ///< A row when it reads, if it is among the newest.
};

/// The kind of a file of the backup folder and, for one of the game's own, its number.
std::pair<BackupFile, int> KindAndNumberOf(const std::string& name)
{
    const std::string path = BackUpPath + name;
    for (int number = 0; number < MaxBackups; ++number) {
        const std::string backup = BackUpDataPath(number);
        if (path == backup)
            return {BackupFile::Own, number};
        if (path == Temporary(backup) || path == Previous(backup))
            return {BackupFile::Companion, number};
    }
    return {BackupFile::Other, 0};
}

BackupFile KindOf(const std::string& name)
{
    return KindAndNumberOf(name).first;
}

bool IsStray(std::string_view name)
{
    const auto holds = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    return holds(".txt") && !holds("LocalData") && !holds("PlayfabData") && !holds("Emergency");
}

/// By when each was written: a read, by any program, says nothing of how recent a backup is. Comparing lengths first
/// puts Backup_9 before Backup_10.
bool WrittenEarlier(const FileInfo& a, const FileInfo& b)
{
    return std::tuple(a.written, a.name.size(), a.name) < std::tuple(b.written, b.name.size(), b.name);
}

/// Oldest first. The game numbers its own backups in the order it writes them, and that order holds even where the
/// times of the files do not: a clock set back, or a copy of the folder that gave every file the time of the copy.
/// The other files take the places that their times give them.
void SortByWriting(std::vector<FileInfo>& files)
{
    std::ranges::sort(files, WrittenEarlier);
    std::vector<std::size_t> places;
    std::vector<FileInfo> own;
    for (std::size_t place = 0; place < files.size(); ++place) {
        if (KindOf(files[place].name) == BackupFile::Own) {
            places.push_back(place);
            own.push_back(files[place]);
        }
    }
    std::ranges::sort(own, {}, [](const FileInfo& file) { return KindAndNumberOf(file.name).second; });
    for (std::size_t index = 0; index < own.size(); ++index)
        files[places[index]] = std::move(own[index]);
}

} // namespace

SaveSystem& MainMenu::saves() const
{
    return *app.saveSystem;
}

void MainMenu::Start()
{
    ++timesStarted;
    LoadingLocal = true;
    LoadingBackup = false;
    LocalPlayerData = {};
    BackupLocalPlayerData = {};
    LoadLocal();
    LoadLocalBackup();
    account.LoadPlayfab();
    ApplyWindowMode();
}

void MainMenu::Update()
{
    if (panel != TitlePanel::Playfab || account.State() != CloudState::LoggedOut)
        return;
    for (const KeyPress& press : app.keyboard.Presses()) {
        if (press.key == Key::Tab)
            account.MoveSelection(press.leftShift ? -1 : 1);
    }
    if (app.keyboard.WentDown(Key::Return))
        account.CloudLogin();
}

void MainMenu::LoadLocal()
{
    loadFailure.reset();
    DeleteStrayFiles();
    try {
        const LocalSave save = LoadLocalSave(saves(), [this](std::string text) { InitializeError(std::move(text)); });
        LocalPlayerData = save.player;
        LocalPremiumData = save.premium;
    } catch (const std::runtime_error& error) {
        app.platform.log.Error(error.what());
        loadFailure = error.what();
    }
}

void MainMenu::DeleteStrayFiles()
{
    try {
        for (const FileInfo& file : saves().List(SaveDirectory)) {
            if (!IsStray(file.name))
                continue;
            const std::string path = SaveDirectory + file.name;
            app.platform.log.Line("Old File Detected: " + app.platform.files.FullPath(path)
                                  + "\nDeleting this real quick :)");
            saves().Delete(path);
        }
    } catch (const FileError& error) {
        // A stray file that stays does the save no harm.
        app.platform.log.Error(error.what());
    }
}

void MainMenu::LoadLocalBackup()
{
    BackupSaves.clear();
    std::vector<FileInfo> files;
    try {
        files = saves().List(BackUpPath);
    } catch (const FileError& error) {
        InitializeError(std::string("The backups could not be listed. ") + error.what());
    }
    SortByWriting(files);

    // A file that does not read is a row only when it is one of the game's backups, so none pushes a backup out.
    const auto isOther = [](const FileInfo& file) { return KindOf(file.name) == BackupFile::Other; };
    std::ptrdiff_t othersSkipped =
        std::max<std::ptrdiff_t>(0, std::ranges::count_if(files, isOther) - MaxOtherBackupFiles);
    for (const FileInfo& file : files) {
        const BackupFile kind = KindOf(file.name);
        if (kind == BackupFile::Other && othersSkipped > 0) {
            --othersSkipped;
            continue;
        }
        const auto record = saves().TryLoadPlayer<PlayerData>(BackUpPath + file.name);
        if (kind != BackupFile::Own && !record)
            continue;
        BackupSaves.push_back({
            .record = record.value_or(PlayerData{}),
            .readable = record.has_value(),
            .age = std::max(0.0, app.platform.clock.Now() - file.written),
        });
        Repair::TryCatches(BackupSaves.back().record);
    }
}

void MainMenu::ApplyWindowMode() const
{
    const auto mode = static_cast<WindowMode>(LocalPlayerData.Shared.FullscreenSetting);
    if (mode >= WindowMode::Windowed && mode <= WindowMode::Borderless)
        app.platform.device.SetWindowMode(mode);
}

void MainMenu::Play(PlayMode mode)
{
    if (!CanPlay())
        return;
    LoadingLocal = mode != PlayMode::LoadPlayfab;
    LoadingBackup = mode == PlayMode::LoadBackup;
    app.LoadScene(Scene::SampleScene);
}

void MainMenu::PlayBackup(int id)
{
    const BackupSave& backup = BackupSaves.at(static_cast<std::size_t>(id));
    if (!backup.readable)
        return;
    BackupLocalPlayerData = backup.record;
    Play(PlayMode::LoadBackup);
}

void MainMenu::PlayPlayfab()
{
    if (account.State() != CloudState::Ready)
        return;
    account.WriteLoginRecord();
    Play(PlayMode::LoadPlayfab);
}

bool MainMenu::IsLocalRecommended() const
{
    const bool neitherPlayed =
        LocalPlayerData.Shared.Playtime == 0 && account.copy.PlayfabPlayerData.Shared.Playtime == 0;
    return !neitherPlayed && !IsPlayfabRecommended();
}

bool MainMenu::IsPlayfabRecommended() const
{
    return account.copy.PlayfabPlayerData.Shared.Playtime > LocalPlayerData.Shared.Playtime;
}

const PlayerData& MainMenu::ChosenPlayerData() const
{
    if (!LoadingLocal)
        return account.copy.PlayfabPlayerData;
    return LoadingBackup ? BackupLocalPlayerData : LocalPlayerData;
}

std::optional<std::string> MainMenu::ExportPlayerData()
{
    try {
        return saves().ExportPlayer();
    } catch (const FileError& error) {
        InitializeError(std::string("The save could not be exported. ") + error.what());
        return std::nullopt;
    }
}

void MainMenu::ImportPlayerData(std::string_view text)
{
    if (loadFailure)
        return InitializeError(UnsavedImportText + *loadFailure);
    try {
        LocalPlayerData = ImportPlayerSave(saves(), text);
        Repair::TryCatches(LocalPlayerData);
        PlayLocal();
    } catch (const DecodeError&) {
        InitializeError(InvalidImportText);
    } catch (const FileError& error) {
        InitializeError(std::string(UnsavedImportText) + error.what());
    }
}

bool MainMenu::ReportBugStep1()
{
    try {
        app.platform.device.SetClipboardText(ProblemReport(app.platform.files));
        return true;
    } catch (const FileError& error) {
        InitializeError(std::string("Error: here is the message: ") + error.what());
        return false;
    }
}

void MainMenu::ReportBugStep2() const
{
    OpenLink(app.platform, Link::Paste);
}

void MainMenu::JoinDiscord() const
{
    OpenLink(app.platform, Link::Chat);
}

void MainMenu::InitializeError(std::string text, PopUpTone tone)
{
    if (app.IsActive(Scene::LoadingScreen))
        popUps.insert(popUps.begin(), {.id = nextPopUpId++, .tone = tone, .text = std::move(text)});
}

void MainMenu::ClosePopUp(int id)
{
    std::erase_if(popUps, [id](const TitlePopUp& popUp) { return popUp.id == id; });
}

} // namespace zendrik
