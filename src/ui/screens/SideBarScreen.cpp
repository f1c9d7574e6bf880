#include "ui/screens/SideBarScreen.h"

#include "app/Application.h"
#include "ui/screens/SideBarRow.h"

namespace zendrik {

SideBarScreen::SideBarScreen(Game& game) : FeatureScreen(game)
{
    for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>())
        Entries.Add<SideBarRow>(game, entry);
    VersionText.SetText("Zendrik v" + game.app.version);
}

void SideBarScreen::Refresh()
{
    Entries.Refresh();
}

} // namespace zendrik

#include "moc_SideBarScreen.cpp"
