#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

class HouseAds;

/// The full-screen card of the built-in advertising service.
class HouseAdScreen : public FeatureScreen {
    Q_OBJECT

public:
    static bool IsWanted(const Game& game);

    explicit HouseAdScreen(Game& game);
    void Refresh() override;

    WIDGET(Image, Poster)
    WIDGET(Label, Headline)
    WIDGET(Label, Tagline)
    /// Its tint is the card's colour.
    WIDGET(Image, Progress)
    WIDGET(Label, CountdownText)
    WIDGET(Button, CloseAdButton)

private:
    HouseAds& house;
};

} // namespace zendrik
