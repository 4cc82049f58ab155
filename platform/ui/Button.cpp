/*
 * Keeps the click and refused handlers of a button beside the tokens of their subscriptions, so
 * that either set can be removed at once, and derives the tint from two flags, with disabled
 * winning over pressed.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

// Members are listed by hand so that events, tokens and the pressed state start fresh: a token
// means something only to the event that issued it.
Button::Button(const Button& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      disabledTint(other.disabledTint),
      pressedTint(other.pressedTint),
      touchSize(other.touchSize) {}

void Button::Created() {
    // A graphic chosen before creation is kept.
    if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
}

Event::Token Button::AddClickHandler(Event::Handler handler) {
    Event::Token token = onClick_.Subscribe(std::move(handler));
    tokens_.push_back(token);
    return token;
}

void Button::RemoveClickHandler(Event::Token token) {
    onClick_.Unsubscribe(token);
    std::erase(tokens_, token);
}

void Button::RemoveAllClickHandlers() {
    for (Event::Token token : tokens_) onClick_.Unsubscribe(token);
    tokens_.clear();
}

void Button::Click() { onClick_.Raise(); }

void Button::RemoveAllRefusedHandlers() {
    for (Event::Token token : refusedTokens_) onRefused_.Unsubscribe(token);
    refusedTokens_.clear();
}

void Button::Refuse() { onRefused_.Raise(); }

Color Button::stateTint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : Color::White();
}

}  // namespace platform
