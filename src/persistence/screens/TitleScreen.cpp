#include "persistence/screens/TitleScreen.h"

#include "app/Application.h"

namespace zendrik {

TitleScreen::TitleScreen(Application& app)
{
    PlayLocalButton.OnPress([&app] { app.LoadScene(Scene::SampleScene); }); // TODO
}

} // namespace zendrik

#include "moc_TitleScreen.cpp"
