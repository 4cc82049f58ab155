#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

/// A silent device (muted and headless runs, tests). It counts what was played and stopped, and
/// keeps a log of the first `recordLimit` plays and stops for tests that turn it on; a run keeps
/// nothing, so its memory stays flat however long it plays. A clip counts as playing until it is
/// stopped or cut off.
class NullAudio : public AudioDevice {
public:
    /// Enough log for any test.
    static constexpr std::size_t kTestRecords = 10000;

    explicit NullAudio(std::size_t recordLimit = 0) : recordLimit_(recordLimit) {}

    struct Record {
        enum class Kind { Play, Stop } kind;
        int channel;
        std::string clip;   ///< resource path (plays only)
        float volume;       ///< plays only
        bool loop = false;  ///< plays only
    };

    void Play(int channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;

    const std::vector<Record>& records() const { return records_; }
    /// Only the plays, in order.
    std::vector<Record> plays() const;
    long long playCount() const { return playCount_; }
    long long stopCount() const { return stopCount_; }

private:
    void Keep(Record record);

    std::size_t recordLimit_;
    long long playCount_ = 0, stopCount_ = 0;
    std::vector<Record> records_;
    std::vector<bool> playing_;
};

}  // namespace platform
