#pragma once

#include "core/DateTime.h"

namespace zendrik {

/// The calendar clock. Frame steps do not come from it: they are handed to `Application::Frame`.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Advance(double seconds) { now = now + seconds; }

private:
    DateTime now;
};

} // namespace zendrik
