#pragma once

#include "core/Data.h"

/// What Freeze Mode takes from a layer's record and gives back: all of it is decided here.
namespace zendrik::FreezeStash {

/// Moves the long-term progress into `FreezeData`, and leaves what a run starts with.
void Park(Data& layer);
/// Puts the parked progress back over the run's.
void Restore(Data& layer);
/// Under "Keep Skills Unlocked", passes the run's skill unlocks on to the stash, so that a save holds them there too.
void FollowSkillUnlocks(Data& layer);

} // namespace zendrik::FreezeStash
