#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace zendrik {

/// Parses a save's JSON object, leaving out the "Mantissa" and "Exponent" members, which are never read back.
/// Throws `DecodeError` for any other text, and for one that is too long or too deeply nested to be a save.
nlohmann::json ParseSaveTree(std::string_view text);

} // namespace zendrik
