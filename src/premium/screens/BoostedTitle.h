#pragma once

#include "core/TimeText.h"

namespace zendrik {

/// A screen's title, and below it the time that an ad's boost to that screen has left.
inline std::string BoostedTitle(const std::string& title, double adSeconds)
{
    return adSeconds > 0 ? title + "\n2x -> " + Methods::FormatClock(adSeconds) : title;
}

} // namespace zendrik
