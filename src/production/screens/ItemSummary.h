#pragma once

#include "core/Color.h"
#include "core/Feature.h"

namespace zendrik {

/// What the Lab and the prestige screen tell of one item, crafted or unique.
class ItemSummary : public Feature {
public:
    /// `picture` is a tier, or the `ItemPicture` of a unique item.
    ItemSummary(Game& game, int picture) : Feature(game), picture(picture) {}

    int Picture() const { return picture; }
    bool IsUnique() const { return picture >= TierCount; }
    bool IsUnlocked() const;
    /// A dark tint to lie behind it.
    Color Tint() const;
    /// "1,500.00 Red Flasks"
    std::string AmountText() const;
    /// What it does, or where it comes from.
    std::string RoleText() const;

private:
    LargeNumber Held() const;
    std::string TierRoleText() const;

    const int picture;
};

} // namespace zendrik
