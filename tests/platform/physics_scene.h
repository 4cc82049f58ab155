#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CircleShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform::testing {

/// Remembers every contact and trigger hook its object gets, with the fixed step it came in.
class EventLog : public Component {
public:
    struct Entry {
        std::string kind;
        std::string otherTag;
        std::uint64_t step;
        Collision collision;
    };
    std::vector<Entry> entries;

    int Count(std::string_view kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
    const Entry* First(std::string_view kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    void ContactBegin(const Collision& c) override { Add("begin", c); }
    void ContactEnd(const Collision& c) override { Add("end", c); }
    void TriggerEntered(const Collision& c) override { Add("entered", c); }
    void TriggerOccupied(const Collision& c) override { Add("occupied", c); }
    void TriggerLeft(const Collision& c) override { Add("left", c); }

private:
    void Add(std::string kind, const Collision& c) {
        entries.push_back({std::move(kind), c.otherTag, engine().time().fixedStepCount, c});
    }
};

/// A fresh engine with helpers that place balls, blocks and trigger areas.
class PhysicsScene : public ::testing::Test {
protected:
    Engine engine;

    Object& Tagged(std::string name, std::string tag, Vec2 position) {
        Object& o = engine.CreateObject(std::move(name));
        o.SetTag(std::move(tag));
        o.SetPosition(position);
        return o;
    }

    /// A ball as the game uses it: circle, bounciness 1, friction 0, no gravity, bullet.
    Object& Ball(Vec2 position, Vec2 velocity, std::string tag = "top", float radius = 0.25f) {
        Object& o = Tagged("ball", std::move(tag), position);
        Body& body = o.AddComponent<Body>(BodyType::Dynamic);
        body.SetGravityScale(0);
        body.SetBullet(true);
        body.SetVelocity(velocity);
        o.AddComponent<CircleShape>(radius).SetMaterial({.friction = 0, .bounciness = 1});
        o.AddComponent<EventLog>();
        return o;
    }

    /// A body-less (static) box.
    Object& Block(Vec2 position, Vec2 size, std::string tag = "block", bool trigger = false) {
        Object& o = Tagged(tag, tag, position);
        o.AddComponent<BoxShape>(size).SetTrigger(trigger);
        o.AddComponent<EventLog>();
        return o;
    }

    Object& Area(Vec2 position, Vec2 size, std::string tag) { return Block(position, size, std::move(tag), true); }

    static EventLog& Log(Object& o) { return *o.GetComponent<EventLog>(); }
    static Body& BodyOf(Object& o) { return *o.GetComponent<Body>(); }

    /// Runs fixed steps until `done` holds (true) or `limit` steps have run (false).
    template <class F>
    bool RunUntil(F done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            engine.RunFixedStep();
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace platform::testing
