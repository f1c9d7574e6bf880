#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The research bar above the Energy read-out, which is seen from every screen.
class ResearchBarScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit ResearchBarScreen(Game& game);
    void Refresh() override;

    WIDGET(Image, BarResearchFill)
    WIDGET(Label, BarResearchPercentText)
    WIDGET(Label, ResearchCompleteReward)
    WIDGET(Cue, ResearchCompleteBar)
};

} // namespace zendrik
