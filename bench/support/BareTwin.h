// The play field of `PlayField.h` built straight on Box2D, as a program without the engine
// would: the same bodies, fixtures, filters, iterations and step, the balls held at their
// speed, blocks broken on their third hit, and the coins and skill pickups broken blocks drop
// at the game's odds, pushed and turned back at the corridor's edge as the game does.
#pragma once
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "bench/support/PlayField.h"

namespace playfield_bench {

// The constructor fills the world, and each Step then steers the balls and drops, advances Box2D
// and breaks the blocks whose points ran out. Contacts reach EndContact while the world is
// stepping, so it only queues blocks in broken_. The world owns every body; the containers hold
// plain pointers, so a body must leave blocks_ when it is destroyed.
class BareTwin final : public b2ContactListener {
public:
    BareTwin(int blockCount, int ballCount) : world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(this);
        for (int i = 0; i < 4; ++i) {
            b2Body* wall = StaticBody(ToB2(WallSpot(i)));
            Box(wall, WallSize(i), {}, false, solid);
        }
        for (int i = 0; i < blockCount; ++i) {
            // One static body per block: its solid box and its laser target area.
            b2Body* block = StaticBody(ToB2(BlockSpot(i, blockCount)));
            Box(block, Vec2{0.98f, 0.5f} * blockScale, {}, false, solid);
            Box(block, Vec2{0.98f, 0.5f} * (0.8f * blockScale), {}, true, laserTarget);
            // Three points make the third hit the last. The id counts from 1 and shifts which
            // random values make this block drop something.
            blocks_[block] = {3, i + 1};
        }
        for (int i = 0; i < ballCount; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = ToB2(BallSpot(i, ballCount));
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.bullet = true;
            def.linearVelocity = ToB2(BallVelocity(i));
            b2Body* ball = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.158f;
            // The filter keeps Box2D's default category, 0x0001, the same bit as solid, so balls
            // meet walls and blocks but not laser targets or drops, whose masks leave that bit
            // out.
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;
            fixture.friction = 0;
            fixture.restitution = 1;
            fixture.filter.groupIndex = -1;  // balls pass through each other
            ball->CreateFixture(&fixture);
            balls_.push_back(ball);
        }
    }

    void Step() {
        for (b2Body* ball : balls_) {
            b2Vec2 v = ball->GetLinearVelocity();
            v.Normalize();
            // Keeps a ball from flying almost level between the side walls: a direction of (0.999,
            // 0.05) becomes (0.995, 0.1), still about length 1, so the speed set next stays right.
            if (std::fabs(v.y) < 0.1f) v = {v.x < 0 ? -0.995f : 0.995f, v.y > 0 ? 0.1f : -0.1f};
            ball->SetLinearVelocity(ballSpeed * v);
        }
        for (b2Body* drop : drops_) {
            b2Vec2 v = drop->GetLinearVelocity();
            // The corridor is centred on x = 0.35 and reaches from -5.275 to 5.975; beyond it the
            // sideways speed is mirrored and the fall kept.
            if (std::fabs(drop->GetPosition().x - 0.35f) > 5.625f) drop->SetLinearVelocity({-v.x, v.y});
        }
        world_.Step(0.02f, 8, 3);
        // Box2D forbids destroying bodies while it steps, so the queued blocks are broken only
        // once the step has returned.
        for (b2Body* block : broken_) Break(block);
        broken_.clear();
    }

    int blocksStanding() const { return int(blocks_.size()); }

    void EndContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        // Testing for exactly 0 queues a block once: a further hit in the same step takes its
        // points to -1 and adds nothing.
        for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()})
            if (auto it = blocks_.find(body); it != blocks_.end() && --it->second.points == 0) broken_.push_back(body);
    }

private:
    enum Layer { solid, catcher, laserTarget, beam, drop };
    struct Standing {
        int points;
        int id;
    };

    static b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

    b2Body* StaticBody(b2Vec2 at) {
        b2BodyDef def;
        def.position = at;
        return world_.CreateBody(&def);
    }

    // Box2D lets two fixtures meet only if each one's mask holds the other's category. A drop has
    // category 16 and mask 2, the catcher's bit; a laser target has category 4 and mask 8, the
    // beam's.
    static b2Filter Filter(Layer layer) {
        b2Filter filter;
        filter.categoryBits = std::uint16_t(1u << layer);
        filter.maskBits = layer == laserTarget ? std::uint16_t(1u << beam)
                          : layer == drop      ? std::uint16_t(1u << catcher)
                                               : std::uint16_t(0xFFFF);
        return filter;
    }

    static void Box(b2Body* body, Vec2 size, Vec2 at, bool sensor, Layer layer) {
        Vec2 h = size * 0.5f;
        b2Vec2 corners[4] = {
            {at.x - h.x, at.y - h.y}, {at.x + h.x, at.y - h.y}, {at.x + h.x, at.y + h.y}, {at.x - h.x, at.y + h.y}};
        b2PolygonShape polygon;
        polygon.Set(corners, 4);
        b2FixtureDef fixture;
        fixture.shape = &polygon;
        fixture.density = 1;
        fixture.isSensor = sensor;
        fixture.friction = 0;
        fixture.restitution = 1;
        fixture.filter = Filter(layer);
        body->CreateFixture(&fixture);
    }

    // A falling trigger area that meets only the catcher layer, as coins and pickups are.
    b2Body* Drop(b2Vec2 at, float size, float gravityScale, float density) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.gravityScale = gravityScale;
        def.fixedRotation = true;
        b2Body* body = world_.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = size * 0.5f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        fixture.density = density;
        fixture.filter = Filter(drop);
        body->CreateFixture(&fixture);
        drops_.push_back(body);
        return body;
    }

    // The upper end is left out, so Range(0, 12) gives 0 to 11; `from` must be below `to`.
    int Range(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(random_); }

    void Break(b2Body* block) {
        auto it = blocks_.find(block);
        if (it == blocks_.end()) return;
        int id = it->second.id;
        b2Vec2 at = block->GetPosition();
        // Erased before the body goes, because DestroyBody ends its touching contacts and calls
        // EndContact, which would otherwise still find this block while broken_ is being walked.
        blocks_.erase(it);
        world_.DestroyBody(block);
        int a = Range(0, 12), b = Range(0, 9);
        // Exactly one of the nine values of b fits any id (for id 1 it is 2), so the chance is 1
        // in 9. The coins below work the same way at 1 in 12.
        if ((b + id) % 9 == 3) Drop(at, 0.6f, 0.25f, 1)->SetLinearVelocity({0, 2});
        if ((a + id) % 12 == 3) {
            constexpr float coinSize = 0.33f;
            for (int n = Range(6, 10); n > 0; --n) {
                // Dividing by the circle's area gives each coin a mass of 0.5 whatever its size.
                // The range yields 6 to 9 coins.
                b2Body* coin = Drop(at, coinSize, 0.6f, 0.5f / (3.1415927f * 0.25f * coinSize * coinSize));
                // Forces add up and act in the next world step.
                for (int push = 0; push < 2; ++push)  // the block's and the coin's own
                    coin->ApplyForceToCenter({float(Range(-30, 30)), float(Range(0, 50))}, true);
            }
        }
    }

    b2World world_;
    std::unordered_map<b2Body*, Standing> blocks_;
    std::vector<b2Body*> balls_, drops_, broken_;
    // The fixed seed starts every twin on the same random series.
    std::mt19937 random_{7};
};

}  // namespace playfield_bench
