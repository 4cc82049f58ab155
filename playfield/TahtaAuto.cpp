#include <algorithm>
#include <utility>
#include <cmath>
#include <optional>
#include <vector>

#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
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

/// Whether a straight path from `a` to `b` passes no unbreakable block.
bool Clear(Engine& engine, Vec2 a, Vec2 b) {
    static const RaycastOptions onlyUnbreakable{.accept = [](const Object& o) { return o.tag() == "kirilmaz"; }};
    Vec2 way = b - a;
    float distance = way.Length();
    return distance < 1e-4f || !engine.physics().Raycast(a, way / distance, distance, onlyUnbreakable);
}

/// Where a ball at `from` should head for the lowest child of `parent` it can reach: straight at
/// it, or at its mirror image in a side wall or the top wall (a bank shot), past the unbreakable blocks. A block
/// hidden behind an unbreakable one would otherwise bounce the ball between the two for ever.
/// Only the lowest few are tried; none when all of those are hidden.
std::optional<Vec2> AimPoint(Engine& engine, const Object& parent, Vec2 from) {
    constexpr std::size_t tried = 24;
    // The lowest first; of two at one height, the earlier child.
    std::vector<std::pair<float, std::size_t>> byHeight;
    for (std::size_t i = 0; i < parent.childCount(); ++i) byHeight.emplace_back(parent.child(i).position().y, i);
    auto last = byHeight.begin() + std::ptrdiff_t(std::min(tried, byHeight.size()));
    std::partial_sort(byHeight.begin(), last, byHeight.end());
    const float wall = ScreenHelper::Width() * 20 / ScreenHelper::Height() * 0.5f;
    const float ceiling = ScreenHelper::CalculateStarterPoint(0);  // the top wall's lower edge
    for (auto it = byHeight.begin(); it != last; ++it) {
        Vec2 target = parent.child(it->second).position();
        if (Clear(engine, from, target)) return target;
        for (float side : {-wall, wall}) {
            Vec2 image{2 * side - target.x, target.y};
            // Where the path to the image meets the wall, and the bounce from there on.
            Vec2 bounce{side, from.y + (image.y - from.y) * (side - from.x) / (image.x - from.x)};
            if (Clear(engine, from, bounce) && Clear(engine, bounce, target)) return image;
        }
        // Off the top wall, down onto the block from above.
        Vec2 image{target.x, 2 * ceiling - target.y};
        Vec2 bounce{from.x + (image.x - from.x) * (ceiling - from.y) / (image.y - from.y), ceiling};
        if (std::fabs(bounce.x) < wall && Clear(engine, from, bounce) && Clear(engine, bounce, target)) return image;
    }
    return std::nullopt;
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
    if (!parent || parent->childCount() == 0) return;
    Vec2 from = ball->position();
    // Shots that keep breaking nothing are caught in a loop; so is a ball with every way to
    // the lowest blocks hidden. A new angle at every throw (the golden angle never repeats) lets
    // the ball find another path.
    constexpr int loopingThrows = 6;
    std::optional<Vec2> target = _fruitlessThrows < loopingThrows ? AimPoint(engine(), *parent, from) : std::nullopt;
    float g = target ? (Aci(from, *target) * -180 / 3.1415927f + 90) / 23 : 1.5f * std::sin(float(_throws) * 2.3999632f);
    if (std::fabs(g) > 1.5f) g = 1.5f * Sign(g);
    if (std::fabs(from.x - g) > 4) g = Sign(g);
    float wanted = from.x - g;
    float step = steerSpeed * engine().time().deltaTime;
    if (x - wanted > deadBand) MoveX(-step);
    else if (x - wanted < -deadBand) MoveX(step);
}
