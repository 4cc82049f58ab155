#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

namespace platform {

/// Answers the back key (Escape on a desktop, a phone's back key). Of the active back keys, the
/// one started last runs its action, once per press: a page opened over the scene carries one
/// that closes it, and the scene's own (to the menu, or quit) answers when no page is open.
class BackKey : public Component {
public:
    BackKey() = default;
    explicit BackKey(std::function<void()> action) : onBack(std::move(action)) {}

    std::function<void()> onBack;

    void Started() override;
    void Frame() override;

private:
    std::uint64_t order_ = 0;
};

}  // namespace platform
