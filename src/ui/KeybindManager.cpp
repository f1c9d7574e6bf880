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

void KeybindManager::SetGridWidth(double width)
{
    // nearbyint takes halves to the even neighbour.
    columns = std::max(static_cast<int>(std::nearbyint(width / ColumnWidth)), 1);
}

void KeybindManager::Update()
{
    if (!game.navigation.IsShown(Panel::Crafting))
        return;
    MoveSelection();
    ChangeItem();
    if (game.app.keyboard.WentDown(Key::Space))
        game.crafting.StartCrafting(game.crafting.SlotSelected());
}

void KeybindManager::MoveSelection()
{
    const auto move = [this](Key arrow, Key letter, int slots) {
        if (game.app.keyboard.WentDown(arrow) || game.app.keyboard.WentDown(letter))
            game.crafting.Select(game.crafting.SlotSelected() + slots);
    };
    move(Key::Up, Key::W, -columns);
    move(Key::Down, Key::S, columns);
    move(Key::Right, Key::D, 1);
    move(Key::Left, Key::A, -1);
}

void KeybindManager::ChangeItem()
{
    const Keyboard& keyboard = game.app.keyboard;
    Crafting& crafting = game.crafting;
    if (keyboard.WentDown(Key::Q)) {
        if (keyboard.LeftShiftHeld())
            crafting.GoTo(ItemTier::Red);
        else
            crafting.Back();
    }
    if (keyboard.WentDown(Key::E)) {
        if (keyboard.LeftShiftHeld())
            crafting.GoTo(data().CurrentResearch - 1); // With nothing researched, no item.
        else
            crafting.Next();
    }
}

} // namespace zendrik
