/*
 * Stands in for a sound card by tracking which channels would be playing, along with counts and an
 * optional log. Time plays no part, so a one-shot clip never ends by itself.
 */
#include "platform/audio/NullAudio.h"

#include "platform/audio/AudioClip.h"

namespace platform {

void NullAudio::Keep(Record record) {
    if (records_.size() < recordLimit_) records_.push_back(std::move(record));
}

void NullAudio::Play(int channel, const AudioClip& clip, float volume, bool loop) {
    // Counted before the channel check, so plays without a valid channel show up in the count as
    // well.
    ++playCount_;
    Keep({Record::Kind::Play, channel, clip.path(), volume, loop});
    if (channel < 0) return;
    // Channels appear on demand: a first play on channel 5 makes six entries, the others silent.
    if (channel >= int(playing_.size())) playing_.resize(channel + 1, false);
    playing_[channel] = true;
}

void NullAudio::Stop(int channel) {
    ++stopCount_;
    Keep({Record::Kind::Stop, channel, {}, 0});
    if (channel >= 0 && channel < int(playing_.size())) playing_[channel] = false;
}

bool NullAudio::IsPlaying(int channel) const { return channel >= 0 && channel < int(playing_.size()) && playing_[channel]; }

std::vector<NullAudio::Record> NullAudio::plays() const {
    std::vector<Record> list;
    for (auto& r : records_)
        if (r.kind == Record::Kind::Play) list.push_back(r);
    return list;
}

}  // namespace platform
