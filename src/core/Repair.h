#pragma once

namespace zendrik {

struct Data;
struct PlayerData;
struct PremiumData;

/// Saves are never migrated: whatever a loaded text holds is repaired in place, and a sound record is left as it is.
/// Array lengths and absent records need no repair here, since reading a record already forces them.
namespace Repair {

/// Brings every value that the game indexes, counts or keeps time with into its range, and gives every amount that is
/// not finite, or below zero, the value of a new record. Run after every load.
void TryCatches(PlayerData& player);
void TryCatches(PremiumData& premium);

/// The clamps of the active layer that run every frame.
void CheckData(Data& data);

/// Resets the currencies that are not numbers.
void NaNChecker(Data& data);

} // namespace Repair
} // namespace zendrik
