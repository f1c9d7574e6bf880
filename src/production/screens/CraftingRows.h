#pragma once

#include "core/screens/FeatureScreen.h"
#include "production/Crafting.h"

#include <algorithm>

namespace zendrik {

/// What the crafting screen and all its platforms share, worked out once a frame.
struct CraftingFrame {
    void Advance(const Game& game);
    /// Too quick for a bar to follow.
    bool IsFast(int tier) const { return recipes[tier].seconds < 0.5; }

    CraftingRecipes recipes;
    /// From 0 to 1: how far a fast craft's colour is darkened.
    float pulse = 0;
    double gameClock = 0;
};

/// A stored slot may be set past the last item. It idles, and is shown as the last.
constexpr int ShownTier(int slotItem)
{
    return std::min<int>(slotItem, ItemTier::Black);
}

/// One crafter of the grid.
class CraftingPlatform : public FeatureScreen {
    Q_OBJECT

public:
    CraftingPlatform(Game& game, const CraftingFrame& frame, int id);
    void Refresh() override;

    WIDGET(Button, PlatformImage)
    WIDGET(Image, Item)
    WIDGET(Image, Glow)
    WIDGET(Image, Fill)
    WIDGET(Label, SlotNumber)
    WIDGET(Label, ItemName)
    WIDGET(Group, Starved)
    WIDGET(Group, Idle)

private:
    const CraftingFrame& frame;
    int id;
};

/// One item of the change-all panel.
class ChangeAllChoice : public FeatureScreen {
    Q_OBJECT

public:
    ChangeAllChoice(Game& game, int tier);
    void Refresh() override;

    WIDGET(Button, ChoiceButton)
    WIDGET(Image, Glow)

private:
    int tier;
};

} // namespace zendrik
