#pragma once

namespace zendrik {

enum class Award { Foundation, WasteBonus, Column, Reveal };

/// The points of one deal. Every award also feeds a timer, which never falls and raises the multiplier in steps.
struct SolitaireScore {
    static constexpr float TimerPerStep = 20;

    void Add(Award award);
    float ScoreMult() const;
    float ScoreGains() const;
    bool operator==(const SolitaireScore&) const = default;

    float Score = 0;
    float ScoreMultTimer = 0;
};

} // namespace zendrik
