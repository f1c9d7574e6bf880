#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace zendrik {

template <typename T>
concept ArrayIndex = std::is_integral_v<T> || std::is_enum_v<T>;

/// A fixed-size array that an enumerator can index, and that throws on an index out of range.
template <typename T, int N>
struct Array : std::array<T, N> {
    static constexpr int Length = N;

    constexpr T& operator[](ArrayIndex auto index) { return this->at(static_cast<std::size_t>(index)); }
    constexpr const T& operator[](ArrayIndex auto index) const { return this->at(static_cast<std::size_t>(index)); }

    /// For indices that come from outside, such as a control or a saved text.
    static constexpr bool Has(ArrayIndex auto index) { return static_cast<std::size_t>(index) < std::size_t{N}; }
};

/// Builds a table: `constexpr auto Kinds = Table<Kind>({{.name = "Attack"}, ...});`
template <typename T, int N>
constexpr Array<T, N> Table(const T (&rows)[N])
{
    return {std::to_array(rows)};
}

/// The first `N` values of an enumeration: `for (Potion potion : Enumerate<Potion, PotionCount>())`.
template <typename Enum, int N>
constexpr Array<Enum, N> Enumerate()
{
    Array<Enum, N> values{};
    for (int i = 0; i < N; ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

} // namespace zendrik
