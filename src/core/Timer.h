#pragma once

namespace zendrik {

/// A count of seconds that is saved in single precision but runs in double precision.
/// A float would drift, and above 524,288 s stand still, when a frame's step is added to it.
class Timer {
public:
    constexpr Timer() = default;
    constexpr Timer(double value) : seconds(value) {}

    constexpr operator double() const { return seconds; }
    constexpr double Seconds() const { return seconds; }

    constexpr Timer& operator+=(double step) { return *this = seconds + step; }
    constexpr Timer& operator-=(double step) { return *this = seconds - step; }

private:
    double seconds = 0;
};

} // namespace zendrik
