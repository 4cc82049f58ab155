/*
 * Plays clips on one channel of whichever audio device is current. Each play or stop first goes
 * through Attach, which moves the source to a new device if the current one has changed.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace platform {

bool AudioSource::Attach() {
    AudioDevice* current = AudioDevice::Current();
    if (!current) return false;
    if (device_ != current) {
        device_ = current;
        channel_ = device_->OpenChannel();
    }
    return true;
}

void AudioSource::Created() { Attach(); }

void AudioSource::Destroyed() {
    // The stored pointer is compared before it is used: a device that is no longer current may
    // already be destroyed.
    if (device_ && device_ == AudioDevice::Current()) device_->CloseChannel(channel_);
    device_ = nullptr;
    channel_ = -1;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip || !Attach()) return;
    device_->Play(channel_, clip, volume * volumeScale, false);
}

void AudioSource::PlayLoop(const AudioClip& clip, float volumeScale) {
    if (!clip || !Attach()) return;
    device_->Play(channel_, clip, volume * volumeScale, true);
}

void AudioSource::Stop() {
    if (Attach()) device_->Stop(channel_);
}

bool AudioSource::isPlaying() const { return device_ && device_ == AudioDevice::Current() && device_->IsPlaying(channel_); }

}  // namespace platform
