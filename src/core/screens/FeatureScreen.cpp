/*
 * Passes the game to the Feature base, through which derived screens reach it.
 */
#include "core/screens/FeatureScreen.h"

namespace zendrik {

FeatureScreen::FeatureScreen(Game& game) : Feature(game) {}

} // namespace zendrik

#include "moc_FeatureScreen.cpp"
