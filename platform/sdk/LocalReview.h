#pragma once
#include "platform/sdk/ReviewSdk.h"

namespace platform {

class Engine;

/// Reviews on this machine: a request always completes with a ticket, and a launch shows the
/// rating prompt (`ReviewPrompt`), completing when it is closed. Both reply on the main thread
/// in a later frame; each writes a log line, the rating included.
class LocalReview final : public ReviewSdk {
public:
    explicit LocalReview(Engine& engine) : engine_(engine) {}
    std::unique_ptr<ReviewClient> CreateClient() override;

private:
    Engine& engine_;
};

}  // namespace platform
