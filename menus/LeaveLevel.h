#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"

/// Leaving a level in play (the home button, the back key) asks first, as a player would lose the
/// level's progress: a small card covers the game, which stands still beneath it, and offers to
/// stay or to leave for the menu. A finished level and the death screen leave at once.
class LeaveLevel : public platform::Component {
public:
    /// The card, whose root carries a canvas and a `LeaveCard`.
    platform::Template card;

    /// Bound to the home button and the level's back key.
    void Ask();
    /// Closes the card; play goes on where it stood.
    void Stay();
    void Leave();
    /// The card on show, or nullptr.
    platform::Object* openCard() const { return _card.get(); }
    /// Whether leaving now would lose a level in play: one neither finished nor on its death screen.
    static bool InPlay();

private:
    platform::Ref<platform::Object> _card;
};

/// The parts of the card that its template makes.
class LeaveCard : public platform::Component {
public:
    platform::Ref<platform::Button> stayButton, leaveButton;
};
