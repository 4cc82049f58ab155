/*
 * Implements the building blocks that the field's templates share: a trigger box for the death
 * area, a sized sprite, and an effect that removes itself once played.
 */
#include "scenes/playfield/FieldParts.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxShape.h"
#include "playfield/DestroyerHelper.h"
#include "playfield/FrameAnimation.h"
#include "shared/Tags.h"

using namespace platform;

namespace fieldparts {

namespace {
// Sets both the playing speed and the lifetime of an effect, which keeps the two in step.
constexpr int effectStepsPerFrame = 2;
}

void DeathArea(Object& area, Vec2 size) {
    area.SetTag(tags::death);
    BoxShape& box = area.AddComponent<BoxShape>(size);
    box.SetTrigger(true);
    box.SetCollisionLayer(layers::catcher);
}

SpriteRenderer& Sprite(Object& o, std::string_view path, Vec2 size, int order) {
    auto& renderer = o.AddComponent<SpriteRenderer>(Pictures::Load(path), Color::White(), order);
    renderer.size = size;
    return renderer;
}

// Ten frames at two fixed steps each give a lifetime of 20 steps. The folder and size are captured
// by value, so the template outlives the caller's arguments.
Template OneShotEffect(std::string name, std::string folder, Vec2 size) {
    return {std::move(name), [folder = std::move(folder), size](Object& root) {
                root.AddComponent<SpriteRenderer>().size = size;
                auto& frames = root.AddComponent<FrameAnimation>(Pictures::LoadAll(folder), effectStepsPerFrame, false);
                // It lives as long as its frames play.
                root.AddComponent<DestroyerHelper>(float(frames.frames.size() * effectStepsPerFrame) * Time::fixedDeltaTime);
            }};
}

}  // namespace fieldparts
