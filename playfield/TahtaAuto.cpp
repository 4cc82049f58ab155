#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "playfield/Ball.h"
#include "playfield/Tahta.h"
#include "shared/Tags.h"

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

const RaycastOptions onlyUnbreakable{.ignoredTags = {}, .accept = [](const Object& o) { return o.tag() == tags::unbreakable; }};
const RaycastOptions anyBrick{.ignoredTags = {}, .accept = [](const Object& o) {
                                  return o.tag() == tags::block || o.tag() == tags::unbreakable || o.tag() == tags::hexagon;
                              }};
const RaycastOptions onlyMobs{.ignoredTags = {}, .accept = [](const Object& o) { return o.tag() == tags::mob; }};

/// The first shape that `meets` lets a ray meet on the straight way from `a` to `b`.
std::optional<RaycastHit> FirstOnTheWay(Engine& engine, Vec2 a, Vec2 b, const RaycastOptions& meets) {
    Vec2 way = b - a;
    float distance = way.Length();
    if (distance < 1e-4f) return std::nullopt;
    return engine.physics().Raycast(a, way / distance, distance, meets);
}

/// Whether a straight path from `a` to `b` passes no unbreakable block (or nothing else `meets` sees).
bool Clear(Engine& engine, Vec2 a, Vec2 b, const RaycastOptions& meets = onlyUnbreakable) {
    return !FirstOnTheWay(engine, a, b, meets);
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

/// `x` folded back into -limit..limit, as a patrol that turns at both ends would carry it.
float FoldInto(float x, float limit) {
    if (limit <= 0) return 0;
    float span = 4 * limit;
    float t = std::fmod(x + limit, span);
    if (t < 0) t += span;
    return t <= 2 * limit ? t - limit : 3 * limit - t;
}

/// Where `enemy` will be when `ball` reaches it after bouncing off the paddle at `paddleY`, if it
/// keeps its velocity: folded back into -limit..limit across, as its turns short of the walls do.
Vec2 Ahead(const Object& enemy, const Object& ball, float paddleY, float limit) {
    Vec2 from = ball.position(), at = enemy.position();
    const Body* ballBody = ball.GetComponent<Body>();
    float fall = ballBody ? std::fabs(ballBody->velocity().y) : 0;
    float toPaddle = fall > 0.5f ? std::max(0.0f, from.y - paddleY) / fall : 0;
    const Body* body = enemy.GetComponent<Body>();
    Vec2 velocity = body ? body->velocity() : Vec2{};
    Vec2 target = at;
    for (int refine = 0; refine < 3; ++refine) {
        float flight = toPaddle + Vec2::Distance({from.x, paddleY}, target) / Ball::speed;
        target = {FoldInto(at.x + velocity.x * flight, std::max(limit, std::fabs(at.x))),
                  std::max(at.y + velocity.y * flight, paddleY + 1)};
    }
    return target;
}

/// Where a ball should head to meet a boss of `bosses` with no brick in the way, ahead of it on
/// its patrol; none when every boss hides behind bricks.
std::optional<Vec2> BossAimPoint(Engine& engine, const Object& bosses, const Object& ball, float paddleY) {
    // A boss turns about its own half width plus its probes' reach short of a wall.
    constexpr float patrolMargin = 2.6f;
    for (auto& boss : bosses.children()) {
        if (boss->isDestroying()) continue;
        Vec2 target = Ahead(*boss, ball, paddleY, ScreenHelper::HalfFieldWidth() - patrolMargin);
        if (Clear(engine, ball.position(), target, anyBrick)) return target;
    }
    return std::nullopt;
}

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

void Tahta::Auto() {
    float x = object().position().x;
    Object* ball = Lowest(balls.get(), 0);
    if (!ball) {
        if (x > deadBand)
            MoveX(-deadBand);
        else if (x < -deadBand)
            MoveX(deadBand);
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
    std::optional<Vec2> target;
    if (_fruitlessThrows < loopingThrows) {
        // A boss is the goal wherever it stands: the blocks of its level only shield it.
        if (boss && boss->childCount() > 0) target = BossAimPoint(engine(), *boss, *ball, Height);
        if (!target) target = AimPoint(engine(), *parent, from);
        // A mob in the way would only send the ball back: it is the target then, until it falls.
        constexpr float mobMargin = 0.5f;
        if (auto mob = target ? FirstOnTheWay(engine(), from, *target, onlyMobs) : std::nullopt)
            target = Ahead(*mob->object, *ball, Height, ScreenHelper::HalfFieldWidth() - mobMargin);
    }
    float g = target ? (Aci(from, *target) * -180 / 3.1415927f + 90) / 23 : 1.5f * std::sin(float(_throws) * 2.3999632f);
    if (std::fabs(g) > 1.5f) g = 1.5f * Sign(g);
    if (std::fabs(from.x - g) > 4) g = Sign(g);
    float wanted = from.x - g;
    float step = steerSpeed * engine().time().deltaTime;
    if (x - wanted > deadBand)
        MoveX(-step);
    else if (x - wanted < -deadBand)
        MoveX(step);
}
