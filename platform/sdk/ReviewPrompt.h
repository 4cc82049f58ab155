#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {

class Engine;

/// The local review service's rating prompt: five stars to tap, a submit button that wakes once a
/// star is chosen, and a button (or the back key) that dismisses it. It covers the game until
/// closed, then reports the stars given (0 when dismissed).
class ReviewPrompt : public Component {
public:
    std::vector<Ref<Image>> stars;
    Ref<Button> submitButton, laterButton;
    std::function<void(int stars)> onClosed;

    void Started() override;
    void Frame() override;
    /// Lights the first `count` stars.
    void Choose(int count);
    /// Closes the prompt with the chosen stars, or with none.
    void Close(bool submit);
    int chosen() const { return chosen_; }

private:
    int chosen_ = 0;
    bool closed_ = false;
};

/// Builds the rating prompt over the game.
ReviewPrompt& ShowReviewPrompt(Engine& engine);

}  // namespace platform
