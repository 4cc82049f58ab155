/*
 * Finds the tagged camera and converts between world units and screen pixels, reading the engine's
 * screen size on each call.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace platform {

Camera* Camera::Main(const Engine& engine) {
    Object* o = engine.FindWithTag(mainTag);
    return o ? o->GetComponent<Camera>() : nullptr;
}

// A height of 1080 with size 10 gives 54; a size of zero would divide by zero.
float Camera::pixelsPerUnit() const { return engine().screen().height / (2 * orthographicSize); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const Screen& screen = engine().screen();
    Vec2 centre{screen.width * 0.5f, screen.height * 0.5f};
    return centre + (world - object().position()) * pixelsPerUnit();
}

// Exact inverse of WorldToScreenPoint's steps, so both must change together.
Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    const Screen& screen = engine().screen();
    Vec2 centre{screen.width * 0.5f, screen.height * 0.5f};
    return object().position() + (point - centre) / pixelsPerUnit();
}

}  // namespace platform
