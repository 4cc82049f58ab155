#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

/// A silent device that records what was played and stopped (muted and headless runs,
/// tests). A clip counts as playing until it is stopped or cut off.
class NullAudio : public AudioDevice {
public:
    struct Record {
        enum class Kind { Play, Stop } kind;
        int channel;
        std::string clip;  ///< resource path (plays only)
        float volume;      ///< plays only
    };

    void Play(int channel, const AudioClip& clip, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;

    const std::vector<Record>& records() const { return records_; }
    /// Only the plays, in order.
    std::vector<Record> plays() const;

private:
    std::vector<Record> records_;
    std::vector<bool> playing_;
};

}  // namespace platform
