/*
 * Ties the import and export boxes to the save manager of the running game, which the callbacks
 * hold by reference and which must therefore outlive them.
 */
#include "persistence/screens/SaveSystemSaveSection.h"

#include "persistence/SaveManager.h"

namespace zendrik {

void SaveSystemSaveSection::Start(Game& game)
{
    Connect(game.platform.device, {
                                      .exportSave = [&game] { return game.saveManager.ExportPlayer(); },
                                      .importSave = [&game](const std::string& text) { game.saveManager.Import(text); },
                                  });
}

} // namespace zendrik
