// The review controller's request-then-launch against a scripted review service, and the whole
// flow against the local one, whose rating prompt is tapped by name.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/sdk/LocalReview.h"
#include "platform/sdk/ReviewPrompt.h"
#include "services/ReviewController.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/ProfileFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::ScriptedReview;

namespace {

// The local service keeps its quota in the data folder: each test has a folder of its own.
class ReviewTest : public testing_support::ProfileFixture {
protected:
    // Answers requests and launches with the results set on it and counts both. It is not
    // installed by the fixture, because some tests put the local service in its place.
    ScriptedReview service;
    // Owned by the "levelEnd" object, so it must not be used once a test has destroyed that
    // object.
    ReviewController* controller = nullptr;

    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        controller = &Create("levelEnd").AddComponent<ReviewController>();
    }
    int Lines(const testing_support::CapturedLog& log, const std::string& text) {
        // Each line that contains the text adds one, however often the text occurs in it.
        int n = 0;
        for (auto& line : log.lines) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ReviewTest, ARequestThatSucceedsIsLaunchedOnceEachTime) {
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &service};
    testing_support::CapturedLog log;
    controller->ShowReview();
    // The request and the launch each complete in a later frame, so the counts are read only after
    // three frames have passed.
    Frames(3);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(service.launches, 1);
    controller->ShowReview();
    Frames(3);
    // A finished review leaves nothing in the controller that would hold back the next one. Any
    // limit on prompts is kept by the service.
    EXPECT_EQ(service.launches, 2);
    EXPECT_EQ(Lines(log, "review launch error"), 0);
}

TEST_F(ReviewTest, AFailedRequestLaunchesNothingAndAFailedLaunchWritesItsDebugLine) {
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &service};
    testing_support::CapturedLog log;
    service.requestResult = ReviewError::ErrorRequestingFlow;
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(service.launches, 0);
    // The log must be completely empty here, not just free of the launch error.
    EXPECT_TRUE(log.lines.empty()) << "a failed request is silent";

    // The same controller is used again, so this also shows that a failed request does not block
    // the next one.
    service.requestResult = ReviewError::NoError;
    service.launchResult = ReviewError::ErrorLaunchingFlow;
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.launches, 1);
    // Asserted and not just expected, because the next line reads the last log entry and needs one
    // to exist.
    ASSERT_EQ(Lines(log, "review launch error: ErrorLaunchingFlow"), 1);
    EXPECT_EQ(log.levels.back(), LogLevel::Debug);
}

TEST_F(ReviewTest, TheLocalServiceShowsItsPromptAndCompletesWhenItIsClosed) {
    // Built before it is installed, so that it is destroyed only after it has been uninstalled.
    LocalReview local(engine);
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
    testing_support::CapturedLog log;
    controller->ShowReview();
    EXPECT_FALSE(engine.covered()) << "the request completes in a later frame";
    Frames(2);
    ASSERT_TRUE(engine.covered()) << "the launch shows the prompt over the game";
    EXPECT_FALSE(engine.Find("reviewSubmitButton")->GetComponent<Button>()->interactable) << "no star chosen yet";
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewStar4"));
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewSubmitButton"));
    Frames(2);
    EXPECT_FALSE(engine.covered());
    EXPECT_EQ(Lines(log, "review: rated 4 of 5 stars"), 1);
    // The controller's sequence waits for the prompt to close. A count above 0 would mean that it
    // was still waiting.
    EXPECT_EQ(controller->RunningSequenceCount(), 0u) << "the launch completed";
}

