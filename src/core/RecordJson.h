#pragma once

#include "core/DecodeError.h"

#include <string>
#include <string_view>

namespace zendrik {

// `Record` is PlayerData, Data, GlobalData, PremiumData or PlayfabData.

/// The saved form of a record: one line, the same bytes for equal records.
template <typename Record>
std::string ToJson(const Record& record);

/// A missing member keeps its default, an unknown one is ignored, and arrays are padded or cut to their lengths.
/// Throws `DecodeError` for a text that is not a record of this kind.
template <typename Record>
Record FromJson(std::string_view text);

} // namespace zendrik
