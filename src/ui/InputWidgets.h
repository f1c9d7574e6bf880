#pragma once

namespace zendrik {

/// When a held control repeats, in seconds of whichever clock its owner steps it by.
struct HoldTiming {
    double firstRepeat = 0.51;
    double interval = 0.01;
};

/// Hold to repeat. The control passes on its press and release; its owner steps the hold once a frame:
///
///     if (hold.Step(game.RealDeltaTime, game.navigation.IsShown(Panel::Fire)))
///         Spend();
class ButtonHold {
public:
    ButtonHold() = default;
    explicit ButtonHold(HoldTiming timing) : timing(timing) {}

    void Hold() { holding = true; }
    void Release();

    /// Whether the action is due, which it is at most once a frame. Hiding the control's panel ends the hold.
    [[nodiscard]] bool Step(double seconds, bool panelShown);

private:
    HoldTiming timing;
    bool holding = false;
    double holdTimer = 0;
};

/// Tells double clicks from single ones. Three quick clicks make one double click.
class DoubleClick {
public:
    /// Whether the click at `time` (`game.app.realTime`) completes a double click.
    [[nodiscard]] bool Click(double time);

private:
    static constexpr double LongAgo = -1e9;

    double lastTimeClick = LongAgo;
};

} // namespace zendrik
