#pragma once

#include "kit/Screen.h"

namespace zendrik {

class Application;

/// What the window's own layout depends on.
class WindowScreen : public Screen {
    Q_OBJECT

public:
    explicit WindowScreen(const Application& app) : app(app) {}
    void Refresh() override;

    WIDGET(Number, CanvasWidth)
    /// The edges of the safe area, in shares of the width.
    WIDGET(Number, SafeLeft)
    WIDGET(Number, SafeRight)
    WIDGET(Image, Accent)
    WIDGET(Group, SideBar)
    WIDGET(Group, SideBarOnRight)

private:
    const Application& app;
};

} // namespace zendrik
