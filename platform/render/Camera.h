#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace platform {

class Engine;

/// The level camera: orthographic, centred on its object's position, showing
/// 2 × `orthographicSize` world units of screen height. Screen points are pixels with
/// the origin at the bottom-left. Its object carries the tag "MainCamera".
class Camera : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    /// Half the visible height in world units.
    float orthographicSize = 10;
    /// What the screen is cleared to before the world is drawn.
    Color backgroundColor{0, 0, 0, 1};

    /// The camera on the object tagged "MainCamera", or nullptr.
    static Camera* Main(const Engine& engine);

    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
};

}  // namespace platform
