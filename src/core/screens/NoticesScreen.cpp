/*
 * Connects pop-ups to the game: buttons only ask the controller or the navigation for a change,
 * and Refresh then reads from those two what to show. The screen keeps no flags of its own, so a
 * closed pop-up disappears at the next Refresh.
 */
#include "core/screens/NoticesScreen.h"

#include "core/Pictures.h"
#include "ui/Navigation.h"

namespace zendrik {

NoticesScreen::NoticesScreen(Game& game) : FeatureScreen(game)
{
    // The picture depends on the layer and is set once, here, not in Refresh.
    FireFlasksPopUp.SetPicture(ItemIcon(layer(), ItemPicture::Fire));
    CloseFireFlasksButton.OnPress([&game] { game.controller.CloseFireFlaskUnlock(); });
    CloseGeneratorsButton.OnPress([&game] { game.controller.CloseAcceleratorGeneratorsUnlock(); });
    GoToSolitaireButton.OnPress([&game] { game.navigation.GoToSolitaire(); });
    StayButton.OnPress([&game] { game.navigation.ToggleSolitiareConfirm(); });
}

void NoticesScreen::Refresh()
{
    FireFlasksPopUp.SetShown(game.controller.FireFlasksPopUpShown());
    AcceleratorGeneratorsPopUp.SetShown(game.controller.AcceleratorGeneratorsPopUpShown());
    SolitiarePopUp.SetShown(game.navigation.IsSolitaireConfirmShown());
}

} // namespace zendrik

#include "moc_NoticesScreen.cpp"
