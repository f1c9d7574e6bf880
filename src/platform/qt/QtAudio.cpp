/*
 * Plays one embedded music file over and over on the default audio output. The sink pulls samples
 * from `Loop`, which returns to the first sample whenever the file runs out. `QtAudio` makes its
 * `Player` when music is first switched on and keeps it from then on.
 */
#include "platform/qt/QtAudio.h"

#include <QAudioSink>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <utility>

namespace zendrik {
namespace {

// As tools/music/compose.py writes the file.
constexpr int SampleRate = 16000;
constexpr qint64 WaveHeaderBytes = 44;

// A frame is one 16-bit sample, 2 bytes, so the half second that `Player` buffers is 8000 frames
// or 16000 bytes.
QAudioFormat MusicFormat()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// The music's samples, without end.
class Loop : public QIODevice {
public:
    Loop()
    {
        file.open(ReadOnly);
        file.seek(WaveHeaderBytes);
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // A constant that does not shrink as the file is read, so the reader is not told that the
    // music is running out.
    qint64 bytesAvailable() const override { return file.size(); }

protected:
    qint64 readData(char* into, qint64 most) override
    {
        // Skips the header on each round, which would otherwise be heard as noise. A read near the
        // end is short: with 100 bytes left it returns 100, and the next call starts over.
        if (file.atEnd())
            file.seek(WaveHeaderBytes);
        return file.read(into, most);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file{":/music/night-laboratory.wav"};
};

} // namespace

class QtAudio::Player {
public:
    explicit Player(const QAudioDevice& device) : sink(device, MusicFormat())
    {
        // Half a second, so that a slow frame does not leave a gap.
        sink.setBufferSize(MusicFormat().bytesForFrames(SampleRate / 2));
    }

    // Nothing rewinds the loop, so music that is stopped goes on later from where the file was
    // last read.
    void SetPlaying(bool playing) { playing ? sink.start(&loop) : sink.stop(); }

private:
    // Declared before the sink so that it is destroyed after it, as the sink reads from it.
    Loop loop;
    QAudioSink sink;
};

QtAudio::QtAudio() = default;
QtAudio::~QtAudio() = default;

void QtAudio::SetMusicPlaying(bool playing)
{
    // A repeated request ends here and does not restart the sink.
    if (std::exchange(wanted, playing) == playing || QGuiApplication::platformName() == "offscreen")
        return;
    // Without an output device no player is made, and the next switch from off to on looks for one
    // again.
    if (playing && !player) {
        if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull())
            player = std::make_unique<Player>(device);
    }
    if (player)
        player->SetPlaying(playing);
}

} // namespace zendrik
