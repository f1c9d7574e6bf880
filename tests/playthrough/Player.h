#pragma once

#include "support/HeadlessGame.h"

#include <cstdint>

namespace zendrik {

/// Plays the active layer as a person might: drops in, spends what has piled up, watches a little and leaves for hours.
/// Throws as soon as a frame, a purchase or an absence leaves an unsound amount, before the game can repair it.
class Player {
public:
    /// The seed decides how long each absence is, and the game's own rolls.
    Player(HeadlessGame& session, std::uint64_t seed);

    /// One visit, and the absence after it.
    void Visit();

    void Travel(ContentLayer layer);
    /// Enters the Ice Age, or leaves it.
    void ToggleIceAge();

    /// Real time, played and away.
    double Seconds() const { return seconds; }

private:
    void DoChores();
    void Watch(int frames);
    void StayAway(double realSeconds);
    void Audit(const char* after) const;

    void LeadArmy();

    bool HasRunStalled() const;
    void EndRun();

    HeadlessGame& session;
    Game& game;
    Random random;
    double seconds = 0;
    /// What the run had earned at the visit before.
    LargeNumber earned;
    /// Since Freeze Mode was last entered or left.
    int runs = 0;
};

} // namespace zendrik
