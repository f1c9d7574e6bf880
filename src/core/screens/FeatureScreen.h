#pragma once

#include "core/Feature.h"
#include "kit/Screen.h"

namespace zendrik {

/// A screen, or a row of one, that shows a part of the game.
class FeatureScreen : public Screen, protected Feature {
    Q_OBJECT

public:
    explicit FeatureScreen(Game& game);
};

} // namespace zendrik
