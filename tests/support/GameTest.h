#pragma once

#include "support/HeadlessGame.h"
#include "support/Matchers.h"

namespace zendrik {

/// The fixture of the rules' tests.
class GameTest : public testing::Test, public HeadlessGame {};

} // namespace zendrik
