/*
 * Decides which topics the guide lists: those tied to a feature wait for its unlock flag, and the
 * basic ones are there from the start.
 */
#include "progression/Guide.h"

namespace zendrik {

bool IsListed(GuideTopic topic, const Data& data, const GlobalData& shared)
{
    switch (topic) {
    case GuideTopic::Welcome:
        return false;
    case GuideTopic::Prestige:
        return data.PrestigeUnlocked;
    case GuideTopic::Fire:
        return data.FireUnlocked;
    case GuideTopic::Mastery:
        return data.MasteryUnlocked;
    case GuideTopic::Ice:
        return data.IceUnlocked;
    case GuideTopic::Dark:
        // Dark is unlocked per layer but listed for both, so either flag in the shared data will
        // do.
        return shared.DarkFlaskData.DarkUnlocked || shared.DarkTubeData.DarkUnlocked;
    case GuideTopic::Assembly:
        return data.AssemblyUnlocked;
    case GuideTopic::Adventure:
        return data.AdventureUnlocked;
    case GuideTopic::Skilling:
        return data.SkillingUnlocked;
    case GuideTopic::Potions:
        return data.PotionsUnlocked;
    case GuideTopic::Simulations:
        return data.SimulationsUnlocked;
    // A new topic is listed from the start unless it gets a case.
    default:
        return true;
    }
}

} // namespace zendrik
