#pragma once

#include "core/Data.h"

namespace zendrik {

/// A line about each skill, which names its factor per level.
extern const Array<const char*, SkillCount> SkillDescs;

} // namespace zendrik
