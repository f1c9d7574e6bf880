/*
 * Keeps the short-lived numbers shown over the arena: Spawn adds them with an age, and Update ages
 * them and drops the expired ones.
 */
#include "adventure/DamageNumbers.h"

#include "ui/Navigation.h"

namespace zendrik {
namespace {

/// A kill's numbers take turns, so that each can be read.
double Delay(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Critical:
        return 0.25;
    case NumberKind::Reward:
        return 0.5;
    case NumberKind::Shards:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void DamageNumbers::Spawn(NumberKind kind, LargeNumber amount)
{
    // A delay is stored as negative age: a critical number starts at -0.25 and goes at 0.5, after
    // 0.75 game seconds in the list.
    if (IsWatched())
        live.push_back({.kind = kind, .amount = amount, .age = -Delay(kind)});
}

void DamageNumbers::Update()
{
    if (!IsWatched())
        Clear();
    for (DamageNumber& number : live)
        number.age += game.GameDeltaTime;
    std::erase_if(live, [](const DamageNumber& number) { return number.age >= SecondsShown; });
}

bool DamageNumbers::IsWatched() const
{
    return game.navigation.IsShown(Panel::TubeAdventure);
}

} // namespace zendrik
