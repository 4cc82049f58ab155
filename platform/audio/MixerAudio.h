#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

/// The sound card through SDL2_mixer: one mixer channel per audio source (at least 21).
class MixerAudio : public AudioDevice {
public:
    static constexpr int minimumChannels = 32;

    /// Opens the audio device; nullptr with a log line when there is none.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;

    void Play(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;

protected:
    void ChannelsNeeded(int count) override;

private:
    MixerAudio() = default;
    std::map<std::string, void*> chunks_;  // file → Mix_Chunk
    int channels_ = 0;
};

}  // namespace platform
