#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A tap target: a press and a release inside its rectangle, without a drag in between,
/// runs the click handlers once. While not `interactable` such a tap runs its refused handlers
/// instead (to tell the player why nothing happens), and its target graphic is drawn with
/// `disabledTint`; while held it is drawn with `pressedTint`.
class Button : public Component {
public:
    Button() = default;
    /// A copy has the same settings and no handlers.
    Button(const Button& other);

    bool interactable = true;
    /// The graphic tinted by the button's state; the object's first graphic when empty.
    Ref<Graphic> targetGraphic;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    /// The least size of the area that takes its taps, in layout units about the rectangle's
    /// centre: a face drawn smaller than a fingertip still takes the finger around it. Another
    /// control's own rectangle always wins over this margin.
    Vec2 touchSize{};

    /// Adds a click handler; the token removes it.
    Event::Token AddClickHandler(Event::Handler handler);
    void RemoveClickHandler(Event::Token token);
    void RemoveAllClickHandlers();
    std::size_t clickHandlerCount() const { return tokens_.size(); }
    /// Runs the click handlers (what a tap does).
    void Click();
    /// Adds a handler for a tap while the button is not interactable.
    void AddRefusedHandler(Event::Handler handler) { refusedTokens_.push_back(onRefused_.Subscribe(std::move(handler))); }
    void RemoveAllRefusedHandlers();
    bool hasRefusedHandlers() const { return onRefused_.SubscriberCount() > 0; }
    /// Runs the refused handlers (what a tap on it does while it is not interactable).
    void Refuse();

    /// The tint its target graphic gets now.
    Color stateTint() const;
    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }

    void Created() override;

private:
    Event onClick_;
    Event onRefused_;
    std::vector<Event::Token> refusedTokens_;
    std::vector<Event::Token> tokens_;
    bool pressed_ = false;
};

}  // namespace platform
