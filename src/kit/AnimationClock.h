#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace zendrik {

/// Moves every QML animation and timer with the game's frames, so that none draws faster than the target frame rate.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(double seconds);
    qint64 elapsed() const override { return qRound64(sinceStart * 1000); }

protected:
    void start() override;

private:
    double sinceStart = 0;
    /// Qt falls back to the wall clock whenever nothing is animating.
    QVariantAnimation keepRunning;
};

} // namespace zendrik
