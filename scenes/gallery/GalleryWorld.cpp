/*
 * Builds the gallery's camera and its sprites, laid out in rows by height: tints, rotation and
 * flips at 7.5, sorting and alpha at 6.3, the paddles at 5. The Sprite helper makes an object with
 * a renderer and returns the renderer, through which the special cases set their rotation, flip,
 * material or scale.
 */
#include "scenes/gallery/GalleryWorld.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gallery/GalleryPictures.h"

namespace gallery {

using namespace platform;

namespace {
// Sprites share sorting order 0 unless the caller gives another.
SpriteRenderer& Sprite(Engine& engine, std::string name, Picture picture, Vec2 position, Color tint, int order = 0) {
    Object& o = engine.CreateObject(std::move(name));
    o.SetPosition(position);
    return o.AddComponent<SpriteRenderer>(std::move(picture), tint, order);
}
}  // namespace

void BuildWorld(Engine& engine) {
    Object& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::mainTag);
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(18, 20, 34);

    Sprite(engine, "Tinted disc", Disc(), {-4, 7.5f}, {1, 0.5f, 0, 1});
    Sprite(engine, "Ring", Pictures::Load("Gallery/ring"), {-2, 7.5f}, {0.3f, 1, 0.4f, 1});
    // Rotation belongs to the object, not the renderer, hence the step through object().
    Sprite(engine, "Rotated square", Square(), {0, 7.5f}, {0.3f, 0.5f, 1, 1}).object().SetRotation(30);
    Sprite(engine, "Arrow", Arrow(), {2, 7.5f}, Color::White());
    // The same picture as its neighbour, mirrored by the renderer, so this one points left.
    Sprite(engine, "Flipped arrow", Arrow(), {4, 7.5f}, Color::White()).flipX = true;

    // Sorting: the later object is drawn behind because its order is lower.
    Sprite(engine, "Front disc", Disc(), {-0.5f, 6.3f}, {1, 1, 0.2f, 1}, 1);
    Sprite(engine, "Back disc", Disc(), {0, 6.3f}, {0.9f, 0.2f, 0.9f, 1}, 0);
    Sprite(engine, "Half disc", Disc(), {1.8f, 6.3f}, {1, 1, 1, 0.5f}, 2);

    SpriteRenderer& paddle = Sprite(engine, "Paddle", Pictures::Load("Gallery/paddle"), {-2.5f, 5}, Color::White());
    paddle.material = Material::TwoColor({0.15f, 0.3f, 0.9f, 1}, {1, 0.55f, 0.1f, 1});
    paddle.object().SetLocalScale({1.2f, 1.2f});
    SpriteRenderer& plain = Sprite(engine, "Paddle base only", Pictures::Load("Gallery/paddle"), {2.5f, 5}, Color::White());
    // The same blue as the first colour of the other paddle's material. Picture and scale match
    // too, so the pair differs in the second colour alone.
    plain.color = {0.15f, 0.3f, 0.9f, 1};
    plain.object().SetLocalScale({1.2f, 1.2f});
}

}  // namespace gallery
