/*
 * Runs the rating prompt as two chained sequences: one asks the service for a ticket, the other
 * launches the prompt with it. Each gives the client a callback and then looks at a shared reply
 * once per frame, so the game goes on while the service works. The ticket passes from the first to
 * the second through `_reviewInfo`, the client as a parameter.
 */
#include "services/ReviewController.h"

#include <string>

#include "platform/Log.h"
#include "platform/core/Object.h"
#include "platform/sdk/Sdks.h"

using namespace platform;

namespace {
const char* ErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::NoError: return "NoError";
        case ReviewError::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewError::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewError::PlayStoreNotFound: return "PlayStoreNotFound";
    }
    return "Unknown";
}
}  // namespace

void ReviewController::ShowReview() {
    ReviewSdk* sdk = Sdks::review();
    if (!sdk) return;
    _reviewManager = sdk->CreateClient();
    if (!_reviewManager) return;
    StartSequence(RequestReviews(_reviewManager));
}

Sequence ReviewController::RequestReviews(std::shared_ptr<ReviewClient> client) {
    auto reply = std::make_shared<Reply<std::shared_ptr<ReviewTicket>>>();
    // A callback that runs at once sets `done` before the loop is reached, and then no frame is
    // waited.
    client->RequestReviewFlow([reply](ReviewError error, std::shared_ptr<ReviewTicket> ticket) {
        *reply = {true, error, std::move(ticket)};
    });
    while (!reply->done) co_await NextFrame{};
    if (reply->error != ReviewError::NoError || !reply->value) co_return;
    _reviewInfo = reply->value;
    StartSequence(LaunchFlowOperationRoutine(std::move(client)));
}

Sequence ReviewController::LaunchFlowOperationRoutine(std::shared_ptr<ReviewClient> client) {
    if (!_reviewInfo) co_return;
    auto reply = std::make_shared<Reply<bool>>();
    client->LaunchReviewFlow(*_reviewInfo, [reply](ReviewError error) { *reply = {true, error, true}; });
    while (!reply->done) co_await NextFrame{};
    // The ticket is let go before the result is looked at, so a failed launch drops it too.
    _reviewInfo.reset();
    if (reply->error != ReviewError::NoError) {
        LogDebug(std::string("review launch error: ") + ErrorName(reply->error));
        co_return;
    }
    co_await NextFrame{};
}
