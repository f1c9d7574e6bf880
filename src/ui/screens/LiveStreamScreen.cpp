/*
 * Wires the strip's two buttons to the version check.
 */
#include "ui/screens/LiveStreamScreen.h"

#include "core/Links.h"
#include "ui/VersionCheck.h"

namespace zendrik {

LiveStreamScreen::LiveStreamScreen(Game& game) : FeatureScreen(game)
{
    // Asked once, when the screen is built, so a later refresh leaves it as it is.
    LiveButton.SetEnabled(HasLink(game.platform, Link::Videos));
    LiveButton.OnPress([&game] { game.versionCheck.GoToLiveStream(); });
    CloseLiveButton.OnPress([&game] { game.versionCheck.CloseYouTube(); });
}

} // namespace zendrik

#include "moc_LiveStreamScreen.cpp"