TEST_F(ReviewTest, LikeAStoreItShowsAFewPromptsAYearWeeksApartAndNoneAfterARating) {
    enum Outcome { HeldBack, Dismissed, Rated };
    struct Launch {
        // Days since the story's starting date, not since the launch before.
        int day;
        Outcome outcome;
    };
    struct Story {
        const char* what;
        std::vector<Launch> launches;
    };
    // A prompt needs 30 days since the last one and fewer than three within 365 days. In the first
    // story day 10 is too soon. Day 90 is late enough, but days 0, 30 and 60 have used up the
    // three. On day 364 day 0 still counts, and on day 365 it no longer does. With the clock set
    // back to day 50, the prompt of day 100 still holds: day 129 is 29 days after it and day 130
    // is 30.
    const std::vector<Story> stories{
        {"dismissed each time",
         {{0, Dismissed}, {10, HeldBack}, {30, Dismissed}, {60, Dismissed}, {90, HeldBack}, {364, HeldBack}, {365, Dismissed}}},
        {"rated", {{0, Rated}, {400, HeldBack}, {2000, HeldBack}}},
        {"a clock set back", {{100, Dismissed}, {50, HeldBack}, {129, HeldBack}, {130, Dismissed}}},
    };
    const auto start = std::chrono::sys_days(std::chrono::year(2026) / 1 / 10);
    for (const Story& story : stories) {
        SCOPED_TRACE(story.what);
        // Each story begins without a quota. Within a story the file stays, as it is all that
        // links one launch to the next.
        std::filesystem::remove(folder.path / "review.json");
        for (const Launch& launch : story.launches) {
            SCOPED_TRACE("day " + std::to_string(launch.day));
            // Refers to the launch of this round, so the source is good only until the round ends
            // and is set anew in the next.
            SetUtcNowSource([&] { return std::chrono::system_clock::time_point(start + std::chrono::days(launch.day)); });
            LocalReview local(engine);  // a launch of the game; the quota is kept on file
            testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
            controller->ShowReview();
            Frames(2);
            // A launch that is held back must still finish its sequence, so the checks after the
            // taps are the same for all three outcomes.
            ASSERT_EQ(engine.covered(), launch.outcome != HeldBack);
            if (launch.outcome == Rated) {
                ASSERT_TRUE(testing_support::TapButton(engine, "reviewStar5"));
                ASSERT_TRUE(testing_support::TapButton(engine, "reviewSubmitButton"));
            } else if (launch.outcome == Dismissed) {
                ASSERT_TRUE(testing_support::TapButton(engine, "reviewLaterButton"));
            }
            Frames(2);
            EXPECT_FALSE(engine.covered());
            EXPECT_EQ(controller->RunningSequenceCount(), 0u) << "the launch completes either way";
        }
    }
    // The last source refers to variables of the loops above, so it must not stay in use after
    // them.
    SetUtcNowSource({});
}

TEST_F(ReviewTest, AQuotaFileThatIsNoQuotaIsKeptAsideAndAFreshOneStarts) {
    // JSON that breaks off in the middle, so it cannot be read as a quota at all.
    ASSERT_TRUE(WriteDataFile("/review.json", "{\"rated\":"));
    LocalReview local(engine);
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
    controller->ShowReview();
    Frames(2);
    // The unreadable file counts as no quota, so the prompt appears as it would on a first launch.
    EXPECT_TRUE(engine.covered());
    bool keptAside = false;
    // Only the start of the name is compared, so whatever follows it in the name does not matter.
    for (auto& entry : std::filesystem::directory_iterator(folder.path))
        keptAside |= entry.path().filename().string().starts_with("review.json.corrupt");
    EXPECT_TRUE(keptAside);
}

TEST_F(ReviewTest, APendingRequestEndsWithItsScreen) {
    LocalReview local(engine);
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
    controller->ShowReview();
    // Destroyed between the request and its completion, which comes in a later frame. The sequence
    // goes with the object, so no step is left to launch the prompt.
    engine.Destroy(controller->object());
    // One frame more than the local prompt needs to appear in the other tests, so a launch that
    // still happened would be seen.
    Frames(3);
    EXPECT_FALSE(engine.covered()) << "nothing is launched for a screen that is gone";
}

}  // namespace
