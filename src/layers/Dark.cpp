/*
 * Runs the dark tiers of the Flasks and Tubes, each layer on its own record in the global data. A
 * tick first clears amounts that are NaN, then adds Dark Energy, advances the Ice Age if the layer
 * is the active one, and crafts. Each tier makes items for the one below, and tier 0 makes Dark
 * Energy, which `EnergyBoost` turns into a factor. Dark Matter shortens the crafts through
 * `CraftingSpeed`.
 */
#include "layers/Dark.h"

#include "core/Maths.h"
#include "core/Strings.h"
#include "progression/TheMap.h"
#include "ui/Navigation.h"

#include <cmath>

namespace zendrik {
namespace {

/// The price of each tier, as a power of ten.
constexpr auto CostExponents = Table<int>({
    10'000,    // I
    75'000,    // II
    150'000,   // III
    250'000,   // IV
    350'000,   // V
    500'000,   // VI
    750'000,   // VII
    1'000'000, // VIII
    2'000'000, // IX
    5'000'000, // X
});
static_assert(CostExponents.Length == DarkTierCount);

/// Any Dark Energy at all gives `FirstBoost`; each unit up to `MostCompounded` compounds it.
constexpr LargeNumber FirstBoost = 1e10;
constexpr LargeNumber BoostPerDarkEnergy = 1.00001;
constexpr LargeNumber MostCompounded = 1e10;

/// Ten seconds for the first tier, and ten times as long for each after it.
LargeNumber BaseCraftingTime(int id)
{
    return LargeNumber::Scientific(1, id + 1);
}

void ZeroIfNaN(LargeNumber& amount)
{
    // NaN would otherwise spread through each sum and product it enters.
    if (amount.IsNaN())
        amount = 0;
}

} // namespace

Dark::DarkData& Dark::Record(ContentLayer type) const
{
    // Anything but Tubes gets the Flasks' record, so a caller must test `Layers.Has` first.
    return type == ContentLayer::Tubes ? globalData().DarkTubeData : globalData().DarkFlaskData;
}

void Dark::Update()
{
    for (const ContentLayer type : Layers)
        ManageDark(type);
}

void Dark::ManageDark(ContentLayer type)
{
    DarkData& record = Record(type);
    ZeroIfNaN(record.DarkEnergy);
    ZeroIfNaN(record.DarkMatter);
    for (int id = 0; id < DarkTierCount; ++id) {
        ZeroIfNaN(record.DarkItems[id]);
        ZeroIfNaN(record.DarkItemLevels[id]);
    }

    record.DarkEnergy += DarkPerSecond(type, 0) * game.GameDeltaTime;
    if (type == layer())
        AdvanceIceAge();
    RunTiers(type);
}

void Dark::RunTiers(ContentLayer type)
{
    auto& items = Record(type).DarkItems;
    const LargeNumber step = game.GameDeltaTime;
    const LargeNumber speed = CraftingSpeed(type);

    for (int id = 0; id < DarkTierCount; ++id) {
        if (!Bought(type, id))
            continue;
        // Tiers run upwards and produce before they craft, so each works with the items it had
        // when the tick began; what is made now counts from the next tick.
        if (id > 0)
            items[id - 1] += DarkPerSecond(type, id) * step;

        const LargeNumber cap = BaseCraftingTime(id) / speed;
        LargeNumber& time = CraftingTime(type, id);
        // With a cap of 0.25 seconds, a tick of 0.1 seconds adds 0.4 of an item.
        if (cap <= ContinuousCraft) {
            items[id] += step / cap;
            time = cap;
        } else if (const LargeNumber started = time; (time += step) >= cap) {
            // The condition itself advances `time`, so the value from before the step is kept for
            // `TimePastCycle`.
            ++items[id];
            time = Methods::TimePastCycle(started, step, cap);
        }
    }
}

LargeNumber Dark::UnlockCost(int id)
{
    return LargeNumber::Scientific(1, CostExponents[id]);
}

bool Dark::CanBuy(ContentLayer type, int id) const
{
    return Layers.Has(type) && !Bought(type, id) && data().Energy >= UnlockCost(id);
}

void Dark::BuyDarkItem(ContentLayer type, int id)
{
    if (!CanBuy(type, id))
        return;
    data().Energy -= UnlockCost(id);
    Record(type).DarkItemLevels[id] = 1;
}

int Dark::HighestTier(ContentLayer type) const
{
    int count = 0;
    // Tiers can be bought out of order. With 0, 1 and 3 bought, the count stops at 2.
    while (Layers.Has(type) && count < DarkTierCount && Bought(type, count))
        ++count;
    return count;
}

LargeNumber Dark::DarkPerSecond(ContentLayer type, int id) const
{
    // The level of a bought tier counts as one more item, so it produces before its first craft: 5
    // items at level 1 make 6 a second.
    return Layers.Has(type) ? Record(type).DarkItems[id] + Record(type).DarkItemLevels[id] : 1;
}

LargeNumber Dark::EnergyBoost(ContentLayer type) const
{
    if (!Layers.Has(type) || Record(type).DarkEnergy == 0)
        return 1;
    // 100,000 Dark Energy multiplies `FirstBoost` by about 2.72. The cap holds this factor to
    // about 1e43439.
    const LargeNumber own = FirstBoost * Pow(BoostPerDarkEnergy, Min(Record(type).DarkEnergy, MostCompounded));
    // The Flasks' Dark Energy helps both layers.
    const LargeNumber shared = Record(ContentLayer::Flasks).DarkEnergy;
    // The exponent grows with the amount too: a shared 100 gives 100^20.04, about 1e40. For the
    // Flasks this is their own Dark Energy, which so counts twice.
    return shared == 0 ? own : own * Pow(shared, 10 * Log10(shared + 1));
}

LargeNumber Dark::CraftingSpeed(ContentLayer type) const
{
    if (!Layers.Has(type) || Record(type).DarkMatter <= 0)
        return 1;
    const LargeNumber matter = Record(type).DarkMatter;
    // A fourth root, held back by a divisor that falls from 10,000 towards 1 as matter passes tens
    // of millions. 10,000 matter gives a speed of about 2, and 1e8 gives about 68,800. The 1 at
    // the end keeps any matter from slowing the crafts.
    return 1000 * Sqrt(Sqrt(matter)) / (1 + 9999 * std::exp(-1e-7 * matter.ToDouble())) + 1;
}

LargeNumber Dark::CraftingTimeCap(ContentLayer type, int id) const
{
    return BaseCraftingTime(id) / CraftingSpeed(type);
}

void Dark::NavigateDark(ContentLayer type)
{
    if (!Layers.Has(type))
        return;
    if (type != layer()) {
        game.map.GoToLocation(type);
        game.navigation.Go(NavEntry::TheMap);
    }
    shownPanel = type;
}

void Dark::HideContentPanels()
{
    shownPanel.reset();
    // Open questions go with the panel, so they do not reappear with the next one.
    IceEnterAgeConfirm = IceExitAgeConfirm = false;
}

std::string Dark::DarkItem(ContentLayer type) const
{
    return Strings::Item(Layers.Has(type) ? type : layer(), ItemPicture::Dark);
}

std::string Dark::DarkEnergy(ContentLayer type)
{
    constexpr auto Tags = Table<const char*>({Strings::DarkGreenEnergy, Strings::DarkBlueEnergy});
    return Tags.Has(type) ? Tags[type] : "";
}

std::string Dark::DarkMatter(ContentLayer type)
{
    constexpr auto Tags = Table<const char*>({Strings::DarkGreenMatter, Strings::DarkBlueMatter});
    return Tags.Has(type) ? Tags[type] : "";
}

} // namespace zendrik
