#pragma once

#include <gtest/gtest.h>

namespace zendrik {

class Game;

/// Every amount in the records is finite and not negative, and no timer is NaN. A failure names the field.
testing::AssertionResult AmountsAreSound(const Game& game);

/// Saves the game, and compares what the two files load as with the live records.
testing::AssertionResult SurvivesSaving(Game& game);

} // namespace zendrik
