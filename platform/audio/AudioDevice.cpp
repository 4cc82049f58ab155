/*
 * Tracks the current audio device and hands out channel numbers, reusing closed ones before asking
 * the device for more.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace platform {

namespace {
AudioDevice*& CurrentDevice() {
    static AudioDevice* current = nullptr;
    return current;
}
}  // namespace

// The newest device becomes current and remembers the one before it, which its destructor
// restores.
AudioDevice::AudioDevice() : previous_(CurrentDevice()) { CurrentDevice() = this; }

AudioDevice::~AudioDevice() {
    if (CurrentDevice() == this) CurrentDevice() = previous_;
}

AudioDevice* AudioDevice::Current() { return CurrentDevice(); }

int AudioDevice::OpenChannel() {
    // Takes the lowest free channel: if only 1 is free among three, it returns 1; if none is, it
    // returns 3 and asks for 4 channels.
    auto free = std::find(taken_.begin(), taken_.end(), false);
    int channel = int(free - taken_.begin());
    if (free == taken_.end()) {
        taken_.push_back(true);
        ChannelsNeeded(int(taken_.size()));
    } else {
        *free = true;
    }
    return channel;
}

void AudioDevice::CloseChannel(int channel) {
    if (channel < 0 || channel >= int(taken_.size())) return;
    // Stopped before it is freed, so the next user does not inherit a playing sound.
    Stop(channel);
    taken_[channel] = false;
}

}  // namespace platform
