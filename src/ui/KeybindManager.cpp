/*
 * Turns key presses into moves of the selection, changes of item and the start of crafting, while
 * the crafting panel is shown. Up and Down move by a whole row, so SetGridWidth has to be told the
 * grid's width whenever it changes.
 */
#include "ui/KeybindManager.h"

#include "app/Application.h"
#include "production/Crafting.h"
#include "ui/Navigation.h"

#include <algorithm>
#include <cmath>

namespace zendrik {
namespace {

constexpr double ColumnWidth = 73;

} // namespace

// A width of 400 makes 5.48 columns and so 5. One of 20 would round to 0, which is raised to 1 so
// that Up and Down still move the selection.
void KeybindManager::SetGridWidth(double width)
{
    // nearbyint takes halves to the even neighbour.
    columns = std::max(static_cast<int>(std::nearbyint(width / ColumnWidth)), 1);
}

void KeybindManager::Update()
{
    if (!game.navigation.IsShown(Panel::Crafting))
        return;
    // Each press acts in the order it came, however many came since the last frame.
    for (const KeyPress& press : game.app.keyboard.Presses())
        Act(press);
}

void KeybindManager::Act(KeyPress press)
{
    Crafting& crafting = game.crafting;
    switch (press.key) {
    case Key::Up:
    case Key::W:
        // No bounds are applied here: from slot 2 with 5 columns, Select is asked for -3.
        crafting.Select(crafting.SlotSelected() - columns);
        break;
    case Key::Down:
    case Key::S:
        crafting.Select(crafting.SlotSelected() + columns);
        break;
    case Key::Right:
    case Key::D:
        crafting.Select(crafting.SlotSelected() + 1);
        break;
    case Key::Left:
    case Key::A:
        crafting.Select(crafting.SlotSelected() - 1);
        break;
    case Key::Q:
        // Shift turns the single step into a jump, here to Red and for E to the newest item.
        if (press.leftShift)
            crafting.GoTo(ItemTier::Red);
        else
            crafting.Back();
        break;
    case Key::E:
        if (press.leftShift)
            crafting.GoTo(data().CurrentResearch - 1); // With nothing researched, no item.
        else
            crafting.Next();
        break;
    case Key::Space:
        crafting.StartCrafting(crafting.SlotSelected());
        break;
    default:
        break;
    }
}

} // namespace zendrik
