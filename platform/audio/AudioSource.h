#pragma once
#include "platform/core/Component.h"

namespace platform {

class AudioClip;

/// A voice on the current audio device, with a channel of its own while it exists. One
/// clip at a time: playing again or `Stop` cuts off what still plays.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// A copy has the same volume and a channel of its own.
    AudioSource(const AudioSource& other) : Component(other), volume(other.volume) {}

    /// From 0 to 1; multiplies every clip's volume scale.
    float volume = 1;

    /// Plays the clip once at `volume` × `volumeScale`.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Plays the clip over and over at `volume` × `volumeScale` until stopped.
    void PlayLoop(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;
    /// The device channel, taken when the source is created; -1 without a device.
    int channel() const { return channel_; }

    void Created() override;
    void Destroyed() override;

private:
    bool Attach();
    int channel_ = -1;
    class AudioDevice* device_ = nullptr;
};

}  // namespace platform
