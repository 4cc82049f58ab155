// The sound manager's ring of 21 audio sources, played on the silent device that records plays.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "platform/random/Random.h"
#include "services/SoundManager.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;
using Kind = NullAudio::Record::Kind;

namespace {

// Fills the manager by hand, so every index is known in advance: 21 sources in ring order, and
// clip lists of 6, 4, 5 and 3 entries whose paths come from `Path`. Tests then compare the
// device's recorded plays with positions worked out by remainder.
class SoundRing : public testing_support::ProfileFixture {  // the sound switch is read from the settings
protected:
    NullAudio device{NullAudio::kTestRecords};  // gone before the engine: sources then find no device to close channels on
    SoundManager* sound = nullptr;

    void SetUp() override {
        SetRandomSeed(7);  // the block clip draws repeat
        Object& o = Create("SoundManager");
        sound = &o.AddComponent<SoundManager>();
        for (int i = 0; i < 21; ++i)
            sound->audioSources.push_back(Create("Source " + std::to_string(i), &o).AddComponent<AudioSource>());
        sound->coin = AudioClip::Load("Sounds/coin");
        sound->laser = AudioClip::Load("Sounds/laser");
        // A failed assertion in SetUp makes the test body be skipped, so a missing clip shows up
        // here and not as a puzzling play count.
        ASSERT_TRUE(sound->coin);
        ASSERT_TRUE(sound->laser);
        sound->block = Clips("block", 6);
        sound->boss = Clips("boss", 4);
        sound->wall = Clips("wall", 5);
        sound->tahta = Clips("tahta", 3);
    }
    // The seed is set by a free function, outside the fixture, so it has to be cleared or it would
    // outlast this test.
    void TearDown() override { ClearRandomSeed(); }
    static std::vector<AudioClip> Clips(const std::string& kind, int count) {
        std::vector<AudioClip> clips;
        for (int i = 0; i < count; ++i) clips.push_back(AudioClip::Load(Path(kind, i)));
        return clips;
    }
    // The literal 0 suits one-digit indices only: wall 3 gives "Sounds/wall/03".
    static std::string Path(const std::string& kind, int i) { return "Sounds/" + kind + "/0" + std::to_string(i); }
    // Gives "" before the first play, because `back()` on an empty list is undefined.
    std::string LastClip() { return device.plays().empty() ? "" : device.plays().back().clip; }
    int ChannelOf(int source) { return sound->audioSources[source]->channel(); }
};

TEST_F(SoundRing, The22ndOf25ClipsReusesSourceZeroAndCutsItsFirstClip) {
    // Coins fall on even i and lasers on odd, so neighbouring clips differ and a play on the wrong
    // turn is noticed.
    for (int i = 0; i < 25; ++i) i % 2 ? sound->Laser() : sound->Coin();

    std::vector<NullAudio::Record> plays = device.plays();
    ASSERT_EQ(plays.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        // Clip index 20 takes source 20, 21 wraps to source 0 and 24 lands on source 3.
        EXPECT_EQ(plays[i].channel, ChannelOf(i % 21)) << "clip " << i + 1;
        EXPECT_EQ(plays[i].clip, i % 2 ? "Sounds/laser" : "Sounds/coin") << "clip " << i + 1;
        EXPECT_FLOAT_EQ(plays[i].volume, i % 2 ? 1 : 0.3f) << "clip " << i + 1;
    }
    EXPECT_EQ(plays[21].channel, ChannelOf(0));
    // The counter names the next source to use: 25 plays less one full round of 21 leaves 4.
    EXPECT_EQ(sound->Audiocount(), 4);

    // Each play stops its source first; source 0's second stop comes right before the 22nd clip.
    const auto& records = device.records();
    int plays0 = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].kind != Kind::Play || records[i].channel != ChannelOf(0)) continue;
        ++plays0;
        // Keeps `i - 1` from wrapping round, as the index is unsigned.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(records[i - 1].kind, Kind::Stop);
        EXPECT_EQ(records[i - 1].channel, ChannelOf(0));
    }
    EXPECT_EQ(plays0, 2);
}

TEST_F(SoundRing, WithSoundOffNothingPlaysAndTheRingAndTheTurnsStayPut) {
    sound->Coin();
    sound->Wall();
    sound->Sound = false;
    for (int i = 0; i < 5; ++i) sound->Coin(), sound->Laser(), sound->Wall(), sound->Boss(), sound->Tahta(), sound->Blok();
    sound->LevelStart();
    EXPECT_EQ(device.plays().size(), 2u);
    EXPECT_EQ(sound->Audiocount(), 2);
    sound->Sound = true;
    sound->Laser();
    ASSERT_EQ(device.plays().size(), 3u);
    // Coin and wall took sources 0 and 1; the muted calls used up none, so the laser gets 2.
    EXPECT_EQ(device.plays()[2].channel, ChannelOf(2));
    sound->Wall();
    EXPECT_EQ(LastClip(), Path("wall", 1)) << "the wall's turn went on from where it stood";
    sound->Boss();
    EXPECT_EQ(LastClip(), Path("boss", 0));
}

TEST_F(SoundRing, WallBossAndPaddleClipsPlayInTurn) {
    struct Case {
        const char* kind;
        void (SoundManager::*play)();
        int clips;
    };
    for (Case c :
         {Case{"wall", &SoundManager::Wall, 5}, Case{"boss", &SoundManager::Boss, 4}, Case{"tahta", &SoundManager::Tahta, 3}}) {
        // Two full rounds and one more play: the wall's 11 plays run 0 to 4 twice and end on 0
        // again.
        for (int i = 0; i < 2 * c.clips + 1; ++i) {
            (sound->*c.play)();
            EXPECT_EQ(LastClip(), Path(c.kind, i % c.clips)) << c.kind << " play " << i + 1;
        }
    }
}

TEST_F(SoundRing, BlockHitsDrawEachOfTheSixClipsAboutEvenly) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 600; ++i) {
        sound->Blok();
        ++drawn[LastClip()];
    }
    ASSERT_EQ(drawn.size(), 6u);
    // An even draw gives 600 / 6 = 100 plays per clip; the bounds allow 40 either way, over four
    // standard deviations (about 9).
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(drawn[Path("block", i)], 60) << i;
        EXPECT_LT(drawn[Path("block", i)], 140) << i;
    }
}

TEST_F(SoundRing, ASecondManagerRemovesItselfAndLeavesTheSwitchAlone) {
    ASSERT_EQ(SoundManager::Instance.get(), sound);
    // Switched off first, so that a newcomer turning it back on would fail the last check.
    sound->Sound = false;
    Ref<Object> second = &Create("SoundManager again");
    second->AddComponent<SoundManager>();
    Steps(1);
    EXPECT_FALSE(second) << "the newcomer destroyed its own object";
    EXPECT_EQ(SoundManager::Instance.get(), sound);
    EXPECT_FALSE(sound->Sound);
}

}  // namespace
