// A long headless session: the first twenty levels (block, hexagon and boss levels) in turn with
// auto-play for 500,000 fixed steps, with the silent audio device of a muted or headless game.
// Once the first round has filled the caches and the block pool, resident memory must stay flat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/audio/NullAudio.h"
#include "platform/core/Engine.h"
#include "platform/storage/Storage.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/HeadlessPlay.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRICKLIGHT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRICKLIGHT_ASAN)
// The address sanitizer holds freed memory in its quarantine: resident memory says nothing there.
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

constexpr std::uint64_t kSteps = 500000;
constexpr int kRound = 20;
constexpr long kAllowedGrowth = 2 << 20;

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(Soak, HalfAMillionStepsKeepResidentMemoryFlat) {
    testing_support::TempFolder folder;
    platform::SetDataFolder(folder.path);
    platform::NullAudio audio;
    long growth = 0;
    {
        platform::Engine engine;
        long warm = 0;
        std::uint64_t warmAt = 0;
        int played = 0;
        while (engine.time().fixedStepCount < kSteps) {
            int level = played % kRound + 1;
            ASSERT_TRUE(testing_support::OpenLevel(engine, level, true));
            // A fresh stock each time, so the session never stalls on a death screen.
            Client::Instance->Player->can = 3;
            LevelRunner runner(engine, level, std::int64_t(kSteps));
            while (!runner.Done() && engine.time().fixedStepCount < kSteps) {
                runner.BeforeFrame();
                engine.RunFrame(1.0 / 60);
            }
            if (++played == kRound) warm = ResidentBytes(), warmAt = engine.time().fixedStepCount;
        }
        ASSERT_GT(played, 2 * kRound) << "too few rounds to tell growth from warming up";
        long end = ResidentBytes();
        std::printf(
            "soak: %d levels in %llu steps, %lld sounds played; resident %.2f MB after the first round "
            "(%llu steps), %.2f MB at the end: %+.2f MB\n",
            played, static_cast<unsigned long long>(kSteps), audio.playCount(), warm / 1048576.0,
            static_cast<unsigned long long>(warmAt), end / 1048576.0, (end - warm) / 1048576.0);
        growth = end - warm;
    }
    platform::SetDataFolder({});
    EXPECT_GT(audio.playCount(), 0);
    if (!kResidentMemoryTells) GTEST_SKIP() << "played through; memory is not compared under the address sanitizer";
    EXPECT_LE(growth, kAllowedGrowth);
}

}  // namespace
