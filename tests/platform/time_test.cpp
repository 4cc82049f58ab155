/*
 * Drives the engine with chosen frame lengths and checks what runs when: fixed steps, frame hooks,
 * sequences and posted work. Small components count their own hooks, and the tests compare those
 * counts across a run of frames. Game time, which timeScale slows or stops, feeds the fixed steps
 * of 0.02 s, while posted work waits on real time. An overlay halts the hooks and clock of the
 * game beneath it but goes on running itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace platform;
using testing_support::EngineFixture;

namespace {

using GameClock = EngineFixture;

struct StepCounter : Component {
    int steps = 0;
    float lastDelta = 0;
    void FixedStep() override {
        ++steps;
        lastDelta = engine().time().deltaTime;
    }
};

TEST_F(GameClock, TimeScaleSetsHowManyFixedStepsRealTimeRuns) {
    struct Case {
        float scale;
        int frames;
        double seconds;
        // A range, because the scaled time need not be a whole number of steps: 100 frames at half
        // scale give 0.833 s, or 41.67 steps of 0.02 s.
        int minSteps, maxSteps;
    };
    for (Case c : {Case{1, 60, 1.0 / 60, 50, 50}, Case{0.5f, 100, 1.0 / 60, 41, 42}, Case{0, 30, 1.0 / 60, 0, 0},
                   Case{1, 10, 0.02, 10, 10}}) {
        // A fresh engine per case keeps leftover step time from one case out of the next.
        Engine e;
        auto& counter = e.CreateObject("c").AddComponent<StepCounter>();
        e.time().timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) e.RunFrame(c.seconds);
        EXPECT_GE(counter.steps, c.minSteps) << "scale " << c.scale;
        EXPECT_LE(counter.steps, c.maxSteps) << "scale " << c.scale;
    }
}

TEST_F(GameClock, DeltaTimeInsideAFixedStepIsTheStep) {
    auto& counter = Create("c").AddComponent<StepCounter>();
    engine.time().timeScale = 0.5f;
    Frames(10);
    EXPECT_FLOAT_EQ(counter.lastDelta, 0.02f);
    // Outside the step, deltaTime is the scaled frame time again.
    EXPECT_NEAR(engine.time().deltaTime, 0.5f / 60, 1e-6);
}

TEST_F(GameClock, AtMostEightFixedStepsPerFrame) {
    auto& counter = Create("c").AddComponent<StepCounter>();
    Frames(1, 1.0);  // a one-second hitch
    // One second holds 50 steps of 0.02 s, so the cap is what stops this at 8.
    EXPECT_EQ(counter.steps, 8);
    Frames(1, 0.0);  // the backlog is dropped, not replayed
    EXPECT_LE(counter.steps, 9);
}

}  // namespace

namespace {

TEST_F(GameClock, PostedWorkRunsAtTheStartOfTheNextFrameFromAnyThread) {
    int ran = 0;
    std::thread worker([&] { engine.Post([&] { ++ran; }); });
    // Joining first means the work is surely queued, so the zero below shows that posting alone
    // does not run it.
    worker.join();
    EXPECT_EQ(ran, 0);
    Steps(3);  // fixed steps outside a frame do not run it
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace

namespace {

TEST_F(GameClock, WorkPostedForLaterWaitsForItsRealTimeAndKeepsItsOrder) {
    std::vector<std::string> ran;
    // Posted in the reverse of the order they fall due, so running in posting order would fail.
    engine.PostAfter(0.5, [&] { ran.push_back("half"); });
    engine.PostAfter(0.1, [&] { ran.push_back("tenth"); });
    engine.Post([&] { ran.push_back("now"); });
    Frames(1, 0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    Frames(1, 0.1);  // the frame that begins 0.1 s in
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "tenth"}));
    engine.time().timeScale = 0;  // real time, not game time
    // These frames begin at 0.2, 0.3 and 0.4 s; the one after begins at 0.5 s.
    Frames(3, 0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "tenth"}));
    Frames(1, 0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "tenth", "half"}));
}

/// Counts its hooks and the frames one of its sequences saw.
struct Hooks : Component {
    int steps = 0, frames = 0, sequenceFrames = 0;
    void Started() override { StartSequence(Count()); }
    void FixedStep() override { ++steps; }
    void Frame() override { ++frames; }
    Sequence Count() {
        while (true) {
            co_await NextFrame{};
            ++sequenceFrames;
        }
    }
};

TEST_F(GameClock, AnOverlayStopsTheGameBeneathUntilItIsGone) {
    auto& game = Create("game").AddComponent<Hooks>();
    Frames(3, 0.02);
    Object& overlay = Create("overlay");
    auto& shown = overlay.AddComponent<Hooks>();
    engine.Cover(overlay);
    EXPECT_TRUE(engine.covered());
    int steps = game.steps, frames = game.frames, seen = game.sequenceFrames;
    double gameTime = engine.time().time;
    Frames(10, 0.02);
    EXPECT_EQ(game.steps, steps) << "no fixed step runs under an overlay";
    EXPECT_EQ(game.frames, frames);
    EXPECT_EQ(game.sequenceFrames, seen) << "its sequences wait too";
    EXPECT_DOUBLE_EQ(engine.time().time, gameTime);
    EXPECT_EQ(shown.frames, 10) << "the overlay itself runs";
    // Fewer than ten is allowed because the sequence waits for a frame before its first count.
    EXPECT_GE(shown.sequenceFrames, 8);
    EXPECT_EQ(shown.steps, 0);

    engine.Destroy(overlay);
    EXPECT_FALSE(engine.covered()) << "an overlay on its way out covers nothing";
    Frames(2, 0.02);
    // Two frames of 0.02 s give exactly two steps, so the covered time left no backlog.
    EXPECT_EQ(game.steps, steps + 2);
    EXPECT_EQ(game.frames, frames + 2);
    EXPECT_GE(game.sequenceFrames, seen + 1);
}

}  // namespace
