#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/sdk/ReviewSdk.h"

/// Asks the phone's in-app review service for its rating prompt: a request, then a launch with
/// the ticket the request returned. The service decides whether the prompt really shows; a failed
/// launch writes a debug line. Without a review service it does nothing.
class ReviewController : public platform::Component {
public:
    /// Starts a request and returns at once.
    void ShowReview();

private:
    /// Filled by a callback of the service; shared so that a late callback touches nothing dead.
    template <class T>
    struct Reply {
        bool done = false;
        platform::ReviewError error = platform::ReviewError::NoError;
        T value{};
    };

    // Each request keeps its own client, so a second request never launches with the first's.
    platform::Sequence RequestReviews(std::shared_ptr<platform::ReviewClient> client);
    platform::Sequence LaunchFlowOperationRoutine(std::shared_ptr<platform::ReviewClient> client);

    std::shared_ptr<platform::ReviewClient> _reviewManager;
    std::shared_ptr<platform::ReviewTicket> _reviewInfo;
};
