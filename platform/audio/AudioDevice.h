#pragma once
#include <vector>

namespace platform {

class AudioClip;

/// Where audio sources play: a set of channels, one per source. The most recently made
/// device still alive is the current one; with none, sources stay silent.
class AudioDevice {
public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* Current();

    /// Takes the lowest free channel.
    int OpenChannel();
    /// Stops a channel and gives it back.
    void CloseChannel(int channel);

    /// Plays the clip on the channel at a volume from 0 to 1, cutting off what it played: once, or
    /// over and over with `loop` until stopped.
    virtual void Play(int channel, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;

protected:
    AudioDevice();
    /// Called when a channel beyond the ones opened so far is taken.
    virtual void ChannelsNeeded(int count) { (void)count; }

private:
    std::vector<bool> taken_;
    AudioDevice* previous_ = nullptr;
};

}  // namespace platform
