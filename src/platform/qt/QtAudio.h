#pragma once

#include "platform/Audio.h"

#include <memory>

namespace zendrik {

/// Opens the audio device only when music is first wanted.
class QtAudio final : public Audio {
public:
    QtAudio();
    ~QtAudio() override;

    void SetMusicPlaying(bool playing) override;

private:
    class Player;

    bool wanted = false;
    std::unique_ptr<Player> player;
};

} // namespace zendrik
