#pragma once

#include "app/Application.h"

#include <functional>
#include <vector>

namespace zendrik {

class Screen;

/// The places of Window.qml that views are put in, from back to front.
enum class Slot {
    Backdrop,
    Content,
    EnergyReadOut,
    ResearchBar,
    TutorialStrip,
    AdStrip,
    LiveStrip,
    SideBar,
    Banners,
    Whole,
    Top
};

/// When and where a screen is shown, and by which view.
struct ScreenEntry {
    Scene scene;
    Slot slot;
    /// The path of the view below src/.
    const char* view;
    std::function<bool(const Application&)> isShown;
    std::function<std::unique_ptr<Screen>(Application&)> make;
    /// The screen shows the layer that was active when it was made, and is made anew when it is shown on another.
    bool followsLayer = false;
};

/// Every screen of the program. Within a slot, a later one lies in front.
std::vector<ScreenEntry> Catalog();

} // namespace zendrik
