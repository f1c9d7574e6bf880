#pragma once

#include "core/LargeNumber.h"

#include <string>
#include <string_view>
#include <vector>

namespace zendrik {

namespace Methods {

/// Adds an "s" unless `count` is exactly 1.
std::string Plural(std::string_view word, LargeNumber count);
std::string YesNo(bool statement);
std::string OnOff(bool statement);

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, const std::vector<std::string_view>& separators);
/// From `start` up to `end`, which counts from the back if negative. Both are held within the text.
std::string Slice(std::string_view source, int start, int end);
/// With a blank between.
std::string Join(std::string_view left, std::string_view right);
/// The flask that stands for a digit.
std::string Flask(int number);

} // namespace Methods

namespace Translation {

/// The game speaks English only, so every text is its own translation.
inline std::string Lang(std::string text)
{
    return text;
}

} // namespace Translation
} // namespace zendrik
