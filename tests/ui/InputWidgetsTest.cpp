/*
 * Feeds press-and-hold, double-click, window dragging and pinch zooming with made-up times and
 * positions, and checks the outcome against worked numbers. Within a test the later checks build
 * on the state that the earlier calls left, so their order matters.
 */
#include "ui/InputWidgets.h"

#include "ui/DraggableWindow.h"
#include "ui/ZoomableScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace zendrik {
namespace {

int Repeats(ButtonHold& hold, int frames, double step)
{
    int repeats = 0;
    for (int frame = 0; frame < frames; ++frame)
        repeats += hold.Step(step, true);
    return repeats;
}

TEST(ButtonHoldTest, WaitsThenRepeatsAtMostOnceAFrame)
{
    ButtonHold hold;
    EXPECT_EQ(Repeats(hold, 100, 0.01), 0);
    hold.Hold();
    EXPECT_EQ(Repeats(hold, 50, 0.01), 0);
    EXPECT_EQ(Repeats(hold, 1, 0.01), 1);
    // A step of 0.3 spans several intervals and still gives one repeat, while ten steps of 0.005
    // give five.
    EXPECT_EQ(Repeats(hold, 3, 0.3), 3);
    EXPECT_EQ(Repeats(hold, 10, 0.005), 5);

    hold.Release();
    hold.Hold();
    EXPECT_EQ(Repeats(hold, 50, 0.01), 0);
}

TEST(ButtonHoldTest, EndsWhenItsPanelIsHidden)
{
    ButtonHold hold({.firstRepeat = 0.05, .interval = 0.05});
    hold.Hold();
    EXPECT_EQ(Repeats(hold, 20, 0.01), 4);
    EXPECT_FALSE(hold.Step(1, false));
    EXPECT_EQ(Repeats(hold, 20, 0.01), 0);
}

TEST(DoubleClickTest, TakesClicksInPairs)
{
    DoubleClick clicks;
    std::vector<double> completed;
    // 1.2 completes the pair begun at 1.0, so 1.4 begins a new one. A gap of 0.2 still counts, but
    // the 0.25 before 2.25 is too long.
    for (double time : {0.1, 1.0, 1.2, 1.4, 1.6, 2.0, 2.25}) {
        if (clicks.Click(time))
            completed.push_back(time);
    }
    EXPECT_EQ(completed, (std::vector{1.2, 1.6}));
}

TEST(DraggableWindowTest, StaysInsideItsAreaAndItsSizeLimits)
{
    DraggableWindow window{.position = {100, 100}, .size = {300, 150}, .area = {800, 450}, .scaleFactor = 2};
    window.OnMove({40, -20});
    EXPECT_EQ(window.position, (Vector2{120, 90}));
    window.OnMove({2'000, 2'000});
    EXPECT_EQ(window.position, (Vector2{480, 290}));

    // Halved by the scale factor, this asks for 700 by 80, which the limits turn into 600 by 100.
    // A margin of 20 then puts x at 800 - 600 - 20 = 180.
    window.OnResize({800, -140});
    EXPECT_EQ(window.size, (Vector2{600, 100}));
    EXPECT_EQ(window.position, (Vector2{180, 290}));

    // The window no longer fits, and the near margins of 20 and 10 win over the far ones.
    window.area = {500, 90};
    window.PositionValidator();
    EXPECT_EQ(window.position, (Vector2{20, 10}));
}

TEST(ZoomableScrollRectTest, FollowsTheFingersAndZoomsWithinItsLimits)
{
    ZoomableScrollRect rect;
    const auto pinch = [&](const std::vector<Touch>& touches) { rect.Pinch(touches); };
    // The fingers were 1000 apart and are now 600, and each unit lost takes a thousandth off the
    // zoom. The first pinch only sets the point from which shifting is measured.
    pinch({{{200, 0}, {200, 0}}, {{800, 0}, {-200, 0}}});
    EXPECT_DOUBLE_EQ(rect.Zoom, 0.6);
    EXPECT_EQ(rect.position, Vector2{});

    pinch({{{200, 30}, {}}, {{800, 30}, {}}});
    EXPECT_EQ(rect.position, (Vector2{0, 30}));

    pinch({{{200, 30}, {}}});
    EXPECT_FALSE(rect.Shifting());
    pinch({{{0, 0}, {}}, {{1'100, 0}, {1'000, 0}}});
    EXPECT_EQ(rect.position, (Vector2{0, 30}));
    EXPECT_EQ(rect.Zoom, 1);
    pinch({{{0, 0}, {}}, {{10, 0}, {-2'000, 0}}});
    EXPECT_EQ(rect.Zoom, 0);
}

} // namespace
} // namespace zendrik
