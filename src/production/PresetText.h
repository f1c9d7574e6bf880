#pragma once

#include <string>
#include <string_view>

/// A preset is written as slot counts from Red upwards, with commas between: "2,0,3".
namespace zendrik::PresetText {

inline constexpr std::string_view AllOnRed = "45,0,0,0,0,0,0,0,0";

/// Whether a stored text can be kept: it is not empty, and leaves no entry out before a comma.
bool IsSound(std::string_view text);
/// The count for `tier`; 0 if it is missing or is no whole number.
int Entry(std::string_view text, int tier);
/// The entries from Red to `lastTier`, as they are laid on.
std::string FormatPreset(std::string_view text, int lastTier);
/// What the player typed, as exactly the entries from Red to `lastTier`.
/// Blanks are dropped; an entry that is missing, too long or no whole number becomes 0.
std::string CleanPreset(std::string_view typed, int lastTier);

} // namespace zendrik::PresetText
