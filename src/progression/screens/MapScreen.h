/*
 * Gives the view a zoomable map of layer cards, with the scale as a number.
 */
#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

class MapScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit MapScreen(Game& game);
    void Refresh() override;

    WIDGET(Rows, Locations)
    WIDGET(Button, ZoomButton)
    WIDGET(Number, Scale)
};

} // namespace zendrik
