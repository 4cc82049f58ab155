#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/ui/GridLayout.h"

namespace platform {

class Engine;
class Object;

/// The root of a UI tree (one made by `Create` carries the tag "canvas"). It fits itself to the
/// screen with a layout unit of screen width / 1080, so the layout is 1080 units wide,
/// and its subtree's world positions are screen pixels. Every frame it lays out its
/// rectangles, turns the first finger into taps and drags for its buttons, drag
/// areas and scroll views, and hands a turn of the mouse wheel to the scroll view under the pointer. The finger stays visible to the game through `Input`.
/// Canvases draw over the world, lower `sortingOrder` first, each in tree order. A canvas
/// may sit under a world object (a health bar that goes with its enemy): it keeps the
/// screen's scale whatever the object's scale.
class Canvas : public Component {
public:
    static constexpr const char* tag = "canvas";
    static constexpr float referenceWidth = 1080;
    /// How far (in layout units) a finger moves before a press becomes a drag.
    static constexpr float dragThreshold = 10;

    int sortingOrder = 0;
    /// Raised when a tap clicks one of its buttons, just before the button's own handlers run
    /// (the game's interface sounds listen to it).
    Event onButtonClicked;

    /// A new root object tagged "canvas" with a canvas and its rectangle.
    static Canvas& Create(Engine& engine, std::string name = "Canvas");
    /// Active canvases in drawing order.
    static std::vector<Canvas*> InDrawOrder(const Engine& engine);
    /// Whether a finger at the screen point lands on a control that takes it: an interactable
    /// button, a drag area or a scroll view. Touches elsewhere are the game's alone.
    static bool TakesTouch(const Engine& engine, Vec2 screenPoint);

    /// Screen pixels per layout unit.
    float scale() const;
    /// The layout size: 1080 × screen height / width × 1080.
    Vec2 size() const;
    /// Fits the canvas to the screen and lets every rectangle follow its parent; nothing to do
    /// (and nothing done) while the screen, the canvas's place and every rectangle, grid and
    /// object of the tree stay as the last pass left them.
    void Layout();

    void Created() override;
    void Frame() override;

private:
    struct Press {
        Ref<Object> button;    ///< object of the button pressed, while the tap may still count
        bool refused = false;  ///< that button is not interactable: the tap runs its refused handlers
        Ref<Object> dragger;   ///< object of the drag area or scroll view that may take a drag
        Vec2 start, last;
        bool dragging = false;
    };
    void FingerDown(Vec2 position);
    void FingerMoved(Vec2 position);
    void FingerUp();
    void Wheel(float notches, Vec2 position);
    enum class DragPhase { Begin, Move, End };
    void SendDrag(DragPhase phase, Vec2 position, Vec2 delta);

    /// What the last layout pass followed, and what it left.
    struct LaidOut {
        std::uint64_t changes = ~std::uint64_t(0);
        int width = 0, height = 0;
        Vec2 parentPosition, parentScale, localPosition, localScale;
        float parentRotation = 0, localRotation = 0;
        std::vector<std::pair<GridLayout*, GridLayout::Settings>> grids;
    };
    bool StillLaidOut() const;

    Press press_;
    bool fingerWasDown_ = false;
    LaidOut laidOut_;
};

}  // namespace platform
