#pragma once

#include <string_view>

namespace zendrik {

/// Hands any bytes to a game: as a pasted text, and as the JSON of both records, each of which skips the other's
/// members. What reads is repaired and played on both layers, across an absence, and must then save and read again.
/// Throws when the game does, or when it logs an error.
void PlayHostileSave(std::string_view bytes);

} // namespace zendrik
