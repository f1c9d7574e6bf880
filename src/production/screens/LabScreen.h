#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The amount and the effect of one kind of item.
class LabStat : public FeatureScreen {
    Q_OBJECT

public:
    /// `picture` is a tier or an `ItemPicture`.
    LabStat(Game& game, int picture, const char* name, Color tint);
    void Refresh() override;

    WIDGET(Image, Icon)
    WIDGET(Image, Information)
    WIDGET(Image, Glow)
    WIDGET(Label, Amount)
    WIDGET(Label, Boost)
    WIDGET(Label, Lock)

private:
    bool IsUnique() const { return picture >= TierCount; }
    bool IsUnlocked() const;
    LargeNumber Held() const;
    std::string ItemBoostText() const;
    std::string UniqueBoostText() const;

    int picture;
    const char* name;
};

/// The chain of items that makes Energy, and the unique items.
class LabScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit LabScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, NormalStats)
    WIDGET(Rows, UniqueStats)
    /// What the chain ends in: Energy, or on Tubes the adventure.
    WIDGET(Image, Outcome)
};

} // namespace zendrik
