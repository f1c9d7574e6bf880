/*
 * Exercises the space map: ships are built and fly, planets are created along a chain, extract
 * particles and boost production, and a camera pans and zooms over them. Building a ship launches
 * it, time passes through Wait or Frame, and an arrival unlocks the planet and selects it.
 * Planets[0] is Earth, so the first planet created has index 1. The camera tests need no game and
 * drive SpaceCamera directly.
 */
#include "cylinders/Space.h"

#include "production/Lab.h"
#include "support/GameTest.h"

#include <cmath>

namespace zendrik {
namespace {

using namespace ItemTier;

double Distance(Vector2 a, Vector2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

class SpaceTest : public GameTest {
protected:
    SpaceTest()
    {
        Enter(ContentLayer::Cylinders);
        data().HighestResearch = TierCount;
        // Just enough for three ships of one type, at 1 + 10 + 100.
        data().Items.fill(111);
        space.StartSpace();
    }

    // Creates a planet and marks it as reached without a flight, for tests that aren't about
    // ships.
    void Settle(int color)
    {
        space.CreatePlanet(color);
        space.Planets.back().record.Unlocked = true;
    }

    Space& space = game.space;
    Factory& factory = space.factory;
};

TEST_F(SpaceTest, EachShipOfATypeCostsTenTimesTheLastAndOneTooDearIsRefused)
{
    // What is left of the 111 after each purchase. The fourth ship would cost 1'000, so nothing is
    // paid and no planet is added: Earth and three others make 4.
    for (const int left : {110, 100, 0, 0}) {
        factory.Build(Red);
        EXPECT_EQ(data().Items[Red], left);
    }
    EXPECT_EQ(space.PlanetCount(), 4);
    EXPECT_EQ(factory.ShipCost(Orange), 1);
}

TEST_F(SpaceTest, AFlightIsTimedBeforeItsPlanetExistsAndRunsOnRealTime)
{
    Settle(Red);
    Settle(Red);
    factory.Build(Yellow);
    const LaunchedShip& ship = factory.LaunchedShips().front();
    EXPECT_EQ(ship.MaxTime, 1'440);

    // Halving the time scale shows which clock a flight follows. After 360 of 1'440 real seconds
    // the ship is a quarter of the way from Earth at the origin; on scaled time it would have
    // covered only an eighth.
    app.timeScale = 0.5;
    Wait(360, 0.25);
    EXPECT_NEAR(Distance(factory.Location(ship), space.Planets[3].position / 4), 0, 1e-6);
    EXPECT_THAT(factory.MilesLeft(ship), IsAbout(Distance({}, space.Planets[3].position) * 0.75 * 500));
}

TEST_F(SpaceTest, WithNothingSelectedAShipArrivesAtOnceAndLeavesEarlierFlightsAlone)
{
    factory.Build(Orange);
    // Earth is selected from the start, so selecting it again toggles it off. That leaves nothing
    // selected for the next two ships, while the orange one is already on an ordinary flight.
    space.SelectPlanet(Space::Earth);
    factory.Build(Red);
    factory.Build(Green);
    EXPECT_EQ(factory.Location(factory.LaunchedShips()[1]), space.Planets[2].position);

    // The ships are already at their planets, but it takes a frame to remove them from the list,
    // unlock the planets and select the last one reached.
    Frame();
    ASSERT_EQ(factory.LaunchedShips().size(), 1U);
    EXPECT_EQ(factory.LaunchedShips().front().MaxTime, 240);
    EXPECT_FALSE(space.Planets[1].record.Unlocked);
    EXPECT_TRUE(space.Planets[2].record.Unlocked && space.Planets[3].record.Unlocked);
    EXPECT_EQ(space.PlanetSelected, 3);
    EXPECT_THAT(fakes.log.lines, testing::IsSupersetOf({"Arrived At: 2", "Arrived At: 3"}));
}

TEST_F(SpaceTest, TheChainLeadsUpwardsAndEachPlanetHasThreeMoonsAboutAQuarterTurnApart)
{
    for (int id = 1; id <= 50; ++id) {
        space.CreatePlanet(Blue);
        const Planet& planet = space.Planets[id];
        EXPECT_NEAR(Distance(planet.position, space.Planets[id - 1].position), 1'250, 1e-6);
        // Smaller y is higher up. A rise of at least 625 over a distance of 1'250 keeps each link
        // 30 degrees or more above the horizontal.
        EXPECT_LE(planet.position.y - space.Planets[id - 1].position.y, -625);
        ASSERT_EQ(planet.Moons.size(), 3U);
        for (int k = 1; k <= 3; ++k) {
            // Adding 360 before the remainder brings a negative angle into range. Moon k stands at
            // k times one whole-numbered step of 80 to 89 degrees, so dividing by k recovers that
            // step.
            const double roll = std::fmod(planet.Moons[k - 1].connector.rotZ + 360, 360) / k;
            EXPECT_THAT(roll, testing::AllOf(testing::Ge(80), testing::Le(89), std::round(roll)));
        }
    }
}

TEST_F(SpaceTest, MoonsAndConnectorsTurnButEarthsConnectorStands)
{
    space.CreatePlanet(Red);
    space.CreatePlanet(Red);
    // A copy, so the angles from before the wait remain available for comparison.
    const auto connectors = space.PlanetConnections;
    const double moon = space.Planets[1].Moons[0].connector.rotZ;
    Wait(10);
    EXPECT_NEAR(space.Planets[1].Moons[0].connector.rotZ, moon + 20, 1e-6);
    EXPECT_NEAR(space.Planets[1].spin, 10, 1e-6);
    EXPECT_EQ(space.PlanetConnections[0].rotZ, connectors[0].rotZ);
    EXPECT_NEAR(space.PlanetConnections[1].rotZ, connectors[1].rotZ - 10, 1e-6);
}

TEST_F(SpaceTest, OnlyReachedPlanetsExtractAndOnlyASelectedOneIsCollected)
{
    Settle(Green);
    space.CreatePlanet(Green);
    Wait(30);
    EXPECT_EQ(space.Planets[2].record.ParticlesToCollect, 0);
    // Collecting must do nothing in either state, so the 3 particles gathered in 30 seconds stay
    // on the planet.
    for (const int selected : {NothingSelected, Space::Earth}) {
        space.PlanetSelected = selected;
        space.CollectParticles();
        EXPECT_EQ(space.Planets[1].record.ParticlesToCollect, 3);
    }
    space.SelectPlanet(1);
    space.CollectParticles();
    // The second call finds the planet emptied; the total would exceed 3 if the first had not
    // reset it.
    space.CollectParticles();
    EXPECT_EQ(space.Particles[Green], 3);
}

TEST_F(SpaceTest, PlanetsOfAColourMultiplyTheirBoostsAndTheRedOnesRaiseTheEnergy)
{
    // Taken before any planet exists, so the later ratio is due to the planets and particles
    // alone.
    const LargeNumber before = game.lab.EffectTotal(Red);
    Settle(Red);
    space.CreatePlanet(Red);
    space.Particles.fill(99);
    EXPECT_THAT(space.PlanetBoosts(Red), IsAbout(9));
    EXPECT_EQ(space.PlanetBoosts(Green), 1);
    EXPECT_THAT(game.lab.EffectTotal(Red), IsAbout(before * 9));
}

TEST_F(SpaceTest, SelectionTogglesAndSkipsPlanetsNotYetReached)
{
    Settle(Red);
    Settle(Blue);
    space.CreatePlanet(Pink);
    space.SelectPlanet(3);
    EXPECT_EQ(space.PlanetSelected, Space::Earth);

    space.SelectMoon(1, 2);
    // Choosing a moon of another planet clears the moon chosen on the first one. Choosing the same
    // moon again deselects everything.
    space.SelectMoon(2, 0);
    EXPECT_FALSE(space.Planets[1].AMoonIsSelected());
    space.SelectMoon(2, 0);
    EXPECT_EQ(space.PlanetSelected, NothingSelected);

    space.GoToMoon(1, 1);
    // With a moon selected, the first call moves the selection up to its planet; only the second
    // one toggles it off.
    space.SelectPlanet(1);
    EXPECT_EQ(space.PlanetSelected, 1);
    EXPECT_FALSE(space.Planets[1].AMoonIsSelected());
    space.SelectPlanet(1);
    EXPECT_EQ(space.PlanetSelected, NothingSelected);
}

TEST(SpaceCamera, APanNeverOvershootsAtAnyFrameRate)
{
    for (const double step : {1.0 / 240, 1.0 / 30, 0.1, 1.0 / 3}) {
        SpaceCamera camera;
        const Vector2 goal{3'000, -4'000};
        camera.PanTo(goal);
        for (double time = 0; time < 1; time += step) {
            camera.Update(step);
            // The goal starts to the right of the view's centre, so a negative x would mean that
            // the camera has passed it. The coarsest step, a third of a second, is the hardest
            // case.
            EXPECT_GE(camera.InView(goal).x, -1e-3) << step;
        }
        EXPECT_NEAR(Distance(camera.InView(goal), {}), 0, 1e-9) << step;
    }
}

TEST(SpaceCamera, TheWheelZoomsAboutThePointerWithinItsLimits)
{
    SpaceCamera camera;
    const Vector2 pointed{400, -250};
    const Vector2 pointer = camera.InView(pointed);
    camera.Scroll(1, pointer);
    EXPECT_DOUBLE_EQ(camera.Zoom(), 0.22);
    for (int notch = 0; notch < 100; ++notch)
        camera.Scroll(1, pointer);
    // The upper limit is not exact: a notch taken just below 2 may still land above it, up to 2.2.
    // The lower limit is met exactly.
    EXPECT_THAT(camera.Zoom(), testing::AllOf(testing::Gt(2), testing::Le(2.2)));
    camera.Scroll(-30, pointer);
    EXPECT_EQ(camera.Zoom(), 0.01);
    // Holds even after the zoom was stopped at its limits, so the shift has to follow the zoom
    // really reached and not the one asked for.
    EXPECT_NEAR(Distance(camera.InView(pointed), pointer), 0, 1e-6);
}

} // namespace
} // namespace zendrik
