// The menu's sound: the music loop and its switch, the interface sounds of taps, pages and
// purchases, and the sound and music switches remembered across launches in the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/NullAudio.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "services/SoundManager.h"
#include "tests/support/BonusTaken.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::TapButton;

namespace {

// Launches the game into its menu over an audio device that makes no sound but records each play,
// then taps buttons by name. What was heard is read from those records, and what is remembered
// from settings.json. Launch comes first in each test, since sound() and Tint() need the managers
// and the menu. Music and interface sounds have separate voices, so the records of one can be told
// from the other by channel.
class MenuSoundsTest : public testing_support::ProfileFixture {
protected:
    NullAudio device{NullAudio::kTestRecords};

    /// Launches into the menu, with these settings on file first (none: a first launch).
    void Launch(const std::string& settings = "") {
        if (!settings.empty()) {
            // Written before the managers are made, because the sound manager takes its switches
            // from the file as it starts.
            ASSERT_TRUE(WriteDataFile("/settings.json", settings));
        }
        engine.screen().Resize(1080, 1920);
        // With today's bonus already taken, its page does not open over the menu and the buttons
        // can be tapped.
        ASSERT_TRUE(testing_support::BonusTakenToday());
        CreateManagers(engine);
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        Frames(1);
    }
    SoundManager& sound() { return *SoundManager::Instance; }
    bool MusicPlays() { return sound().musicSource->isPlaying(); }
    /// The clips played on the interface voice since `from` plays were recorded.
    std::vector<std::string> InterfaceSounds(std::size_t from = 0) {
        // The music is recorded by the same device, so plays are kept only if they used the
        // interface voice. `from` indexes all recorded plays, not just these, which is why the
        // tests take device.plays().size() before a tap.
        std::vector<std::string> clips;
        auto plays = device.plays();
        for (std::size_t i = from; i < plays.size(); ++i)
            if (plays[i].channel == sound().interfaceSource->channel()) clips.push_back(plays[i].clip);
        return clips;
    }
    Color Tint(const char* button) { return engine.Find(button)->GetComponent<Image>()->color; }
};

TEST_F(MenuSoundsTest, TheMenuPlaysItsQuietLoopUntilALevelAndItsSwitchStopsIt) {
    Launch();
    ASSERT_TRUE(MusicPlays());
    // The loop is the first thing played after a launch, ahead of any interface sound.
    NullAudio::Record first = device.plays().front();
    EXPECT_EQ(first.clip, "Sounds/menuMusic");
    EXPECT_TRUE(first.loop);
    EXPECT_LT(first.volume, 0.5f) << "quiet under the effects";

    ASSERT_TRUE(TapButton(engine, "musicButton"));
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(sound().Music);
    // A switch that is off dims its button to half, and one that is on leaves it at 1.
    EXPECT_FLOAT_EQ(Tint("musicButton").r, 0.5f);
    EXPECT_NE(File("settings.json").find("\"music\":false"), std::string::npos) << File("settings.json");
    EXPECT_TRUE(sound().Sound) << "the music has its own switch";
    ASSERT_TRUE(TapButton(engine, "musicButton"));
    EXPECT_TRUE(MusicPlays());

    ASSERT_TRUE(TapButton(engine, "level 1"));
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_FALSE(MusicPlays()) << "levels have their own sounds";
    // Turning the switch on while in a level only sets what the menu will do later. Started here,
    // the loop would run over the level's own sounds.
    sound().SetMusic(true);
    EXPECT_FALSE(MusicPlays()) << "the switch alone brings no music into a level";
    engine.LoadScene("Menu");
    // LoadScene takes effect in a later frame, unlike the LoadSceneNow used by Launch.
    Frames(2);
    EXPECT_TRUE(MusicPlays()) << "back in the menu";
}

TEST_F(MenuSoundsTest, TheSwitchesAsLeftLastTimeHoldAtLaunch) {
    struct Case {
        const char* settings;
        bool sound, music;
    };
    // The first case has no settings file, so both switches start on. In the last case "off" is a
    // string and 0 a number: neither is a boolean, so both switches stay on as in a first launch.
    const Case cases[] = {{"", true, true},
                          {R"({"sound":false})", false, true},
                          {R"({"music":false,"sound":true})", true, false},
                          {R"({"sound":"off","music":0})", true, true}};  // values of the wrong type read as absent
    int launch = 0;
    for (Case c : cases) {
        SCOPED_TRACE(c.settings);
        // Each launch in a data folder of its own, with a sound manager made anew.
        std::filesystem::path data = folder.path / ("launch" + std::to_string(++launch));
        std::filesystem::create_directories(data);
        SetDataFolder(data);
        // A manager left from the round before would keep its switches and never read the new
        // file. The frame that follows completes its removal before Launch makes the next one.
        if (SoundManager::Instance) engine.Destroy(SoundManager::Instance->object());
        Frames(1);
        Launch(c.settings);
        EXPECT_EQ(sound().Sound, c.sound);
        EXPECT_EQ(sound().Music, c.music);
        EXPECT_EQ(MusicPlays(), c.music);
        EXPECT_FLOAT_EQ(Tint("soundButton").r, c.sound ? 1 : 0.5f);
        EXPECT_FLOAT_EQ(Tint("musicButton").r, c.music ? 1 : 0.5f);
    }
}

TEST_F(MenuSoundsTest, MutingIsKeptInTheSettingsAndSilencesTheInterface) {
    Launch();
    ASSERT_TRUE(TapButton(engine, "soundButton"));
    EXPECT_FALSE(sound().Sound);
    EXPECT_NE(File("settings.json").find("\"sound\":false"), std::string::npos) << File("settings.json");
    // Counted after the tap that mutes, so only what the next tap plays can fail the check.
    std::size_t before = device.plays().size();
    ASSERT_TRUE(TapButton(engine, "skinStoreButton"));
    EXPECT_TRUE(InterfaceSounds(before).empty());
    EXPECT_TRUE(MusicPlays()) << "muting the effects leaves the music to its switch";
}

TEST_F(MenuSoundsTest, TapsPagesAndPurchasesSoundAndEachCutsTheOneBefore) {
    Launch();
    ASSERT_TRUE(TapButton(engine, "colourBlindButton"));
    // The list starts at the launch, so this also shows that opening the menu makes no interface
    // sound.
    EXPECT_EQ(InterfaceSounds(), std::vector<std::string>{"Sounds/click"});
    std::size_t before = device.plays().size();
    ASSERT_TRUE(TapButton(engine, "skillStoreButton"));
    // The tap starts, the page opening cuts it off on the same voice.
    EXPECT_EQ(InterfaceSounds(before), (std::vector<std::string>{"Sounds/click", "Sounds/page"}));
    // Lets the page finish opening before a button on it is tapped.
    Frames(12);
    before = device.plays().size();
    // Enough coins for the purchase to go through.
    Client::Instance->Player->Ignot = 100000;
    ASSERT_TRUE(TapButton(engine, "buyable 1/buyButton"));
    EXPECT_EQ(InterfaceSounds(before), (std::vector<std::string>{"Sounds/click", "Sounds/purchase"}));
}

}  // namespace
