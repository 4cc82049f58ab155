// Saves cut short by `kill -9` at random moments: every profile file must still parse and hold
// either what it held before or what was being written, never a mixture or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "platform/records/RecordWrite.h"
#include "platform/storage/Storage.h"
#include "profile/ProfileFiles.h"
#include "tests/support/DataFixtures.h"

namespace {

constexpr int kKills = 200;

// Two versions of each record; the saving child writes them in turn, each save replacing the other.
struct Versions {
    Player player[2] = {Player("Player", 3000), Player("Somebody else with a longer name", 17)};
    Levels levels[2];
    AutoClass autoPlay[2] = {AutoClass(false, 300), AutoClass(true, 12.5f)};
    Versions() {
        levels[0].levels = std::vector<Level>{Level(false, 0)};
        levels[1].levels = std::vector<Level>(150, Level(true, 3));
        player[1].ballskin = {"main0", "nm1", "nm2", "nm3"};
    }
    template <class T>
    static bool IsOneOf(const std::string& text, const T (&records)[2]) {
        return text == platform::WriteRecord(records[0]) || text == platform::WriteRecord(records[1]);
    }
};

TEST(CrashSafety, SavesKilledAtRandomMomentsLeaveOldOrNewFiles) {
    testing_support::TempFolder folder;
    platform::SetDataFolder(folder.path);
    Versions versions;
    ASSERT_TRUE(versions.player[0].Update() && versions.levels[0].Update() && versions.autoPlay[0].Update());
    // Kills fall within the first few rounds of saves, however fast this disk saves.
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) versions.player[0].Update(), versions.levels[0].Update(), versions.autoPlay[0].Update();
    auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 5;
    std::uniform_int_distribution<long long> delay(0, 4 * round.count() + 1000);
    std::mt19937 random(20261224);
    int torn = 0, second = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t saver = fork();
        if (saver == 0) {
            for (int i = kill;; ++i) {
                versions.player[i % 2].Update();
                versions.levels[i % 2].Update();
                versions.autoPlay[i % 2].Update();
            }
        }
        usleep(useconds_t(delay(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        for (auto [name, ok] : {std::pair{PlayerPath, Versions::IsOneOf(*platform::ReadDataFile(PlayerPath), versions.player)},
                                std::pair{LevelPath, Versions::IsOneOf(*platform::ReadDataFile(LevelPath), versions.levels)},
                                std::pair{AutoPath, Versions::IsOneOf(*platform::ReadDataFile(AutoPath), versions.autoPlay)}}) {
            EXPECT_TRUE(ok) << name << " after kill " << kill;
            torn += !ok;
        }
        ASSERT_EQ(torn, 0);
        second += *platform::ReadDataFile(LevelPath) == platform::WriteRecord(versions.levels[1]);
    }
    // The kills fell all over the save loop: both versions were found left behind.
    EXPECT_GT(second, kKills / 10);
    EXPECT_LT(second, kKills - kKills / 10);
    // What the kills left behind is swept at the next start (here, once they are old enough).
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        leftovers += entry.path().filename().string()[0] == '.';
    std::printf(
        "crash safety: %d kills, every file whole (%d left the second version of the progress); %d "
        "temporaries left for the next start to sweep\n",
        kKills, second, leftovers);
    platform::SetDataFolder({});
}

}  // namespace
