#pragma once

#include "kit/Screen.h"

namespace zendrik {

class Application;

/// The night sky. It drifts when the player goes to another screen, and otherwise stands still to spare the battery.
class BackdropScreen : public Screen {
    Q_OBJECT

public:
    explicit BackdropScreen(const Application& app) : app(app) {}
    void Refresh() override;

    /// In screens from the first.
    WIDGET(Number, Position)

private:
    const Application& app;
};

} // namespace zendrik
