#pragma once

#include <cstddef>

namespace zendrik::limits {

constexpr std::size_t BodyBytes = 4 << 20;
constexpr std::size_t AccountBytes = 8 << 20; ///< Keys and values together.
constexpr std::size_t AccountKeys = 64;
constexpr std::size_t KeyBytes = 128;
constexpr int TokensPerAccount = 32;

constexpr std::size_t EmailCharacters = 254;
constexpr std::size_t NameCharacters = 64; ///< Of a user name or a title.
constexpr std::size_t ShortestPassword = 6;
constexpr std::size_t LongestPassword = 256;

} // namespace zendrik::limits
