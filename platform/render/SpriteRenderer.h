#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Material.h"
#include "platform/render/Picture.h"

namespace platform {

/// Draws a picture at its object's world position, rotation and scale, seen by the main
/// camera. Lower `sortingOrder` draws first; equal orders draw in tree order.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Picture picture, Color tint = Color::White(), int order = 0)
        : sprite(std::move(picture)), color(tint), sortingOrder(order) {}

    Picture sprite;
    /// Tint and alpha, multiplied with the picture's pixels.
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    /// World size at scale 1; zero: the picture's pixels / `Picture::pixelsPerUnit`.
    Vec2 size;
    Material material;

    /// The world size at scale 1 that will be drawn.
    Vec2 drawnSize() const { return size == Vec2{} ? sprite.worldSize() : size; }
};

}  // namespace platform
