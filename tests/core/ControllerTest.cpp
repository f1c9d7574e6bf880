#include "support/GameTest.h"

namespace zendrik {
namespace {

using ControllerTest = GameTest;

TEST_F(ControllerTest, RepairsEnergyEveryFrame)
{
    struct Case {
        LargeNumber energy;
        int researched;
        LargeNumber repaired;
    };
    for (const auto& [energy, researched, repaired] :
         {Case{30, 0, 50}, Case{30, 1, 30}, Case{-1, 1, 50}, Case{LargeNumber::NaN(), 1, 50}}) {
        data().Energy = energy;
        data().CurrentResearch = researched;
        Frame(0);
        EXPECT_EQ(data().Energy, repaired);
    }
}

TEST_F(ControllerTest, LongCooldownsKeepTrueTime)
{
    globalData().SolitaireCooldown = 82'800;
    Wait(60, 1.0 / 60);
    EXPECT_NEAR(globalData().SolitaireCooldown, 82'740, 1e-3);

    globalData().SolitaireCooldown = 0.01;
    Wait(0.1);
    EXPECT_EQ(globalData().SolitaireCooldown, 0);
}

} // namespace
} // namespace zendrik
