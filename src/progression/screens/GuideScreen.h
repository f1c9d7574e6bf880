#pragma once

#include "core/screens/FeatureScreen.h"
#include "progression/Guide.h"

namespace zendrik {

/// A directory of topics, and the page of one of them.
class GuideScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit GuideScreen(Game& game);
    void Refresh() override;

    void Go(GuideTopic topic);
    GuideTopic ShownTopic() const { return shownTopic; }

    WIDGET(Rows, GuideButtons)
    WIDGET(Label, PageTitle)
    WIDGET(Rows, Diagram)
    WIDGET(Rows, Sections)
    WIDGET(Cue, PageTurned)

private:
    /// Writes the page in the words and pictures of the active layer.
    void Fill();

    GuideTopic shownTopic = GuideTopic::Welcome;
    ContentLayer filledFor = ContentLayer::Flasks;
};

} // namespace zendrik
