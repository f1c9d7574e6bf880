#pragma once

#include "core/Feature.h"

#include <string>

namespace zendrik {

/// One payment for time away: each rate of the active layer times that time, with nothing used up.
/// The order of the steps matters, since a rate is read after the amounts before it have been raised.
class OfflineCredit : private Feature {
public:
    OfflineCredit(Game& game, double seconds) : Feature(game), seconds(seconds) {}

    /// Returns the report.
    std::string Pay() &&;

private:
    LargeNumber Gain(LargeNumber perSecond) const { return perSecond * seconds * globalData().GameSpeed; }
    int ResearchedTiers() const;
    void BeginGroup() { report += "\n\n"; }
    /// A line in the colour of `tier`.
    void ReportTier(int tier, LargeNumber gain, const std::string& tag);
    void ReportPlain(LargeNumber gain, const std::string& tag);

    void PayLab();
    void PayAssembly();

    void PayTubes();
    void PayKills();
    void PaySkills();
    void PayPotions();
    LargeNumber PotionsBrewed(int cauldron) const;
    void PayFragments();

    void PayDark();
    void PayFire();
    void PayIceMakers();

    double seconds;
    std::string report;
};

} // namespace zendrik
