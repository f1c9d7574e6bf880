/*
 * Declares the achievements screen, whose Refresh updates the tile list, then the totals, then the
 * panel of the selected achievement.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

class AchievementsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit AchievementsScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, AchievementsList)
    WIDGET(Number, TilesShown)
    WIDGET(Image, AchievementIcon)
    WIDGET(Image, AchievementFill)
    WIDGET(Group, Laurels)
    WIDGET(Label, AchievementNameText)
    WIDGET(Label, AchievementStatusText)
    WIDGET(Label, DiamondText)
    WIDGET(Label, AchievementsCompletedText)
    WIDGET(Image, CompletedFill)

private:
    void ShowTotals();
    void ShowSelected();

    // An achievement id, not a tile position. The tiles hold a reference to this member and change
    // it when pressed.
    int SelectedAch = 0;
};

} // namespace zendrik
