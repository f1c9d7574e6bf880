/*
 * Runs one juice producer: Update turns game time into juice, and the other methods allocate
 * mystical flasks, raise their cap or refund them. The flask count drives everything, since it
 * sets the speed, the speed sets the cycle length, and the cycle length decides between timed
 * rewards and a steady flow. Amounts live in the shared data under `id`; only the progress of the
 * running cycle and the two PerLevel members are held here.
 */
#include "layers/JuiceProducer.h"

#include "core/Maths.h"
#include "layers/FlasksAssembly.h"
#include "production/Mastery.h"

#include <algorithm>

namespace zendrik {
namespace {

struct CapPrice {
    LargeNumber base;
    LargeNumber perLevel;
};

constexpr auto CapPrices = Table<CapPrice>({
    {.base = 1e80, .perLevel = 1e5},                             // Red
    {.base = 1e90, .perLevel = 1e10},                            // Orange
    {.base = 1e100, .perLevel = 1e20},                           // Yellow
    {.base = 1e125, .perLevel = 1e30},                           // Green
    {.base = 1e150, .perLevel = 1e40},                           // Blue
    {.base = 1e200, .perLevel = 1e50},                           // Purple
    {.base = 1e300, .perLevel = 1e60},                           // Pink
    {.base = LargeNumber::Scientific(1, 400), .perLevel = 1e70}, // White
    {.base = LargeNumber::Scientific(1, 500), .perLevel = 1e80}, // Black
});
/// The price's power rises by one with every so many flasks of the cap.
constexpr int FlasksPerPricePower = 20;

constexpr LargeNumber BaseCycle = 4;
constexpr LargeNumber SpeedPerFlask = 1.5;
constexpr double RefundCooldown = 60 * 60;
constexpr int MaxAllocationPasses = 9;

} // namespace

void JuiceProducer::Update()
{
    // Counts up even without flasks, so it has to come before the early return.
    data().AssemblyRefundCooldown[id] += game.GameDeltaTime;
    if (Flasks() <= 0)
        return;

    LargeNumber& juice = data().AssemblyJuice[id];
    if (IsContinuous()) {
        // A later return to timed cycles, for example after a refund, then starts from zero.
        produceTime = 0;
        juice += PerSecond() * game.GameDeltaTime;
    } else if (const double started = produceTime; (produceTime += game.GameDeltaTime) >= ProduceTimeCap()) {
        produceTime = Methods::TimePastCycle(started, game.GameDeltaTime, ProduceTimeCap().ToDouble());
        juice += Reward();
    }
}

// Red at level 20 has a cap of 20, so the power is 20 / 20 + 1 = 2 and the price (1e80 * 1e100)^2
// = 1e360; at level 19 the power is still 1 and the price 1e175. The cap follows from the level,
// so the level is a sufficient key.
LargeNumber JuiceProducer::Cost() const
{
    const int level = data().AssemblyJuiceMysticalCap[id];
    return cost.Get(level, [&] {
        return Pow(CapPrices[id].base * Pow(CapPrices[id].perLevel, level), Cap() / FlasksPerPricePower + 1);
    });
}

// The first flask gives speed 1 and each further one multiplies it by 1.5, so three give 2.25 and
// a cycle of 4 / 2.25 = 1.78 seconds. Without flasks the speed is 0, which ProduceTimeCap must not
// divide by.
LargeNumber JuiceProducer::ProduceSpeed() const
{
    return speed.Get(Flasks(), [&] { return Flasks() > 0 ? Pow(SpeedPerFlask, Flasks() - 1) : 0; });
}

LargeNumber JuiceProducer::ProduceSpeedNext() const
{
    return Pow(SpeedPerFlask, Flasks());
}

LargeNumber JuiceProducer::ProduceTimeCap() const
{
    return Flasks() > 0 ? BaseCycle / ProduceSpeed() : BaseCycle;
}

LargeNumber JuiceProducer::Reward() const
{
    return game.assembly.CycleReward();
}

bool JuiceProducer::IsContinuous() const
{
    return ProduceTimeCap() <= FlasksAssembly::ShortestCycle;
}

bool JuiceProducer::CanAllocate() const
{
    return !IsFull() && game.mastery.MysticalItems() >= FlasksPerAllocation();
}

void JuiceProducer::AllocateJuice()
{
    if (CanAllocate())
        data().AssemblyJuiceMystical[id] += FlasksPerAllocation();
}

void JuiceProducer::MaxAllocateJuice()
{
    const int each = FlasksPerAllocation();
    // With 2 flasks per allocation and 20 missing, the passes make 7, 2 and 1 allocations, leaving
    // 6, 2 and 0 missing. Rounding up keeps `wanted` at 1 or more until the cap is reached, and it
    // never overshoots the cap.
    for (int pass = 0; pass < MaxAllocationPasses && CanAllocate(); ++pass) {
        // A pass allocates until it has made as many allocations as flasks are still missing.
        const int wanted = (Cap() - Flasks() + each) / (each + 1);
        const int affordable = (game.mastery.MysticalItems() / each).ToInt();
        data().AssemblyJuiceMystical[id] += std::min(wanted, affordable) * each;
    }
}

void JuiceProducer::UpgradeCapJuice()
{
    if (!CanUpgradeCap())
        return;
    // Pay before raising the level, because Cost depends on it and would otherwise return the next
    // price.
    data().Energy -= Cost();
    ++data().AssemblyJuiceMysticalCap[id];
}

double JuiceProducer::RefundCooldownLeft() const
{
    return std::max(RefundCooldown - data().AssemblyRefundCooldown[id], 0.0);
}

void JuiceProducer::RefundMystical()
{
    if (!CanRefund())
        return;
    data().AssemblyJuiceMystical[id] = 0;
    data().AssemblyRefundCooldown[id] = 0;
}

} // namespace zendrik
