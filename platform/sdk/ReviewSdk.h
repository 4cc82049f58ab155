#pragma once
#include <functional>
#include <memory>

namespace platform {

/// The review service's error codes.
enum class ReviewError { NoError = 0, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// A ticket returned by a successful review-flow request.
struct ReviewTicket {
    int id = 0;
};

/// A client of the in-app review service; both operations complete asynchronously.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewError, std::shared_ptr<ReviewTicket>)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(ReviewError)> onDone) = 0;
};

/// Makes review clients.
class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;
    virtual std::unique_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace platform
