#pragma once

#include "core/PlayerData.h"
#include "core/PremiumData.h"
#include "persistence/CloudAccount.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zendrik {

class Application;
class SaveSystem;

enum class PlayMode { LoadLocal, LoadBackup, LoadPlayfab };
enum class TitlePanel { Local, Backup, Playfab, Import, Export, Report };
enum class PopUpTone { Error, Sucess };

struct TitlePopUp {
    /// Unique in the menu, so that a press closes the pop-up that the player saw.
    int id;
    PopUpTone tone;
    std::string text;
};

struct BackupSave {
    /// A fresh record when the file does not read; such a backup cannot be played.
    PlayerData record;
    bool readable;
    /// Seconds since it was written.
    double age;
};

/// The title menu. It outlives its scene: the game takes its records from here.
class MainMenu {
public:
    explicit MainMenu(Application& app) : account(app, *this), app(app) {}

    /// Loads the local save, lists the backups and logs in; may be run again.
    void Start();
    /// The frame step: while the login form is shown, Tab and Shift+Tab move between its fields and Return logs in,
    /// wherever the keyboard is.
    void Update();
    /// Changes whenever the records and backups have been read anew.
    int TimesStarted() const { return timesStarted; }

    /// False after a local load that failed: the next save would replace a game that was never read.
    bool CanPlay() const { return !loadFailure; }
    const std::optional<std::string>& LoadFailure() const { return loadFailure; }
    // The save that has been played longer is the recommended one; while neither has been played, none is.
    bool IsLocalRecommended() const;
    bool IsPlayfabRecommended() const;
    void Play(PlayMode mode);
    void PlayLocal() { Play(PlayMode::LoadLocal); }
    void PlayBackup(int id);
    void PlayPlayfab();
    const PlayerData& ChosenPlayerData() const;

    void Navigate(TitlePanel location) { panel = location; }
    TitlePanel ShownPanel() const { return panel; }

    /// The player save as it is stored; nothing, and a pop-up, when it cannot be read.
    std::optional<std::string> ExportPlayerData();
    /// Makes `text` the local save and plays it; a pop-up tells when it is none.
    void ImportPlayerData(std::string_view text);
    /// Puts the logs on the clipboard, and tells whether it could.
    bool ReportBugStep1();
    void ReportBugStep2() const;
    void JoinDiscord() const;

    /// Shows a pop-up, but only while the title scene is the active one.
    void InitializeError(std::string text, PopUpTone tone = PopUpTone::Error);
    void ClosePopUp(int id);
    /// Newest first.
    const std::vector<TitlePopUp>& PopUps() const { return popUps; }

    bool LoadingLocal = true;
    bool LoadingBackup = false;
    PlayerData LocalPlayerData;
    PremiumData LocalPremiumData;
    PlayerData BackupLocalPlayerData;
    /// In the order of last access: every backup the game made, and the other files of the folder that read.
    std::vector<BackupSave> BackupSaves;
    CloudAccount account;

private:
    SaveSystem& saves() const;
    void LoadLocal();
    void DeleteStrayFiles();
    void LoadLocalBackup();
    void ApplyWindowMode() const;

    Application& app;
    TitlePanel panel = TitlePanel::Local;
    std::optional<std::string> loadFailure;
    std::vector<TitlePopUp> popUps;
    int nextPopUpId = 0;
    int timesStarted = 0;
};

} // namespace zendrik
