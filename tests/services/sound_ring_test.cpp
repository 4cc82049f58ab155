// The sound manager's ring of 21 audio sources, played on the silent device that records plays.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "services/SoundManager.h"
#include "tests/support/EngineFixture.h"

using namespace platform;
using Kind = NullAudio::Record::Kind;

namespace {

class SoundRing : public testing_support::EngineFixture {
protected:
    NullAudio device{NullAudio::kTestRecords};  // gone before the engine: sources then find no device to close channels on
    SoundManager* sound = nullptr;

    void SetUp() override {
        Object& o = Create("SoundManager");
        sound = &o.AddComponent<SoundManager>();
        for (int i = 0; i < 21; ++i)
            sound->audioSources.push_back(Create("Source " + std::to_string(i), &o).AddComponent<AudioSource>());
        sound->coin = AudioClip::Load("Sounds/coin");
        sound->laser = AudioClip::Load("Sounds/laser");
        ASSERT_TRUE(sound->coin);
        ASSERT_TRUE(sound->laser);
    }
    int ChannelOf(int source) { return sound->audioSources[source]->channel(); }
};

TEST_F(SoundRing, The22ndOf25ClipsReusesSourceZeroAndCutsItsFirstClip) {
    for (int i = 0; i < 25; ++i) i % 2 ? sound->Laser() : sound->Coin();

    std::vector<NullAudio::Record> plays = device.plays();
    ASSERT_EQ(plays.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(plays[i].channel, ChannelOf(i % 21)) << "clip " << i + 1;
        EXPECT_EQ(plays[i].clip, i % 2 ? "Sounds/laser" : "Sounds/coin") << "clip " << i + 1;
        EXPECT_FLOAT_EQ(plays[i].volume, i % 2 ? 1 : 0.3f) << "clip " << i + 1;
    }
    EXPECT_EQ(plays[21].channel, ChannelOf(0));
    EXPECT_EQ(sound->Audiocount(), 4);

    // Each play stops its source first; source 0's second stop comes right before the 22nd clip.
    const auto& records = device.records();
    int plays0 = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].kind != Kind::Play || records[i].channel != ChannelOf(0)) continue;
        ++plays0;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(records[i - 1].kind, Kind::Stop);
        EXPECT_EQ(records[i - 1].channel, ChannelOf(0));
    }
    EXPECT_EQ(plays0, 2);
}

TEST_F(SoundRing, WithSoundOffNothingPlaysAndTheRingStaysPut) {
    sound->Coin();
    sound->Sound = false;
    for (int i = 0; i < 5; ++i) sound->Coin(), sound->Laser(), sound->Wall();
    EXPECT_EQ(device.plays().size(), 1u);
    EXPECT_EQ(sound->Audiocount(), 1);
    sound->Sound = true;
    sound->Laser();
    ASSERT_EQ(device.plays().size(), 2u);
    EXPECT_EQ(device.plays()[1].channel, ChannelOf(1));
}

}  // namespace
