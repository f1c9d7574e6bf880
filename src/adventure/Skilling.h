#pragma once

#include "adventure/Skills.h"
#include "core/Feature.h"
#include "core/PerLevel.h"

namespace zendrik {

/// Skills are unlocked with skill shards; the shards assigned to one stay there and earn it experience.
class Skilling : public Feature {
public:
    using Feature::Feature;

    /// The base raised to the level; 1 while the skill is locked.
    LargeNumber SkillEffect(SkillId skill) const;
    /// The product of several skills' effects.
    LargeNumber SkillEffects(std::initializer_list<SkillId> skills) const;
    /// 1 + base × level; 1 while the skill is locked.
    LargeNumber SkillEffectAdditive(SkillId skill) const;
    /// The experience that the skill's next level takes.
    LargeNumber XPCap(SkillId skill) const;
    /// Experience per second for each shard assigned to a skill of that tab.
    LargeNumber XPGain(int color) const;

    bool IsUnlocked(SkillId skill) const { return data().SkillUnlocked[skill]; }
    /// Each tab opens with the zone of the same index.
    bool IsColorOpen(int color) const;
    /// Whether the skill is locked, affordable and in an open tab.
    bool CanUnlock(SkillId skill) const;
    /// Whether some skill of that tab can be unlocked now.
    bool CanUnlockInColor(int color) const;
    /// Whether some skill of an open tab can be unlocked now.
    bool CanUnlock() const;
    void UnlockSkill(SkillId skill);

    int ColorSelected() const { return SkillToColor(selected); }
    SkillId SkillSelected() const { return selected; }
    /// Shows a tab, with the skill that was last selected in it.
    void GoToSkill(int color);
    void Select(SkillId skill);

    /// What one assignment moves.
    LargeNumber ShardValue() const { return data().SkillShards * TubeSlider; }
    /// The unlocked skills of the open tabs.
    int SkillsUnlocked() const;
    int SkillsUnlockedThisColor() const { return UnlockedIn(ColorSelected()); }
    void AddShards();
    void DistributeAllSkillShards() { Distribute(0, SkillColorCount); }
    void DistributeAllSkillShardsThisColor() { Distribute(ColorSelected(), ColorSelected() + 1); }
    /// Copies `ChangeAllSlider` into `TubeSlider` and into every auto deploy rate.
    void ChangeAllSliders();

    void Update();

    /// The share of the unspent shards to assign, from 0 to 1.
    double TubeSlider = 0.5;
    double ChangeAllSlider = 0.5;

private:
    int UnlockedIn(int color) const;
    int UnlockedInOpenColors(int firstColor, int endColor) const;
    void Distribute(int firstColor, int endColor);
    void GainShardsAutomatically();
    void Train(int color);

    SkillId selected = SkillId::Rage;
    Array<int, SkillColorCount> lastPositions{};
    Array<PerLevel<LargeNumber>, SkillCount> effects{};
    Array<PerLevel<LargeNumber>, SkillCount> xpCaps{};
};

} // namespace zendrik
