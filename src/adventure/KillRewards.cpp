#include "adventure/KillRewards.h"

namespace zendrik {

KillRewards::KillRewards(Game& game, const Army& army, Zones& zones, DamageNumbers& numbers)
    : Feature(game), army(army), zones(zones), numbers(numbers)
{
}

// TODO
LargeNumber KillRewards::Reward() const { return 1; }
LargeNumber KillRewards::KillCount() const { return 1; }
LargeNumber KillRewards::ShardGains() const { return 1; }
void KillRewards::Kill() {}

} // namespace zendrik
