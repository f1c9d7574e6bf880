#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zendrik {

/// The source of every roll. A seed gives the same rolls on every machine, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 up to, but not including, 1.
    double Unit();
    /// From `min` up to, but not including, `max`.
    double Range(double min, double max) { return min + (max - min) * Unit(); }
    int Range(int min, int max) { return min + static_cast<int>((static_cast<double>(max) - min) * Unit()); }

    void Shuffle(auto& sequence)
    {
        for (int left = static_cast<int>(std::size(sequence)); left > 1; --left)
            std::swap(sequence[left - 1], sequence[Range(0, left)]);
    }

private:
    std::uint64_t state;
};

} // namespace zendrik
