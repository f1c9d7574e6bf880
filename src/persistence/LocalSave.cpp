#include "persistence/LocalSave.h"

#include "core/Repair.h"
#include "persistence/SaveSystem.h"

#include <fmt/core.h>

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
        saves.WaitForWrites();
        files.CreateFolder(SaveDirectory);

        LocalSave save{
            .player =
                LoadOrSetAside<PlayerData>(PlayerDataPath, "Your save", "Open Backups to go on from a recent copy."),
            .premium = LoadOrSetAside<PremiumData>(PremiumDataPath, "Your diamond save",
                                                   "Your progress and its backups are not affected."),
        };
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
    template <typename Record>
    Record LoadOrSetAside(const std::string& path, std::string_view subject, std::string_view advice)
    {
        if (std::optional<Record> record = saves.TryLoadPlayer<Record>(path))
            return *record;
        // A ".bak" without its save is all that is left of a game, and the second write would replace it.
        if (files.Exists(path) || files.Exists(Previous(path))) {
            tell(fmt::format("{} could not be read, so a new one was started. {}\nThe old files were set aside as {}",
                             subject, advice, files.FullPath(SetAside(path))));
        }
        return {};
    }

    std::string SetAside(const std::string& path)
    {
        std::string aside = UnusedName(path);
        if (files.Exists(Previous(path)))
            files.Copy(Previous(path), Previous(aside));
        if (files.Exists(path))
            files.Rename(path, aside);
        files.Sync(SaveDirectory);
        return aside;
    }

    /// "PlayerLocalData.unreadable-1.txt": the title menu's clean-up keeps what is named "LocalData".
    std::string UnusedName(const std::string& path)
    {
        for (int number = 1;; ++number) {
            std::string name = fmt::format("{}.unreadable-{}.txt", path.substr(0, path.rfind('.')), number);
            if (!files.Exists(name) && !files.Exists(Previous(name)))
                return name;
        }
    }

    template <typename Record>
    void Merge(const std::string& path, Record& part)
    {
        if (!files.Exists(path))
            return;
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
