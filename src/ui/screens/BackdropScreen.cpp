/*
 * Hands the sky the shown panel's number, or 0 while there is no game.
 */
#include "ui/screens/BackdropScreen.h"

#include "app/Application.h"
#include "ui/Navigation.h"

namespace zendrik {

void BackdropScreen::Refresh()
{
    Position.SetValue(app.game ? static_cast<int>(app.game->navigation.ShownPanel()) : 0);
}

} // namespace zendrik

#include "moc_BackdropScreen.cpp"
