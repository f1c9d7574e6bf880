#include "persistence/screens/TitleScreen.h"

#include "app/Application.h"
#include "persistence/MainMenu.h"

namespace zendrik {

TitleScreen::TitleScreen(Application& app)
{
    PlayLocalButton.OnPress([&app] { app.menu->PlayLocal(); });
}

} // namespace zendrik

#include "moc_TitleScreen.cpp"
