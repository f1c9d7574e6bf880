#pragma once

#include "core/screens/FeatureScreen.h"
#include "production/screens/ItemSummary.h"

namespace zendrik {

/// The amount and the effect of one kind of item.
class LabStat : public FeatureScreen {
    Q_OBJECT

public:
    /// `picture` is a tier or an `ItemPicture`.
    LabStat(Game& game, int picture);
    void Refresh() override;

    WIDGET(Image, Icon)
    WIDGET(Image, Information)
    WIDGET(Image, Glow)
    WIDGET(Label, Amount)
    WIDGET(Label, Boost)
    WIDGET(Label, Lock)

private:
    const ItemSummary item;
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
