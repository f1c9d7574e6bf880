/*
 * Holds what one cauldron's row needs between refreshes: its index and potion, fixed for the row's
 * life, and the last state of its cost text together with that text's age.
 */
#pragma once

#include "adventure/Potions.h"
#include "core/screens/FeatureScreen.h"

#include <optional>

namespace zendrik {

class CauldronRow : public FeatureScreen {
    Q_OBJECT

public:
    CauldronRow(Game& game, int cauldron);
    void Refresh() override;

    WIDGET(Image, PlatformImage)
    WIDGET(Image, Glow)
    WIDGET(Image, Item)
    WIDGET(Image, Fill)
    WIDGET(Label, TimeText)
    WIDGET(Button, BrewButton)
    WIDGET(Image, BrewAffordFill)
    /// For the second tube of a mixed potion.
    WIDGET(Image, BrewAffordFill2)
    WIDGET(Button, CancelBrewButton)
    WIDGET(Button, PotionAutoButton)

private:
    /// What decides the wording of the brew button.
    struct State {
        bool brewing;
        bool automated;
        bool affordable;

        bool operator==(const State&) const = default;
    };

    void RefreshBatch();
    void RefreshCost(State state);
    void RefreshAuto();
    // Part 0 gives the first bar and any other number the second, so callers need to keep to 0 and
    // 1.
    Image& AffordFill(int part) { return part == 0 ? BrewAffordFill : BrewAffordFill2; }
    std::string CostText(State state) const;
    std::string TubeLines(const Recipe& cost, Digits digits, const char* unit) const;

    const int cauldron;
    const Potion potion;
    // Empty until a state is stored, and an empty optional equals no `State`, so the first
    // comparison differs.
    std::optional<State> costState;
    double costTextAge = 0;
};

} // namespace zendrik
