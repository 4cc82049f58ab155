/*
 * Ask fills the card's labels and stores the action that the yes handler, wired in Created, later
 * runs.
 */
#include "editor/ConfirmCard.h"

#include "platform/core/Engine.h"

void ConfirmCard::Created() {
    if (platform::Button* yes = yesButton.get())
        yes->AddClickHandler([this] {
            // Taken out of the member before the card is destroyed, so the action can run once the
            // card is closed.
            std::function<void()> act = std::move(onYes_);
            engine().Destroy(object());
            if (act) act();
        });
    if (platform::Button* no = noButton.get()) no->AddClickHandler([this] { engine().Destroy(object()); });
}

void ConfirmCard::Ask(std::string what, std::string more, std::string yes, std::function<void()> onYes) {
    if (auto* l = question.get()) l->text = std::move(what);
    if (auto* l = detail.get()) l->text = std::move(more);
    if (auto* l = yesCaption.get()) l->text = std::move(yes);
    onYes_ = std::move(onYes);
}
