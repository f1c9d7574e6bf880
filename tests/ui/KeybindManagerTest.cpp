/*
 * Drives the crafting grid by key presses and checks which slot is selected and which item it
 * holds. The fixture shows the crafting panel with ten slots in four columns, and the expected
 * slots follow from that layout.
 */
#include "ui/KeybindManager.h"

#include "production/Crafting.h"
#include "support/GameTest.h"
#include "ui/Navigation.h"

namespace zendrik {
namespace {

class KeybindManagerTest : public GameTest {
protected:
    KeybindManagerTest()
    {
        data().CraftingSlots = 10;
        game.keybinds.SetGridWidth(300);
        game.navigation.Show(Panel::Crafting);
    }

    void Press(Key key, bool shift = false)
    {
        // The key is read during a frame, so a press without one would change nothing yet.
        app.keyboard.Press(key, shift);
        Frame();
    }
};

TEST_F(KeybindManagerTest, ColumnsRoundHalvesToEven)
{
    // At 73 to a column, 255.5 gives 3.5 and 182.5 gives 2.5, which round to 4 and 2. Even a width
    // of zero leaves one column.
    for (const auto& [width, columns] : {std::pair{300.0, 4}, {255.5, 4}, {182.5, 2}, {0.0, 1}}) {
        game.keybinds.SetGridWidth(width);
        EXPECT_EQ(game.keybinds.Columns(), columns) << width;
    }
}

TEST_F(KeybindManagerTest, MovesThroughTheGridOnlyWhileItIsShown)
{
    // Down adds a row of four: 2 becomes 6, and 6 would become 10 but stops at the last slot, 9.
    // Left from 4 crosses into the row above.
    const std::pair<Key, int> walk[] = {{Key::A, 0},     {Key::Right, 1}, {Key::D, 2}, {Key::Down, 6}, {Key::S, 9},
                                        {Key::Right, 9}, {Key::Left, 8},  {Key::W, 4}, {Key::A, 3},    {Key::Up, 0}};
    for (const auto& [key, slot] : walk) {
        Press(key);
        EXPECT_EQ(game.crafting.SlotSelected(), slot);
    }
    game.navigation.Show(Panel::Lab);
    Press(Key::Right);
    EXPECT_EQ(game.crafting.SlotSelected(), 0);
}

TEST_F(KeybindManagerTest, ChangesTheItemAmongThoseResearched)
{
    const int& item = data().CraftingSlotID[0];
    app.keyboard.Press(Key::E, true);
    // Updates the key handling alone, because a whole frame would also run the crafting step,
    // which turns -1 into Red.
    game.keybinds.Update();
    EXPECT_EQ(item, -1) << "nothing is researched";
    Frame();
    EXPECT_EQ(item, ItemTier::Red) << "the crafting step takes no item as Red";

    data().CurrentResearch = 5;
    Press(Key::E);
    EXPECT_EQ(item, ItemTier::Orange);
    Press(Key::E, true);
    EXPECT_EQ(item, ItemTier::Blue);
    Press(Key::Q);
    EXPECT_EQ(item, ItemTier::Green);
    Press(Key::Q, true);
    EXPECT_EQ(item, ItemTier::Red);
}

} // namespace
} // namespace zendrik
