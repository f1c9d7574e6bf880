/*
 * Adds a row for every entry once; rows that do not apply hide themselves.
 */
#include "ui/screens/SideBarScreen.h"

#include "app/Application.h"
#include "progression/Tutorial.h"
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
    const std::optional<NavEntry> entry = game.tutorial.RevealedEntry();
    // The exchange stores the new entry and returns the old one, so the signal goes out on a
    // change and not at each refresh.
    if (std::exchange(revealedEntry, entry) == entry)
        return;
    revealed = entry ? SideBarRow::ControlName(*entry) : QString();
    emit revealedChanged();
}

} // namespace zendrik

#include "moc_SideBarScreen.cpp"
