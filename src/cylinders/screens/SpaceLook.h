#pragma once

#include "core/Notation.h"
#include "core/Pictures.h"

namespace zendrik {

/// For miles and particles.
constexpr Digits WholeDigits{.normalDigits = 0};

/// `family` is a `SpacePicture`.
inline std::string SpaceIcon(int family, int color)
{
    return SheetPicture("spacesheet", family + color);
}

} // namespace zendrik
