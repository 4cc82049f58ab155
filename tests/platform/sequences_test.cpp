/*
 * Pins down when a component's coroutine sequences start, resume and end. The tests put a small
 * component on an object, drive the engine with Steps or Frames, and compare what the component
 * recorded. A started sequence runs at once up to its first wait and from then on moves only as
 * the engine steps. Stopping it, or deactivating or destroying its object, leaves its counters
 * standing still.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace platform;
using testing_support::EngineFixture;

namespace {

using Sequences = EngineFixture;

// Writes "fixed N" from its fixed-step hook and "seq N" from its sequence, N the step number.
struct Stepper : Component {
    std::vector<std::string> journal;
    int waits = 3;
    std::string Now() const { return std::to_string(engine().time().fixedStepCount); }
    void FixedStep() override {
        journal.push_back("fixed " + Now());
        // Starts in step 1 alone, so a single sequence runs. The call is made inside the hook,
        // which puts "seq start 1" right after "fixed 1".
        if (engine().time().fixedStepCount == 1) StartSequence(Wait());
    }
    Sequence Wait() {
        journal.push_back("seq start " + Now());
        // Started in step 1 with waits at 3, the waits end in steps 2, 3 and 4.
        for (int i = 0; i < waits; ++i) co_await NextFixedStep{};
        journal.push_back("seq resumed " + Now());
    }
};

TEST_F(Sequences, WaitingThreeFixedStepsResumesInTheThirdStepAfterItsHooks) {
    auto& s = Create("s").AddComponent<Stepper>();
    Steps(5);
    EXPECT_EQ(s.journal,
              (std::vector<std::string>{"fixed 1", "seq start 1", "fixed 2", "fixed 3", "fixed 4", "seq resumed 4", "fixed 5"}));
    EXPECT_EQ(s.RunningSequenceCount(), 0u);
}

struct Looper : Component {
    int passes = 0;
    std::uint64_t id = 0;
    Sequence Loop() {
        while (true) {
            ++passes;
            co_await NextFixedStep{};
        }
    }
    // The coroutine keeps a reference, so the caller's int must outlive its last resume.
    Sequence Inner(int& out) {
        co_await NextFixedStep{};
        out = 1;
    }
    Sequence Outer(int& out) {
        // Outer goes on only once Inner has ended, so out goes 0, 1, 11.
        co_await Inner(out);
        out += 10;
    }
};

TEST_F(Sequences, StopOneStopAllAndNesting) {
    auto& l = Create("l").AddComponent<Looper>();
    l.id = l.StartSequence(l.Loop());
    EXPECT_EQ(l.passes, 1);  // runs at once up to its first wait
    Steps(2);
    EXPECT_EQ(l.passes, 3);
    l.StopSequence(l.id);
    Steps(2);
    EXPECT_EQ(l.passes, 3);

    int out = 0;
    l.StartSequence(l.Outer(out));
    EXPECT_EQ(out, 0);
    Steps(1);
    EXPECT_EQ(out, 11);  // the inner one ended and handed back in the same step

    l.StartSequence(l.Loop());
    l.StartSequence(l.Loop());
    l.StopAllSequences();
    // Both new loops made their first pass inside StartSequence, so the count is taken after the
    // stop.
    int before = l.passes;
    Steps(3);
    EXPECT_EQ(l.passes, before);
}

struct SharedCounter : Component {
    // Shared with the test, which still reads the count after the component is gone.
    std::shared_ptr<int> passes = std::make_shared<int>(0);
    Sequence Loop() {
        while (true) {
            ++*passes;
            co_await NextFixedStep{};
        }
    }
};

TEST_F(Sequences, StopWhenDeactivatedAndEndWithTheirComponent) {
    Object& o = Create("o");
    auto& c = o.AddComponent<SharedCounter>();
    auto passes = c.passes;
    c.StartSequence(c.Loop());
    o.SetActive(false);
    EXPECT_EQ(c.RunningSequenceCount(), 0u);
    Steps(2);
    EXPECT_EQ(*passes, 1);
    o.SetActive(true);
    // Activating brings nothing back: the new loop alone takes passes from 1 to 2, and two steps
    // make it 4.
    c.StartSequence(c.Loop());
    Steps(2);
    EXPECT_EQ(*passes, 4);
    engine.Destroy(o);
    Steps(3);
    EXPECT_EQ(*passes, 4);  // an object waiting for destruction resumes nothing
}

TEST_F(Sequences, InactiveObjectCannotStartASequence) {
    Object& o = Create("o");
    auto& l = o.AddComponent<Looper>();
    o.SetActive(false);
    // Id 0 marks a refused start. Calling Loop() only makes the sequence, so its body never ran.
    EXPECT_EQ(l.StartSequence(l.Loop()), 0u);
    EXPECT_EQ(l.passes, 0);
}

struct FrameWaiter : Component {
    std::vector<std::uint64_t> resumedAtFrame;
    Sequence Wait() {
        co_await NextFrame{};
        resumedAtFrame.push_back(engine().time().frameCount);
        co_await NextFrame{};
        resumedAtFrame.push_back(engine().time().frameCount);
    }
    void Frame() override {
        if (engine().time().frameCount == 1) StartSequence(Wait());
    }
};

TEST_F(Sequences, NextFrameResumesInTheFollowingFrame) {
    auto& w = Create("w").AddComponent<FrameWaiter>();
    Frames(4);
    EXPECT_EQ(w.resumedAtFrame, (std::vector<std::uint64_t>{2, 3}));
}

struct SelfStopper : Component {
    int after = 0;
    Sequence Run() {
        co_await NextFixedStep{};
        StopAllSequences();
        ++after;  // it goes on to its next wait, then is gone
        co_await NextFixedStep{};
        ++after;
    }
};

TEST_F(Sequences, SequenceThatStopsItselfEndsAtItsNextWait) {
    auto& s = Create("s").AddComponent<SelfStopper>();
    s.StartSequence(s.Run());
    Steps(3);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(s.RunningSequenceCount(), 0u);
}

}  // namespace
