/*
 * Works out the values by which the window's root view lays itself out, from the running game's
 * settings and state.
 */
#include "app/screens/WindowScreen.h"

#include "app/Application.h"
#include "core/Pictures.h"
#include "platform/Device.h"
#include "ui/Navigation.h"
#include "ui/Settings.h"

namespace zendrik {

void WindowScreen::Refresh()
{
    constexpr double WidthAtScaleOne = 800;

    // Null outside the sample scene, which gives the plain width, the Flasks colour and no side
    // bar.
    const Game* game = app.IsActive(Scene::SampleScene) ? app.game.get() : nullptr;
    // A scale change of 0.25 gives 800 * 1.25 = 1000.
    CanvasWidth.SetValue(WidthAtScaleOne * (1 + (game ? game->settings.UIScaleChange() : 0)));
    const Span safe = game && game->settings.IsOn(Setting::CanvasHelper) ? app.platform.device.SafeArea() : Span();
    SafeLeft.SetValue(safe.left);
    SafeRight.SetValue(safe.right);
    Accent.SetTint(LayerLooks[game ? game->controller.data->ItemPromotion : ContentLayer::Flasks].energyLight);
    SideBar.SetShown(game && !game->navigation.IsShown(Panel::AFKMode));
    SideBarOnRight.SetShown(game && game->controller.globalData.SwitchNavigationSizes);
}

} // namespace zendrik

#include "moc_WindowScreen.cpp"
