#pragma once

#include "app/screens/Stage.h"
#include "app/screens/WindowScreen.h"
#include "kit/AnimationClock.h"

#include <QQuickView>

namespace zendrik {

/// Shows the application and hands it the keys and the request to close. It keeps no time of its own.
class GameWindow : public QQuickView {
public:
    explicit GameWindow(Application& app);
    ~GameWindow() override;

    enum class Views { Refreshed, Skipped };
    void Frame(double realStep, Views views);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool IsTyping() const;

    Application& app;
    AnimationClock animations;
    WindowScreen windowScreen;
    std::unique_ptr<Stage> stage;
    bool rightShiftHeld = false;
};

} // namespace zendrik
