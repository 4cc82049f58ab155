/*
 * Shows five stars and reports the number given, or 0 for a dismissal. ShowReviewPrompt builds the
 * widgets and stores their refs, Started connects them, Choose records and draws the selection,
 * and Close ends the prompt. The stars' order in the vector is their value, so they must be added
 * from left to right.
 */
#include "platform/sdk/ReviewPrompt.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Picture.h"
#include "platform/sdk/OverlayParts.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"

namespace platform {

using namespace overlay;

void ReviewPrompt::Started() {
    Ref<ReviewPrompt> self(this);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get())
            if (auto* button = star->object().GetComponent<Button>())
                button->AddClickHandler([self, count = int(i) + 1] {
                    if (ReviewPrompt* prompt = self.get()) prompt->Choose(count);
                });
    if (Button* b = submitButton.get())
        b->AddClickHandler([self] {
            if (ReviewPrompt* prompt = self.get()) prompt->Close(true);
        });
    if (Button* b = laterButton.get())
        b->AddClickHandler([self] {
            if (ReviewPrompt* prompt = self.get()) prompt->Close(false);
        });
    // Brings the pictures and the submit button in line with no choice, so submitting is disabled
    // from the start.
    Choose(0);
}

void ReviewPrompt::Frame() {
    if (engine().input().KeyDown(Key::Escape)) Close(false);
}

void ReviewPrompt::Choose(int count) {
    chosen_ = count;
    Picture on = Pictures::Load("Sdk/Review/star_on"), off = Pictures::Load("Sdk/Review/star_off");
    // For a count of 3, indexes 0 to 2 are lit and 3 and 4 are dark. Choosing again may lower the
    // count, as each star is set afresh.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].get()) star->sprite = int(i) < count ? on : off;
    if (Button* b = submitButton.get()) b->interactable = count > 0;
}

void ReviewPrompt::Close(bool submit) {
    // Submitting without a star is ignored and leaves the prompt open, so 0 reaches `onClosed`
    // only for a dismissal. Dismissing reports 0 even when stars were chosen.
    if (closed_ || (submit && chosen_ == 0)) return;
    closed_ = true;
    engine().Destroy(object());
    if (onClosed) onClosed(submit ? chosen_ : 0);
}

ReviewPrompt& ShowReviewPrompt(Engine& engine) {
    Object& root = CoverGame(engine, "reviewPrompt");
    SdkImage(root, "reviewShade", {}, {0, 0}, "", {0.01f, 0.01f, 0.05f, 0.7f})
        .object()
        .GetComponent<RectTransform>()
        ->SetAnchors({0, 0}, {1, 1});
    Object& panel = SdkImage(root, "reviewPanel", {0, 0}, {900, 820}, "Sdk/Review/panel").object();
    panel.AddComponent<ScaleToFit>(Vec2{60, 200});
    SdkImage(panel, "reviewIcon", {0, 280}, {170, 170}, "Sdk/Review/icon");
    SdkLabel(panel, "reviewTitle", {0, 140}, {820, 70}, "Enjoying Bricklight?", 54);
    Label& ask = SdkLabel(panel, "reviewAsk", {0, 70}, {820, 50}, "Tap a star to rate it", 36, {0.62f, 0.8f, 1, 1});
    ask.bold = false;

    ReviewPrompt& prompt = root.AddComponent<ReviewPrompt>();
    for (int i = 0; i < 5; ++i) {
        // The centres fall at -300, -150, 0, 150 and 300; with stars 130 wide, the gaps are 20.
        Button& star =
            SdkButton(panel, "reviewStar" + std::to_string(i + 1), {-300.f + 150 * i, -60}, {130, 130}, "Sdk/Review/star_off");
        // The ref is to the Image on the button's own object. Started depends on that to find the
        // Button beside it.
        prompt.stars.emplace_back(star.object().GetComponent<Image>());
    }
    prompt.laterButton = SdkButton(panel, "reviewLaterButton", {-200, -270}, {340, 116}, "Sdk/Review/later", "NOT NOW", 40);
    Label& later = *prompt.laterButton->object().FindChild("caption")->GetComponent<Label>();
    later.color = {0.12f, 0.15f, 0.3f, 1};  // dark on the light button
    later.shadowColor = {1, 1, 1, 0.4f};
    prompt.submitButton = SdkButton(panel, "reviewSubmitButton", {200, -270}, {340, 116}, "Sdk/Review/submit", "SUBMIT", 40);
    return prompt;
}

}  // namespace platform
