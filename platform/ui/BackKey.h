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

    /// Whether answering a press now would take the player out of the game (the menu's own key
    /// with nothing open to close). A browser then lets its back gesture leave the page.
    virtual bool LeavesGame() const { return false; }

    void Started() override;
    void Frame() override;

    /// The key that answers a press in this engine now, or nullptr when none would.
    static const BackKey* Answering(const Engine& engine);

private:
    std::uint64_t order_ = 0;
};

/// Whether the back key, pressed now, would leave the game: true also when no key would answer.
bool BackLeavesGame(const Engine& engine);

}  // namespace platform
