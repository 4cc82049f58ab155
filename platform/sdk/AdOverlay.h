#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform {

class Engine;

/// A local ad on the screen: a full-screen overlay that counts its seconds down in real time.
/// An interstitial can be closed once its countdown has ended; a rewarded ad can be closed at any
/// time, but reports the reward only when its countdown ends while it is still shown. The back
/// key closes it when the close button could.
class AdOverlay : public Component {
public:
    bool rewarded = false;
    /// Length of the countdown.
    float seconds = 5;
    Ref<Label> countdown, caption;
    Ref<Image> ring;
    Ref<Button> closeButton;
    /// Runs once, when a rewarded ad's countdown ends.
    std::function<void()> onEarned;
    /// Runs once, when the ad is closed.
    std::function<void()> onClosed;

    void Started() override;
    void Frame() override;
    /// Closes the ad if it may be closed now.
    void Close();
    float remaining() const;
    bool canClose() const { return rewarded || ended_; }

private:
    void Show();

    float elapsed_ = 0;
    bool ended_ = false, closed_ = false;
};

/// Builds a local ad's overlay over the game and returns it, counting down.
AdOverlay& ShowAdOverlay(Engine& engine, bool rewarded, float seconds);

}  // namespace platform
