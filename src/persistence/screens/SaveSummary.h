#pragma once

#include "core/Items.h"

#include <string>

namespace zendrik {

struct PlayerData;

/// The Energy and, below it, the golden items, in the save's own notation.
std::string LayerProgressText(const PlayerData& player, ContentLayer layer);
/// The Energy and golden items of every layer within reach, and the play times.
std::string ProgressText(const PlayerData& player);
/// The picture of the item that the layer researches next.
std::string ResearchIcon(const PlayerData& player, ContentLayer layer);

} // namespace zendrik
