#pragma once

#include "core/Feature.h"

#include <span>
#include <string>

namespace zendrik {

struct Achievement;

/// The active layer's achievements. Each stays completed, and is worth one of the layer's diamonds. A layer without
/// achievements of its own tests none, and shows the grid of the layer whose record it borrows.
class Achievements : public Feature {
public:
    using Feature::Feature;

    void Update();

    int AchievementCount() const;
    int CompletedCount() const;
    LargeNumber Diamonds() const { return SavedDiamonds(); }
    /// Whether the fire upgrade that switches the boost on is owned.
    bool IsBoosting() const;
    /// What the achievements multiply the golden items by.
    LargeNumber AchievementBoost() const;
    /// What each completed achievement of the layer multiplies them by while boosting; 1 where none does.
    static double BoostPerAchievement(ContentLayer layer);

    bool IsCompleted(int id) const { return Flags()[id]; }
    /// Whether the feature that it is about has been unlocked.
    bool HasTile(int id) const;
    /// Whether it is about an item that the player has never researched.
    bool IsUnreached(int id) const;
    /// From 0 to 1.
    float Share(int id) const;
    std::string Name(int id) const;
    std::string Progress(int id) const;
    std::string Picture(int id) const;

private:
    /// The layer whose grid is shown: the active one, or the one whose record it borrows where it has none.
    ContentLayer GridLayer() const;
    const Achievement& At(int id) const;
    std::span<bool> Flags() const;
    LargeNumber& SavedDiamonds() const;
    void Complete(int id);
    std::string Worded(const char* text, const Achievement& achievement) const;
};

} // namespace zendrik
