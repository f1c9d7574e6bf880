/*
 * Brings the player and premium records from disk into memory and leaves the files in a state the
 * game can go on writing to. Each record comes from its save, else from the previous copy, else
 * fresh, and files that do not read are put aside under a free name. Old split files then replace
 * their parts of the player record, both records are repaired and written back, and only after
 * that are the merged files deleted.
 */
#include "persistence/LocalSave.h"

#include "core/Repair.h"
#include "persistence/SafeWrite.h"
#include "persistence/SaveSystem.h"

#include <fmt/core.h>

#include <type_traits>

namespace zendrik {
namespace {

using namespace SavePaths;

class LocalLoad {
public:
    LocalLoad(SaveSystem& saves, const std::function<void(std::string)>& tell)
        : files(saves.Files()), saves(saves), tell(tell)
    {
    }

    LocalSave Run()
    {
        saves.Envelope(); // With no cipher, a sound save would pass for a damaged one.
        // A write still under way could otherwise change a file between the checks and reads
        // below.
        saves.WaitForWrites();
        files.CreateFolder(SaveDirectory);

        LocalSave save{
            .player = LoadOrRestore<PlayerData>(PlayerDataPath,
                                                {.subject = "Your save", .startedAnew = "a new game was started"}),
            .premium = LoadOrRestore<PremiumData>(
                PremiumDataPath,
                {.subject = "Your diamond save", .startedAnew = "your diamonds and diamond upgrades start anew"}),
        };
        // These replace whole parts of the player record, so they follow its load, and they
        // precede the repair so that merged parts are repaired too.
        Merge(OutdatedFlasksPath, save.player.Flasks);
        Merge(OutdatedTubesPath, save.player.Tubes);
        Merge(OutdatedSharedPath, save.player.Shared);
        Repair::TryCatches(save.player);
        Repair::TryCatches(save.premium);

        saves.SavePlayer(save.player, PlayerDataPath);
        saves.SavePlayer(save.premium, PremiumDataPath);
        DeleteMergedFiles();
        return save;
    }

private:
    struct Words {
        std::string_view subject;
        std::string_view startedAnew;
    };

    /// A save that does not read is followed by its previous copy. Only what no copy can read is started anew; what
    /// does not read is renamed, so that no later write replaces it.
    template <typename Record>
    Record LoadOrRestore(const std::string& path, const Words& words)
    {
        if (std::optional<Record> record = saves.TryLoadPlayer<Record>(path))
            return *record;
        const bool saveDamaged = files.Exists(path);
        const bool hasPrevious = files.Exists(Previous(path));
        // Neither file exists, as on a first start: a fresh record, and no message.
        if (!saveDamaged && !hasPrevious)
            return {};

        std::optional<Record> previous;
        if (hasPrevious)
            previous = saves.TryLoadPlayer<Record>(Previous(path));
        // One name serves both files, so a damaged save and its previous copy keep matching names.
        const std::string aside = UnusedName(path);
        std::vector<std::string> kept;
        if (hasPrevious && !previous) {
            files.Copy(Previous(path), Previous(aside));
            kept.push_back(files.FullPath(Previous(aside)));
        }
        // Has to happen before this returns, because `Run` then writes a record to the same path.
        if (saveDamaged) {
            files.Rename(path, aside);
            // Goes in front of the previous copy added above, so that the message names the save
            // first.
            kept.insert(kept.begin(), files.FullPath(aside));
        }
        files.Sync(SaveDirectory);
        tell(Account<Record>(
            words, {.saveDamaged = saveDamaged, .hasPrevious = hasPrevious, .restored = previous.has_value()}, kept));
        return previous.value_or(Record{});
    }

    struct Outcome {
        bool saveDamaged;
        bool hasPrevious;
        bool restored;
    };

    /// What happened, what the player can do, and where the files that did not read are.
    template <typename Record>
    std::string Account(const Words& words, const Outcome& outcome, const std::vector<std::string>& kept)
    {
        const std::string_view what = outcome.saveDamaged ? "could not be read" : "was missing";
        std::string text;
        if (outcome.restored) {
            text = fmt::format("{} {}, so its previous copy was loaded in its place.", words.subject, what);
        } else {
            // With a damaged save and an unreadable copy the text runs "Your save could not be
            // read, nor could its previous copy, so a new game was started." A record with neither
            // file never gets here.
            const std::string_view previousCopy = !outcome.hasPrevious  ? "and it has no previous copy"
                                                  : outcome.saveDamaged ? "nor could its previous copy"
                                                                        : "and its previous copy could not be read";
            text = fmt::format("{} {}, {}, so {}. {}", words.subject, what, previousCopy, words.startedAnew,
                               Advice<Record>());
        }
        // The list is empty when the save was missing and its previous copy did read; no file is
        // named then.
        if (kept.size() == 1)
            text += fmt::format("\nThe unreadable file was kept as {}", kept.front());
        else if (kept.size() == 2)
            text += fmt::format("\nThe unreadable files were kept as {} and {}", kept.front(), kept.back());
        return text;
    }

    /// What the player can still go back to.
    template <typename Record>
    std::string_view Advice()
    {
        if constexpr (std::is_same_v<Record, PremiumData>) {
            return "The diamond save has no backups.";
        } else {
            // From the highest number down, stopping at the first backup that reads. Each is
            // really loaded, because a file that merely exists is nothing to go back to.
            for (int number = MaxBackups - 1; number >= 0; --number) {
                if (files.Exists(BackUpDataPath(number)) && saves.TryLoadPlayer<PlayerData>(BackUpDataPath(number)))
                    return "Open Backups to go on from a recent copy.";
            }
            return "There is no backup to go back to.";
        }
    }

    /// "PlayerLocalData.unreadable-1.txt": the title menu's clean-up keeps what is named "LocalData".
    std::string UnusedName(const std::string& path)
    {
        for (int number = 1;; ++number) {
            std::string name = fmt::format("{}{}{}.txt", path.substr(0, path.rfind('.')), SetAsideMark, number);
            // Both names have to be free, since the previous copy may be put under the second. If
            // either is taken for 1, then 2 is tried.
            if (!files.Exists(name) && !files.Exists(Previous(name)))
                return name;
        }
    }

    template <typename Record>
    void Merge(const std::string& path, Record& part)
    {
        if (!files.Exists(path))
            return;
        // An old file that does not read leaves the part as it was and is not listed, so it stays
        // on disk and is tried again at the next load.
        if (std::optional<Record> old = saves.TryLoadPlayer<Record>(path)) {
            part = *old;
            merged.push_back(path);
        }
    }

    /// A failure here fails the load: a file left behind would be merged again, over all that was played since.
    void DeleteMergedFiles()
    {
        if (merged.empty())
            return;
        // Only the player save is waited for, as all merged parts went into it. A failed write
        // throws before the first removal, so the old files still hold their data.
        if (const auto failure = saves.WaitForWrite(PlayerDataPath))
            throw FileError(*failure);
        for (const std::string& path : merged)
            files.Remove(path);
        files.Sync(SaveDirectory);
    }

    FileSystem& files;
    SaveSystem& saves;
    const std::function<void(std::string)>& tell;
    std::vector<std::string> merged;
};

} // namespace

LocalSave LoadLocalSave(SaveSystem& saves, const std::function<void(std::string)>& tell)
{
    return LocalLoad(saves, tell).Run();
}

} // namespace zendrik
