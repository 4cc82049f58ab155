/*
 * Builds an ad screen from UI parts and runs its countdown. ShowAdOverlay creates the objects and
 * hands their references to the component; Frame then adds up the unscaled time, reports the
 * reward at the end and redraws through Show. The close button and the Escape key both go through
 * Close, which decides whether closing is allowed.
 */
#include "platform/sdk/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdk/OverlayParts.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"

namespace platform {

using namespace overlay;

// closeButton must be set before this runs, or no click handler is attached.
void AdOverlay::Started() {
    if (Button* button = closeButton.get())
        button->AddClickHandler([self = Ref<AdOverlay>(this)] {
            if (AdOverlay* ad = self.get()) ad->Close();
        });
    Show();
}

float AdOverlay::remaining() const { return std::max(0.f, seconds - elapsed_); }

void AdOverlay::Frame() {
    if (closed_) return;
    // Handled before the time is added: a rewarded ad closed in the very frame its countdown would
    // end earns nothing. An interstitial still counting ignores the key and carries on below.
    if (engine().input().KeyDown(Key::Escape)) {
        Close();
        if (closed_) return;
    }
    elapsed_ += engine().time().unscaledDeltaTime;
    if (!ended_ && elapsed_ >= seconds) {
        // Set before the callback, so the reward is reported once and canClose() already holds
        // inside it.
        ended_ = true;
        if (rewarded && onEarned) onEarned();
    }
    Show();
}

void AdOverlay::Show() {
    if (Label* label = countdown.get()) {
        label->object().SetActive(!ended_);
        // Rounded up, so with 5 seconds the label reads 5 at 0.2 elapsed and 1 at 4.2, and does
        // not show 0 while time is left.
        label->text = std::to_string(int(std::ceil(remaining())));
    }
    if (Image* image = ring.get()) {
        image->object().SetActive(!ended_);
        // A zero length would divide by zero, so the ring is simply empty then.
        image->SetFillAmount(seconds > 0 ? remaining() / seconds : 0);
    }
    if (Button* button = closeButton.get()) button->object().SetActive(canClose());
    if (Label* label = caption.get()) label->text = !rewarded ? "Advertisement" : ended_ ? "Reward earned" : "Rewarded ad";
}

void AdOverlay::Close() {
    if (closed_ || !canClose()) return;
    // Set before onClosed runs, so a second click or a nested Close returns early.
    closed_ = true;
    engine().Destroy(object());
    if (onClosed) onClosed();
}

AdOverlay& ShowAdOverlay(Engine& engine, bool rewarded, float seconds) {
    Object& root = CoverGame(engine, rewarded ? "rewardedAdOverlay" : "interstitialAdOverlay");
    Object& screen = CreateStretchedUi(root, "adScreen").object();
    SdkImage(screen, "adBackdrop", {}, {0, 0}, "", {0.01f, 0.01f, 0.04f, 1})
        .object()
        .GetComponent<RectTransform>()
        ->SetAnchors({0, 0}, {1, 1});
    Image& creative =
        SdkImage(screen, "adCreative", {0, -30}, {960, 1500}, rewarded ? "Sdk/Ads/rewarded" : "Sdk/Ads/interstitial");
    creative.object().AddComponent<ScaleToFit>(Vec2{40, 300});

    Object& top = AnchoredAt(screen, "adTopBar", {0.5f, 1}, {0, -30}, {1080, 140});
    SdkImage(top, "adBadge", {-430, 0}, {140, 72}, "Sdk/Ads/badge");
    SdkLabel(top, "adCaption", {-120, 0}, {460, 60}, "", 32).alignment = Label::Align::Left;
    Image& ring = SdkImage(top, "adRing", {330, 0}, {110, 110}, "Sdk/Ads/ring");
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = Image::FillOrigin::Top;
    ring.raycastTarget = false;
    Label& count = SdkLabel(top, "adCountdown", {330, 2}, {110, 110}, "", 48);
    Button& close = SdkButton(top, "adCloseButton", {450, 0}, {110, 110}, "Sdk/Ads/close");

    AdOverlay& ad = root.AddComponent<AdOverlay>();
    ad.rewarded = rewarded;
    ad.seconds = seconds;
    ad.countdown = count;
    ad.ring = ring;
    ad.closeButton = close;
    // Looked up by name, so this must match the name given to the label above.
    ad.caption = top.FindChild("adCaption")->GetComponent<Label>();
    // onEarned and onClosed are still empty here; the caller sets them on the returned overlay.
    return ad;
}

}  // namespace platform
