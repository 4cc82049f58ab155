// Audio sources on the null device: channels, one-shots, stops and a ring of 21 sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using Kind = NullAudio::Record::Kind;

namespace {

class Audio : public testing_support::EngineFixture {
protected:
    NullAudio device{NullAudio::kTestRecords};  // gone before the engine: sources then find no device to close channels on
    std::vector<AudioSource*> sources;
    AudioClip clip = AudioClip::Load("Gallery/beep");

    // The engine's objects own the sources; the vector only points to them.
    void MakeSources(int n) {
        for (int i = 0; i < n; ++i) sources.push_back(&Create("Source " + std::to_string(i)).AddComponent<AudioSource>());
    }
};

TEST_F(Audio, ClipsAreFoundByResourcePath) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.path(), "Gallery/beep");
    EXPECT_TRUE(AudioClip::Load("Gallery/beep") == clip);
    std::vector<std::string> lines;
    // The sink holds a reference to `lines`, so it is reset below before `lines` goes out of
    // scope. One failed load is expected to log exactly one line.
    SetLogSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    EXPECT_FALSE(AudioClip::Load("Gallery/silence"));
    SetLogSink({});
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Audio, EachSourceHasItsOwnChannel) {
    MakeSources(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sources[i]->channel(), i);
    engine.Destroy(sources[1]->object());
    // The frame lets the destruction finish. Channels 0 and 2 are still held then, so the new
    // source gets 1.
    Frames(1);
    AudioSource& next = Create("Next").AddComponent<AudioSource>();
    EXPECT_EQ(next.channel(), 1) << "a freed channel is taken again";
}

TEST_F(Audio, OneShotPlaysAtTheScaledVolumeUntilStopped) {
    MakeSources(1);
    AudioSource& s = *sources[0];
    s.volume = 0.5f;
    s.PlayOneShot(clip, 0.3f);
    EXPECT_TRUE(s.isPlaying());
    ASSERT_EQ(device.plays().size(), 1u);
    EXPECT_EQ(device.plays()[0].clip, "Gallery/beep");
    // The source's volume times the shot's scale: 0.5 × 0.3 = 0.15.
    EXPECT_FLOAT_EQ(device.plays()[0].volume, 0.15f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s.PlayOneShot(AudioClip{});
    EXPECT_EQ(device.plays().size(), 1u) << "an empty clip plays nothing";
}

TEST_F(Audio, RingOf21SourcesReusesSourceZeroForThe22ndClip) {
    MakeSources(21);
    int next = 0;
    for (int played = 0; played < 25; ++played) {
        sources[next]->Stop();
        sources[next]->PlayOneShot(clip);
        // Runs 0 to 20 and back to 0, so clips 22 to 25 play on channels 0 to 3.
        next = next + 1 > 20 ? 0 : next + 1;
    }
    std::vector<NullAudio::Record> plays = device.plays();
    ASSERT_EQ(plays.size(), 25u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(plays[i].channel, i % 21) << "clip " << i + 1;
    EXPECT_EQ(plays[21].channel, sources[0]->channel());

    // Before the 22nd clip, source 0 was stopped: its first clip was cut off.
    const auto& records = device.records();
    // Each clip is preceded by a Stop, even the first on a source. Source 0 comes up for clips 1
    // and 22, hence two stops.
    int stopsOfZero = 0;
    for (const auto& r : records) stopsOfZero += r.kind == Kind::Stop && r.channel == 0;
    EXPECT_EQ(stopsOfZero, 2);
    EXPECT_TRUE(sources[0]->isPlaying());
    // Source 20 played the 21st clip, and the ring does not reach it again within 25.
    EXPECT_TRUE(sources[20]->isPlaying());
}

TEST_F(Audio, TheNewestDeviceIsCurrentUntilItGoes) {
    MakeSources(1);
    {
        // Made later than the fixture's device, this one is current until the block ends. Each
        // device therefore logs just one of the two clips.
        NullAudio other{NullAudio::kTestRecords};
        sources[0]->PlayOneShot(clip);
        EXPECT_EQ(other.plays().size(), 1u);
        EXPECT_EQ(other.plays()[0].channel, 0) << "the source takes a channel on the new device";
    }
    sources[0]->PlayOneShot(clip);
    EXPECT_EQ(device.plays().size(), 1u) << "back on the first device";
}

TEST(SilentDevice, CountsEverythingAndKeepsOnlyTheLogItWasAskedFor) {
    // A limit of 0 keeps no log at all and 3 keeps three records, yet both counters must reach the
    // full 100000.
    for (std::size_t limit : {std::size_t(0), std::size_t(3)}) {
        NullAudio device{limit};
        AudioClip beep = AudioClip::Load("Gallery/beep");
        for (int i = 0; i < 100000; ++i) {
            device.Play(i % 4, beep, 1, false);
            device.Stop(i % 4);
        }
        EXPECT_EQ(device.playCount(), 100000);
        EXPECT_EQ(device.stopCount(), 100000);
        EXPECT_EQ(device.records().size(), limit);
        // Shows that memory does not grow with the 200000 calls; the floor of 4 allows a small
        // first allocation.
        EXPECT_LE(device.records().capacity(), std::max<std::size_t>(limit, 4));
        // The last pass, i = 99999, plays and stops channel 3. With a limit of 0 there are no
        // records, so the answer cannot come from the log.
        EXPECT_FALSE(device.IsPlaying(3));
    }
}

}  // namespace
