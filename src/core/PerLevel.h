#pragma once

#include "core/LargeNumber.h"

#include <concepts>

namespace zendrik {

/// Remembers what a formula gave for the last level, for powers that are read every frame and seldom change.
/// The level is compared on every read, so nothing has to announce a change of the records.
template <typename Level>
class PerLevel {
public:
    /// `formula` must depend on nothing that changes but `level`.
    LargeNumber Get(Level level, std::invocable auto formula) const
    {
        if (!known || level != knownLevel) [[unlikely]] {
            value = formula();
            knownLevel = level;
            known = true;
        }
        return value;
    }

private:
    mutable LargeNumber value;
    mutable Level knownLevel{};
    mutable bool known = false;
};

} // namespace zendrik
