#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zendrik {

enum class Key { Up, Down, Left, Right, W, A, S, D, Q, E, O, Space, Tab, Return, Escape };

/// One key that went down, and whether the left Shift key was held as it did.
struct KeyPress {
    Key key;
    bool leftShift = false;
};

/// The keys that went down since the last frame, each press in the order it came, so that quick presses between two
/// frames all count.
class Keyboard {
public:
    bool WentDown(Key key) const
    {
        for (const KeyPress& press : presses)
            if (press.key == key)
                return true;
        return false;
    }

    std::span<const KeyPress> Presses() const { return presses; }

    void Press(Key key, bool withLeftShift = false)
    {
        // While the game is paused no frame takes them; a flood of presses then is no player's.
        constexpr std::size_t MostPresses = 64;
        if (presses.size() < MostPresses)
            presses.push_back({.key = key, .leftShift = withLeftShift});
    }

    void EndFrame() { presses.clear(); }

private:
    std::vector<KeyPress> presses;
};

} // namespace zendrik
