/*
 * Plays the store's review flow: a request yields a numbered ticket, and a launch checks the
 * stored quota before showing the prompt. The quota is loaded from its file at each launch, so
 * clients share one history. A launch reports NoError whether the prompt was rated, dismissed or
 * held back, so callers cannot tell these apart.
 */
#include "platform/sdk/LocalReview.h"

#include <string>

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/ReviewPrompt.h"

namespace platform {

namespace {
class LocalReviewClient final : public ReviewClient {
public:
    LocalReviewClient(Engine& engine, ReviewQuotaSettings quota) : engine_(engine), quota_(quota) {}

    void RequestReviewFlow(std::function<void(ReviewError, std::shared_ptr<ReviewTicket>)> onDone) override {
        LogInfo("review: the rating flow was requested");
        engine_.Post([done = std::move(onDone), id = ++lastTicket_] {
            done(ReviewError::NoError, std::make_shared<ReviewTicket>(ReviewTicket{id}));
        });
    }

    void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(ReviewError)> onDone) override {
        ReviewQuota quota = ReviewQuota::Load(quota_);
        const int today = UtcDayNumber();
        if (std::string why = quota.Refusal(today, quota_); !why.empty()) {
            LogInfo("review: the rating prompt is held back (" + why + ")");
            engine_.Post([done = std::move(onDone)] { done(ReviewError::NoError); });
            return;
        }
        quota.Shown(today, quota_);
        // Saved before the prompt appears, so one that is dismissed, or cut off by the game
        // closing, still uses up quota.
        quota.Save();
        LogInfo("review: the rating prompt is shown (ticket " + std::to_string(ticket.id) + ")");
        ReviewPrompt& prompt = ShowReviewPrompt(engine_);
        // Captures the engine and copies, not `this`, so the prompt may outlive the client that
        // opened it.
        prompt.onClosed = [&engine = engine_, settings = quota_, done = std::move(onDone)](int stars) {
            LogInfo(stars > 0 ? "review: rated " + std::to_string(stars) + " of 5 stars"
                              : std::string("review: the prompt was dismissed"));
            if (stars > 0) {
                // Loads the file again instead of keeping the earlier quota, so the rating is
                // added to what is stored by now.
                ReviewQuota rated = ReviewQuota::Load(settings);
                rated.rated = true;
                rated.Save();
            }
            engine.Post([done] { done(ReviewError::NoError); });
        };
    }

private:
    Engine& engine_;
    ReviewQuotaSettings quota_;
    int lastTicket_ = 0;
};
}  // namespace

std::unique_ptr<ReviewClient> LocalReview::CreateClient() { return std::make_unique<LocalReviewClient>(engine_, quota_); }

}  // namespace platform
