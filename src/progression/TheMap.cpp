#include "progression/TheMap.h"

#include "persistence/SaveManager.h"

namespace zendrik {
namespace {

/// Lets the player save to the cloud again right after the journey.
constexpr double CloudSaveAllowed = 70;

} // namespace

void TheMap::GoToLocation(ContentLayer id)
{
    game.saveManager.CloudSaveCooldown = CloudSaveAllowed;
    game.saveManager.Save();
    game.controller.playerData.CurrentItem = id;
    game.SwitchLayer();
}

} // namespace zendrik
