#pragma once

#include "core/Data.h"
#include "core/Strings.h"

namespace zendrik {

/// The shard sheet holds the singularity shard, each zone's fragment, and then each zone's purified one.
constexpr int PurifiedFragmentPicture(int zone)
{
    return 1 + ZoneCount + zone;
}

inline std::string SingularityShardTag()
{
    return Strings::ShardSheet(0);
}

inline std::string FragmentTag(int zone)
{
    return Strings::ShardSheet(1 + zone);
}

inline std::string PurifiedFragmentTag(int zone)
{
    return Strings::ShardSheet(PurifiedFragmentPicture(zone));
}

} // namespace zendrik
