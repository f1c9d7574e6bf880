// How the accelerators multiply one another, and what skills and fire add.

#include "adventure/Skilling.h"
#include "layers/Fire.h"
#include "production/AcceleratorCurves.h"
#include "production/NewAccelerators.h"

namespace zendrik {

// Item rows carry a plain index, so they are dealt with before the ID is cast to AcceleratorId.
// Here `extra` is Energy on top of the stored pool, which lets a caller ask what a larger pool
// would give without changing the record.
LargeNumber NewAccelerators::Effect(AcceleratorRow row, LargeNumber extra) const
{
    if (row.IsItem())
        return ItemEffect(row.ID, extra);
    const auto id = static_cast<AcceleratorId>(row.ID);
    return row.family == AcceleratorFamily::Normal ? NormalEffect(id, extra) : BoosterEffect(id, extra);
}

// A locked accelerator counts as 1, so callers can multiply by it without a check of their own.
LargeNumber NewAccelerators::NormalEffectIfUnlocked(AcceleratorId id) const
{
    return data().Normal[id].Unlocked ? NormalEffectThis(id) : 1;
}

LargeNumber NewAccelerators::NormalEffect(AcceleratorId id, LargeNumber extra) const
{
    LargeNumber effect = BoosterEffectThis(id) * NormalEffectBase(layer(), id, data().Normal[id].Energy + extra);
    // Crafting cost is a discount, which a multiplier would only shrink.
    if (id == AcceleratorId::CraftingCost)
        return effect;
    // NormalAccelerators strengthens the other normal accelerators but must not multiply itself.
    if (id != AcceleratorId::NormalAccelerators)
        effect *= NormalEffectThis(AcceleratorId::NormalAccelerators);
    if (layer() == ContentLayer::Tubes)
        effect *= game.fire.PowBoost(TubeFireUpgrade::AcceleratorEffect);
    return effect * game.skilling.SkillEffect(SkillId::SpeedOfLight);
}

// The booster for crafting cost returns its bare curve, because it feeds the discount in
// NormalEffect, where a skill multiplier would work against the player.
LargeNumber NewAccelerators::BoosterEffect(AcceleratorId id, LargeNumber extra) const
{
    const LargeNumber base = BoosterEffectBase(layer(), id, data().Booster[id].Energy + extra);
    return id == AcceleratorId::CraftingCost ? base : base * SkillBoost();
}

LargeNumber NewAccelerators::ItemEffect(int id, LargeNumber extra) const
{
    return ItemEffectBase(layer(), id, data().Item[id].Energy + extra) * SkillBoost();
}

LargeNumber NewAccelerators::SkillBoost() const
{
    return game.skilling.SkillEffect(SkillId::SpeedOfLight) * game.skilling.SkillEffect(SkillId::SpeedOfNumbers);
}

} // namespace zendrik
