#pragma once

#include "core/Controller.h"
#include "core/Game.h"

namespace zendrik {

/// The active layer's record, which a player can look at but not write.
inline const Data& Seen(const Game& game)
{
    return *game.controller.data;
}

// What a player does on each screen, with that screen's controls. A screen that is still locked is left alone.

/// Skips the tutorial, and switches on the permanent boosts and the highest game speed.
void SettleIn(Game& game);
void TendResearch(Game& game);
void TendCrafting(Game& game);
void TendAccelerators(Game& game);
void TendMastery(Game& game);
void TendShop(Game& game);

void TendFire(Game& game);
void TendIce(Game& game);
void TendAssembly(Game& game);
void TendDark(Game& game);

void TendArmy(Game& game);
void TendSkills(Game& game);
void TendPotions(Game& game);
void TendSimulations(Game& game);

/// Sends the army to the latest zone whose unbeaten stage it can win; false if there is none.
bool MarchToFront(Game& game);
/// Sends the army to the stage that pays the most Energy.
void MarchToRichestStage(Game& game);

} // namespace zendrik
