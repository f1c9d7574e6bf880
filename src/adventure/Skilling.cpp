/*
 * Handles unlocking skills, assigning skill shards to them and levelling them up. Unspent shards
 * either pay for unlocks or move into a skill's tubes, where Train turns them into experience
 * every frame without using them up. Levels feed SkillEffect, which other features multiply into
 * their own formulas and which also speeds up training here. Skills are grouped into tabs by
 * colour, and a tab shares its index with an adventure zone.
 */
#include "adventure/Skilling.h"

#include "adventure/Adventure.h"
#include "adventure/Potions.h"
#include "adventure/Simulations.h"
#include "layers/FreezeStash.h"
#include "layers/Ice.h"

#include <algorithm>
#include <optional>

namespace zendrik {
namespace {

// Training settings of one tab: how steeply its experience caps rise per level, and which skill,
// if any, speeds up its experience.
struct Tab {
    float xpCapGrowth;
    std::optional<SkillId> xpSkill;
};

constexpr auto Tabs = Table<Tab>({
    {.xpCapGrowth = 1.25F, .xpSkill = SkillId::CompoundingSkillz},
    {.xpCapGrowth = 1.35F, .xpSkill = SkillId::CompoundingSkillzII},
    {.xpCapGrowth = 1.5F, .xpSkill = SkillId::CompoundingSkillzIII},
    {.xpCapGrowth = 2.5F, .xpSkill = SkillId::CompoundingSkillzIV},
    {.xpCapGrowth = 3, .xpSkill = SkillId::CompoundingSkillzV},
    {.xpCapGrowth = 4, .xpSkill = SkillId::CompoundingSkillzVI},
    {.xpCapGrowth = 5, .xpSkill = std::nullopt},
});

/// The first level of the first skill takes this much, and that of each later skill this much more.
constexpr int FirstXPCapStep = 10;
constexpr LargeNumber SmallestDistribution = 0.001;
constexpr LargeNumber AutomaticSharePerSecond = 0.01;

} // namespace

LargeNumber Skilling::SkillEffect(SkillId skill) const
{
    // A locked skill yields the neutral factor, so callers can multiply effects without checking
    // for the unlock.
    if (!IsUnlocked(skill))
        return 1;
    const LargeNumber level = data().SkillLevel[skill];
    return effects[skill].Get(level, [&] { return Pow(SkillKinds[skill].base, level); });
}

LargeNumber Skilling::SkillEffects(std::initializer_list<SkillId> skills) const
{
    LargeNumber product = 1;
    for (const SkillId skill : skills)
        product *= SkillEffect(skill);
    return product;
}

LargeNumber Skilling::SkillEffectAdditive(SkillId skill) const
{
    // Suits bases below 1, which SkillEffect would turn into a shrinking factor: a base of 0.1 at
    // level 5 gives 1.5 here.
    return IsUnlocked(skill) ? 1 + SkillKinds[skill].base * data().SkillLevel[skill] : 1;
}

LargeNumber Skilling::XPCap(SkillId skill) const
{
    const LargeNumber level = data().SkillLevel[skill];
    return xpCaps[skill].Get(level, [&] {
        // The 1 added to the skill's number keeps the very first cap above zero. For skill 0, in
        // the first tab, the caps run 10, 12.5, 15.625.
        return FirstXPCapStep * (static_cast<int>(skill) + 1) * Pow(Tabs[SkillToColor(skill)].xpCapGrowth, level);
    });
}

LargeNumber Skilling::XPGain(int color) const
{
    const std::optional<SkillId> xpSkill = Tabs[color].xpSkill;
    // A tab without an experience skill gets the neutral factor 1; SkillHacks applies to every
    // tab, its own included.
    return game.potions.PotionEffect(Potion::SkillSpeed) * (xpSkill ? SkillEffect(*xpSkill) : 1)
           * game.simulations.UpgradeEffect(SimulationUpgradeId::SkillXP) * SkillEffect(SkillId::SkillHacks);
}

bool Skilling::IsColorOpen(int color) const
{
    return game.adventure.zones.IsOpen(color) || game.ice.IsOn(TubeIceUpgrade::KeepSkillsUnlocked);
}

bool Skilling::CanUnlock(SkillId skill) const
{
    // A tab that closed may stay shown until another is picked; its skills wait until it opens again.
    return !IsUnlocked(skill) && IsColorOpen(SkillToColor(skill)) && data().SkillShards >= SkillKinds[skill].unlockCost;
}

bool Skilling::CanUnlockInColor(int color) const
{
    return std::ranges::any_of(SkillsOfColor(color), [this](SkillId skill) { return CanUnlock(skill); });
}

bool Skilling::CanUnlock() const
{
    for (int color = 0; color < SkillColorCount; ++color) {
        if (CanUnlockInColor(color))
            return true;
    }
    return false;
}

void Skilling::UnlockSkill(SkillId skill)
{
    if (!CanUnlock(skill))
        return;
    data().SkillShards -= SkillKinds[skill].unlockCost;
    // Set the flag before the stash call, which works from the record and has to find the new
    // skill in it.
    data().SkillUnlocked[skill] = true;
    FreezeStash::FollowSkillUnlocks(data());
    selected = skill;
}

void Skilling::GoToSkill(int color)
{
    // Remembered positions start at 0, so a tab in which nothing was selected yet shows its first
    // skill.
    if (Tabs.Has(color))
        selected = SkillAt(color, lastPositions[color]);
}

void Skilling::Select(SkillId skill)
{
    // The remainder is the position within the tab: with ten skills to a tab, skill 23 is stored
    // as position 3 of tab 2.
    lastPositions[SkillToColor(skill)] = static_cast<int>(skill) % SkillsPerColor;
    selected = skill;
}

int Skilling::UnlockedIn(int color) const
{
    const auto isUnlocked = [this](SkillId skill) { return IsUnlocked(skill); };
    return static_cast<int>(std::ranges::count_if(SkillsOfColor(color), isUnlocked));
}

// Counts over a half-open range, with endColor left out. Closed tabs add nothing, even if skills
// in them are unlocked.
int Skilling::UnlockedInOpenColors(int firstColor, int endColor) const
{
    int count = 0;
    for (int color = firstColor; color < endColor; ++color)
        count += IsColorOpen(color) ? UnlockedIn(color) : 0;
    return count;
}

int Skilling::SkillsUnlocked() const
{
    return UnlockedInOpenColors(0, SkillColorCount);
}

void Skilling::AddShards()
{
    if (!IsUnlocked(selected))
        return;
    // Keep the amount in a variable: ShardValue is a share of the unspent shards and would shrink
    // after the subtraction.
    const LargeNumber shards = ShardValue();
    data().SkillTubes[selected] += shards;
    data().SkillShards -= shards;
}

void Skilling::Distribute(int firstColor, int endColor)
{
    // The count has to follow the same rule as the skip in the loop below, or the shares would not
    // add up to ShardValue. Returning on zero also prevents a division by zero.
    const int count = UnlockedInOpenColors(firstColor, endColor);
    if (count == 0 || ShardValue() < SmallestDistribution)
        return;
    // Fixed before the loop, since ShardValue falls as shards are handed out. With 100 shards, a
    // slider of 0.5 and 5 skills, each gets 10 and 50 stay unspent.
    LargeNumber share = ShardValue() / count;
    for (int color = firstColor; color < endColor; ++color) {
        for (SkillId skill : SkillsOfColor(color)) {
            if (!IsColorOpen(color) || !IsUnlocked(skill))
                continue;
            // Rounding can leave a little less than a share for the last skill.
            share = Min(share, data().SkillShards);
            data().SkillTubes[skill] += share;
            data().SkillShards -= share;
        }
    }
}

void Skilling::ChangeAllSliders()
{
    TubeSlider = ChangeAllSlider;
    data().AutoDeployRate.fill(static_cast<float>(ChangeAllSlider));
}

void Skilling::Update()
{
    // Runs before the SkillingUnlocked check, so it does not depend on it, and before training, so
    // the new shards already count in this frame.
    if (game.ice.IsOn(TubeIceUpgrade::AutoSkillShards))
        GainShardsAutomatically();
    if (!data().SkillingUnlocked)
        return;
    for (int color = 0; color < SkillColorCount; ++color)
        Train(color);
}

void Skilling::GainShardsAutomatically()
{
    // Each skill receives the full gain rather than a split of it, and the unspent shards are not
    // reduced. With 1,000 unspent, a skill gains 10 per second.
    const LargeNumber gain = data().SkillShards * AutomaticSharePerSecond * game.GameDeltaTime;
    for (int color = 0; color < SkillColorCount; ++color) {
        // Asks the zone directly instead of IsColorOpen, so a tab kept open only by the ice
        // upgrade gets nothing here.
        if (!game.adventure.zones.IsOpen(color))
            continue;
        for (SkillId skill : SkillsOfColor(color))
            data().SkillTubes[skill] += gain;
    }
}

void Skilling::Train(int color)
{
    Data& record = data();
    const LargeNumber xpPerShard = XPGain(color) * game.GameDeltaTime;
    for (SkillId skill : SkillsOfColor(color)) {
        if (!IsUnlocked(skill))
            continue;
        LargeNumber& xp = record.SkillXP[skill];
        if (record.SkillTubes[skill] > 0)
            xp += record.SkillTubes[skill] * xpPerShard;
        // One level a frame; what is left over counts toward the next.
        if (const LargeNumber cap = XPCap(skill); xp >= cap) {
            // The cap was taken at the old level and must be subtracted before the next one
            // applies. For skill 0 at level 0, 23 experience leaves 13, which meets the next cap
            // of 12.5 one frame later and leaves 0.5.
            xp -= cap;
            ++record.SkillLevel[skill];
        }
    }
}

} // namespace zendrik
