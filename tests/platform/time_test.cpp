#include <gtest/gtest.h>

#include <thread>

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
        int minSteps, maxSteps;
    };
    for (Case c : {Case{1, 60, 1.0 / 60, 50, 50}, Case{0.5f, 100, 1.0 / 60, 41, 42}, Case{0, 30, 1.0 / 60, 0, 0},
                   Case{1, 10, 0.02, 10, 10}}) {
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
    EXPECT_NEAR(engine.time().deltaTime, 0.5f / 60, 1e-6);
}

TEST_F(GameClock, AtMostEightFixedStepsPerFrame) {
    auto& counter = Create("c").AddComponent<StepCounter>();
    Frames(1, 1.0);  // a one-second hitch
    EXPECT_EQ(counter.steps, 8);
    Frames(1, 0.0);  // the backlog is dropped, not replayed
    EXPECT_LE(counter.steps, 9);
}

}  // namespace

namespace {

TEST_F(GameClock, PostedWorkRunsAtTheStartOfTheNextFrameFromAnyThread) {
    int ran = 0;
    std::thread worker([&] { engine.Post([&] { ++ran; }); });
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
