#pragma once

#include "core/Feature.h"

#include <vector>

namespace zendrik {

enum class NumberKind { ArmyLoss, EnemyLoss, Critical, Reward, Shards };

struct DamageNumber {
    NumberKind kind;
    LargeNumber amount;
    /// Game seconds since it appeared; negative while it waits for its turn.
    double age;
};

/// The numbers that float over the arena. There are none while another screen is shown.
class DamageNumbers : public Feature {
public:
    using Feature::Feature;

    static constexpr double SecondsShown = 0.5;

    void Spawn(NumberKind kind, LargeNumber amount = 0);
    void Update();
    void Clear() { live.clear(); }

    /// Oldest first.
    const std::vector<DamageNumber>& DamageList() const { return live; }

private:
    bool IsWatched() const;

    std::vector<DamageNumber> live;
};

} // namespace zendrik
