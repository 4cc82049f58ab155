#include <cmath>

#include "platform/core/Engine.h"
#include "playfield/Tahta.h"

using namespace platform;

namespace {
constexpr float deadBand = 0.15f;
/// Auto-play steering speed, world units per second.
constexpr float steerSpeed = 8;

/// The lowest child of `parent` below `ceiling`, or nullptr.
Object* Lowest(const Object* parent, float ceiling) {
    Object* lowest = nullptr;
    if (!parent) return nullptr;
    for (auto& child : parent->children())
        if (float y = child->position().y; y < ceiling) {
            ceiling = y;
            lowest = child.get();
        }
    return lowest;
}

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

void Tahta::Auto() {
    float x = object().position().x;
    Object* ball = Lowest(balls.get(), 0);
    if (!ball) {
        if (x > deadBand) MoveX(-deadBand);
        else if (x < -deadBand) MoveX(deadBand);
        return;
    }
    Object* parent = blocks && blocks->childCount() > 0 ? blocks.get()
                     : boss && boss->childCount() > 0   ? boss.get()
                                                        : targets.get();
    Object* target = Lowest(parent, 99);
    if (!target) return;

    Vec2 from = ball->position();
    float theta = Aci(from, target->position());
    float g = (theta * -180 / 3.1415927f + 90) / 23;
    if (std::fabs(g) > 1.5f) g = 1.5f * Sign(g);
    if (std::fabs(from.x - g) > 4) g = Sign(g);
    float wanted = from.x - g;
    float step = steerSpeed * engine().time().deltaTime;
    if (x - wanted > deadBand) MoveX(-step);
    else if (x - wanted < -deadBand) MoveX(step);
}
