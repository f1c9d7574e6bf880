/*
 * Takes pasted text into the running game and gives the player's record out as text. A text with
 * exactly one ">" replaces one part of the record; other text must be a whole player save, which
 * is written to disk before it replaces the record. Decoding comes before assignment, so a text
 * that fails leaves the record as it was and ends in a banner.
 */
#include "persistence/SaveImport.h"

#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "ui/Notifications.h"

#include <fmt/core.h>

#include <algorithm>

namespace zendrik {
namespace {

constexpr char TagEnd = '>';

} // namespace

PlayerData ImportPlayerSave(SaveSystem& saves, std::string_view text)
{
    // Decoded first, so a bad text throws before the stored save is touched.
    auto player = saves.Envelope().Load<PlayerData>(text);
    saves.SaveText(std::string(text) + '\n', SavePaths::PlayerDataPath);
    // `SaveText` only starts the write. Waiting here lets a failure reach the caller before it
    // takes over the record.
    if (const auto failure = saves.WaitForWrite(SavePaths::PlayerDataPath))
        throw FileError(*failure);
    return player;
}

std::string SaveManager::ExportPlayer()
{
    Save();
    return loadFailure ? "" : saves().Envelope().Save(game.controller.playerData);
}

void SaveManager::Import(std::string_view text)
{
    if (text.empty())
        return game.notifications.AddNotification(BannerColor::Red, EmptyImportText);
    // A whole import writes the player save, which must not happen after a failed load.
    if (loadFailure)
        return ReportFailure(*loadFailure);
    try {
        const std::size_t tagLength = text.find(TagEnd);
        // Base64 has no ">", so a bare save counts 0. In "TUBES>abc" the tag is the first 5
        // characters and the text starts at 6.
        if (std::ranges::count(text, TagEnd) == 1)
            ImportPart(text.substr(0, tagLength), text.substr(tagLength + 1));
        else
            ImportWhole(text);
    } catch (const DecodeError&) {
        game.notifications.AddNotification(BannerColor::Red, InvalidImportText);
    } catch (const FileError& error) {
        game.notifications.AddNotificationForce(BannerColor::Red, std::string(UnsavedImportText) + error.what());
    }
}

void SaveManager::ImportWhole(std::string_view text)
{
    game.controller.playerData = ImportPlayerSave(saves(), text);
    game.RefreshGame();
    game.notifications.AddNotification(BannerColor::Blue, "Player Data Import: Sucess!");
}

void SaveManager::ImportPart(std::string_view tag, std::string_view text)
{
    PlayerData& player = game.controller.playerData;
    if (tag == "SHARED") {
        player.Shared = saves().Envelope().Load<GlobalData>(text);
        player.Shared.ShowPremiumSaveSettings = false;
        game.controller.SyncData();
    } else if (tag == "FLASKS" || tag == "TUBES") {
        (tag == "FLASKS" ? player.Flasks : player.Tubes) = saves().Envelope().Load<Data>(text);
        game.RefreshGame();
    } else {
        throw DecodeError("Unknown tag");
    }
    game.notifications.AddNotification(BannerColor::Blue, fmt::format("[{}] Data Import: Sucess!", tag));
}

} // namespace zendrik
