#pragma once

#include "core/Feature.h"

#include <optional>
#include <string>
#include <string_view>

namespace zendrik {

class SaveSystem;

/// When the running game is saved, and what the player is told about it.
class SaveManager : public Feature {
public:
    using Feature::Feature;

    /// Loads the local records into the controller, for a game that starts without the title menu.
    void Load();
    /// Tells the player, in a banner, when no lock keeps a second copy of the game off the data folder.
    void WarnOfUnlockedFolder();
    /// Tells the player when the last save, which ran in the background, has failed.
    void Update();

    /// Stamps the time and starts writing both records; the scene's first save and every tenth after it add a backup.
    /// A game that was loaded from the cloud is uploaded too.
    void Save();
    /// As `Save`, but the layer's time away goes on counting.
    void SaveSolitaire();
    /// Saves before the scene is left and asks the player to wait. The last cloud save is then taken to have been
    /// `secondsSinceCloudSave` ago.
    void SaveBeforeLeaving(double secondsSinceCloudSave);
    /// With `notify`, waits for the writes and shows how they went.
    void ManualLocalSave(bool notify);
    /// Uploads the game to the account, at most once a minute, and shows how that went.
    void ManualCloudSave();
    /// The last step of a full reset: saves the new records, then deletes every other file of the save folder.
    void ResetSaveFiles();

    /// Saves, and gives the text of the player save, even when the disk has refused it.
    std::string ExportPlayer();
    /// Takes a whole save, or one part behind its tag. Any other text changes nothing.
    void Import(std::string_view text);

    /// Real seconds since the last cloud save.
    double CloudSaveCooldown = 60;

private:
    SaveSystem& saves() const;
    void SaveBackup();
    void CloudSave(bool manual);
    /// Waits for the last save.
    std::optional<std::string> SaveFailure() const;
    void ReportFailure(const std::string& reason);
    void ImportWhole(std::string_view text);
    void ImportPart(std::string_view tag, std::string_view text);

    int saveCount = 0;
    bool outcomeAwaited = false;
    bool failureReported = false;
    /// While set, nothing is written: the files may hold a game that these records do not.
    std::optional<std::string> loadFailure;
};

} // namespace zendrik
