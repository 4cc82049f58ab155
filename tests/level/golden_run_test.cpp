// A golden run: one level played the same way every time. When a change alters play, the hash
// moves; update it only with a sentence in the commit saying why play changed.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "level/GameManage.h"
#include "platform/physics/Body.h"
#include "platform/random/Random.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/ProfileFixture.h"

namespace {

constexpr std::uint64_t kGoldenHash = 0x7d0a81b4ecd07001;
constexpr int kLevel = 57;
constexpr std::uint64_t kSteps = 1000;

// FNV-1a over the values that make up the state of play.
class StateHash {
public:
    void Add(std::uint64_t v) {
        // Feeds the value in one byte at a time, lowest byte first, so the hash does not depend on
        // the machine's byte order. 0x0102 goes in as 02, 01 and then six zero bytes.
        for (int i = 0; i < 8; ++i) hash_ = (hash_ ^ ((v >> (8 * i)) & 0xff)) * 0x100000001b3ull;
    }
    // Hashes the bits of the float, so a difference in the last bit of a position or speed changes
    // the result, and 0 and -0 hash differently.
    void Add(float v) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(v))); }
    void Add(platform::Vec2 v) { Add(v.x), Add(v.y); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

class GoldenRun : public testing_support::ProfileFixture {
protected:
    void TearDown() override { platform::ClearRandomSeed(); }
};

TEST_F(GoldenRun, Level57WithAutoPlayEndsInThePinnedState) {
    // The seed is set before the level opens, so that random draws made while the level is built
    // repeat as well.
    platform::SetRandomSeed(20261224);
    ASSERT_TRUE(testing_support::OpenLevel(engine, kLevel, true));
    LevelRunner runner(engine, kLevel, kSteps);
    while (engine.time().fixedStepCount < kSteps) {
        runner.BeforeFrame();
        engine.RunFrame(1.0 / 60);
    }
    // The loop ends on the first frame that reaches kSteps. A frame that ran several steps could
    // overshoot it, and the hash would then describe a later moment.
    ASSERT_EQ(engine.time().fixedStepCount, kSteps);

    GameManage& manager = *GameManage::Instance;
    StateHash hash;
    hash.Add(std::uint64_t(manager.balls->childCount()));
    for (auto& ball : manager.balls->children()) {
        hash.Add(ball->position());
        if (auto* body = ball->GetComponent<platform::Body>()) hash.Add(body->velocity());
    }
    hash.Add(manager.tahta->object().position());
    hash.Add(std::uint64_t(manager.Score()));
    hash.Add(std::uint64_t(manager.Coin()));
    std::uint64_t blocksLeft = 0;
    // A destroyed block stays among the children until its step ends, so blocks already on their
    // way out are not counted.
    for (auto& block : manager._gameScreen->blockParent->children()) blocksLeft += !block->isDestroying();
    hash.Add(blocksLeft);

    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(hash.value()));
    EXPECT_EQ(hash.value(), kGoldenHash) << "play changed: the run now ends at " << shown << " (score " << manager.Score() << ", "
                                         << blocksLeft << " blocks left, " << manager.balls->childCount() << " balls)";
}

}  // namespace
