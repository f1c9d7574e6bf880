/*
 * Prices each award at the multiplier the timer has already reached and only then feeds the timer,
 * so an award raises just those after it.
 */
#include "premium/solitaire/SolitaireScore.h"

#include "core/Array.h"

#include <cmath>

namespace zendrik {
namespace {

constexpr float BaseGains = 10;
constexpr float MultPerStep = 1.25F;

struct AwardSize {
    float gains;
    float timer;
};

constexpr auto Awards = Table<AwardSize>({
    {.gains = 1, .timer = 10},    // Foundation
    {.gains = 2, .timer = 20},    // WasteBonus
    {.gains = 1, .timer = 10},    // Column
    {.gains = 0.25F, .timer = 5}, // Reveal
});

} // namespace

void SolitaireScore::Add(Award award)
{
    // From a fresh score, `WasteBonus` adds 10 × 1 × 2 = 20 and fills one timer step.
    Score += ScoreGains() * Awards[award].gains;
    ScoreMultTimer += Awards[award].timer;
}

float SolitaireScore::ScoreMult() const
{
    return std::pow(MultPerStep, std::floor(ScoreMultTimer / TimerPerStep));
}

float SolitaireScore::ScoreGains() const
{
    return BaseGains * ScoreMult();
}

} // namespace zendrik
