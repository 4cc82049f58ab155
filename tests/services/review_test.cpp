// The review controller's request-then-launch against a scripted review service, and the whole
// flow against the local one, whose rating prompt is tapped by name.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/LocalReview.h"
#include "platform/sdk/ReviewPrompt.h"
#include "services/ReviewController.h"
#include "tests/platform/data_fixtures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedSdks.h"
#include "tests/support/TapButton.h"

using namespace platform;
using testing_support::ScriptedReview;

namespace {

// Checks that a review is launched only after its request succeeds, and that the launch follows in
// later frames instead of inside ShowReview(). Each test installs a service for its own scope, so
// the same controller reaches either the scripted counters or the on-screen prompt. Log lines show
// the outcomes that ShowReview() itself doesn't return.
class ReviewTest : public testing_support::EngineFixture {
protected:
    ScriptedReview service;
    ReviewController* controller = nullptr;

    void SetUp() override {
        engine.screen().Resize(1080, 1920);
        controller = &Create("levelEnd").AddComponent<ReviewController>();
    }
    int Lines(const data_fixtures::CapturedLog& log, const std::string& text) {
        int n = 0;
        // The comparison adds 1 for a line that contains the text, however often the text occurs
        // in it.
        for (auto& line : log.lines) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ReviewTest, ARequestThatSucceedsIsLaunchedOnceEachTime) {
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &service};
    data_fixtures::CapturedLog log;
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(service.launches, 1);
    // The first launch doesn't use the controller up: a second call launches again and takes the
    // total to 2.
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.launches, 2);
    EXPECT_EQ(Lines(log, "review launch error"), 0);
}

TEST_F(ReviewTest, AFailedRequestLaunchesNothingAndAFailedLaunchWritesItsDebugLine) {
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &service};
    data_fixtures::CapturedLog log;
    service.requestResult = ReviewError::ErrorRequestingFlow;
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.requests, 1);
    EXPECT_EQ(service.launches, 0);
    EXPECT_TRUE(log.lines.empty()) << "a failed request is silent";

    // The controller is the one whose request just failed, so launches going from 0 to 1 also
    // shows that a failure doesn't block the next call.
    service.requestResult = ReviewError::NoError;
    service.launchResult = ReviewError::ErrorLaunchingFlow;
    controller->ShowReview();
    Frames(3);
    EXPECT_EQ(service.launches, 1);
    ASSERT_EQ(Lines(log, "review launch error: ErrorLaunchingFlow"), 1);
    // The launch error is the last line written, so back() is its level.
    EXPECT_EQ(log.levels.back(), LogLevel::Debug);
}

TEST_F(ReviewTest, TheLocalServiceShowsItsPromptAndCompletesWhenItIsClosed) {
    LocalReview local(engine);
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
    data_fixtures::CapturedLog log;
    controller->ShowReview();
    EXPECT_FALSE(engine.covered()) << "the request completes in a later frame";
    Frames(2);
    ASSERT_TRUE(engine.covered()) << "the launch shows the prompt over the game";
    EXPECT_FALSE(engine.Find("reviewSubmitButton")->GetComponent<Button>()->interactable) << "no star chosen yet";
    // A star has to be tapped before submit, which isn't interactable until one is chosen.
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewStar4"));
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewSubmitButton"));
    Frames(2);
    EXPECT_FALSE(engine.covered());
    EXPECT_EQ(Lines(log, "review: rated 4 of 5 stars"), 1);
    // The controller's sequence lasts as long as the prompt is open; a count above 0 here would
    // mean it was still waiting.
    EXPECT_EQ(controller->RunningSequenceCount(), 0u) << "the launch completed";

    // The second round leaves through the later button, which logs a dismissal in place of a
    // rating.
    controller->ShowReview();
    Frames(2);
    ASSERT_TRUE(testing_support::TapButton(engine, "reviewLaterButton"));
    Frames(2);
    EXPECT_FALSE(engine.covered());
    EXPECT_EQ(Lines(log, "review: the prompt was dismissed"), 1);
}

TEST_F(ReviewTest, APendingRequestEndsWithItsScreen) {
    LocalReview local(engine);
    testing_support::InstalledSdks installed{nullptr, nullptr, nullptr, &local};
    controller->ShowReview();
    // No frame has run since ShowReview(), so the request is still pending when its controller
    // goes. The three frames that follow are more than the two after which the prompt is up in the
    // test above.
    engine.Destroy(controller->object());
    Frames(3);
    EXPECT_FALSE(engine.covered()) << "nothing is launched for a screen that is gone";
}

}  // namespace
