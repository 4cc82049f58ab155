// What a level start sends out: the level-start sound, and the analytics event once the file
// has been read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudio.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/Sdks.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/LevelResources.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

/// Records the events; its dependency check never completes, so no app-open event mixes in.
struct RecordedAnalytics : AnalyticsSdk {
    std::vector<std::string> events;
    void CheckDependencies(std::function<void(bool)>) override {}
    void StartDefaultInstance() override {}
    std::string AppOpenEventName() const override { return "app_open"; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
};

class LevelStartTest : public testing_support::ProfileFixture {
protected:
    NullAudio audio{NullAudio::kTestRecords};
    RecordedAnalytics analytics;
    testing_support::LevelResources resources;

    void SetUp() override { Sdks::analytics() = &analytics; }
    void TearDown() override { Sdks::analytics() = nullptr; }

    int LevelStartSounds() const {
        int n = 0;
        for (const auto& play : audio.plays()) n += play.clip == "Sounds/levelStart";
        return n;
    }
};

TEST_F(LevelStartTest, EveryBuildPlaysTheSoundAndAReadFileSendsTheEvent) {
    resources.Put(9, R"({"kutulars": [{"x": 0, "y": 6.5, "can": 1, "renk": "mor"}]})");
    resources.Put(961, R"({"kutulars": [], "scale": 25})");  // a scale without a starter point
    resources.Put(962, R"({"kutulars": [)");                 // unreadable
    struct Case {
        int level;
        std::vector<std::string> events;
    };
    for (Case c :
         {Case{905, {"LevelStart905"}}, Case{9, {"LevelStart009"}}, Case{960, {}}, Case{961, {"LevelStart961"}}, Case{962, {}}}) {
        analytics.events.clear();
        int before = LevelStartSounds();
        ASSERT_TRUE(testing_support::OpenLevel(engine, c.level, false));
        Steps(1);  // the builder builds before its first step
        EXPECT_EQ(LevelStartSounds() - before, 1) << "level " << c.level;
        EXPECT_EQ(analytics.events, c.events) << "level " << c.level;
    }
}

}  // namespace
