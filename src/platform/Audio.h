#pragma once

namespace zendrik {

/// With no audio device the game is silent.
class Audio {
public:
    virtual ~Audio() = default;
    /// The music loops, and goes on from where it was stopped.
    virtual void SetMusicPlaying(bool playing) = 0;
};

} // namespace zendrik
