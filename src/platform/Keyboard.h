#pragma once

namespace zendrik {

enum class Key { Up, Down, Left, Right, W, A, S, D, Q, E, O, Space, Tab, Return, Escape };

/// The keys that went down since the last frame.
class Keyboard {
public:
    bool WentDown(Key key) const { return (down & Bit(key)) != 0; }
    /// Whether the left Shift key was held when one of them went down.
    bool LeftShiftHeld() const { return leftShift; }

    void Press(Key key, bool withLeftShift = false)
    {
        down |= Bit(key);
        leftShift = leftShift || withLeftShift;
    }

    void EndFrame() { *this = {}; }

private:
    static unsigned Bit(Key key) { return 1U << static_cast<unsigned>(key); }

    unsigned down = 0;
    bool leftShift = false;
};

} // namespace zendrik
