#pragma once

#include "core/Feature.h"
#include "platform/Keyboard.h"

namespace zendrik {

/// Drives the crafting grid from the keyboard.
class KeybindManager : public Feature {
public:
    using Feature::Feature;

    /// The view reports its grid's width and lays out `Columns()` columns, so Up and Down move as the player sees.
    void SetGridWidth(double width);
    int Columns() const { return columns; }

    void Update();

private:
    void Act(KeyPress press);

    int columns = 1;
};

} // namespace zendrik
