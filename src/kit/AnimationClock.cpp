/*
 * Puts Qt's animations on a clock that moves only when `Advance` is called.
 */
#include "kit/AnimationClock.h"

namespace zendrik {

AnimationClock::AnimationClock()
{
    install();
    keepRunning.setStartValue(0);
    keepRunning.setEndValue(0);
    keepRunning.setLoopCount(-1);
    keepRunning.start();
}

AnimationClock::~AnimationClock()
{
    keepRunning.stop();
    uninstall();
}

void AnimationClock::start()
{
    sinceStart = 0;
    QAnimationDriver::start();
}

void AnimationClock::Advance(double seconds)
{
    // The time must grow first, because `advance` reads it through `elapsed`.
    sinceStart += seconds;
    advance();
}

} // namespace zendrik
