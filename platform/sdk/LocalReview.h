#pragma once
#include "platform/sdk/ReviewQuota.h"
#include "platform/sdk/ReviewSdk.h"

namespace platform {

class Engine;

/// Reviews on this machine: a request always completes with a ticket, and a launch shows the
/// rating prompt (`ReviewPrompt`), completing when it is closed, as far as the store's quota
/// allows (`ReviewQuota`): a few prompts a year, some weeks apart, and none once the game was
/// rated. A launch the quota holds back completes at once without a prompt, as a store's does.
/// Both reply on the main thread in a later frame; each writes a log line, the rating included.
class LocalReview final : public ReviewSdk {
public:
    explicit LocalReview(Engine& engine, ReviewQuotaSettings quota = {}) : engine_(engine), quota_(quota) {}
    std::unique_ptr<ReviewClient> CreateClient() override;

private:
    Engine& engine_;
    ReviewQuotaSettings quota_;
};

}  // namespace platform
