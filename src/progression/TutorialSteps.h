#pragma once

namespace zendrik {

/// The steps of the Flasks tutorial that the rest of the game acts on. Saves hold these numbers.
namespace FlasksStep {
enum : int {
    StartFirstResearch = 4,
    RedResearched = 7,
    OpenCrafting = 10,
    OpenAccelerators = 18,
    FeedAccelerator = 23,
    ReturnToCrafting = 25,
    StockRed = 26,
    StartSecondResearch = 29,
    ChooseOrange = 36,
    CraftOrange = 39,
    Lab = 46,
    AFK = 47,
    Unlockables = 48,
    Finished = 52,
};
}

/// The same for the Tubes tutorial.
namespace TubesStep {
enum : int {
    SkillShards = 47,
    Finished = 69,
};
}

} // namespace zendrik
